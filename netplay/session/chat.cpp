/*
 * Puts the players' lines on the screen and remembers the last one said in a game. The in-game
 * functions go through ShowLineInGame, which also asks for a redraw of the map. ShuffleWords
 * stands apart and only rearranges a string in place.
 */
#include "netplay/session/chat.h"

#include <algorithm>
#include <vector>

#include "core/comma_list.h"
#include "core/random.h"
#include "graphics/language_text.h"
#include "world/map/cell_map.h"
#include "world/needs.h"

namespace {

std::string CutOffPunctuation(std::string& text) {
    constexpr size_t LongestTail = 19;

    // For "Hello!!" the last other character is at 4, so marks is 2 and the text is cut at 5. In a
    // text of nothing but marks, npos + 1 wraps to 0 and all of them count.
    const size_t marks = text.size() - (text.find_last_not_of("!.?") + 1);
    const size_t start = text.size() - std::min(marks, LongestTail);
    const std::string tail = text.substr(start);
    text.resize(start);
    return tail;
}

}  // namespace

void AddChatMessage(std::string_view name, std::string_view text, int playerColour, int ticks) {
    PostPlayerMessage(FormatText(Text::ChatLine, name, text), playerColour, ticks);
}

void ShowChatInGame(std::string_view name, std::string_view text, int playerColour) {
    ShowLineInGame(FormatText(Text::ChatLine, name, text), playerColour);
    if (!text.empty()) LastChatLine = text;
}

void ShowLineInGame(std::string_view line, int playerColour) {
    PostPlayerMessage(line, playerColour, GameMessageTicks);
    WorldMap.RequestRedraw(Redraw::Partial);
}

void ShuffleWords(std::string& text) {
    constexpr size_t MostWords = 40;

    const std::string tail = CutOffPunctuation(text);
    const CommaList words(text, " ");
    const int count = static_cast<int>(std::min(words.Count(), MostWords));

    text.clear();
    std::vector<bool> used(count);
    // Draws until each word has been used once; a draw of `count` or of a used word is thrown
    // away. Words past MostWords are lost, and an empty text skips the loop.
    for (int placed = 0; placed < count;) {
        const int index = RandomBetween(0, count);
        if (index == count || used[index]) continue;
        used[index] = true;
        text += words[index];
        if (++placed < count) text += ' ';
    }
    text += tail;
}
