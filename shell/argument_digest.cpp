/*
 * Reduces a text to a 32-bit number in two steps. The text is first cut, capitalised and padded
 * into whole words of visible characters; each word is then mixed into a running digest by xor,
 * multiplication and rotation. A change to either step or to a constant alters the results, so
 * digests already stored would stop matching.
 */
#include "shell/argument_digest.h"

#include <bit>
#include <string>

#include "core/text.h"

namespace {

constexpr size_t LongestText = 127;
constexpr size_t ShortestText = 16;
constexpr size_t WordSize = 4;

char LetterFor(size_t position) {
    return static_cast<char>('A' + position % 26);
}

// Capitals and visible signs only, in whole words.
std::string Normalised(std::string_view text) {
    std::string plain = UpperCase(text.substr(0, LongestText));
    for (size_t i = 0; i < plain.size(); ++i) {
        // The filler follows the position: a space at index 2 becomes C.
        if (plain[i] <= ' ' || plain[i] > '~') plain[i] = LetterFor(i);
    }
    while (plain.size() < ShortestText || plain.size() % WordSize != 0) plain += LetterFor(plain.size());
    return plain;
}

}  // namespace

uint32_t ArgumentDigest(std::string_view text) {
    if (text.empty()) return 0;

    constexpr uint32_t Seed = 0x4B4F5256;
    constexpr uint32_t Multiplier = 0x6D2F83A5;
    const std::string plain = Normalised(text);
    uint32_t digest = Seed;
    for (size_t start = 0; start < plain.size(); start += WordSize) {
        uint32_t word = 0;
        for (const char character : plain.substr(start, WordSize))
            word = word << 8 | static_cast<uint8_t>(character);
        digest += std::rotl((digest ^ word) * Multiplier, 13);
    }
    return digest;
}
