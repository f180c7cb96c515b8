/*
 * Runs the shared channel and the private connections over one socket. Start has to succeed first,
 * since the presence of the global channel is what marks the manager as started. Pump then drives
 * everything: it sorts arrivals into the connections through Dispatch and afterwards services each
 * connection, which sends what is due. The send and receive methods work on the connections'
 * queues between pumps, so a packet queued now leaves with a later Pump.
 */
#include "netplay/link/ipx_manager.h"

IpxManager IpxNetwork;

namespace {

constexpr ConnectionSizes GlobalSizes = {
    .SendSlots = IpxManager::GlobalSendSlots, .ReceiveSlots = 10, .MaxDataSize = MaxGlobalDataSize};
constexpr ConnectionSizes PrivateSizes = {
    .SendSlots = 8, .ReceiveSlots = 8, .MaxDataSize = MaxPrivateDataSize};
// 7 + 533 = 540 bytes. The socket is opened with this size, so packets of the global channel have
// to fit in it as well.
constexpr size_t MaxPacketSize = PacketHeader::Size + MaxPrivateDataSize;

// As many as all connections together can hold. The rest wait in the socket, so that no flood can keep
// the game inside one pump.
constexpr size_t MaxArrivalsPerPump =
    GlobalSizes.ReceiveSlots + IpxManager::MaxConnections * PrivateSizes.ReceiveSlots;

bool IsMeant(const IpxConnection& connection, int id) {
    return id == IpxManager::AllConnections || connection.Peer().Id == id;
}

}  // namespace

bool IpxManager::Start() {
    // StartListening refuses a transport that is already listening, so the old socket goes first.
    // The result does not matter: false only means that there was none.
    transport_.StopListening();
    global_.reset();
    connections_.clear();
    receiveCursor_ = 0;

    if (!transport_.StartListening(socketNumber_, MaxPacketSize)) return false;
    global_.emplace(transport_, GlobalSizes, GameProductId);
    // The timing is kept in the manager because each Start builds a new channel, which begins with
    // the default. A bridge is not kept and has to be set again.
    global_->SetTiming(timing_);
    return true;
}

void IpxManager::SetTiming(LinkTiming timing) {
    timing_ = timing;
    if (global_) global_->SetTiming(timing);
    for (const auto& connection : connections_) connection->SetTiming(timing);
}

void IpxManager::SetBridge(platform::IpxNetworkNumber network) {
    if (global_) global_->SetBridge(network);
}

bool IpxManager::Pump() {
    if (!IsStarted()) return false;

    for (size_t taken = 0; taken < MaxArrivalsPerPump; ++taken) {
        const std::optional<IpxPacket> packet = transport_.Receive();
        if (!packet) break;
        // The packet's data is good only until the next Receive, so it is dispatched before
        // another is fetched.
        Dispatch(*packet);
    }

    bool healthy = global_->Service();
    // A machine that went away must not block the channel that all others share.
    if (!healthy) global_->Queue.Sending.Remove(0);

    for (const auto& connection : connections_) {
        // One failure does not end the loop, so the remaining connections still get their turn.
        if (!connection->Service()) healthy = false;
    }
    return healthy;
}

void IpxManager::Dispatch(const IpxPacket& packet) {
    // The magic is tested before the sender, because a player with a private connection may use
    // the global channel too. A packet too short for a magic reads as zero and does not match.
    if (PacketHeader::Of(packet.Data).Magic == IpxGlobalConnection::GlobalMagic) {
        global_->ReceiveGlobal(packet.Data, packet.Sender);
        return;
    }
    // Private packets are matched by address alone. One from a machine without a connection is
    // dropped.
    for (const auto& connection : connections_) {
        if (connection->Peer().Address.Equals(packet.Sender)) {
            connection->Receive(packet.Data);
            return;
        }
    }
}

// An id already in use is not refused. The lookups by id would then find the older connection
// only.
bool IpxManager::CreateConnection(int id, std::string_view name, const IpxAddress& address) {
    if (!IsStarted() || GetConnectionCount() == MaxConnections) return false;
    const IpxPeer peer = {id, std::string(name), address};
    connections_.push_back(std::make_unique<IpxConnection>(transport_, PrivateSizes, GameProductId, peer));
    connections_.back()->SetTiming(timing_);
    return true;
}

bool IpxManager::DeleteConnection(int id) {
    const std::optional<int> index = IndexOfConnection(id);
    if (!index) return false;
    connections_.erase(connections_.begin() + *index);
    // Keeps the cursor a valid index for ReceivePrivate. With 3 connections and the cursor at 2, a
    // deletion leaves 2, and the cursor returns to 0.
    if (receiveCursor_ >= connections_.size()) receiveCursor_ = 0;
    return true;
}

std::optional<int> IpxManager::GetConnectionId(int index) const {
    if (index < 0 || index >= GetConnectionCount()) return std::nullopt;
    return connections_[index]->Peer().Id;
}

std::optional<int> IpxManager::IndexOfConnection(int id) const {
    for (int index = 0; index < GetConnectionCount(); ++index) {
        if (connections_[index]->Peer().Id == id) return index;
    }
    return std::nullopt;
}

const IpxConnection* IpxManager::FindConnection(int id) const {
    const std::optional<int> index = IndexOfConnection(id);
    return index ? connections_[*index].get() : nullptr;
}

std::optional<std::string> IpxManager::GetConnectionName(int id) const {
    if (const IpxConnection* connection = FindConnection(id)) return connection->Peer().Name;
    return std::nullopt;
}

std::optional<IpxAddress> IpxManager::GetConnectionAddress(int id) const {
    if (const IpxConnection* connection = FindConnection(id)) return connection->Peer().Address;
    return std::nullopt;
}

bool IpxManager::SendGlobal(Bytes data, Delivery delivery, std::optional<IpxAddress> address) {
    return IsStarted() && global_->SendGlobal(data, delivery, address);
}

bool IpxManager::SendPrivate(Bytes data, Delivery delivery, int id) {
    // The fullest queue is tested before anything is sent, so that a message to all does not reach
    // only some of them.
    if (static_cast<size_t>(MaxSendQueueCount(id)) == PrivateSizes.SendSlots) return false;
    // Stays false when no connection has this id.
    bool sent = false;
    for (const auto& connection : connections_) {
        if (IsMeant(*connection, id)) sent = connection->Send(data, delivery);
    }
    return sent;
}

std::optional<GlobalArrival> IpxManager::ReceiveGlobal(MutableBytes buffer) {
    if (!IsStarted()) return std::nullopt;
    return global_->GetGlobalPacket(buffer);
}

std::optional<PrivateArrival> IpxManager::ReceivePrivate(MutableBytes buffer) {
    // The connections take turns, so that a talkative one cannot shut out the others.
    for (size_t asked = 0; asked < connections_.size(); ++asked) {
        IpxConnection& connection = *connections_[receiveCursor_];
        // Moved on before the packet is asked for, so the next call starts behind the connection
        // that delivered. With 3 connections, a packet from index 2 leaves the cursor at 0. The
        // loop body does not run without connections, so the division by their count is never by
        // zero.
        receiveCursor_ = (receiveCursor_ + 1) % connections_.size();
        if (const auto data = connection.GetPacket(buffer))
            return PrivateArrival{*data, connection.Peer().Id};
    }
    return std::nullopt;
}

int IpxManager::GlobalSendQueueCount() const {
    return global_ ? static_cast<int>(global_->Queue.Sending.Count()) : 0;
}

int IpxManager::MaxSendQueueCount(int id) const {
    size_t largest = 0;
    for (const auto& connection : connections_) {
        if (IsMeant(*connection, id)) largest = std::max(largest, connection->Queue.Sending.Count());
    }
    return static_cast<int>(largest);
}

// The slowest connection decides, and 0 means that there is none or that no average is above 0.
uint32_t IpxManager::MaxResponseTime() const {
    uint32_t largest = 0;
    for (const auto& connection : connections_) {
        largest = std::max(largest, connection->Queue.GetAverageResponseTime());
    }
    return largest;
}

uint32_t IpxManager::GlobalResponseTime() const {
    return global_ ? global_->Queue.GetAverageResponseTime() : 0;
}

void IpxManager::ResetResponseTimes() {
    if (global_) global_->Queue.ResetResponseTime();
    for (const auto& connection : connections_) connection->Queue.ResetResponseTime();
}
