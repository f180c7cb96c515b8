/*
 * Empties the world, loads a scenario into it and introduces it with movies or a text box.
 * BeginMission drives this: LoadMission first, then the campaign or add-on introduction, then the
 * user's settings. If loading fails, no movie plays, and the world is left reset with LocalHouse
 * null.
 */
#include "core/archive_file.h"
#include "graphics/mouse.h"
#include "media/music.h"
#include "simulation/houses/base_plan.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/scenario/mission_score.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "simulation/structures/structure.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/pools.h"
#include "world/selection.h"

namespace {

constexpr int GraceFramesAtStart = 450;

void EmptyPools() {
    PlayerHouse::ClearAll();
    TeamKind::ClearAll();
    Team::ClearAll();
    Trigger::ClearAll();
    AirUnitPool.FreeAll();
    EffectAnimPool.FreeAll();
    StructurePool.FreeAll();
    ProjectilePool.FreeAll();
    InfantryPool.FreeAll();
    OverlayPiecePool.FreeAll();
    SmudgeMarkPool.FreeAll();
    TileSetPiecePool.FreeAll();
    TerrainFeaturePool.FreeAll();
    GroundVehiclePool.FreeAll();
    ProductionJobPool.FreeAll();
}

void FinishMissionSetup() {
    for (Structure& structure : StructurePool) structure.OfferBuildables();
    WorldMap.RequestRedraw(Redraw::Complete);
    if (IsMultiplayer()) FlagRadarRedraw();
}

// Takes the name without its extension.
bool MovieExists(const std::string& name) {
    return FileExists(name + ".KFM");
}

// A theme the scenario names has already gone to the action movie's call, so only a scenario
// without one needs this.
void QueueThemeIfUnnamed() {
    if (ScenarioTheme == ThemeId::None) ThemeMusic.QueueTheme(ThemeId::Aoi);
}

// The side screen has shown the first side its first briefing, and the second side its introduction.
void IntroduceCampaignMission(bool withBriefing) {
    const bool isFirst = ScenarioNumber == 1;
    // In mission 1 the first side sees the introduction but no briefing, and the second side the
    // reverse. From mission 2 on both sides see both, unless the caller wants no briefing.
    if (!isFirst || PlayerSide == HouseId::GoodGuy) PlayMissionMovie(IntroMovie);
    if (withBriefing && (ScenarioNumber > 1 || PlayerSide == HouseId::BadGuy)) {
        // Set each time, so that the value from mission 1 doesn't carry over to later briefings.
        SetMovieSkipFadeOut(isFirst);
        PlayMissionMovie(BriefMovie);
    }
    PlayMissionMovie(ActionMovie, ScenarioTheme);
    QueueThemeIfUnnamed();
}

void IntroduceAddOnMission() {
    PlayMissionMovie(BriefMovie);
    PlayMissionMovie(ActionMovie, ScenarioTheme);
    // The text box stands in for a missing briefing movie. A multiplayer game never stops for it.
    if (IsMultiplayer() || MovieExists(BriefMovie)) return;

    BlankScreen();
    SetGamePalette();
    ShowBriefingDialog(Text::Ok, Text::None);
    QueueThemeIfUnnamed();
}

}  // namespace

void ResetWorld() {
    EventGraceFrames = GraceFramesAtStart;
    CrateCount = 0;
    CrateTimer.Start(0);
    CrateTimerOn = false;

    WorldMap.ResetForScenario();
    MissionScore = {};
    // LogicList and the selection hold pointers to pooled objects, so both are emptied before the
    // pools.
    LogicList.Clear();
    ClearSelection();
    EmptyPools();
    ComputerBasePlan.Nodes.Clear();

    // The next game must not depend on the last.
    LocalHouse = nullptr;
    ComputerHoldOff = false;
    RadioScratch = TargetRef::None;
    // Only a win hands a demolition on, and it takes it up before the next mission is set up. A mission
    // tried again, a new game, a saved game or a playback starts with nothing demolished.
    LastDemolishedKind = StructureId::None;
}

bool LoadMission(std::string_view name) {
    const SetupScope setup;
    if (LoadScenarioFile(name, true)) {
        FinishMissionSetup();
        return true;
    }
    // A failed load may have filled part of the world, so it is emptied before the player is told.
    ResetWorld();
    FadeToGamePalette(MissionFadeTicks);
    ShowCursor();
    ShowGameBox(Text::ScenarioUnreadable, Text::Ok);
    HideCursor();
    return false;
}

bool BeginMission(std::string_view name, bool withBriefing) {
    if (!LoadMission(name)) return false;
    // Creature missions have low numbers too, so the number alone would send them to the
    // campaign's introduction.
    if (ScenarioNumber < FirstAddOnScenario && !IsCreatureMode()) {
        IntroduceCampaignMission(withBriefing);
    } else {
        IntroduceAddOnMission();
    }
    ApplyUserSettings();
    return true;
}

BriefingAnswer ShowBriefingDialog(Text firstButton, Text secondButton) {
    if (BriefingText.empty()) return BriefingAnswer::ReplayMovie;
    const bool hasMovie = MovieExists(BriefMovie) || MovieExists(ActionMovie);

    const bool wasHidden = CursorHideCount() > 0;
    if (wasHidden) ShowCursor();
    // Without a movie, button 0 is OK and not the caller's first button, which is why the result
    // below tests hasMovie as well.
    const int button = hasMovie ? ShowObjectiveBox(BriefingText, firstButton, secondButton)
                                : ShowObjectiveBox(BriefingText, Text::Ok, Text::None);
    if (wasHidden) HideCursor();
    return hasMovie && button == 0 ? BriefingAnswer::ReplayMovie : BriefingAnswer::Resume;
}
