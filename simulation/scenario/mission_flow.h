// From one mission to the next: loading and briefing, winning, losing and trying again.
#pragma once

#include <string_view>

#include "core/text_id.h"

inline constexpr int MissionFadeTicks = 7;

// Empties every pool and list. There is no LocalHouse afterwards.
void ResetWorld();

// Loads the scenario. When it can't, it tells the player so and leaves the world empty.
bool LoadMission(std::string_view name);

// Loads the scenario, plays its movies and starts its music.
bool BeginMission(std::string_view name, bool withBriefing);

// These lead to the next mission, to the same one again, or to the end of the game.
void MissionWon();
void MissionLost();
void MissionReplay();

// The second also stands for a mission that has no objective to show.
enum class BriefingAnswer { Resume, ReplayMovie };

// Shows the objective. The first button replays the movie; without a movie, OK is the only button.
BriefingAnswer ShowBriefingDialog(Text firstButton, Text secondButton);
