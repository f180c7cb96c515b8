// The host's and the joiner's dialog of a cable or modem game. Each keeps the other told of its choices.
#include <algorithm>
#include <utility>

#include "core/ticks.h"
#include "netplay/dialogs/option_controls.h"
#include "netplay/dialogs/serial_dialogs.h"
#include "netplay/session/chat.h"
#include "netplay/session/serial_session.h"
#include "platform/machine.h"
#include "shell/ui/message_box.h"
#include "shell/ui/message_list.h"
#include "simulation/events/event_queue.h"

namespace {

// The limits from here to StartLimit are in ticks. This one spaces out the options packets, and
// the next one the timing packets.
constexpr uint32_t OptionsInterval = 30;
constexpr uint32_t TimingInterval = 40;
// The other end has 20 seconds to send its first packet; from then on, SilenceLimit allows 10
// seconds between arrivals.
constexpr uint32_t FirstContactLimit = 20 * TicksPerSecond;
constexpr uint32_t SilenceLimit = 10 * TicksPerSecond;
constexpr uint32_t SignOffLimit = 15 * TicksPerSecond;
constexpr uint32_t StartLimit = 30 * TicksPerSecond;

// Tells SerialSetup::Run how to leave the link: open after Started, closed after a sign-off when
// Cancelled, and closed without one when BrokenOff.
enum class Outcome {
    Started,
    Cancelled,  // the other end is to be told
    BrokenOff,
};

struct SerialLayout {
    Rect Box;
    Text Title;
    Point Name;
    Point Sides;
    ColourSwatches Swatches;
    Point Cancel;
    Rect Chat;
    Point ChatButton;
    Point Opponent;  // where the label ends
};

constexpr SerialLayout HostLayout = {.Box = {15, 5, 290, 190},
                                     .Title = Text::HostSerialGame,
                                     .Name = {123, 29},
                                     .Sides = {232, 29},
                                     .Swatches = {{232, 40}},
                                     .Cancel = {200, 131},
                                     .Chat = {20, 145, 280, 34},
                                     .ChatButton = {120, 181},
                                     .Opponent = {120, 51}};

constexpr SerialLayout JoinLayout = {.Box = {7, 6, 306, 187},
                                     .Title = Text::JoinSerialGame,
                                     .Name = {160, 25},
                                     .Sides = {160, 36},
                                     .Swatches = {{160, 47}},
                                     .Cancel = {138, 129},
                                     .Chat = {12, 143, 296, 34},
                                     .ChatButton = {120, 179},
                                     .Opponent = {157, 61}};

constexpr OptionLayout HostOptionLayout = {.Scenarios = {69, 68, 182, 27},
                                           .Credits = {123, 40},
                                           .UnitCount = {111, 97},
                                           .BuildLevel = {235, 97},
                                           .LabelGap = 3,
                                           .Switches = {38, 106}};

// For a second at least, and then until all is acknowledged.
void FlushSerialLink(uint32_t limit, const std::function<bool()>& giveUp = {}) {
    // Ends in one of three ways, without telling the caller which: the limit passes, the send
    // queue is empty after the first second, or giveUp returns true. A packet acknowledged after a
    // fifth of a second still holds the loop for the whole second, which leaves time to answer
    // what the other end sends.
    for (const TickTimer timer(TickSource::System, true); timer.Elapsed() < limit; platform::Idle()) {
        SerialLink.Pump();
        if (timer.Elapsed() >= TicksPerSecond && SerialLink.GetSendQueueCount() == 0) return;
        if (giveUp && giveUp()) return;
    }
}

// Blocks until the sign-off is acknowledged, its echo comes back, or 15 seconds have gone. The
// link must still be open, so Run calls this before it closes it.
void SignOff() {
    SendSerialPacket({.Kind = SerialPacketKind::SignOff, .Id = OwnPlayerId, .Role = SerialMode},
                     Delivery::Reliable);

    // A modem that has lost the line echoes what it is sent.
    FlushSerialLink(SignOffLimit, [] {
        const std::optional<SerialPacket> packet = ReceiveSerialPacket().value_or(SerialArrival{}).Packet;
        // The other end would sign with the opposite role, so a sign-off that carries our own is
        // the echo, and further waiting is pointless.
        return packet && packet->Kind == SerialPacketKind::SignOff && packet->Role == SerialMode;
    });
}

// Returns the outcome along with showing the notice, so that a packet handler can report and leave
// in one statement.
Outcome BreakOff(Text reason) {
    ShowNotice(reason);
    return Outcome::BrokenOff;
}

void ShowConnectMessage() {
    constexpr size_t LongestLine = 36;
    constexpr uint8_t Scheme = 7;

    // Taking the message empties it, so a later dialog does not show it again.
    const std::string line = std::exchange(ConnectMessage, {}).substr(0, LongestLine);
    if (!line.empty()) ScreenMessages.AddMessage(line, Scheme, TextStyle::Chat, SetupMessageTicks);
}

// Holds what the host's and joiner's dialogs share: the name, side, colour and chat controls, the
// exchange of packets and the watch for silence. Converse runs the loop, and the derived classes
// join in through the virtual functions, which come after the shared handling of the same key or
// packet. Two marks must be kept apart: optionsModified_ means that the other end is to be told,
// settingsModified_ that the player's settings are to be saved.
class SerialSetup {
public:
    explicit SerialSetup(const SerialLayout& layout);
    virtual ~SerialSetup() = default;

    bool Run();

protected:
    enum ControlId { Name = SetupId::Own, Cancel, Start };

    // What the two ends do differently. An outcome ends the dialog.
    virtual void DrawOptions() const = 0;
    // Asked before a clicked colour is taken; the joiner refuses the host's.
    virtual bool MayTakeColour(int) const { return true; }
    virtual std::optional<Outcome> HandleOwnKey(KeyCode) { return std::nullopt; }
    // Runs after HandlePacket has stored the sender, so on a GameOptions packet opponent_ is
    // already set.
    virtual std::optional<Outcome> HandleOwnPacket(const SerialPacket& packet) = 0;

    void SetColour(int colour);
    void SendOptions();
    std::optional<Outcome> Listen();

    SetupDialog dialog_;
    // Empty until the first GameOptions packet with an accepted version, and replaced by each
    // later one.
    std::optional<Player> opponent_;
    bool opponentBusy_ = false;  // in a game still, or at the score screen
    // Starts as true, so that the first pass announces this player.
    bool optionsModified_ = true;
    // The side and colour in the last options packet sent, which may lag behind the controls. The
    // joiner returns to them when the game starts.
    PlayerId announcedId_{};

private:
    void Draw() const;
    Outcome Converse();
    std::optional<Outcome> HandleKey(KeyCode key);
    void SendWhatIsDue();
    std::optional<Outcome> HandlePacket(const SerialPacket& packet);
    void SetOpponentBusy(bool busy);

    // Kept by reference, so the layout must outlive the dialog; the two constants above do.
    const SerialLayout& layout_;
    // The text under edit, declared before name_, which works on it. A difference from
    // PlayerHandle is how HandleKey notices typing.
    std::string handle_ = PlayerHandle;
    TextEditControl name_;
    SideButtons sides_;
    CaptionButton cancel_;
    SetupChat chat_;

    bool settingsModified_ = false;
    TickCountdown nextOptions_{0};
    TickCountdown nextTiming_{0};
    TickCountdown nextBusyNotice_{0};
    TickCountdown patience_{FirstContactLimit};
};

SerialSetup::SerialSetup(const SerialLayout& layout)
    : dialog_(layout.Box, layout.Title),
      layout_(layout),
      name_(Name, handle_, MaxHandleLength, TextStyle::Dialog,
            {layout.Name.X, layout.Name.Y, 70, SetupControlHeight}),
      sides_(layout.Sides.X, layout.Sides.X + 32, layout.Sides.Y),
      cancel_(Cancel, Text::Cancel, TextStyle::DialogCentred, layout.Cancel.X, layout.Cancel.Y),
      chat_(dialog_, layout.Chat, layout.ChatButton, Text::MessagePrefix) {
    // Starts from the saved preference, PlayerColour. MultiplayerColour is the colour for this
    // game and can move away from it.
    SetColour(PlayerColour);
    sides_.AddTo(dialog_);
    dialog_.Add(name_, cancel_, chat_.Button);
    // Draw calls the pure virtual DrawOptions, so the dialog must not be drawn until the derived
    // object has been built.
    dialog_.DrawContents = [this] { Draw(); };
    ShowConnectMessage();
    SerialLink.ResetResponseTime();
}

bool SerialSetup::Run() {
    const Outcome outcome = Converse();
    if (outcome == Outcome::Started) {
        // The game takes over the open link, and setup packets still waiting must not go out into
        // it.
        SerialLink.ClearSendQueue();
    } else {
        // After a break there is nobody to tell, or the other end has already left, so the
        // sign-off and its wait are skipped.
        if (outcome == Outcome::Cancelled) SignOff();
        CloseSerialLink();
    }
    // A new name or colour is kept even when no game came of the dialog.
    if (settingsModified_) WriteMultiplayerSettings();
    return outcome == Outcome::Started;
}

// Keys come before sending, so a change can go out in the same pass, and the link is pumped before
// Listen reads from it. Listen takes at most one arrival a pass.
Outcome SerialSetup::Converse() {
    for (;;) {
        if (const std::optional<Outcome> outcome = HandleKey(dialog_.NextKey())) return *outcome;
        SendWhatIsDue();
        SerialLink.Pump();
        if (const std::optional<Outcome> outcome = Listen()) return *outcome;
    }
}

void SerialSetup::Draw() const {
    const auto label = [](Text text, Point control) {
        PrintLabel(text, control.X - 5, control.Y + 1, TextStyle::DialogRight);
    };

    label(Text::YourNameLabel, layout_.Name);
    label(Text::SideLabel, layout_.Sides);
    label(Text::ColourLabel, layout_.Swatches.Place);
    layout_.Swatches.Draw();
    chat_.Draw();

    const Point place = layout_.Opponent;
    // Busy hides the opponent's name even when it is known, because that player cannot take part
    // yet.
    if (opponentBusy_) {
        PrintLabel(Text::OpponentBusy, ScreenWidth / 2, place.Y, TextStyle::DialogCentred);
    } else if (opponent_) {
        PrintSetting(Text::OpponentLabel,
                     opponent_->Name + ' ' + std::string(SideName(SideOf(opponent_->Id))), place.X, place.Y,
                     PlayerTextColours[ColourOf(opponent_->Id)]);
    }
    DrawOptions();
}

std::optional<Outcome> SerialSetup::HandleKey(KeyCode key) {
    if (ButtonId(key) == Cancel || SetupChat::IsCancelKey(key)) return Outcome::Cancelled;

    if (const std::optional<int> colour = layout_.Swatches.Clicked(key); colour && MayTakeColour(*colour)) {
        // A click changes the saved preference along with the colour in play. The joiner's forced
        // change in HandleOwnPacket goes through SetColour alone, so it does not overwrite the
        // preference.
        SetColour(PlayerColour = *colour);
        settingsModified_ = true;
    }
    if (sides_.Handle(key) || ButtonId(key) == Name) optionsModified_ = true;
    if (handle_ != PlayerHandle) {
        PlayerHandle = handle_;
        optionsModified_ = settingsModified_ = true;
    }
    if (const std::optional<std::string> line = chat_.Handle(key)) {
        SendSerialPacket({.Kind = SerialPacketKind::Message,
                          .Name = PlayerHandle,
                          .Message = *line,
                          .Id = ChosenPlayerId()},
                         Delivery::Reliable);
        // The packet goes to the other end, so the player's own line has to be shown here.
        chat_.Show(PlayerHandle, *line, ChosenPlayerId());
    }
    // Stands last so that, when the key is the host's start button, a name just typed is already
    // marked and goes out with the options.
    return HandleOwnKey(key);
}

void SerialSetup::SetColour(int colour) {
    MultiplayerColour = colour;
    name_.SetColour(PlayerTextColours[colour]);
    optionsModified_ = true;
    dialog_.RequestRedraw();
}

void SerialSetup::SendOptions() {
    // Rules come from the host; the joiner sends blank ones in their place, and its name, side and
    // colour are what matter.
    SendSerialPacket({.Kind = SerialPacketKind::GameOptions,
                      .Name = PlayerHandle,
                      .Version = ProtocolVersion(),
                      .Side = MultiplayerSide,
                      .Colour = MultiplayerColour,
                      .Options = IsHost(SerialMode) ? GameOptions::Current() : GameOptions{},
                      .Role = SerialMode},
                     Delivery::Reliable);
    announcedId_ = ChosenPlayerId();
    optionsModified_ = false;
    // Changes made during the wait are gathered into one packet with the latest values. If a bar
    // moves at ticks 0, 5 and 12, the first move is sent at once and the other two together when
    // the countdown ends.
    nextOptions_.Set(OptionsInterval + 1);
}

void SerialSetup::SendWhatIsDue() {
    if (optionsModified_ && nextOptions_.HasRunOut()) SendOptions();
    if (!nextTiming_.HasRunOut()) return;
    // Sent whether or not anything has changed, which also keeps the other end's patience from
    // running out. A lost one is soon followed by a fresh one, so it need not be reliable.
    SendSerialPacket(
        {.Kind = SerialPacketKind::Timing, .ResponseTime = SerialLink.GetResponseTime(), .Role = SerialMode},
        Delivery::Unreliable);
    nextTiming_.Set(TimingInterval + 1);
}

std::optional<Outcome> SerialSetup::Listen() {
    const std::optional<SerialArrival> arrival = ReceiveSerialPacket();
    // A pass without an arrival is normal; it ends the dialog when the countdown is over.
    if (!arrival) return patience_.HasRunOut() ? std::optional(BreakOff(Text::NotResponding)) : std::nullopt;

    // Anything that arrives counts as a sign of life, even when it holds no setup packet.
    patience_.Set(SilenceLimit + 1);
    // Event records belong to a running game, so the opponent has not come back to the set-up yet.
    if (arrival->IsEventRecord && nextBusyNotice_.HasRunOut()) {
        SetOpponentBusy(true);
        nextBusyNotice_.Set(TicksPerSecond + 1);
    }
    return arrival->Packet ? HandlePacket(*arrival->Packet) : std::nullopt;
}

std::optional<Outcome> SerialSetup::HandlePacket(const SerialPacket& packet) {
    // A packet with our own role is either our echo or comes from a player who chose the same
    // part; neither makes a game.
    if (packet.HasRole() && packet.Role == SerialMode) return BreakOff(Text::NotResponding);

    switch (packet.Kind) {
        case SerialPacketKind::SignOff:
            // Keeps the link going for a second so that the sign-off can be acknowledged; Run
            // closes it right after the break, and the other end would wait in vain.
            PumpSerialLinkFor(TicksPerSecond);
            return BreakOff(Text::OpponentLeft);
        case SerialPacketKind::Message: chat_.Show(packet.Name, packet.Message, packet.Id); break;
        case SerialPacketKind::ScoreScreen: SetOpponentBusy(true); break;
        // Timing packets are sent from the set-up loop, so the opponent has left its last game.
        case SerialPacketKind::Timing: SetOpponentBusy(false); break;
        case SerialPacketKind::GameOptions:
            // The test at the top catches an identical role. This one also stops two different
            // modes that are both hosts or both joiners.
            if (IsHost(packet.Role) == IsHost(SerialMode)) return BreakOff(Text::NotResponding);
            // Cancelled instead of broken off, so the other end gets a sign-off and does not wait
            // for silence to tell it.
            if (!AcceptVersion(packet.Version)) return Outcome::Cancelled;
            if (!opponent_) optionsModified_ = true;  // the opponent's last game may have swallowed ours
            opponent_ = Player{MakePlayerId(packet.Colour, packet.Side), packet.Name};
            opponentBusy_ = false;
            dialog_.RequestRedraw();
            break;
        default: break;
    }
    return HandleOwnPacket(packet);
}

void SerialSetup::SetOpponentBusy(bool busy) {
    if (std::exchange(opponentBusy_, busy) != busy) dialog_.RequestRedraw();
}

// Adds the option controls and the start button. It alone can start the game: it sends Go and then
// waits in AwaitOpponent for the joiner to acknowledge it or back out.
class HostSetup final : public SerialSetup {
public:
    HostSetup() : SerialSetup(HostLayout) { dialog_.Add(start_); }

private:
    void DrawOptions() const override { options_.DrawLabels(); }
    std::optional<Outcome> HandleOwnKey(KeyCode key) override;
    std::optional<Outcome> HandleOwnPacket(const SerialPacket& packet) override;
    Outcome AwaitOpponent();

    // Built after the base class, whose dialog_ it adds its controls to.
    OptionControls options_{dialog_, HostOptionLayout};
    CaptionButton start_{Start, Text::Ok, TextStyle::DialogCentred, 76, 131, 45, SetupControlHeight};
    uint32_t opponentResponseTime_ = 0;
};

std::optional<Outcome> HostSetup::HandleOwnKey(KeyCode key) {
    // Option changes are marked before the start button is looked at, so they still go out ahead
    // of Go.
    if (options_.Handle(key)) optionsModified_ = true;
    if (ButtonId(key) != Start) return std::nullopt;

    // The last changes must go ahead of the start, however recent they are.
    if (optionsModified_) SendOptions();
    // The first test guards the dereference in the second. A refusal leaves the dialog open, so
    // the host can wait or change colour.
    if (!opponent_ || !SeatPlayers({*opponent_})) {
        ShowMessageBoxById(Text::None, Text::OnlyOnePlayer, Text::Understood);
        return std::nullopt;
    }
    if (!TakeChosenScenario()) return std::nullopt;

    // Both ends must reach the same FrameDelay, so the host takes the slower of the two
    // measurements and sends it along: with 5 here and 8 there, both work from 8.
    const uint32_t responseTime = std::max(SerialLink.GetResponseTime(), opponentResponseTime_);
    SendSerialPacket({.Kind = SerialPacketKind::Go, .ResponseTime = responseTime, .Role = SerialMode},
                     Delivery::Reliable);
    FrameDelay = FrameDelayFor(responseTime);
    return AwaitOpponent();
}

// The opponent's last change of side or colour may cross the start, and so may a sign-off.
Outcome HostSetup::AwaitOpponent() {
    std::optional<Outcome> outcome;
    // Listening goes on during the wait, so late options still update opponent_, and a sign-off or
    // silence ends it with its own outcome.
    FlushSerialLink(StartLimit, [&] { return (outcome = Listen()).has_value(); });
    // Players are seated a second time because opponent_ may have changed since the start was
    // pressed. If the new choice cannot be seated, the game is called off and the joiner told.
    return outcome.value_or(SeatPlayers({*opponent_}) ? Outcome::Started : Outcome::Cancelled);
}

std::optional<Outcome> HostSetup::HandleOwnPacket(const SerialPacket& packet) {
    if (packet.Kind == SerialPacketKind::Timing) {
        opponentResponseTime_ = packet.ResponseTime;
        // The joiner is in its dialog but has not announced itself. Sending our options again, no
        // faster than OptionsInterval allows, prompts it, since it answers the first ones it
        // receives.
        if (!opponent_) optionsModified_ = true;
    }
    return std::nullopt;
}

// Shows the host's rules without controls to change them, and starts when the host's Go arrives.
class JoinSetup final : public SerialSetup {
public:
    JoinSetup() : SerialSetup(JoinLayout) {}

private:
    void DrawOptions() const override;
    bool MayTakeColour(int colour) const override { return !opponent_ || colour != ColourOf(opponent_->Id); }
    std::optional<Outcome> HandleOwnPacket(const SerialPacket& packet) override;

    // Go is ignored until this is set. It also implies that opponent_ is set, because the same
    // packet fills both.
    bool optionsReceived_ = false;
};

void JoinSetup::DrawOptions() const {
    constexpr int RowHeight = 7;
    if (opponentBusy_ || !optionsReceived_) return;

    // Moves y down before it prints, so the eight rows run from 61 + 7 = 68 to 117, above the
    // cancel button at 129.
    auto row = [y = JoinLayout.Opponent.Y](const auto& label, std::string_view value,
                                           uint8_t colour = DialogTextColour) mutable {
        PrintSetting(label, value, JoinLayout.Opponent.X, y += RowHeight, colour);
    };
    // The host's scenario has no place in this machine's list, so there is no index to look up a
    // name with.
    if (MultiplayerScenarioIndex == NoSelection) {
        row(Text::ScenarioLabel, TextFor(Text::ScenarioNotFound), AlertColour);
    } else {
        row(Text::ScenarioLabel, ChosenScenarioName());
    }
    row(Text::CreditsLabel, std::to_string(MultiplayerCredits));
    row(Text::UnitCountLabel, std::to_string(MultiplayerUnitCount));
    row(Text::BuildLevelLabel, BuildLevelText());
    row(Text::BasesLabel, OnOrOff(MultiplayerBases));
    row(Text::CratesLabel, OnOrOff(MultiplayerCrates));
    row(Text::GrowthLabel, OnOrOff(MultiplayerResourceGrowth));
    // The flag and computer players exclude each other, so one row serves for both.
    if (SpecialOptions.Has(Special::CaptureTheFlag)) {
        // Unlike the network game's panel, this one takes the name of the host's button for a label.
        row(std::string(TextFor(Text::CaptureTheFlag)) + ':', OnOrOff(true));
    } else {
        row(Text::ComputerPlayersLabel, OnOrOff(MultiplayerComputerPlayers));
    }
}

std::optional<Outcome> JoinSetup::HandleOwnPacket(const SerialPacket& packet) {
    if (!IsHost(packet.Role)) return std::nullopt;

    if (packet.Kind == SerialPacketKind::GameOptions) {
        packet.Options.Apply();
        // The host keeps its colour and the joiner moves to the next, from the last round to 0.
        // SetColour also marks the change, so the host hears of it.
        if (packet.Colour == MultiplayerColour) SetColour((MultiplayerColour + 1) % PlayerColourCount);
        // The first options are answered at once, without waiting for the interval, and after the
        // clash is settled, so that the answer carries the final colour. Later changes go through
        // SendWhatIsDue.
        if (!std::exchange(optionsReceived_, true)) SendOptions();
    } else if (packet.Kind == SerialPacketKind::Go && optionsReceived_) {
        // The host has not heard of a later change of mind.
        MultiplayerColour = ColourOf(announcedId_);
        MultiplayerSide = SideOf(announcedId_);
        // Uses the response time in the packet and not our own measurement, so that the delay
        // equals the host's.
        FrameDelay = FrameDelayFor(packet.ResponseTime);
        // A refusal sends a sign-off through Run, which the host picks up while it waits in
        // AwaitOpponent.
        if (!TakeChosenScenario() || !SeatPlayers({*opponent_})) return Outcome::Cancelled;
        // Keeps pumping for at least a second so that Go is acknowledged; the host waits for that
        // before it starts.
        FlushSerialLink(StartLimit);
        return Outcome::Started;
    }
    return std::nullopt;
}

}  // namespace

// On success the link stays open, and the players, scenario number and frame delay are in their
// globals.
bool SerialHostDialog() {
    return HostSetup().Run();
}

bool SerialJoinDialog() {
    return JoinSetup().Run();
}
