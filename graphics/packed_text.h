// Packed text, which only the text window reads: a byte with its top bit set stands for two characters.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Common pairs of letters in French and German: one of 16 first characters, and one of its 8 followers.
inline constexpr std::string_view PairFirstChars = " ensirtauoldcmhp";
inline constexpr std::array<std::string_view, PairFirstChars.size()> PairSecondChars = {
    "dlspeacu", " nrsitlm", " tdesgni", " etsicoa", "enstcolr", " eaitosd", " eirazut", "nuilrtsc",
    "nrestf i", "nuirmlts", "ela iout", "e aiuros", "heoktair", "eiam oup", "e tarinl", "aoreluip",
};

std::string UnpackText(std::string_view packed);
