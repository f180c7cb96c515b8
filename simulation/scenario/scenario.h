// Which scenario is being played, and what its file says beside the map and the objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_disc.h"
#include "media/sound_ids.h"
#include "world/game_state.h"
#include "world/kinds/ids.h"

// Whose scenarios: the letter after "SC" in their names.
enum class Campaign : uint8_t { GoodGuy, BadGuy, Special, TwoPlayer, Multiplayer };

enum class Direction : int8_t { Random = -1, East, West };
enum class Variant : int8_t { Random = -1, A, B, C, D, Lost };

// From this number on, a scenario belongs to no campaign and lies on the add-on disc.
inline constexpr int FirstAddOnScenario = 20;
inline constexpr int LastScenarioNumber = 999;

// A kind's level is a byte, so a higher one could unlock nothing more.
inline constexpr int HighestBuildLevel = UINT8_MAX;

extern Campaign ScenarioPlayer;
extern Direction ScenarioDirection;
extern Variant ScenarioVariant;
extern std::string ScenarioName;

// From the clock, the host or a recording.
extern uint32_t Seed;

// The side that the player has picked.
extern HouseId PlayerSide;

// With their terminators.
inline constexpr size_t MovieNameSize = 14;
inline constexpr size_t BriefingTextSize = 512;

extern uint32_t ScenarioChecksum;
extern int32_t ScenarioBuildLevel;
extern ThemeId ScenarioTheme;
extern std::string BriefingText;
extern std::string IntroMovie;
extern std::string BriefMovie;
extern std::string ActionMovie;
extern std::string WinMovie;
extern std::string LoseMovie;

// What a won mission hands to the next.
extern int32_t CarriedCredits;
extern int32_t CarryOverFraction;

// Frames still to go before a house's "all destroyed" events are looked at.
extern int32_t EventGraceFrames;

// The game frame acts on these when it has ended.
extern bool MissionWonPending;
extern bool MissionLostPending;
extern bool MissionRestartPending;

inline void ClearPendingMissionEnds() {
    MissionWonPending = MissionLostPending = MissionRestartPending = false;
}

// The name that stands where a scenario has no movie.
inline constexpr std::string_view NoMovie = "x";

// Whether a name from a file is safe to make a movie's file name of: it can lead into no other folder.
bool IsPlainMovieName(std::string_view name);

// Without its extension.
std::string ScenarioFileName(int number, Campaign campaign, Direction direction, Variant variant);

// Leaves RequiredDisc alone once it says that no disc is to be asked for.
void RequireDisc(GameDisc disc);

// Reads the scenario into the world. With `full`, the world is emptied first and the ground is read
// too. False for a scenario that is missing or can't be played.
bool LoadScenarioFile(std::string_view name, bool full);
