/*
 * Sets the values the game state has at program start and passes a countdown's two numbers through
 * a Record.
 */
#include "world/game_state.h"

#include "core/record.h"

GameMode GameType = GameMode::SinglePlayer;
int32_t ScenarioNumber = 1;
int32_t GameFrame = 0;
bool GameInProgress = false;
PlayerHouse* LocalHouse = nullptr;
bool PlayerDefeated = false;
bool BoardingInProgress = false;
bool SelectionVoice = true;
int SetupNesting = 0;

// start_ is an absolute GameFrame, so the pair gives the same remaining time only against the same
// GameFrame.
void GameFrameCountdown::Fields(Record& record) {
    record.I32(start_);
    record.I32(length_);
}
