/*
 * Tallies kills for each round and wins for each player, in a fixed table of records found by name
 * without regard to case. RecordPlayerScores first gives everyone in the player list a record,
 * then adds up what their houses destroyed. When the table is full, a new name takes over the
 * record of whoever has been away longest. CurrentScoreRound must be a valid place in Kills when a
 * game is recorded.
 */
#include "simulation/houses/player_scores.h"

#include <algorithm>

#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"

std::array<PlayerScore, 8> PlayerScoreTable;
int PlayerScoreCount = 0;
int LastWinnerScore = 0;
int PlayerScoreRounds = 0;
int CurrentScoreRound = 0;

namespace {

bool IsPlaying(std::string_view name) {
    return std::any_of(PlayerNames.begin(), PlayerNames.begin() + PlayerCount,
                       [name](std::string_view player) { return EqualsIgnoringCase(player, name); });
}

int RoundsAway(const PlayerScore& score) {
    // Counts the unplayed places from the end, so kills of {3, -1, -1, -1} give 3, and a record
    // with no round played gives 4.
    const auto played = std::find_if(score.Kills.rbegin(), score.Kills.rend(),
                                     [](int32_t kills) { return kills != PlayerScore::NotPlayed; });
    return static_cast<int>(played - score.Kills.rbegin());
}

// There are more records than players, so one is always to be had.
PlayerScore& LongestAway() {
    return *std::ranges::max_element(PlayerScoreTable, {}, [](const PlayerScore& score) {
        // Anyone now playing ranks below every absent player, whose least value is 0, and so keeps
        // their record.
        return IsPlaying(score.Name) ? -1 : RoundsAway(score);
    });
}

PlayerScore& ScoreOf(std::string_view name) {
    for (int index = 0; index < PlayerScoreCount; ++index) {
        if (EqualsIgnoringCase(PlayerScoreTable[index].Name, name)) return PlayerScoreTable[index];
    }
    const bool hasRoom = PlayerScoreCount < std::ssize(PlayerScoreTable);
    PlayerScore& score = hasRoom ? PlayerScoreTable[PlayerScoreCount++] : LongestAway();
    score = {.Name = std::string(name)};
    return score;
}

}  // namespace

void ClearPlayerScores() {
    PlayerScoreTable = {};
    PlayerScoreCount = LastWinnerScore = PlayerScoreRounds = CurrentScoreRound = 0;
}

void RecordPlayerScores() {
    // Two passes, since players of one name share a record.
    for (int player = 0; player < PlayerCount; ++player) {
        PlayerScore& score = ScoreOf(PlayerNames[player]);
        // Zero marks the round as played even without a kill. It also replaces NotPlayed, which
        // would make the sums below start from -1.
        score.Kills[CurrentScoreRound] = 0;
        score.Colour = ColourOf(PlayerIds[player]);
    }
    for (int player = 0; player < PlayerCount; ++player) {
        const PlayerHouse* house = PlayerHouseById(PlayerHouseIds[player]);
        if (!house) continue;
        PlayerScore& score = ScoreOf(PlayerNames[player]);
        for (const HouseId victim : AllOf<HouseId>) {
            score.Kills[CurrentScoreRound] += house->UnitKills[victim] + house->BuildingKills[victim];
        }
        if (house->Defeated) continue;
        ++score.Wins;
        // Every undefeated player gains a win, but the last of them in the list is the one
        // remembered here.
        LastWinnerScore = static_cast<int>(&score - PlayerScoreTable.data());
    }
}
