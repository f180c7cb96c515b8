// The order of the sections is binding: linked machines must make the same draws as they load. The
// link is polled between them, so that the other machines do not give up on a slow one.
#include <algorithm>

#include "core/archive_file.h"
#include "core/edition.h"
#include "core/profile.h"
#include "media/music.h"
#include "simulation/houses/base_plan.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "world/checksum.h"
#include "world/fraction.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/pools.h"

namespace {

constexpr std::string_view Basic = "Basic";

// Up to here a mission's number is its build level.
constexpr int LastLevelledMission = 15;

// Just short of the kinds that no campaign ever reaches.
constexpr int CreatureBuildLevel = 98;

// The order of the tests counts. Outside multiplayer, number 20 and up means the add-on disc
// whatever the campaign. In multiplayer such a number falls through to the test of ScenarioPlayer.
GameDisc DiscOfScenario() {
    if (ScenarioNumber >= FirstAddOnScenario && !IsMultiplayer()) return GameDisc::AddOn;
    if (ScenarioNumber == 1) return GameDisc::Any;
    if (ScenarioPlayer == Campaign::GoodGuy) return GameDisc::FirstSide;
    return ScenarioPlayer == Campaign::BadGuy ? GameDisc::SecondSide : GameDisc::Any;
}

std::string MovieName(std::string_view key, std::string_view scenario) {
    const std::string name = ProfileGetString(Basic, key, NoMovie, scenario, MovieNameSize - 1);
    // A name that could lead to another folder is treated as if the scenario had no movie.
    return IsPlainMovieName(name) ? name : std::string(NoMovie);
}

void ReadBuildLevel(std::string_view scenario) {
    if (!IsMultiplayer()) {
        // Mission 9 gets level 9 without a look at the file. Mission 22 takes the file's
        // BuildLevel, or 22 if there is none. In multiplayer the level already set stays.
        const int level = ScenarioNumber <= LastLevelledMission
                              ? ScenarioNumber
                              : ProfileGetInt(Basic, "BuildLevel", ScenarioNumber, scenario);
        ScenarioBuildLevel = std::clamp(level, 0, HighestBuildLevel);
    }
    if (IsCreatureMode()) ScenarioBuildLevel = CreatureBuildLevel;
}

void ReadBasics(std::string_view scenario) {
    constexpr size_t LongestThemeName = 127;
    ScenarioChecksum = 0;
    // Taken over the whole text. LoadScenarioFile hands the sum to ReadTemplateLayer, so it must
    // be complete before the ground is read.
    for (const uint8_t byte : BytesOf(scenario)) AddToChecksum(ScenarioChecksum, byte);

    IntroMovie = MovieName("Intro", scenario);
    BriefMovie = MovieName("Brief", scenario);
    WinMovie = MovieName("Win", scenario);
    LoseMovie = MovieName("Lose", scenario);
    ActionMovie = MovieName("Action", scenario);
    ReadBuildLevel(scenario);
    ScenarioTheme =
        MusicPlayer::FindTheme(ProfileGetString(Basic, "Theme", "No Theme", scenario, LongestThemeName));
}

int CreditsCarriedInto(std::string_view scenario) {
    constexpr int Percent = 100;
    CarryOverFraction = FractionOf(ProfileGetInt(Basic, "CarryOverMoney", Percent, scenario), Percent);
    // With 5000 credits carried, a CarryOverMoney of 50 leaves about 2500, and a CarryOverCap of
    // 2000 brings that down to 2000. A cap of 0 carries nothing over; a negative one, the default,
    // sets no limit.
    const int carried = ApplyFraction(CarriedCredits, CarryOverFraction);
    const int cap = ProfileGetInt(Basic, "CarryOverCap", -1, scenario);
    return cap < 0 ? carried : std::min(carried, cap);
}

bool SeatSinglePlayer(std::string_view scenario) {
    LocalHouse = PlayerHouseById(HouseKindFromName(ProfileGetString(Basic, "Player", "GoodGuy", scenario)));
    if (!LocalHouse) return false;
    LocalHouse->Human = true;

    const int carried = CreditsCarriedInto(scenario);
    LocalHouse->Credits += carried;
    // Both sums grow alike, so the difference between them stays as it was.
    LocalHouse->StartingCredits += carried;
    if (SpecialOptions.Has(Special::Creatures)) LocalHouse->Side = PlayerSide;
    return true;
}

bool ReadHousesAndScript(std::string_view scenario) {
    ReadTeamKinds(scenario);
    PollNetwork();
    ReadHousesFromScenario(scenario);
    PollNetwork();
    // Both ways of seating look houses up by id, so the houses must have been read by now.
    if (!(IsMultiplayer() ? AssignMultiplayerHouses() : SeatSinglePlayer(scenario))) return false;
    ReadTriggerSection(scenario);
    PollNetwork();
    return true;
}

void ReadObjects(std::string_view scenario) {
    // The plus turns the lambda into a plain function pointer. Without it, the list below would
    // hold two different types and its element type could not be deduced.
    const auto readBasePlan = +[](std::string_view text) { ReadBasePlan(ComputerBasePlan, text); };
    for (const auto readSection :
         {ReadTerrainSection, ReadUnitsSection, ReadInfantrySection, ReadStructuresSection, readBasePlan,
          ReadOverlaySection, ReadSmudgeSection}) {
        readSection(scenario);
        PollNetwork();
    }
}

// The lines 1, 2, ... of a section, each followed by a blank.
std::string JoinedLines(std::string_view section, std::string_view text) {
    constexpr size_t Room = BriefingTextSize - 1;
    std::string joined;
    for (int number = 1; joined.size() < Room; ++number) {
        const std::string line = ProfileGetString(section, std::to_string(number), "", text);
        // The first missing number ends the text, even if later lines exist.
        if (line.empty()) break;
        joined.append(line).append(" ");
    }
    // The last line may run past the limit: 500 characters plus a line of 60 and its blank make
    // 561, which is cut to 511.
    return joined.substr(0, Room);
}

void ReadBriefing(std::string_view name, std::string_view scenario) {
    BriefingText = JoinedLines("Briefing", scenario);
    ArchiveFile briefings(ThisEdition.BriefingFile);
    // The scenario's own briefing wins; the shared file is asked only when there is none, under a
    // section named after the scenario.
    if (BriefingText.empty() && briefings.Exists()) BriefingText = JoinedLines(name, briefings.ReadText());
}

void PrepareMultiplayerBattle() {
    // Computer houses have been seated in either case. They must be removed before
    // CreateStartingForces, which equips each house it finds.
    if (MultiplayerComputerPlayers) {
        DrawComputerHoldOff();
    } else {
        RemoveComputerHouses();
    }
    {
        // The forces must find room as they would in play.
        const ScopedValue inPlay(SetupNesting, 0);
        CreateStartingForces();
    }
    // One crate for each player; computer houses add none.
    for (int player = 0; MultiplayerCrates && player < PlayerCount; ++player) WorldMap.DropCrate();
    CentreViewOnOwnForces();
}

}  // namespace

bool LoadScenarioFile(std::string_view name, bool full) {
    const SetupScope setup;
    if (full) ResetWorld();
    // The disc follows from globals alone, so it can be settled before the file is looked for.
    RequireDisc(DiscOfScenario());
    InsistOnRequiredDisc();

    ArchiveFile file(std::string(name) + ".INI");
    // A full load has emptied the world by now, so after a false return there is no earlier game
    // to go back to.
    if (!file.Exists()) return false;
    const std::string scenario = file.ReadText();

    ReadBasics(scenario);
    if (!ReadHousesAndScript(scenario) || !WorldMap.ReadMapIni(scenario)) return false;
    PollNetwork();
    // The template section is read only when the separate layer could not be. Without `full`, the
    // ground stays as it is.
    if (full && !WorldMap.ReadTemplateLayer(ScenarioChecksum, name)) ReadTemplateSection(scenario);
    PollNetwork();
    ReadObjects(scenario);
    ReadBriefing(name, scenario);
    WorldMap.InitResourceField();
    PollNetwork();

    // Relies on TwoPlayer and Multiplayer coming last in Campaign.
    if (IsMultiplayer() || ScenarioPlayer >= Campaign::TwoPlayer) PrepareMultiplayerBattle();
    PollNetwork();
    return true;
}
