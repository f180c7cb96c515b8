/*
 * Numbers outgoing packets, resends the reliable ones until they are acknowledged, and hands
 * arrived packets out. Send only queues; ResendPending removes the finished slots and then
 * transmits those that are due. Receive stores a packet and answers a reliable one at once,
 * GetPacket marks slots as delivered, and DropAcked frees them later. The counters in numbers_ tie
 * the two directions to their queues, so Init clears both together.
 */
#include "netplay/link/reliable_connection.h"

namespace {

bool IsReliable(Bytes packet) {
    return PacketHeader::Of(packet).Kind == PacketKind::Reliable;
}

bool IsReliable(Bytes packet, uint32_t number) {
    return IsReliable(packet) && PacketHeader::Of(packet).Number == number;
}

bool Exceeds(uint32_t value, int limit) {
    return limit != LinkTiming::NoLimit && value > static_cast<uint32_t>(limit);
}

}  // namespace

ReliableConnection::ReliableConnection(ConnectionSizes sizes, uint16_t magic, LinkTiming timing)
    : LinkBase(sizes.MaxDataSize, magic, timing), Queue(sizes.SendSlots, sizes.ReceiveSlots, PacketSize()) {}

void ReliableConnection::Init() {
    numbers_ = {};
    Queue.Reset();
}

bool ReliableConnection::Send(Bytes data, Delivery delivery) {
    const bool reliable = delivery == Delivery::Reliable;
    // Held by reference, so that the number advances only once the packet is queued. A full queue
    // then leaves no gap for the receiver to wait on.
    uint32_t& number = reliable ? numbers_.NextReliable : numbers_.NextUnreliable;
    ByteWriter& packet = BeginPacket(reliable ? PacketKind::Reliable : PacketKind::Unreliable, number);
    packet.Append(data);
    if (!Queue.Sending.Add(packet.Data())) return false;
    ++number;
    return true;
}

bool ReliableConnection::Receive(Bytes packet) {
    if (packet.size() < PacketHeader::Size || packet.size() > PacketSize()) return false;
    const PacketHeader header = PacketHeader::Of(packet);
    if (header.Magic != Magic()) return false;

    switch (header.Kind) {
        case PacketKind::Reliable: return ReceiveReliable(header.Number, packet);
        case PacketKind::Unreliable: return HasSpareSlot() && Queue.Received.Add(packet);
        case PacketKind::Acknowledgement: MarkAcknowledged(header.Number); return true;
    }
    return false;
}

bool ReliableConnection::ReceiveReliable(uint32_t number, Bytes packet) {
    // A repeat is acknowledged too: the first acknowledgement may have been lost.
    const bool isNew = number >= numbers_.FirstMissing && !HoldsReliable(number);
    // A packet that finds no room goes unacknowledged, which makes the sender try it again.
    if (isNew && !StoreReliable(number, packet)) return false;
    SendRaw(BeginPacket(PacketKind::Acknowledgement, number).Data());
    return true;
}

bool ReliableConnection::StoreReliable(uint32_t number, Bytes packet) {
    // No sender can be further ahead than the two queues hold. Such a packet would keep its slot for good.
    const uint32_t lead = number - numbers_.FirstMissing;
    // The caller has ruled out numbers below FirstMissing, so the subtraction cannot wrap. With 16
    // slots in each queue, leads 0 to 31 pass and 32 is refused.
    if (lead >= Queue.Sending.Capacity() + Queue.Received.Capacity()) return false;
    if (lead > 0 && !HasSpareSlot()) return false;
    // Once stored, a packet may close a gap: with 6 and 7 held, the arrival of 5 moves
    // FirstMissing from 5 to 8.
    if (!Queue.Received.Add(packet)) return false;

    while (HoldsReliable(numbers_.FirstMissing)) ++numbers_.FirstMissing;
    return true;
}

bool ReliableConnection::HoldsReliable(uint32_t number) const {
    return std::ranges::any_of(Queue.Received.InUse(),
                               [number](const ReceiveSlot& slot) { return IsReliable(slot.Packet, number); });
}

// The last slot is kept for the packet that the others wait for.
bool ReliableConnection::HasSpareSlot() const {
    return Queue.Received.FreeCount() > 1;
}

// Only marks the slot. It is removed, and its response time taken, at the next ResendPending.
void ReliableConnection::MarkAcknowledged(uint32_t number) {
    for (SendSlot& slot : Queue.Sending.InUse()) {
        // A stray acknowledgement must not retire a packet that has not left yet.
        if (slot.SendCount > 0 && IsReliable(slot.Packet, number)) slot.Done = true;
    }
}

std::optional<Bytes> ReliableConnection::GetPacket(MutableBytes buffer) {
    // A packet that CopyInto cannot place is already marked as delivered, so it is passed over and
    // the next one is tried.
    while (const ReceiveSlot* slot = TakeNextDeliverable()) {
        if (const auto data = CopyInto(buffer, Bytes(slot->Packet).subspan(PacketHeader::Size))) return data;
    }
    return std::nullopt;
}

ReceiveSlot* ReliableConnection::TakeNextDeliverable() {
    for (ReceiveSlot& slot : Queue.Received.InUse()) {
        if (slot.Delivered) continue;
        if (IsReliable(slot.Packet)) {
            // One that came early does not hold up the unreliable packets behind it. Each call
            // scans from the oldest slot again, so it is found when its turn comes.
            if (!IsReliable(slot.Packet, numbers_.NextToDeliver)) continue;
            ++numbers_.NextToDeliver;
        }
        // The slot stays in the queue, because the caller still has to copy from it; removing it
        // here would move the slots.
        slot.Delivered = true;
        return &slot;
    }
    return nullptr;
}

bool ReliableConnection::ResendPending() {
    const uint32_t now = CurrentTime();
    // This must come before the loop: IsDue does not look at Done, so a finished packet would be
    // sent again.
    RetireDonePackets(now);

    bool failed = false;
    for (SendSlot& slot : Queue.Sending.InUse()) {
        if (!IsDue(slot, now)) continue;
        Transmit(slot, now);
        failed = failed || HasFailed(slot);
    }
    return !failed;
}

void ReliableConnection::RetireDonePackets(uint32_t now) {
    for (const SendSlot& slot : Queue.Sending.InUse()) {
        // Unreliable packets are done as soon as they are sent, so their times would say nothing
        // about acknowledgements.
        if (slot.Done && IsReliable(slot.Packet)) Queue.AddResponseTime(now - slot.FirstSendTime);
    }
    Queue.Sending.RemoveIf([](const SendSlot& slot) { return slot.Done; });
}

bool ReliableConnection::IsDue(const SendSlot& slot, uint32_t now) const {
    // Unsigned subtraction survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 32 ticks. With
    // a RetryDelay of 60, a packet is due again after 61.
    return slot.SendCount == 0 || now - slot.LastSendTime > static_cast<uint32_t>(Timing().RetryDelay);
}

void ReliableConnection::Transmit(SendSlot& slot, uint32_t now) {
    // A send that fails is no different from a packet lost on the way.
    SendRaw(slot.Packet);
    slot.LastSendTime = now;
    if (slot.SendCount++ == 0) {
        slot.FirstSendTime = now;
        slot.Done = !IsReliable(slot.Packet);
    }
}

bool ReliableConnection::HasFailed(const SendSlot& slot) const {
    // SendCount includes the first send, so a limit of 3 is exceeded by the fourth. The time runs
    // from first to last send, not to the present.
    return Exceeds(slot.SendCount, Timing().MaxRetries) ||
           Exceeds(slot.LastSendTime - slot.FirstSendTime, Timing().TimeOut);
}

// A repeat that arrives after its slot is freed is still known as old, since its number lies below
// FirstMissing.
bool ReliableConnection::DropAcked() {
    Queue.Received.RemoveIf([](const ReceiveSlot& slot) { return slot.Delivered; });
    return true;
}
