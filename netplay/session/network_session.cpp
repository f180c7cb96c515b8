/*
 * Runs the global channel of a network game: it opens the network, takes the player through
 * joining or hosting, serves queries, chat and sign-offs during play, and takes leave at the end.
 * Packets come in through ReceiveGlobalPacket, which drops what is foreign or malformed before
 * anyone acts on it. NetworkGameName and NetworkGameOpen are the shared state that decides who
 * answers a query and how.
 */
#include "netplay/session/network_session.h"

#include <array>
#include <utility>

#include "core/mono.h"
#include "netplay/dialogs/network_dialogs.h"
#include "netplay/multiplayer.h"
#include "netplay/session/chat.h"
#include "platform/machine.h"
#include "simulation/houses/player_house.h"
#include "world/needs.h"

namespace {

constexpr LinkTiming SetupTiming = {.RetryDelay = 30, .TimeOut = 600};

// While a game is being set up, only its host speaks for it.
void AnswerForGame(const IpxAddress& asker) {
    if (PlayerHandle.empty() || NetworkGameName.empty()) return;
    // The game bears its host's name, so this comparison picks out the host. Once NetworkGameOpen
    // is false, any member answers.
    if (NetworkGameOpen && PlayerHandle != NetworkGameName) return;
    SendGlobalPacket({.Kind = GlobalPacketKind::AnswerGame,
                      .Name = NetworkGameName,
                      .Version = ProtocolVersion(),
                      .Open = NetworkGameOpen},
                     asker);
}

void AnswerForPlayer(const IpxAddress& asker) {
    SendGlobalPacket({.Kind = GlobalPacketKind::AnswerPlayer,
                      .Name = PlayerHandle,
                      .Side = MultiplayerSide,
                      .Colour = MultiplayerColour,
                      .GameHash = HashPlayerName(NetworkGameName)},
                     asker);
}

bool RunSetupDialogs() {
    for (;;) {
        const JoinOutcome outcome = NetJoinDialog();
        if (outcome != JoinOutcome::WantsToHost) return outcome == JoinOutcome::GameStarts;
        // Leaving the host dialog without a game leads back to the join dialog.
        if (NetHostDialog()) return true;
    }
}

void TakeSignOff(std::string_view name, const IpxAddress& sender) {
    // Counts down because a removal takes a connection out of the list being walked.
    for (int index = IpxNetwork.GetConnectionCount() - 1; index >= 0; --index) {
        const int id = *IpxNetwork.GetConnectionId(index);
        // The name alone is not enough: a player of the same name on another machine must keep the
        // connection.
        if (IpxNetwork.GetConnectionName(id) == name && IpxNetwork.GetConnectionAddress(id)->Equals(sender)) {
            RemoveNetworkPlayer(static_cast<PlayerId>(id), Departure::SignedOff);
        }
    }
}

void TakeMessage(const GlobalPacket& packet) {
    // Packets carry only the hash of the game's name, so hashes are compared.
    if (RejectOutsideMessages && packet.GameHash != HashPlayerName(NetworkGameName)) return;
    ShowChatInGame(packet.Name, packet.Message, ColourOf(packet.Sender));
}

}  // namespace

std::optional<ReceivedGlobalPacket> ReceiveGlobalPacket() {
    std::array<uint8_t, GlobalPacket::Size> buffer;
    const std::optional<GlobalArrival> arrival = IpxNetwork.ReceiveGlobal(buffer);
    // Checked before decoding, since another product's data could happen to have the right size.
    if (!arrival || arrival->ProductId != GameProductId) return std::nullopt;
    const std::optional<GlobalPacket> packet = GlobalPacket::Decode(arrival->Data);
    if (!packet) return std::nullopt;
    return ReceivedGlobalPacket{*packet, arrival->Sender};
}

bool SendGlobalPacket(const GlobalPacket& packet, const IpxAddress& address) {
    return IpxNetwork.SendGlobal(packet.Encode(), Delivery::Reliable, address);
}

void BroadcastGlobalPacket(const GlobalPacket& packet) {
    const ByteBuffer data = packet.Encode();
    IpxNetwork.SendGlobal(data, Delivery::Unreliable);
    if (BridgeAddress) IpxNetwork.SendGlobal(data, Delivery::Unreliable, BridgeAddress);
}

void DrainGlobalSendQueue() {
    // The result of the pump is ignored here, so a packet that fails does not end the wait for the
    // others, unlike in BroadcastSignOff.
    for (; IpxNetwork.GlobalSendQueueCount() > 0; platform::Idle()) IpxNetwork.Pump();
}

void BroadcastSignOff() {
    const GlobalPacket signOff{.Kind = GlobalPacketKind::SignOff, .Name = PlayerHandle};
    BroadcastGlobalPacket(signOff);
    // Nobody acknowledges a broadcast, so a second copy covers the loss of the first.
    BroadcastGlobalPacket(signOff);

    // A packet is acknowledged only once those ahead of it are read. Two machines that leave together, or
    // one that has written to itself, would otherwise wait for the time-out.
    for (; IpxNetwork.GlobalSendQueueCount() > 0 && IpxNetwork.Pump(); platform::Idle())
        ReceiveGlobalPacket();
}

bool AnswerGameQuery(const GlobalPacket& packet, const IpxAddress& sender) {
    // In stealth even a query counts as not dealt with.
    if (StealthMode) return false;
    if (packet.Kind == GlobalPacketKind::QueryGame) {
        AnswerForGame(sender);
        return true;
    }
    // Without the test for an empty name, a query with no name would match a machine that is in no
    // game.
    if (packet.Kind == GlobalPacketKind::QueryPlayer && !NetworkGameName.empty() &&
        packet.Name == NetworkGameName) {
        AnswerForPlayer(sender);
        return true;
    }
    return false;
}

bool StartNetworkSession() {
    MonoEnabled = false;
    if (!IpxNetwork.Start()) return false;
    if (BridgeAddress) IpxNetwork.SetBridge(BridgeAddress->Network);
    return true;
}

bool RunNetworkSetup() {
    IpxNetwork.SetTiming(SetupTiming);
    // Stealth would keep AnswerGameQuery silent while players are trying to find each other, so it
    // is off during set-up and put back afterwards.
    const bool stealth = std::exchange(StealthMode, false);
    NetworkGameName.clear();
    NetworkGameOpen = true;
    // Comes before the dialogs, so that they start from the stored choices.
    ReadMultiplayerSettings();

    const bool starts = RunSetupDialogs();
    // Choices made in a set-up that was given up are not written to the file.
    if (starts) WriteMultiplayerSettings();
    // From now on queries are told that the game is closed.
    NetworkGameOpen = false;
    StealthMode = stealth;
    return starts;
}

void EndNetworkSession() {
    BroadcastSignOff();
    // With the name gone, AnswerGameQuery has no game to speak for.
    NetworkGameName.clear();
}

void ServeGlobalChannel() {
    const std::optional<ReceivedGlobalPacket> received = ReceiveGlobalPacket();
    if (!received) return;
    switch (const GlobalPacket& packet = received->Packet; packet.Kind) {
        case GlobalPacketKind::SignOff: TakeSignOff(packet.Name, received->Sender); break;
        case GlobalPacketKind::Message: TakeMessage(packet); break;
        // Kinds that are not queries, such as Go or Ping, have no effect here.
        default: AnswerGameQuery(packet, received->Sender); break;
    }
}

void RemoveNetworkPlayer(PlayerId id, Departure departure) {
    // The connection goes even when the id is not in the player tables.
    IpxNetwork.DeleteConnection(ToInt(id));
    const std::optional<int> index = IndexOfPlayer(id);
    if (!index) return;
    // Must come before UnseatPlayer, which closes the gap in PlayerHouseIds; afterwards the index
    // would name another player's house.
    if (PlayerHouse* house = PlayerHouseById(PlayerHouseIds[*index])) house->ProductionEnabled = true;
    UnseatPlayer(*index, departure);
}

void ClearNetworkGameName() {
    NetworkGameName.clear();
}

void CloseNetworkConnections() {
    while (const std::optional<int> id = IpxNetwork.GetConnectionId(0)) IpxNetwork.DeleteConnection(*id);
}
