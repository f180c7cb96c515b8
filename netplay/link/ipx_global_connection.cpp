/*
 * Lets one queue serve many machines by writing a destination into each packet, behind the common
 * header. SendGlobal queues the finished packet, and SendRaw reads the destination back out of it
 * whenever it is sent. On the way in, ReceiveGlobal puts the sender into that same field, from
 * which DropAcked addresses the acknowledgement and GetGlobalPacket names the source. A received
 * packet stays queued until it has been both acknowledged and delivered.
 */
#include "netplay/link/ipx_global_connection.h"

// The packet header, and what this channel adds to it.
struct IpxGlobalConnection::GlobalHeader {
    static constexpr size_t AddedSize = IpxAddress::Size + sizeof(uint16_t);
    static constexpr size_t Size = PacketHeader::Size + AddedSize;

    PacketKind Kind;
    uint32_t Number;
    IpxAddress Address;  // the destination; in a packet received, the sender
    uint16_t ProductId;

    static GlobalHeader Of(Bytes packet) {
        const PacketHeader common = PacketHeader::Of(packet);
        ByteReader added(packet);
        added.Skip(PacketHeader::Size);
        return {common.Kind, common.Number, IpxAddress::Read(added), added.U16()};
    }
};

IpxGlobalConnection::IpxGlobalConnection(IpxTransport& transport, ConnectionSizes sizes, uint16_t productId)
    : IpxConnection(transport,
                    {sizes.SendSlots, sizes.ReceiveSlots, sizes.MaxDataSize + GlobalHeader::AddedSize},
                    GlobalMagic, IpxPeer{}),
      productId_(productId) {}

// The result is a view of the connection's one packet buffer, so it holds only until the next
// packet is begun.
Bytes IpxGlobalConnection::BuildPacket(const GlobalHeader& header, Bytes data) {
    ByteWriter& packet = BeginPacket(header.Kind, header.Number);
    header.Address.Write(packet);
    packet.U16(header.ProductId);
    packet.Append(data);
    return packet.Data();
}

bool IpxGlobalConnection::SendGlobal(Bytes data, Delivery delivery, std::optional<IpxAddress> address) {
    const GlobalHeader header = {
        .Kind = delivery == Delivery::Reliable && address ? PacketKind::Reliable : PacketKind::Unreliable,
        .Number = Queue.Sending.Total(),
        .Address = address.value_or(IpxAddress{}),
        .ProductId = productId_,
    };
    return Queue.Sending.Add(BuildPacket(header, data));
}

bool IpxGlobalConnection::ReceiveGlobal(Bytes packet, const IpxAddress& sender) {
    // The lower bound must come first: the header fields and the subspan below rely on a whole
    // GlobalHeader being there.
    if (packet.size() < GlobalHeader::Size || packet.size() > PacketSize()) return false;
    if (PacketHeader::Of(packet).Magic != GlobalMagic) return false;

    GlobalHeader header = GlobalHeader::Of(packet);
    if (header.Kind == PacketKind::Acknowledgement) {
        MarkAcknowledged(header.Number);
    } else if (header.Kind == PacketKind::Reliable || header.Kind == PacketKind::Unreliable) {
        // The wire carries our own address here as the destination. The sender replaces it, or the
        // acknowledgement would be addressed to ourselves.
        header.Address = sender;
        Queue.Received.Add(BuildPacket(header, packet.subspan(GlobalHeader::Size)));
    }
    return true;
}

std::optional<GlobalArrival> IpxGlobalConnection::GetGlobalPacket(MutableBytes buffer) {
    if (Queue.Received.Count() == 0) return std::nullopt;
    ReceiveSlot& oldest = Queue.Received.InUse().front();
    if (oldest.Delivered) return std::nullopt;
    // Marked before the copy, so that a packet too large for the buffer is not offered again.
    oldest.Delivered = true;

    const std::optional<Bytes> data = CopyInto(buffer, Bytes(oldest.Packet).subspan(GlobalHeader::Size));
    if (!data) return std::nullopt;
    const GlobalHeader header = GlobalHeader::Of(oldest.Packet);
    return GlobalArrival{*data, header.Address, header.ProductId};
}

bool IpxGlobalConnection::DropAcked() {
    if (Queue.Received.Count() == 0) return true;
    ReceiveSlot& oldest = Queue.Received.InUse().front();

    const GlobalHeader header = GlobalHeader::Of(oldest.Packet);
    if (header.Kind == PacketKind::Reliable && !oldest.Acknowledged) {
        // The number is the sender's own, by which its MarkAcknowledged finds the packet. The data
        // is left empty.
        SendRaw(BuildPacket({PacketKind::Acknowledgement, header.Number, header.Address, productId_}));
    }
    oldest.Acknowledged = true;

    // The last packet left stays in the queue even when it is done with; its Delivered mark keeps
    // it from being handed over twice.
    if (oldest.Delivered && Queue.Received.Count() > 1) Queue.Received.Remove(0);
    return true;
}

bool IpxGlobalConnection::SendRaw(Bytes packet) {
    const IpxAddress destination = GlobalHeader::Of(packet).Address;
    if (destination.IsBroadcast()) return Transport().Broadcast(packet);
    // Until SetBridge has found a node, bridgeImmediate_ is empty and the transport sends straight
    // to the destination's node.
    if (destination.Network == bridgeNetwork_)
        return Transport().SendTo(packet, destination, bridgeImmediate_);
    return Transport().SendTo(packet, destination);
}

void IpxGlobalConnection::SetBridge(platform::IpxNetworkNumber network) {
    // Every machine heard is on network 0: a bridge to it would turn each answer into a broadcast.
    if (network == platform::IpxLocalNetwork) return;
    bridgeNetwork_ = network;
    bridgeImmediate_ = Transport().GetLocalTarget({network, platform::IpxEveryNode});
}
