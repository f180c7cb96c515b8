// Which scenario is being played, and what its file says beside the map and the objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "media/sound_ids.h"
#include "world/game_state.h"
#include "world/kinds/ids.h"

// Whose scenarios: the letter after "SC" in their names.
enum class Campaign : uint8_t { GoodGuy, BadGuy, Special, TwoPlayer, Multiplayer };

enum class Direction : int8_t { Random = -1, East, West };
enum class Variant : int8_t { Random = -1, A, B, C, D, Lost };

// From this number on, a scenario belongs to no campaign and lies on the add-on disc.
inline constexpr int FirstAddOnScenario = 20;

extern Campaign ScenarioPlayer;
extern Direction ScenarioDirection;
extern Variant ScenarioVariant;
extern std::string ScenarioName;

// The side that the player has picked.
extern HouseId PlayerSide;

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

// Without its extension.
std::string ScenarioFileName(int number, Campaign campaign, Direction direction, Variant variant);
