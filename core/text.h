// Small operations on game text, which is in code page 437. Letter case is ASCII's alone, so no
// result depends on the host's locale.
#pragma once

#include <string>
#include <string_view>

constexpr char UpperCase(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string UpperCase(std::string_view text);

// Negative, zero or positive, as `a` sorts ahead of, with or behind `b`.
int CompareIgnoringCase(std::string_view a, std::string_view b);

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

// The decimal number that a text starts with, after blanks and a sign; 0 when there is none.
// A number too large wraps at 32 bits.
int LeadingNumber(std::string_view text);

// printf into a string. The format is always the program's own literal, never data.
[[gnu::format(printf, 1, 2)]] std::string Formatted(const char* format, ...);
