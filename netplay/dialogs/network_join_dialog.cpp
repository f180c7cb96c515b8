/*
 * Lets the player browse the network games, ask one host for admission and wait there for the
 * start. Each pass of Run handles one key, sends the queries that are due, takes at most one
 * packet and drops games that have fallen silent. Keys and packets both change the state through
 * Enter, which also decides which controls are on show. games_ and players_ run parallel to the
 * rows of their list boxes, so both must change together. Run ends on a cancel outside a joined
 * game, on the wish to host, or once admitted with the options and the start both in.
 */
#include <algorithm>

#include "core/edition.h"
#include "core/text.h"
#include "core/ticks.h"
#include "netplay/dialogs/network_dialogs.h"
#include "netplay/dialogs/network_setup.h"
#include "netplay/dialogs/option_controls.h"
#include "shell/ui/message_box.h"
#include "simulation/events/event_queue.h"

namespace {

constexpr uint32_t GameQueryInterval = 120;
constexpr uint32_t PlayerQueryInterval = 35;
// At one query every 121 ticks, about three answers in a row must go missing before a game is
// dropped.
constexpr uint32_t GameLifetime = 400;  // without an answer

constexpr ColourSwatches Swatches = {{149, 42}};

struct GameEntry {
    std::string Line() const { return FormatText(Open ? Text::OpenGame : Text::GameUnderWay, Name); }

    std::string Name;
    IpxAddress Host;
    uint32_t Version = 0;
    bool Open = false;
    uint32_t LastHeard = 0;
};

// HasAsked compares with Asked, so the order counts: in the first two states the player is free to
// choose a game, in the last two he is bound to one.
enum class JoinState { Rejected, Browsing, Asked, Joined };

void DrawGameOptions() {
    constexpr int Middle = 159;
    constexpr int Left = 87;
    constexpr int Right = 232;
    const auto printCentred = [](Text label, std::string_view value, int y, uint8_t colour) {
        PrintFormatted("%s %s", Middle, y, colour, 0, TextStyle::DialogCentred, TextFor(label), value);
    };

    if (MultiplayerScenarioIndex == NoSelection) {
        printCentred(Text::ScenarioLabel, TextFor(Text::ScenarioNotFound), 95, AlertColour);
    } else {
        printCentred(Text::ScenarioLabel, ChosenScenarioName(), 95, DialogTextColour);
    }
    printCentred(Text::CreditsLabel, std::to_string(MultiplayerCredits), 102, DialogTextColour);
    PrintSetting(Text::UnitCountLabel, std::to_string(MultiplayerUnitCount), Left, 109);
    PrintSetting(Text::BasesLabel, OnOrOff(MultiplayerBases), Left, 116);
    PrintSetting(Text::GrowthLabel, OnOrOff(MultiplayerResourceGrowth), Left, 123);
    PrintSetting(Text::BuildLevelLabel, BuildLevelText(), Right, 109);
    PrintSetting(Text::CratesLabel, OnOrOff(MultiplayerCrates), Right, 116);
    if (SpecialOptions.Has(Special::CaptureTheFlag)) {
        PrintSetting(Text::CaptureTheFlagLabel, OnOrOff(true), Right, 123);
    } else {
        PrintSetting(Text::ComputerPlayersLabel, OnOrOff(MultiplayerComputerPlayers), Right, 123);
    }
}

class JoinDialog {
public:
    JoinDialog();
    JoinOutcome Run();

private:
    enum ControlId { Name = SetupId::Own, Games, Players, Join, Cancel, NewGame };

    void Draw() const;
    void Enter(JoinState state);
    void Withdraw();
    bool HasAsked() const { return state_ >= JoinState::Asked; }

    std::optional<JoinOutcome> HandleKey(KeyCode key);
    bool RequestJoin();
    bool NameOwnGame();
    bool StartGame();

    void Select(int index);
    void QueryGames();
    void QueryPlayers();
    void RemoveGames(const std::function<bool(const GameEntry&)>& isGone);

    void HandleJoinPacket();
    void TakeHostPacket(const GlobalPacket& packet);
    void TakeGame(const GlobalPacket& packet, const IpxAddress& sender);
    void TakePlayer(const PlayerEntry& player, uint32_t gameHash);
    void TakeSignOff(std::string_view name, const IpxAddress& sender);

    // Has to stay ahead of name_, which is constructed from it, as dialog_ has to stay ahead of
    // chat_. PlayerHandle takes over this name only when a request to join or a new game has
    // passed its checks.
    std::string handle_ = PlayerHandle;
    SetupDialog dialog_{{16, 1, 287, 198}, Text::JoinNetworkGame};
    TextEditControl name_{
        Name, handle_, MaxHandleLength, TextStyle::Dialog, {149, 20, 70, SetupControlHeight}};
    SideButtons sides_{149, 179, 31};
    ScrollList gameList_{Games, {21, 63, 160, 27}, TextStyle::Dialog};
    PlayerListBox playerList_{Players, {192, 63, 106, 27}};
    CaptionButton join_{Join,
                        Text::Join,
                        TextStyle::DialogCentred,
                        43,
                        135,
                        ThisEdition.SetupButtons.JoinWidth,
                        ThisEdition.SetupButtons.Height};
    CaptionButton cancel_{Cancel, Text::Cancel, TextStyle::DialogCentred, 134, 135};
    CaptionButton newGame_{NewGame, Text::HostNewGame, TextStyle::DialogCentred, 235, 135,
                           40,      SetupControlHeight};
    SetupChat chat_{dialog_, {21, 149, 277, 34}, {119, 185}, Text::ToAllPrefix};

    std::vector<GameEntry> games_;
    int selected_ = NoSelection;  // from asking to join onwards, it stays on that game
    PlayerEntryList players_;     // of the selected game
    JoinState state_ = JoinState::Browsing;
    IpxAddress host_;  // the one that was asked
    bool optionsReceived_ = false;
    bool startReceived_ = false;
    TickCountdown gameQuery_{0};
    TickCountdown playerQuery_{0};
};

JoinDialog::JoinDialog() {
    dialog_.DrawContents = [this] { Draw(); };
    Enter(JoinState::Browsing);
}

void JoinDialog::Draw() const {
    PrintLabel(Text::YourNameLabel, 144, 21, TextStyle::DialogRight);
    PrintLabel(Text::SideLabel, 144, 32, TextStyle::DialogRight);
    PrintLabel(Text::ColourLabel, 144, 43, TextStyle::DialogRight);
    PrintLabel(Text::GamesHeading, 101, 56, TextStyle::DialogCentred);
    PrintLabel(Text::PlayersHeading, 245, 56, TextStyle::DialogCentred);
    if (HasAsked()) {
        PrintLabel(handle_, 149, 21);
        PrintLabel(SideName(MultiplayerSide), 149, 32);
    }
    Swatches.Draw();
    chat_.Draw();
    if (state_ == JoinState::Joined && optionsReceived_) DrawGameOptions();
    if (state_ == JoinState::Rejected) PrintLabel(Text::RequestDenied, 159, 109, TextStyle::DialogCentred);
}

void JoinDialog::Enter(JoinState state) {
    state_ = state;
    // Options or a start that arrive while the request is still unanswered must survive the step
    // to Joined, because packets can overtake one another. Entering any other state, Asked
    // included, wipes what an earlier game left.
    if (state != JoinState::Joined) {
        NetworkGameName.clear();
        optionsReceived_ = startReceived_ = false;
    }
    if (state == JoinState::Rejected) chat_.Clear();

    name_.SetColour(PlayerTextColours[MultiplayerColour]);
    dialog_.RemoveControls();
    dialog_.Add(cancel_, gameList_, playerList_);
    if (state == JoinState::Joined) dialog_.Add(chat_.Button);
    if (HasAsked()) return;
    sides_.AddTo(dialog_);
    dialog_.Add(name_, join_, newGame_);
}

// A host that has only been silent for a while must not go on counting on this player.
void JoinDialog::Withdraw() {
    BroadcastSignOff();
    Enter(JoinState::Rejected);
}

JoinOutcome JoinDialog::Run() {
    // The start may overtake the options.
    while (!(state_ == JoinState::Joined && startReceived_ && optionsReceived_)) {
        if (const std::optional<JoinOutcome> outcome = HandleKey(dialog_.NextKey())) return *outcome;
        QueryGames();
        HandleJoinPacket();
        IpxNetwork.Pump();
        RemoveGames(
            [](const GameEntry& game) { return SystemTimer.Elapsed() - game.LastHeard > GameLifetime; });
    }

    const bool starts = StartGame();
    if (!starts) LeaveNetworkGame(players_);
    // The host may yet miss the acknowledgement of the start, and send it again.
    AwaitAnswersSince(SystemTimer.Elapsed(), true);
    return starts ? JoinOutcome::GameStarts : JoinOutcome::Cancelled;
}

std::optional<JoinOutcome> JoinDialog::HandleKey(KeyCode key) {
    const bool joined = state_ == JoinState::Joined;
    switch (SetupChat::IsCancelKey(key) ? Cancel : ButtonId(key)) {
        case Cancel:
            // Before admission players_ only shows who is in the selected game, so none of them
            // gets a sign-off of its own.
            LeaveNetworkGame(joined ? players_ : PlayerEntryList());
            if (!joined) return JoinOutcome::Cancelled;
            Enter(JoinState::Browsing);
            Select(selected_);
            break;
        case Games:
            // After the request the selection is bound to the asked game, so a click on another
            // row is undone, and the comparison below then finds nothing to do.
            if (HasAsked()) gameList_.SetSelectedIndex(selected_);
            if (!games_.empty() && gameList_.GetSelectedIndex() != selected_)
                Select(gameList_.GetSelectedIndex());
            break;
        case Join:
            if (RequestJoin()) Enter(JoinState::Asked);
            break;
        case NewGame:
            if (NameOwnGame()) return JoinOutcome::WantsToHost;
            break;
        default: sides_.Handle(key); break;
    }

    if (const std::optional<int> colour = Swatches.Clicked(key); colour && !HasAsked()) {
        // PlayerColour keeps the player's own choice, while MultiplayerColour may later be
        // overwritten by the host's.
        PlayerColour = MultiplayerColour = *colour;
        name_.SetColour(PlayerTextColours[*colour]);
        dialog_.RequestRedraw();
    }
    if (!joined && IsPressOf(key, Key::M) && !SetupChat::IsTyping()) return std::nullopt;
    if (const std::optional<std::string> line = chat_.Handle(key)) SendSetupMessage(handle_, *line, players_);
    return std::nullopt;
}

// Checks everything that can be known here before it touches any shared state, so a refusal leaves
// PlayerHandle and host_ as they were. The caller enters Asked only on true; the host's answer
// comes later through TakeHostPacket.
bool JoinDialog::RequestJoin() {
    const auto hasOwnName = [this](const Player& player) { return EqualsIgnoringCase(player.Name, handle_); };

    if (selected_ == NoSelection) return Refuse(Text::NothingToJoin);
    const GameEntry& game = games_[selected_];
    if (handle_.empty()) return Refuse(Text::NameNeeded);
    if (!game.Open) return Refuse(Text::GameClosed);
    if (std::ranges::any_of(players_, hasOwnName)) return Refuse(Text::PlayerNameTaken);
    if (!AcceptVersion(game.Version)) return false;

    PlayerHandle = handle_;
    // A copy, since TakeGame can change the Host of the entry, while the answers have to come from
    // the machine that was asked.
    host_ = game.Host;
    SendGlobalPacket({.Kind = GlobalPacketKind::QueryJoin,
                      .Name = handle_,
                      .Side = MultiplayerSide,
                      .Colour = MultiplayerColour},
                     host_);
    return true;
}

bool JoinDialog::NameOwnGame() {
    const auto hasOwnName = [this](const GameEntry& game) { return EqualsIgnoringCase(game.Name, handle_); };

    if (handle_.empty()) return Refuse(Text::NameNeeded);
    if (std::ranges::any_of(games_, hasOwnName)) return Refuse(Text::GameNameTaken);
    PlayerHandle = NetworkGameName = handle_;
    return true;
}

bool JoinDialog::StartGame() {
    if (!TakeChosenScenario()) return false;
    // players_ can contain this player too, who needs no connection to himself: of host, self and
    // a third player, two are left to connect.
    PlayerEntryList others = players_;
    std::erase_if(others, [](const Player& player) { return player.Name == PlayerHandle; });
    // The host must be among them; if it isn't, && stops before anyone is seated or connected.
    return (std::ranges::any_of(others, IsAt(host_)) && ConnectPlayers(others)) ||
           Refuse(Text::RequestDenied);
}

// players_ belongs to the selected game, so it is emptied and asked for anew, even when the index
// stays the same: HandleKey and TakeHostPacket use that to refresh the list. The index may be
// NoSelection, in which case nothing is asked.
void JoinDialog::Select(int index) {
    selected_ = index;
    gameList_.SetSelectedIndex(index);
    players_.clear();
    playerList_.Clear();
    dialog_.RequestRedraw();
    QueryPlayers();
}

void JoinDialog::QueryGames() {
    if (gameQuery_.HasRunOut()) {
        BroadcastGlobalPacket({.Kind = GlobalPacketKind::QueryGame});
        gameQuery_.Set(GameQueryInterval + 1);
    }
    if (playerQuery_.HasRunOut()) QueryPlayers();
}

void JoinDialog::QueryPlayers() {
    if (selected_ == NoSelection) return;
    BroadcastGlobalPacket({.Kind = GlobalPacketKind::QueryPlayer, .Name = games_[selected_].Name});
    playerQuery_.Set(PlayerQueryInterval + 1);
}

void JoinDialog::RemoveGames(const std::function<bool(const GameEntry&)>& isGone) {
    // Backwards, so that an erased entry shifts only those already examined.
    for (int index = static_cast<int>(games_.size()) - 1; index >= 0; --index) {
        if (!isGone(games_[index])) continue;
        games_.erase(games_.begin() + index);
        gameList_.RemoveItem(index);
        dialog_.RequestRedraw();
        // With game 3 selected, the removal of game 1 moves the selection to 2, still the same
        // game.
        if (index < selected_) {
            gameList_.SetSelectedIndex(--selected_);
        } else if (index == selected_) {
            // Losing the asked game ends the request. Withdraw leaves the asked states, so further
            // removals in this loop don't sign off again.
            if (HasAsked()) Withdraw();
            // The game above takes over, or the new first one when row 0 went. Select must follow
            // the erase, as it queries by games_[selected_].
            Select(games_.empty() ? NoSelection : std::max(index - 1, 0));
        }
    }
}

void JoinDialog::HandleJoinPacket() {
    const std::optional<ReceivedGlobalPacket> received = ReceiveGlobalPacket();
    if (!received) return;
    const auto& [packet, sender] = *received;
    // Answers to "Game?" are few and go missing on a poor line; whatever the host of the game asked to
    // join says shows as well that it is there.
    if (HasAsked() && selected_ != NoSelection && sender.Equals(host_))
        games_[selected_].LastHeard = SystemTimer.Elapsed();
    // Queries are answered only by a player who has been admitted; in the other states they go on
    // to the switch.
    if (state_ == JoinState::Joined && AnswerGameQuery(packet, sender)) return;

    switch (packet.Kind) {
        case GlobalPacketKind::AnswerGame: TakeGame(packet, sender); break;
        case GlobalPacketKind::AnswerPlayer: TakePlayer(PlayerEntryFrom(*received), packet.GameHash); break;
        case GlobalPacketKind::SignOff: TakeSignOff(packet.Name, sender); break;
        case GlobalPacketKind::Message: chat_.Show(packet.Name, packet.Message, packet.Sender); break;
        default:
            // Admission, refusal, options and start count only from the asked machine and while
            // the request stands, so a late packet from a host left earlier is ignored.
            if (HasAsked() && sender.Equals(host_)) TakeHostPacket(packet);
            break;
    }
}

void JoinDialog::TakeHostPacket(const GlobalPacket& packet) {
    switch (packet.Kind) {
        case GlobalPacketKind::ConfirmJoin:
            if (state_ == JoinState::Joined) break;
            NetworkGameName = packet.Name;
            MultiplayerSide = packet.Side;
            // The host can assign another colour: if it plays colour 2 itself and 2 is asked for,
            // its search starts at 0 and settles there when that is free.
            MultiplayerColour = packet.Colour;
            Enter(JoinState::Joined);
            QueryPlayers();
            break;
        case GlobalPacketKind::Reject:
            Withdraw();
            Select(selected_);
            break;
        case GlobalPacketKind::GameOptions:
            packet.Options.Apply();
            optionsReceived_ = true;
            dialog_.RequestRedraw();
            break;
        case GlobalPacketKind::Go:
            FrameDelay = packet.FrameDelay;
            startReceived_ = true;
            break;
        default: break;
    }
}

void JoinDialog::TakeGame(const GlobalPacket& packet, const IpxAddress& sender) {
    // Matched by name alone, so an answer from another machine refreshes the entry as well; the
    // sender becomes the Host only when a closed game opens.
    const auto game = std::ranges::find(games_, packet.Name, &GameEntry::Name);
    if (game == games_.end()) {
        games_.push_back({packet.Name, sender, packet.Version, packet.Open, SystemTimer.Elapsed()});
        gameList_.AddItem(games_.back().Line());
        dialog_.RequestRedraw();
        if (games_.size() == 1) Select(0);
        return;
    }

    game->LastHeard = SystemTimer.Elapsed();
    if (game->Open == packet.Open) return;
    game->Open = packet.Open;
    if (game->Open) game->Host = sender;
    gameList_.SetItem(static_cast<int>(game - games_.begin()), game->Line());
}

// Updates a known machine in place, so its row stays where it is. A new one must carry the hash of
// the selected game's name: a late answer about a game selected before would otherwise land in the
// wrong list.
void JoinDialog::TakePlayer(const PlayerEntry& player, uint32_t gameHash) {
    const auto known = std::ranges::find_if(players_, IsAt(player.Address));
    if (known != players_.end()) {
        *known = player;
        playerList_.SetPlayer(static_cast<int>(known - players_.begin()), player);
    } else if (selected_ != NoSelection && gameHash == HashPlayerName(games_[selected_].Name) &&
               players_.size() < MaxPlayerCount) {
        players_.push_back(player);
        playerList_.AddPlayer(player);
        dialog_.RequestRedraw();
    }
}

// Only a sign-off that comes from the host and carries the game's name removes the game, and
// RemoveGames may then select another and empty players_. The second loop goes by address alone
// and takes the sender out of whatever list is left.
void JoinDialog::TakeSignOff(std::string_view name, const IpxAddress& sender) {
    RemoveGames([&](const GameEntry& game) { return game.Name == name && game.Host.Equals(sender); });
    for (int index = static_cast<int>(players_.size()) - 1; index >= 0; --index) {
        if (!players_[index].Address.Equals(sender)) continue;
        players_.erase(players_.begin() + index);
        playerList_.RemoveItem(index);
        dialog_.RequestRedraw();
    }
}

}  // namespace

// Starts from the player's own colour, because the host of an earlier game may have changed
// MultiplayerColour.
JoinOutcome NetJoinDialog() {
    MultiplayerColour = PlayerColour;
    const JoinOutcome outcome = JoinDialog().Run();
    if (outcome == JoinOutcome::GameStarts) AdoptMeasuredTiming();
    return outcome;
}
