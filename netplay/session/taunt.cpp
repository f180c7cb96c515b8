// What the computer players say now and then.
#include "core/random.h"
#include "graphics/language_text.h"
#include "netplay/session/chat.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"
#include "world/needs.h"

namespace {

const PlayerHouse* FirstComputerPlayer() {
    for (int seat = 0; seat < MultiplayerHouseCount; ++seat) {
        const PlayerHouse* house = PlayerHouseById(HouseOfSeat(seat));
        if (house && !house->Human && !house->Defeated) return house;
    }
    return nullptr;
}

// One time in four it is the players' own last line, and a third of those times jumbled. The two draws
// are the game's own, and every machine makes them, whatever its last line; only the jumbling is local.
std::string ChooseTaunt() {
    constexpr int OwnLine = 2;
    constexpr int Jumbled = 1;

    if (RandomInSpan(0, 3) != OwnLine)
        return std::string(TextFor(TauntTexts[RandomInSpan(0, TauntTexts.Count() - 1)]));
    if (RandomInSpan(0, 2) == Jumbled) ShuffleWords(LastChatLine);
    return LastChatLine;
}

}  // namespace

void ShowComputerTaunt() {
    const PlayerHouse* house = FirstComputerPlayer();
    if (!house) return;
    const std::string taunt = ChooseTaunt();
    if (taunt.empty()) return;
    ShowLineInGame(std::string(TextFor(Text::ComputerChatPrefix)) + ' ' + taunt, house->ColourIndex);
}
