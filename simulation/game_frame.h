// The life of a game, as far as it needs no screen. A frame is, in this order:
//
//     RunFrameLogic();
//     ProcessEventQueues();
//     FinishGameFrame();
//
// and the shell puts its input, drawing and waiting around them.
#pragma once

#include <cstdint>

#include "world/sorted_layer.h"

// At the usual speed.
inline constexpr int FramesPerMinute = 900;

enum class RequestedDialog : uint8_t { None, Options, Resign };

// Set during a frame, and served by the shell ahead of the next.
extern RequestedDialog DialogRequest;

// Counts the missions ended in this run. A campaign goes on to the next mission inside the frame that
// ended the last, so a box that runs the game behind it looks here to know that its question is moot.
extern int MissionsEnded;

// Once, when the archives are cached: gives the pools their storage and the kinds their pictures, and
// sets up every level of the map display.
void PrepareWorld();

// Forgets what is left of the last game, ahead of setting up or loading the next.
void ResetForNewGame();

// Seeds the generators from Seed, and names a random variant of the chosen scenario in ScenarioName.
void SeedAndNameScenario();

// Sorts the ground layer a little, and gives everything its turn.
void RunFrameLogic();

// The pass over teams, objects, production and houses.
void RunLogicFrame(SortedLayer& logic);

// Ends the mission if that was asked for, and counts the frame.
void FinishGameFrame();
