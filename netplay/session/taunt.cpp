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

// One time in four it is the players' own last line, and a third of those times jumbled.
std::string ChooseTaunt() {
    if (RandomBetween(0, 3) != 2)
        return std::string(TextFor(TauntTexts[RandomBetween(0, TauntTexts.Count() - 1)]));
    if (RandomBetween(0, 2) == 1) ShuffleWords(LastChatLine);
    return LastChatLine;
}

}  // namespace

// Machines differ in their last chat line, and so in how many numbers they draw here.
void ShowComputerTaunt() {
    const PlayerHouse* house = FirstComputerPlayer();
    if (!house) return;
    const std::string taunt = ChooseTaunt();
    if (taunt.empty()) return;
    ShowLineInGame(std::string(TextFor(Text::ComputerChatPrefix)) + ' ' + taunt, house->ColourIndex);
}
