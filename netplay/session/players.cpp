/*
 * Keeps the tables of players, which run side by side over the first PlayerCount entries.
 * SeatPlayers fills ids and names at the start, and UnseatPlayer takes one player out of all the
 * tables and closes the gap, so an index found earlier may be stale after it.
 */
#include "netplay/session/players.h"

#include <algorithm>

#include "graphics/language_text.h"
#include "netplay/session/chat.h"
#include "netplay/session/multiplayer_settings.h"
#include "simulation/houses/player_house.h"

namespace {

template <class Table> void CloseGap(Table& table, int index) {
    // Works with the old PlayerCount, so the count drops only after all tables are shifted.
    std::shift_left(table.begin() + index, table.begin() + PlayerCount, 1);
}

}  // namespace

PlayerId ChosenPlayerId() {
    return MakePlayerId(MultiplayerColour, MultiplayerSide);
}

bool SeatPlayers(std::vector<Player> others) {
    std::vector<Player> players = std::move(others);
    players.push_back({ChosenPlayerId(), PlayerHandle});
    // Sorting by id gives every machine the same order, whoever is the local player.
    std::ranges::sort(players, {}, &Player::Id);

    const auto colourOf = [](const Player& player) { return ColourOf(player.Id); };
    // All checks come before the first global is set, so a refusal leaves the tables untouched.
    if (std::ssize(players) > MultiplayerHouseCount) return false;
    if (!std::ranges::all_of(players, IsSoundPlayerId, &Player::Id)) return false;
    // Two players may not share a colour, even on different sides. Only neighbours are compared,
    // which relies on the ids sorting by colour.
    if (std::ranges::adjacent_find(players, {}, colourOf) != players.end()) return false;

    OwnPlayerId = ChosenPlayerId();
    PlayerCount = static_cast<int>(players.size());
    for (int index = 0; index < PlayerCount; ++index) {
        PlayerIds[index] = players[index].Id;
        PlayerNames[index] = players[index].Name;
    }
    return true;
}

std::optional<int> IndexOfPlayer(PlayerId id) {
    for (int index = 0; index < PlayerCount; ++index) {
        if (PlayerIds[index] == id) return index;
    }
    return std::nullopt;
}

void UnseatPlayer(int index, Departure departure) {
    // Read now, because after the shift this index belongs to the next player.
    const int colour = ColourOf(PlayerIds[index]);
    if (departure != Departure::Silent) {
        const Text text = departure == Departure::Lost ? Text::ConnectionLost : Text::PlayerLeft;
        ShowLineInGame(FormatText(text, PlayerNames[index]), colour);
    }

    if (PlayerHouse* house = PlayerHouseById(PlayerHouseIds[index])) house->Human = false;
    CloseGap(PlayerIds, index);
    CloseGap(PlayerHouseIds, index);
    CloseGap(PlayerNames, index);
    if (--PlayerCount == 1) ShowLineInGame(TextFor(Text::OnlyPlayerLeft), colour);
}
