/*
 * Folds, compares, parses and formats text, each function working from its arguments alone.
 */
#include "core/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = UpperCase(letter);
    return result;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const auto folded = [](char letter) {
        // Folding to lower case decides the order of signs between the cases: `_` (95) sorts ahead
        // of `a` (97). Other bytes count as unsigned, so those above 127 sort last.
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : static_cast<uint8_t>(letter);
    };
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (const int difference = folded(a[i]) - folded(b[i])) return difference;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

int LeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // Unsigned, because signed overflow is undefined: 4294967297 comes out as 1.
    uint32_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        value = value * 10 + static_cast<uint32_t>(digit - '0');
    }
    return static_cast<int>(negative ? 0 - value : value);
}

std::string Formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // The first pass only measures, and it uses up the argument list, which is why that is started
    // again. A negative length, which reports an error, gives an empty string.
    std::string result(static_cast<size_t>(std::max(length, 0)), '\0');
    va_start(arguments, format);
    std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}
