// The packets of one connection: those sent and not yet acknowledged, those received and not yet done
// with, and how long acknowledgements take. All memory is allocated at construction.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/bytes.h"

struct SendSlot {
    ByteBuffer Packet;  // with its header
    bool Done = false;  // acknowledged, or sent once if it asks for no acknowledgement
    uint32_t FirstSendTime = 0;
    uint32_t LastSendTime = 0;
    uint32_t SendCount = 0;
};

struct ReceiveSlot {
    ByteBuffer Packet;  // with its header
    bool Delivered = false;
    bool Acknowledged = false;
};

// A fixed number of slots. Those in use are kept in the order in which they were filled.
template <class Slot> class SlotQueue {
public:
    SlotQueue(size_t capacity, size_t slotSize) : slots_(capacity), slotSize_(slotSize) {
        for (Slot& slot : slots_) slot.Packet.reserve(slotSize);
    }

    // False, and nothing changes, when the queue is full or the packet is too long for a slot.
    bool Add(Bytes packet) {
        if (FreeCount() == 0 || packet.size() > slotSize_) return false;
        Slot& slot = slots_[count_++];
        slot = Slot{.Packet = std::move(slot.Packet)};
        slot.Packet.assign(packet.begin(), packet.end());
        ++total_;
        return true;
    }

    // Position 0 is the oldest packet.
    bool Remove(size_t position) {
        if (position >= count_) return false;
        const std::span<Slot> behind = InUse().subspan(position);
        std::rotate(behind.begin(), behind.begin() + 1, behind.end());
        --count_;
        return true;
    }

    template <class Predicate> void RemoveIf(Predicate goes) {
        for (size_t position = count_; position-- > 0;) {
            if (goes(slots_[position])) Remove(position);
        }
    }

    void Clear() { count_ = 0; }
    void Reset() { count_ = total_ = 0; }

    std::span<Slot> InUse() { return std::span(slots_).first(count_); }
    std::span<const Slot> InUse() const { return std::span(slots_).first(count_); }
    size_t Count() const { return count_; }
    size_t Capacity() const { return slots_.size(); }
    size_t FreeCount() const { return Capacity() - count_; }

    // How many packets were added since the last reset.
    uint32_t Total() const { return total_; }

private:
    std::vector<Slot> slots_;
    size_t slotSize_;
    size_t count_ = 0;
    uint32_t total_ = 0;
};

class PacketQueue {
public:
    PacketQueue(size_t sendSlots, size_t receiveSlots, size_t slotSize)
        : Sending(sendSlots, slotSize), Received(receiveSlots, slotSize) {}

    void Reset();

    // In ticks. The average is exact for the first 256 samples, and a running mean from then on.
    void AddResponseTime(uint32_t ticks);
    uint32_t GetAverageResponseTime() const { return responseTimes_.Average; }
    uint32_t GetLargestResponseTime() const { return responseTimes_.Largest; }
    void ResetResponseTime() { responseTimes_ = {}; }

    SlotQueue<SendSlot> Sending;
    SlotQueue<ReceiveSlot> Received;

private:
    struct ResponseTimes {
        uint32_t Sum = 0;
        uint32_t Samples = 0;
        uint32_t Average = 0;
        uint32_t Largest = 0;
    };

    ResponseTimes responseTimes_;
};
