/*
 * Expands packed text byte by byte, copying plain bytes and looking up the two characters of a
 * pair.
 */
#include "graphics/packed_text.h"

#include "core/bytes.h"

std::string UnpackText(std::string_view packed) {
    constexpr uint8_t PairBit = 0x80;
    constexpr size_t Followers = PairSecondChars[0].size();

    std::string text;
    for (const uint8_t byte : BytesOf(packed)) {
        if (byte < PairBit) {
            text += static_cast<char>(byte);
            continue;
        }
        // Byte 0x8B is pair 11: row 1, follower 3, which gives "es".
        const size_t pair = byte - PairBit;
        text += PairFirstChars[pair / Followers];
        text += PairSecondChars[pair / Followers][pair % Followers];
    }
    return text;
}
