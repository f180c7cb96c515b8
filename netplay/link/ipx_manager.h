// All network traffic of the game, on one IPX socket: the global channel, and a private connection to
// each other player. Nothing moves unless Pump is called.
#pragma once

#include <memory>
#include <vector>

#include "netplay/link/ipx_global_connection.h"

inline constexpr size_t MaxGlobalDataSize = 46;
inline constexpr size_t MaxPrivateDataSize = 533;
inline constexpr uint16_t GameProductId = 0xAA01;

struct PrivateArrival {
    Bytes Data;
    int Id = 0;  // of the connection
};

class IpxManager {
public:
    static constexpr int MaxConnections = 5;
    static constexpr int GlobalSendSlots = 10;

    // In place of a connection's id.
    static constexpr int AllConnections = -1;

    // Touches no device: nothing listens before Start.
    IpxManager() = default;
    IpxManager(const IpxManager&) = delete;
    IpxManager& operator=(const IpxManager&) = delete;

    bool IsPresent() const { return platform::IpxInstallCheck(); }

    // Takes effect at the next Start.
    void SetSocket(uint16_t number) { socketNumber_ = number; }

    // Drops every connection and starts listening afresh.
    bool Start();

    void SetTiming(LinkTiming timing);
    void SetBridge(platform::IpxNetworkNumber network);
    std::optional<IpxAddress> GetOwnAddress() const { return transport_.GetOwnAddress(); }

    // Hands what has arrived to the connections and lets them send what is due. False when the manager
    // is not started or a packet has failed.
    bool Pump();

    // Connections keep the order in which they were made. A connection's id is its player's.
    bool CreateConnection(int id, std::string_view name, const IpxAddress& address);
    bool DeleteConnection(int id);
    int GetConnectionCount() const { return static_cast<int>(connections_.size()); }
    std::optional<int> GetConnectionId(int index) const;
    std::optional<int> IndexOfConnection(int id) const;
    std::optional<std::string> GetConnectionName(int id) const;
    std::optional<IpxAddress> GetConnectionAddress(int id) const;

    // With no address it is a broadcast. False when the queue is full.
    bool SendGlobal(Bytes data, Delivery delivery, std::optional<IpxAddress> address = {});

    // To all connections or to none: false when one of their queues is full.
    bool SendPrivate(Bytes data, Delivery delivery, int id = AllConnections);

    // The data is copied into `buffer`; a packet that does not fit is dropped. It is as long as its
    // sender made it, which may be shorter than its kind calls for.
    std::optional<GlobalArrival> ReceiveGlobal(MutableBytes buffer);
    std::optional<PrivateArrival> ReceivePrivate(MutableBytes buffer);

    int GlobalSendQueueCount() const;
    int MaxSendQueueCount(int id = AllConnections) const;

    // Averages, in ticks.
    uint32_t MaxResponseTime() const;
    uint32_t GlobalResponseTime() const;
    void ResetResponseTimes();

private:
    static constexpr uint16_t DefaultSocketNumber = 0x8813;

    bool IsStarted() const { return global_.has_value(); }
    const IpxConnection* FindConnection(int id) const;
    void Dispatch(const IpxPacket& packet);

    uint16_t socketNumber_ = DefaultSocketNumber;
    LinkTiming timing_ = DefaultIpxTiming;
    IpxTransport transport_;
    std::optional<IpxGlobalConnection> global_;
    std::vector<std::unique_ptr<IpxConnection>> connections_;
    size_t receiveCursor_ = 0;
};

extern IpxManager IpxNetwork;
