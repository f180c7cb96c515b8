/*
 * Takes the game out of a finished mission. A multiplayer game shows its score and ends; otherwise
 * a win plays its movie, moves the scenario globals on and loads what follows, while a loss offers
 * another try. Announce hides the cursor, and each way out that returns shows it again. Whatever
 * the next mission inherits has to be read before loading, because loading resets the world.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/needs.h"
#include "core/ticks.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "media/speech.h"
#include "platform/machine.h"
#include "simulation/events/recording.h"
#include "simulation/houses/base_plan.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/player_scores.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/structures/structure.h"
#include "world/needs.h"

namespace {

constexpr int AnnouncementTicks = 3 * TicksPerSecond;

// These missions have no row in the campaign's table, so AdvanceCampaign must catch them before it
// asks for a region.
constexpr int LastFirstSideMission = 15;
constexpr int LastSecondSideMission = 13;
constexpr int LastCreatureMission = 5;

// What the first side blows up in one mission is missing from the next.
constexpr int SabotageMission = 6;
constexpr int SabotagedMission = 7;

bool IsMission(HouseId side, int number) {
    return LocalHouse->Id() == side && ScenarioNumber == number;
}

// Leaves the cursor hidden.
void Announce(MissionEnd end) {
    PushNormalCursor();
    HideCursor();
    if (IsMultiplayer()) ClearNetworkGameName();
    PrintMissionEnd(end);

    const TickCountdown wait(AnnouncementTicks);
    CancelSpeech();
    RequestSpeech(end == MissionEnd::Won ? SpeechId::MissionAccomplished : SpeechId::MissionFailed);
    // Waits for whichever takes longer, the three seconds or the speech, and keeps polling the
    // network meanwhile.
    while (!wait.HasRunOut() || IsSpeechActive()) {
        PollNetwork();
        platform::Idle();
    }
}

void EndGame() {
    GameInProgress = false;
    ShowCursor();
}

void EndMultiplayerGame() {
    // A playback neither shows the score nor counts as a round.
    if (!PlaybackActive) {
        ++PlayerScoreRounds;
        ShowMultiplayerScore();
        // The index stays on the last round once it gets there, while PlayerScoreRounds keeps
        // counting.
        CurrentScoreRound = std::min(CurrentScoreRound + 1, PlayerScore::RoundCount - 1);
    }
    EndGame();
}

// Does not return after a campaign's last mission.
void AdvanceCampaign() {
    if (IsMission(HouseId::BadGuy, LastSecondSideMission)) {
        PlaySecondSideEnding();
        EndProgram();
    }
    if (IsMission(HouseId::GoodGuy, LastFirstSideMission)) {
        PlayFirstSideEnding();
        EndProgram();
    }
    if (IsCreatureMode()) {
        if (ScenarioNumber == LastCreatureMission) EndProgram();
    } else {
        FlushKeys();
        ShowMissionScore();

        // Blowing up the airfield skips the next mission.
        if (IsMission(HouseId::GoodGuy, SabotageMission) && LastDemolishedKind == StructureId::Afld) {
            // The increment below turns this 7 into 8. With any other structure demolished, 6
            // becomes 7 as usual.
            ScenarioNumber = SabotagedMission;
        }
        ChooseWorldRegion();
    }
    // Comes last, so the score and the region choice still run under the number of the mission
    // just won.
    ++ScenarioNumber;
    FlushKeys();
}

// Removes at most one structure that isn't the local player's, then the first node of that kind
// from the computer's base plan. The node goes even if no such structure was found.
void RemoveSabotagedStructure(StructureId kind) {
    for (Structure& structure : StructurePool) {
        if (structure.OffMap || structure.Owner->IsLocal() || !structure.Is(kind)) continue;
        structure.LiftFromMap();
        structure.Destroy();
        break;
    }
    auto& nodes = ComputerBasePlan.Nodes;
    const auto* node = std::find_if(nodes.begin(), nodes.end(),
                                    [kind](const BasePlanNode& each) { return each.Kind == kind; });
    if (node != nodes.end()) nodes.DeleteAt(nodes.IndexOf(node));
}

bool BeginNextMission() {
    CarriedCredits = LocalHouse->Credits;
    const auto missileParts = LocalHouse->MissileParts;
    // Taken up now, since setting up the next mission forgets it.
    const StructureId demolished = std::exchange(LastDemolishedKind, StructureId::None);

    ScenarioName = ScenarioFileName(ScenarioNumber, ScenarioPlayer, ScenarioDirection, ScenarioVariant);
    // After a failed load LocalHouse is null, so nothing below may run.
    if (!BeginMission(ScenarioName, true)) return false;
    LocalHouse->MissileParts = missileParts;
    // ScenarioNumber already names the new mission here, hence the test for 7 and not 6.
    if (demolished != StructureId::None && IsMission(HouseId::GoodGuy, SabotagedMission)) {
        RemoveSabotagedStructure(demolished);
    }
    return true;
}

GameDisc DiscOfWinMovie() {
    // Tested before the side, since an add-on mission can be played by either.
    if (ScenarioNumber >= FirstAddOnScenario) return GameDisc::AddOn;
    return LocalHouse->Id() == HouseId::GoodGuy ? GameDisc::FirstSide : GameDisc::SecondSide;
}

void RestartMission() {
    FlushKeys();
    if (BeginMission(ScenarioName, false)) {
        RenderMapScreen();
    } else {
        GameInProgress = false;
    }
}

}  // namespace

void MissionWon() {
    Announce(MissionEnd::Won);
    if (IsMultiplayer()) return EndMultiplayerGame();

    RequireDisc(DiscOfWinMovie());
    PlayMissionMovie(WinMovie);
    FlushKeys();
    // An add-on mission leads nowhere: its score is shown and the game ends.
    if (!PlaybackActive && ScenarioNumber >= FirstAddOnScenario) {
        ShowMissionScore();
        return EndGame();
    }
    // A playback skips the score, the map and the step to the next number, and goes straight to
    // loading.
    if (!PlaybackActive) AdvanceCampaign();
    if (!BeginNextMission()) return EndGame();

    RenderMapScreen();
    FadeToGamePalette(MissionFadeTicks);
    ShowCursor();
}

void MissionLost() {
    Announce(MissionEnd::Lost);
    if (IsMultiplayer()) return EndMultiplayerGame();

    PlayMissionMovie(LoseMovie);
    SetGamePalette();
    ShowCursor();
    // The answer 0 is the first button, Yes. A playback is never asked and so ends.
    const bool again = !PlaybackActive && ShowGameBox(Text::AskToRetry, Text::Yes, Text::No) == 0;
    HideCursor();
    if (again) {
        RestartMission();
    } else {
        GameInProgress = false;
    }
    FadeToGamePalette(MissionFadeTicks);
    ShowCursor();
}

void MissionReplay() {
    // The box needs a visible cursor, and a cursor that was hidden is hidden again at the end.
    const bool wasHidden = CursorHideCount() > 0;
    if (wasHidden) ShowCursor();
    ShowGameBox(Text::Restarting, Text::None);
    PushNormalCursor();
    RestartMission();
    if (wasHidden) HideCursor();
    FlushKeys();
}
