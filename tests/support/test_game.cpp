/*
 * Brings up the game without a screen, and on destruction puts back the globals it changed, so
 * that the next test in the process does not inherit them. A start goes through Prepare, which
 * clears the last game and applies the setup, and then through BeginMission. From there tests
 * queue events with Send or the order helpers, and RunFrame works through logic, events, the
 * outcome and the end of the frame, in that order.
 */
#include "tests/support/test_game.h"

#include <cstdio>
#include <cstdlib>

#include "core/profile.h"
#include "core/ticks.h"
#include "graphics/language_text.h"
#include "simulation/game_frame.h"
#include "simulation/scenario/mission_flow.h"
#include "tests/support/plain_shapes.h"
#include "tools/formats/language_text_writer.h"
#include "world/kinds/kind_shapes.h"
#include "world/map/theater_data.h"

namespace {

// Text 689 is "<689> %s".
ByteBuffer NumberedTexts() {
    constexpr int TextCount = 800;
    std::vector<std::string> texts;
    for (int number = 0; number < TextCount; ++number) texts.push_back(Formatted("<%d> %%s", number));
    return formats::WriteLanguageText(texts);
}

}  // namespace

GameSetup SoloGame() {
    return {.ScenarioNumber = 16};
}

GameSetup LinkedGame(int players, int local) {
    GameSetup setup{.GameType = GameMode::Network,
                    .BuildLevel = 7,
                    .PlayerCount = players,
                    .Credits = 5000,
                    .ScenarioPlayer = Campaign::Multiplayer};
    for (int player = 0; player < players; ++player) {
        setup.PlayerIds[player] = MakePlayerId(player, player % 2 == 0 ? HouseId::GoodGuy : HouseId::BadGuy);
    }
    // The local index must be below players: a higher one would take an id that the loop above
    // never filled in.
    setup.OwnPlayerId = setup.PlayerIds[local];
    setup.PlayerHandle = Formatted("Player%d", local);
    return setup;
}

// The old disc check and scenario number are read by the default initialisers of requiredDisc_ and
// scenarioNumber_, which run before this body changes anything. The destructor needs both.
TestGame::TestGame() : languageText_(NumberedTexts()) {
    TimerShutdown();
    TimerStartup(TicksPerSecond, false);
    ShellStandIn = {};
    LanguageText = languageText_;
    RequiredDisc = GameDisc::NoCheck;

    Folder.Write("PLAIN.MIX", PlainShapesArchive());
    shapes_ = std::make_unique<MixArchive>("PLAIN.MIX");
    shapes_->LoadCache();
    PrepareWorld();
}

TestGame::TestGame(std::string_view scenario, const GameSetup& setup) : TestGame() {
    if (Start(scenario, setup)) return;
    std::fprintf(stderr, "TestGame: the scenario did not load\n");
    std::abort();
}

TestGame::~TestGame() {
    ResetWorld();
    ResetForNewGame();
    RecordFile.Close();
    RecordingOn = PlaybackActive = GameInProgress = false;
    HiddenModeFlag = OldVersionMode = false;
    CarriedCredits = 0;
    ScenarioVariant = Variant::A;
    LastDemolishedKind = StructureId::None;
    MultiplayerHouseCount = UsualMultiplayerHouseCount;
    // A header with nothing but the old scenario number takes the other setup values back to their
    // defaults.
    GameSetup{.ScenarioNumber = scenarioNumber_}.Apply();

    // The kinds must not keep pointing into the archive.
    shapes_.reset();
    CloseTheaterArchive();
    LoadKindShapes();
    LoadTheaterKindShapes(Theater::Desert);
    LanguageText = {};
    RequiredDisc = requiredDisc_;
    TimerShutdown();
}

void TestGame::WriteScenario(std::string_view name, std::string_view scenario) const {
    std::string text;
    while (!scenario.empty()) {
        // Without a final line feed, find returns npos, which the two std::min calls cut to the
        // length that is left. For "a", a line feed and "b", the first pass removes two characters
        // and the second one, and the loop ends.
        const size_t end = std::min(scenario.find('\n'), scenario.size());
        std::string_view line = scenario.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        text.append(TrimBlanks(line)).append("\r\n");
        scenario.remove_prefix(std::min(end + 1, scenario.size()));
    }
    Folder.Write(std::string(name) + ".INI", text);
}

void TestGame::Prepare(const GameSetup& setup) {
    Outcome.reset();
    ResetForNewGame();
    setup.Apply();
    // PlayerCount has to come from the setup just applied, not from the last game.
    for (int player = 0; player < PlayerCount; ++player) PlayerNames[player] = Formatted("Player%d", player);
}

bool TestGame::StartNamed(std::string_view name, const GameSetup& setup) {
    Prepare(setup);
    SeedAndNameScenario();
    // Set after SeedAndNameScenario, which would otherwise replace the given name with one of its
    // own.
    ScenarioName = name;
    GameInProgress = BeginMission(ScenarioName, true);
    return GameInProgress;
}

bool TestGame::Start(std::string_view scenario, const GameSetup& setup) {
    Prepare(setup);
    // The file name is built from the globals that Prepare has just set, and the file must exist
    // before BeginMission reads it.
    WriteScenario(ScenarioFileName(ScenarioNumber, ScenarioPlayer, ScenarioDirection, Variant::A), scenario);
    SeedAndNameScenario();
    GameInProgress = BeginMission(ScenarioName, true);
    return GameInProgress;
}

void TestGame::RunFrame() {
    if (!GameInProgress) return;
    if (PlaybackActive) RecordPlaybackStep();
    RunFrameLogic();
    ProcessEventQueues();
    // Comes before FinishGameFrame, so that with FollowsMissionFlow off the pending flags are
    // already cleared when the frame is finished.
    NoteOutcome();
    FinishGameFrame();
}

void TestGame::NoteOutcome() {
    // The first outcome stays, and a win goes before a loss when both are pending in one frame.
    if (!Outcome && MissionWonPending) Outcome = MissionEnd::Won;
    if (!Outcome && MissionLostPending) Outcome = MissionEnd::Lost;
    if (!FollowsMissionFlow) MissionWonPending = MissionLostPending = false;
}

void TestGame::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame();
}

void TestGame::Send(CommandEvent event, HouseId sender) {
    if (sender != HouseId::None) event.SenderHouse = sender;
    if (OutgoingEventQueue.Add(event)) return;
    std::fprintf(stderr, "TestGame: too many events for one frame\n");
    std::abort();
}

void TestGame::Order(const CombatObject& object, MissionId mission, TargetRef target, TargetRef destination) {
    Send(CommandEvent::MakeMegaMission(object.ToTargetRef(), mission, target, destination),
         object.OwningHouse());
}

void TestGame::OrderMove(const CombatObject& object, CellNumber cell) {
    Order(object, MissionId::Move, TargetRef::None, CellRef(cell));
}

void TestGame::OrderAttack(const CombatObject& object, const MapEntity& target) {
    Order(object, MissionId::Attack, target.ToTargetRef());
}

void TestGame::SendFor(CommandEventType type, const CombatObject& object) {
    Send(CommandEvent::MakeForObject(type, object.ToTargetRef()), object.OwningHouse());
}

EffectAnim* TestGame::FindEffect(EffectId kind) {
    for (EffectAnim& effect : EffectAnimPool) {
        if (effect.Kind().Index == kind) return &effect;
    }
    return nullptr;
}
