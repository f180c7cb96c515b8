#include <algorithm>
#include <utility>

#include "core/ticks.h"
#include "netplay/dialogs/network_dialogs.h"
#include "netplay/dialogs/network_setup.h"
#include "netplay/dialogs/option_controls.h"
#include "shell/ui/message_box.h"
#include "simulation/events/event_queue.h"

namespace {

constexpr OptionLayout Layout = {.Scenarios = {136, 37, 162, 27},
                                 .Credits = {161, 85},
                                 .UnitCount = {217, 66},
                                 .BuildLevel = {217, 73},
                                 .LabelGap = 2,
                                 .Switches = {37, 96}};

// The pings' acknowledgements measure the response time.
constexpr uint32_t PingInterval = 15;

// A joined player asks for the game's players every 35 ticks. One that stays silent as long as a game
// may before the joiners forget it has gone, and would hold up the start of the game for everybody.
constexpr uint32_t PlayerLifetime = 400;

// A longer pause between two passes of the dialog was spent in a box, when nothing was read.
constexpr uint32_t LongestPass = 15;

void Object(Text text) {
    ShowMessageBoxById(Text::None, text, Text::Understood);
}

// To every player or to none. Resent to all after one failed, they would take every slot that frees up,
// and starve the answers that keep the game alive on the joiners' screens.
bool SendOptions(const PlayerEntryList& players) {
    if (IpxNetwork.GlobalSendQueueCount() + std::ssize(players) > IpxManager::GlobalSendSlots) return false;
    return SendToPlayers({.Kind = GlobalPacketKind::GameOptions, .Options = GameOptions::Current()}, players);
}

class HostDialog {
public:
    HostDialog();
    bool Run();

private:
    enum ControlId { Players = SetupId::Own, Reject, Start, Cancel };

    void RejectSelected();
    void Refuse(const IpxAddress& address);
    void SendRefusals();
    bool StartGame();
    void HandleHostPacket();
    void TakeJoinRequest(PlayerEntry asker);
    void TakeSignOff(std::string_view name, const IpxAddress& sender);
    void DropSilentPlayers();
    void RemovePlayer(PlayerEntryList::iterator player);
    bool ColourTaken(int colour) const;
    void ConfirmPlayers();
    void KeepPlayersInformed();

    SetupDialog dialog_{{16, 11, 287, 177}, Text::HostNetworkGame};
    PlayerListBox list_{Players, {21, 37, 106, 27}};  // the host, then players_
    OptionControls options_{dialog_, Layout};
    CaptionButton reject_{Reject, Text::Reject, TextStyle::DialogCentred, 47, 66};
    CaptionButton start_{Start, Text::Ok, TextStyle::DialogCentred, 75, 121, 45, SetupControlHeight};
    CaptionButton cancel_{Cancel, Text::Cancel, TextStyle::DialogCentred, 196, 121};
    SetupChat chat_{dialog_, {21, 135, 277, 34}, {119, 171}, Text::ToAllPrefix};

    PlayerEntryList players_;
    std::vector<IpxAddress> refused_;  // still to be told so
    bool optionsChanged_ = false;
    uint32_t lastJoin_ = 0;
    uint32_t lastPass_ = SystemTimer.Elapsed();
    TickTimer sincePing_{TickSource::System, true};
};

HostDialog::HostDialog() {
    list_.SetTintStyle(TintStyle::Barred, DialogShadeColour);
    list_.AddPlayer({ChosenPlayerId(), PlayerHandle});
    dialog_.Add(list_, reject_, start_, cancel_, chat_.Button);
    dialog_.DrawContents = [this] {
        PrintLabel(Text::PlayersHeading, 74, 30, TextStyle::DialogCentred);
        options_.DrawLabels();
        chat_.Draw();
    };
}

bool HostDialog::Run() {
    for (;;) {
        const KeyCode key = dialog_.NextKey();
        if (ButtonId(key) == Cancel || SetupChat::IsCancelKey(key)) {
            LeaveNetworkGame(players_);
            return false;
        }
        if (ButtonId(key) == Start && StartGame()) return true;
        if (ButtonId(key) == Reject) RejectSelected();
        if (options_.Handle(key)) optionsChanged_ = true;
        if (const std::optional<std::string> line = chat_.Handle(key)) {
            SendSetupMessage(PlayerHandle, *line, players_);
            chat_.Show(PlayerHandle, *line, ChosenPlayerId());
        }

        DropSilentPlayers();
        HandleHostPacket();
        KeepPlayersInformed();
        IpxNetwork.Pump();
    }
}

// The player stays in the list until he signs off.
void HostDialog::RejectSelected() {
    const int line = list_.GetSelectedIndex();
    if (line == 0) return Object(Text::CannotRejectSelf);
    if (line > std::ssize(players_)) return Object(Text::SelectPlayerToReject);
    Refuse(players_[line - 1].Address);
}

// The refused machine's packet has been acknowledged already, so it will not ask again: a "Reject" that
// finds the queue full waits for room, as a "Join!" does. A flood of askers is not remembered beyond one
// queue's worth.
void HostDialog::Refuse(const IpxAddress& address) {
    SendRefusals();
    const bool waiting =
        std::ranges::any_of(refused_, [&](const IpxAddress& other) { return other.Equals(address); });
    if (waiting || SendGlobalPacket({.Kind = GlobalPacketKind::Reject}, address)) return;
    if (std::ssize(refused_) < IpxManager::GlobalSendSlots) refused_.push_back(address);
}

void HostDialog::SendRefusals() {
    std::erase_if(refused_, [](const IpxAddress& address) {
        return SendGlobalPacket({.Kind = GlobalPacketKind::Reject}, address);
    });
}

bool HostDialog::StartGame() {
    AwaitAnswersSince(lastJoin_);
    if (players_.empty()) {
        Object(Text::OnlyOnePlayer);
        return false;
    }
    if (!TakeChosenScenario()) return false;

    // The channel keeps no order. Sent on their own, the final options come behind all earlier ones and
    // ahead of the start.
    DrainGlobalSendQueue();
    ConfirmPlayers();
    DrainGlobalSendQueue();
    SendOptions(players_);
    DrainGlobalSendQueue();
    if (!ConnectPlayers(players_)) return false;
    FrameDelay = FrameDelayFor(IpxNetwork.GlobalResponseTime());
    // All at once: the host answers nobody while it waits for the start to be acknowledged, and one by
    // one, on a poor line, the last joiners would give the game up before their turn came.
    SendToPlayers({.Kind = GlobalPacketKind::Go, .FrameDelay = FrameDelay}, players_);
    DrainGlobalSendQueue();
    return true;
}

void HostDialog::HandleHostPacket() {
    const std::optional<ReceivedGlobalPacket> received = ReceiveGlobalPacket();
    if (!received) return;
    for (PlayerEntry& player : players_) {
        if (player.Address.Equals(received->Sender)) player.LastHeard = SystemTimer.Elapsed();
    }
    if (AnswerGameQuery(received->Packet, received->Sender)) return;

    switch (const GlobalPacket& packet = received->Packet; packet.Kind) {
        case GlobalPacketKind::QueryJoin: TakeJoinRequest(PlayerEntryFrom(*received)); break;
        case GlobalPacketKind::SignOff: TakeSignOff(packet.Name, received->Sender); break;
        case GlobalPacketKind::Message: chat_.Show(packet.Name, packet.Message, packet.Sender); break;
        default: break;
    }
}

void HostDialog::TakeJoinRequest(PlayerEntry asker) {
    const auto known = std::ranges::find_if(players_, IsAt(asker.Address));
    if (known != players_.end()) {
        if (known->Name == asker.Name) return;
        TakeSignOff(std::string(known->Name), asker.Address);  // the real one was lost
    }

    if (std::ranges::count(players_, asker.Name, &PlayerEntry::Name) > 0 || asker.Name == PlayerHandle ||
        std::ssize(players_) >= MultiplayerHouseCount - 1) {
        Refuse(asker.Address);
        return;
    }

    int colour = ColourOf(asker.Id);
    for (int next = 0; ColourTaken(colour); ++next) colour = next;
    const HouseId side = SideOf(asker.Id);
    asker.Id = MakePlayerId(colour, side);
    asker.LastHeard = SystemTimer.Elapsed();
    players_.push_back(asker);
    list_.AddPlayer(asker);
    ConfirmPlayers();
    lastJoin_ = SystemTimer.Elapsed();
    optionsChanged_ = true;
    dialog_.RequestRedraw();
}

void HostDialog::TakeSignOff(std::string_view name, const IpxAddress& sender) {
    const auto leaver = std::ranges::find_if(players_, [&](const PlayerEntry& player) {
        return player.Name == name && player.Address.Equals(sender);
    });
    if (leaver != players_.end()) RemovePlayer(leaver);
}

void HostDialog::DropSilentPlayers() {
    const uint32_t now = SystemTimer.Elapsed();
    const uint32_t sinceLastPass = now - std::exchange(lastPass_, now);
    if (sinceLastPass > LongestPass) {
        for (PlayerEntry& player : players_) player.LastHeard += sinceLastPass;
    }
    const auto silent = std::ranges::find_if(
        players_, [now](const PlayerEntry& player) { return now - player.LastHeard > PlayerLifetime; });
    if (silent != players_.end()) RemovePlayer(silent);
}

void HostDialog::RemovePlayer(PlayerEntryList::iterator player) {
    list_.RemoveItem(static_cast<int>(player - players_.begin()) + 1);
    players_.erase(player);
    dialog_.RequestRedraw();
}

bool HostDialog::ColourTaken(int colour) const {
    return colour == MultiplayerColour || std::ranges::any_of(players_, [colour](const Player& player) {
               return ColourOf(player.Id) == colour;
           });
}

// The asker's own packet has been acknowledged already, so it will not ask again: a "Join!" that finds
// the queue full must wait for room.
void HostDialog::ConfirmPlayers() {
    for (PlayerEntry& player : players_) {
        if (player.Confirmed) continue;
        player.Confirmed = SendGlobalPacket({.Kind = GlobalPacketKind::ConfirmJoin,
                                             .Name = PlayerHandle,
                                             .Side = SideOf(player.Id),
                                             .Colour = ColourOf(player.Id)},
                                            player.Address);
    }
}

void HostDialog::KeepPlayersInformed() {
    SendRefusals();
    ConfirmPlayers();
    if (optionsChanged_) optionsChanged_ = !SendOptions(players_);

    // Pings to a machine that has gone would soon fill the queue, so none is sent while a packet waits.
    if (sincePing_.Elapsed() > PingInterval && IpxNetwork.GlobalSendQueueCount() == 0) {
        SendToPlayers({.Kind = GlobalPacketKind::Ping}, players_);
        sincePing_.Set(0);
    }
}

}  // namespace

bool NetHostDialog() {
    const bool starts = HostDialog().Run();
    if (starts) AdoptMeasuredTiming();
    return starts;
}
