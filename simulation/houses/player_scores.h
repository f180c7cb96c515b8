// The players' wins and kills over the multiplayer games of one sitting, for the score screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct PlayerScore {
    static constexpr int RoundCount = 4;
    static constexpr int32_t NotPlayed = -1;

    std::string Name;  // empty in a record that is not in use
    int32_t Wins = 0;
    std::array<int32_t, RoundCount> Kills{NotPlayed, NotPlayed, NotPlayed, NotPlayed};
    int32_t Colour = 0;
};

extern std::array<PlayerScore, 8> PlayerScoreTable;
extern int PlayerScoreCount;  // records in use
extern int LastWinnerScore;   // the record of whoever won last

// The games played, and the place in Kills of the game being played. Whoever ends a game raises the
// first ahead of the score screen, and the second after it, up to the last place.
extern int PlayerScoreRounds;
extern int CurrentScoreRound;

void ClearPlayerScores();

// Enters the game that has just ended for everyone in the player list.
void RecordPlayerScores();
