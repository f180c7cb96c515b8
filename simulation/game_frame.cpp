#include "simulation/game_frame.h"

#include "core/random.h"
#include "simulation/events/event_queue.h"
#include "simulation/houses/player_scores.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/scenario/mission_score.h"
#include "simulation/scenario/scenario.h"
#include "world/kinds/kind_shapes.h"
#include "world/needs.h"
#include "world/pools.h"

RequestedDialog DialogRequest = RequestedDialog::None;
int MissionsEnded = 0;

namespace {

// The score's clock takes every frame for one at the usual speed.
constexpr int ScoreTicksPerFrame = 4;
constexpr int TauntOdds = 10000;

// A dialog asked for earlier in the frame belongs to the mission that is ending.
void RunIfPending(bool pending, void (*action)()) {
    if (!pending) return;
    ++MissionsEnded;
    ClearPendingMissionEnds();
    DialogRequest = RequestedDialog::None;
    ClearHelpPopup();
    action();
}

}  // namespace

void PrepareWorld() {
    SetPoolCapacities();
    WaypointTable.fill(NoCell);
    WorldMap.InitOnce();
    LoadSelectionShapes();
    LoadKindShapes();
    ApplySpecialHouseColors();
    ClearPlayerScores();
}

void ResetForNewGame() {
    GameInProgress = true;
    GameFrame = 0;
    ClearEventQueues();
    ClearPendingMissionEnds();
    DialogRequest = RequestedDialog::None;
    LocalPlayerOut = PlayerDefeated = false;
    ClearPlacement();
    for (PlayerScore& score : std::span(PlayerScoreTable).first(UsualMultiplayerHouseCount)) {
        score.Kills[CurrentScoreRound] = PlayerScore::NotPlayed;
    }
}

void SeedAndNameScenario() {
    SeedGameRandom(Seed);
    ScenarioName = ScenarioFileName(ScenarioNumber, ScenarioPlayer, ScenarioDirection, Variant::Random);
}

void RunFrameLogic() {
    RenderLayers[LayerId::Ground].SortPass();
    RunLogicFrame(LogicList);
}

void FinishGameFrame() {
    MissionScore.ElapsedTicks += ScoreTicksPerFrame;
    PollNetwork();
    if (EventGraceFrames > 0) --EventGraceFrames;

    RunIfPending(MissionWonPending, MissionWon);
    RunIfPending(MissionLostPending, MissionLost);
    RunIfPending(MissionRestartPending, MissionReplay);
    ++GameFrame;

    // Every machine makes this draw, so it is part of the shared game.
    if (IsMultiplayer() && MultiplayerComputerPlayers && RandomInSpan(0, TauntOdds) == 1) ShowComputerTaunt();
}
