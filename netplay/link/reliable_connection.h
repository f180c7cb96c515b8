// A connection over a wire that may lose, repeat and reorder. Reliable packets are resent until they
// are acknowledged, and are delivered once and in order; unreliable ones are delivered as they come.
#pragma once

#include "netplay/link/link_base.h"
#include "netplay/link/packet_queue.h"

struct ConnectionSizes {
    size_t SendSlots = 0;
    size_t ReceiveSlots = 0;
    size_t MaxDataSize = 0;
};

class ReliableConnection : public LinkBase {
public:
    ReliableConnection(ConnectionSizes sizes, uint16_t magic, LinkTiming timing);

    void Init() override;
    bool Send(Bytes data, Delivery delivery) override;
    bool Receive(Bytes packet) override;
    std::optional<Bytes> GetPacket(MutableBytes buffer) override;

    PacketQueue Queue;

protected:
    // A packet that has failed stays queued: it is for the connection's owner to give up.
    bool ResendPending() override;
    bool DropAcked() override;

    void MarkAcknowledged(uint32_t number);

private:
    // Each kind of packet is numbered from 0.
    struct Numbers {
        uint32_t NextReliable = 0;
        uint32_t NextUnreliable = 0;
        uint32_t FirstMissing = 0;  // every reliable packet below it has arrived
        uint32_t NextToDeliver = 0;
    };

    bool ReceiveReliable(uint32_t number, Bytes packet);
    bool StoreReliable(uint32_t number, Bytes packet);
    bool HoldsReliable(uint32_t number) const;
    bool HasSpareSlot() const;
    ReceiveSlot* TakeNextDeliverable();

    void RetireDonePackets(uint32_t now);
    bool IsDue(const SendSlot& slot, uint32_t now) const;
    void Transmit(SendSlot& slot, uint32_t now);
    bool HasFailed(const SendSlot& slot) const;

    Numbers numbers_;
};
