// Fills in texts that come from data files. The arguments carry their types, so no text can make the
// program read what it was not given.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// A number or a text; a null text is neither.
struct TextArgument {
    template <std::integral Number> TextArgument(Number number) : Value(static_cast<int64_t>(number)) {}
    TextArgument(std::string_view text) : Value(text) {}
    TextArgument(const std::string& text) : Value(std::string_view(text)) {}
    TextArgument(const char* text) {
        if (text) Value = std::string_view(text);
    }

    std::variant<std::monostate, int64_t, std::string_view> Value;
};

using TextArguments = std::initializer_list<TextArgument>;

// Knows printf's %d, %i, %u, %x, %X, %c, %s and %%, with the flags '-' and '0', a width, a precision and
// 'l'. A conversion whose argument is missing or of the wrong type stays in the text as it is.
std::string FormatTextWith(std::string_view format, TextArguments arguments);

template <class... Arguments> std::string FormatText(std::string_view format, const Arguments&... arguments) {
    return FormatTextWith(format, {TextArgument(arguments)...});
}
