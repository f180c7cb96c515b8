// What every connection to another machine has: the header of its packets, the buffer in which they
// are built, and the timing of resends.
#pragma once

#include <cstdint>
#include <optional>

#include "core/bytes.h"

enum class PacketKind : uint8_t { Reliable, Unreliable, Acknowledgement };

// Whether a packet is resent until it is acknowledged, or sent once.
enum class Delivery { Unreliable, Reliable };

// The first bytes of every packet on the wire.
struct PacketHeader {
    static constexpr size_t Size = 7;

    uint16_t Magic = 0;
    PacketKind Kind = PacketKind::Reliable;  // any byte, in a packet not yet checked
    uint32_t Number = 0;

    // What a packet is too short to hold reads as zero.
    static PacketHeader Of(Bytes packet);
    void Write(ByteWriter& writer) const;
};

// Times are in ticks.
struct LinkTiming {
    static constexpr int NoLimit = -1;

    int RetryDelay = 0;        // between the sends of a packet that is not acknowledged
    int MaxRetries = NoLimit;  // a packet has failed when it was sent more often
    int TimeOut = NoLimit;     // or when its first and its latest send lie further apart
};

class LinkBase {
public:
    LinkBase(size_t maxDataSize, uint16_t magic, LinkTiming timing);
    LinkBase(const LinkBase&) = delete;
    LinkBase& operator=(const LinkBase&) = delete;
    virtual ~LinkBase() = default;

    // Starts the connection afresh.
    virtual void Init() {}

    // Queues a packet for the next Service. False when there is no room for it.
    virtual bool Send(Bytes data, Delivery delivery) = 0;

    // Takes in a packet from the wire, with its header. False when it is refused.
    virtual bool Receive(Bytes packet) = 0;

    // Copies the data of the next packet into `buffer`, and returns that part of it. Packets that do
    // not fit are dropped.
    virtual std::optional<Bytes> GetPacket(MutableBytes buffer) = 0;

    // Sends what is due and frees what is done with. False when a packet has failed.
    bool Service() { return ResendPending() && DropAcked(); }

    void SetTiming(LinkTiming timing);

    // Of the largest packet, with its header.
    size_t PacketSize() const { return packetSize_; }

protected:
    virtual bool ResendPending() = 0;
    virtual bool DropAcked() = 0;

    // Puts a packet on the wire.
    virtual bool SendRaw(Bytes packet) = 0;

    // Empties the packet buffer and writes a header into it.
    ByteWriter& BeginPacket(PacketKind kind, uint32_t number);

    // The part of `buffer` that `data` was copied to; nothing when it does not fit.
    static std::optional<Bytes> CopyInto(MutableBytes buffer, Bytes data);

    static uint32_t CurrentTime();
    uint16_t Magic() const { return magic_; }
    const LinkTiming& Timing() const { return timing_; }

private:
    size_t packetSize_;
    uint16_t magic_;
    LinkTiming timing_;
    ByteWriter packetBuffer_;
};
