// Scenarios, saved games and recordings: each is loaded, and if it is accepted the game runs on.
#include <cstdlib>

#include "core/random.h"
#include "core/ticks.h"
#include "fuzz/fuzz_target.h"
#include "platform/machine.h"
#include "simulation/game_frame.h"
#include "simulation/saves/saved_game.h"
#include "simulation/scenario/mission_flow.h"
#include "tests/support/core_stand_ins.h"
#include "tests/support/test_battle.h"
#include "tests/support/test_game.h"
#include "tools/formats/game_recorder.h"

namespace {

using Seeds = FuzzTarget::Seeds;

constexpr int FramesTried = 100;

// Built on first use and kept for all later inputs, so whatever one input leaves behind has to be
// reset by FreshGame or by starting a game.
TestGame& Game() {
    static TestGame game;
    return game;
}

// The stand-in for the shell keeps all that it is shown, and the boxes and fades use up the machine's time.
TestGame& FreshGame() {
    TestGame& game = Game();
    ShellStandIn = {};
    platform::RestartHeadless();
    TimerShutdown();
    TimerStartup(TicksPerSecond, false);
    return game;
}

Seeds ScenarioSeeds() {
    const Bytes text = BytesOf(BattleScenario);
    return {{text.begin(), text.end()}};
}

void PlayScenario(Bytes input) {
    TestGame& game = FreshGame();
    // The length picks the kind of game, so that no byte of the scenario is spent on it: 400 bytes
    // play linked, 401 solo.
    const bool linked = input.size() % 4 == 0;
    if (game.Start(TextOf(input), linked ? LinkedGame() : SoloGame())) game.Run(FramesTried);
}

Seeds SavedGameSeeds() {
    TestGame& game = FreshGame();
    game.Start(BattleScenario);
    Seeds seeds;
    // The game runs on between the saves, so they are taken after 1, 151 and 551 frames.
    for (const int frames : {1, 150, 400}) {
        game.Run(frames);
        WriteSavedGame(0, "seed");
        seeds.push_back(game.Folder.Read(SavedGameFileName(0)));
    }
    return seeds;
}

void PlaySavedGame(Bytes input) {
    TestGame& game = FreshGame();
    game.Folder.Write(SavedGameFileName(0), input);
    ResetForNewGame();
    // A fixed seed, so that the same input plays out the same way each time.
    SeedGameRandom(1);
    ReadSavedGameTitle(0);
    if (ReadSavedGame(0)) game.Run(FramesTried);
}

Seeds RecordingSeeds() {
    TestGame& game = FreshGame();
    Seeds seeds;
    for (const GameSetup& setup : {SoloGame(), LinkedGame()}) {
        game.Start(BattleScenario, setup);
        {
            // The inner block ends the recorder before its file is read back below.
            formats::GameRecorder recorder(setup);
            for (int frame = 0; frame < 30; ++frame) {
                // Goes round the pool: with 4 vehicles, frame 6 orders number 2. The scenario must
                // keep at least one vehicle, as the count is the divisor.
                const TargetRef unit =
                    GroundVehiclePool.ActiveAt(frame % GroundVehiclePool.Count()).ToTargetRef();
                QueueMegaMission(unit, MissionId::Move, TargetRef::None, CellRef(CellAt(frame, frame)));
                if (frame == 5)
                    OutgoingEventQueue.Add(CommandEvent::MakeWithKind(
                        CommandEventType::Produce, ClassId::StructureKind, ToInt(StructureId::Nuke)));
                recorder.RunFrame();
            }
        }
        seeds.push_back(game.Folder.Read(RecordFileName));
    }
    return seeds;
}

// A broken recording ends the whole program, as it must; here it only ends the input.
struct ProgramStopped {};

void PlayRecording(Bytes input) {
    TestGame& game = FreshGame();
    game.Folder.Write(RecordFileName, input);
    RecordFile.OpenNamed(RecordFileName);
    // Only a stop with success becomes an exception, which unwinds out of Run; a failing exit code
    // is not hidden here.
    CoreStandIn.OnStop = [](int exitCode) {
        if (exitCode == EXIT_SUCCESS) throw ProgramStopped();
    };
    if (const std::optional<RecordingHeader> header = ReadRecordingHeader()) {
        PlaybackActive = true;
        ResetForNewGame();
        // Comes after the reset, which would otherwise undo what the header sets, and before the
        // mission begins, which depends on it.
        header->Apply();
        SeedAndNameScenario();
        GameInProgress = BeginMission(ScenarioName, true);
        try {
            game.Run(FramesTried);
        } catch (const ProgramStopped&) {
        }
    }
    // The hook and the record file are shared by all inputs, so both are put back before the next
    // one.
    CoreStandIn.OnStop = nullptr;
    RecordFile.Close();
}

const FuzzTarget Scenarios("scenarios", ScenarioSeeds, PlayScenario);
const FuzzTarget SavedGames("saves", SavedGameSeeds, PlaySavedGame);
const FuzzTarget Recordings("recordings", RecordingSeeds, PlayRecording);

}  // namespace
