/*
 * Every key passes through EditMessageLine. While no line is open, a function key may begin one,
 * and its addressee is settled at that moment and kept in MessageDestination until the line is
 * entered. SendLine then sends the text over the network or the serial link, depending on the game
 * type.
 */
#include "netplay/multiplayer.h"
#include "netplay/session/chat.h"
#include "netplay/session/network_session.h"
#include "netplay/session/serial_session.h"
#include "shell/display/map_display.h"
#include "shell/ui/message_list.h"
#include "world/game_state.h"

namespace {

// To whom the line being typed goes in a network game.
IpxAddress MessageDestination;

// The keys count from 0 for F1; the last of them is for everybody. Nothing for a key that starts no line.
std::optional<std::string> AddressNetworkLine(int key, bool isLastKey) {
    if (isLastKey) {
        // The default address stands for everybody; SendOverNetwork recognises it by IsBroadcast.
        MessageDestination = {};
        return std::string(TextFor(Text::ToAllPrefix));
    }
    const std::optional<int> id = IpxNetwork.GetConnectionId(key);
    // Once LocalPlayerOut is set, only the last key still begins a line in a network game.
    if (!id || LocalPlayerOut) return std::nullopt;
    MessageDestination = *IpxNetwork.GetConnectionAddress(*id);
    return FormatText(Text::ToPlayerPrefix, *IpxNetwork.GetConnectionName(*id));
}

std::optional<std::string> AddressLine(KeyCode code) {
    const int key = code.Bits() - ToInt(Key::F1);
    if (!IsMultiplayer() || key < 0 || key >= MultiplayerHouseCount) return std::nullopt;

    const bool isLastKey = key == MultiplayerHouseCount - 1;
    if (GameType == GameMode::Network) return AddressNetworkLine(key, isLastKey);
    // A serial link has one other end, so the first and the last key do the same and those between
    // do nothing.
    if (key != 0 && !isLastKey) return std::nullopt;
    return std::string(TextFor(Text::MessagePrefix));
}

void BeginLine(KeyCode key) {
    const std::optional<std::string> prefix = AddressLine(key);
    if (!prefix) return;
    ScreenMessages.BeginEdit(PlayerTextColours[ColourOf(OwnPlayerId)], TextStyle::Chat, *prefix);
    MapDisplay.RequestRedraw(Redraw::Partial);
}

void SendOverNetwork(const std::string& text) {
    const GlobalPacket packet{.Kind = GlobalPacketKind::Message,
                              .Name = PlayerHandle,
                              .Message = text,
                              .Sender = OwnPlayerId,
                              .GameHash = HashPlayerName(NetworkGameName)};
    const auto send = [&packet](const IpxAddress& address) {
        SendGlobalPacket(packet, address);
        // Sending only queues the packet, so it is pumped straight away.
        IpxNetwork.Pump();
    };

    // A line for everybody goes as a separate acknowledged packet to each connection, not as one
    // broadcast.
    if (!MessageDestination.IsBroadcast()) return send(MessageDestination);
    for (int index = 0; index < IpxNetwork.GetConnectionCount(); ++index) {
        send(*IpxNetwork.GetConnectionAddress(*IpxNetwork.GetConnectionId(index)));
    }
}

void SendLine() {
    const std::string text = ScreenMessages.GetEditText().value_or("");
    // An empty line leaves the previous LastChatLine in place.
    if (!text.empty()) LastChatLine = text;
    if (GameType == GameMode::Network) return SendOverNetwork(text);
    SendSerialPacket(
        {.Kind = SerialPacketKind::Message, .Name = PlayerHandle, .Message = text, .Id = OwnPlayerId},
        Delivery::Reliable);
}

}  // namespace

void EditMessageLine(KeyCode& key) {
    if (!ScreenMessages.IsEditing()) BeginLine(key);

    // The key that has just begun a line comes here too, in the same call.
    switch (ScreenMessages.HandleEditKey(key)) {
        case EditResult::Unused: break;
        // Removal needs the partial redraw as well as the flagged view, hence the fall-through.
        case EditResult::Removed: MapDisplay.FlagView(); [[fallthrough]];
        case EditResult::Added: MapDisplay.RequestRedraw(Redraw::Partial); break;
        case EditResult::Entered:
            SendLine();
            MapDisplay.RequestRedraw(Redraw::Complete);
            break;
    }
}
