/*
 * Fills a format's conversions from typed arguments, which are used up from left to right.
 * FormatTextWith walks the format; at a '%' TakeConversion reads the flags, width, precision and
 * letter, and Convert turns the next argument into a field or refuses it. What cannot be converted
 * is copied from the format unchanged.
 */
#include "graphics/text_format.h"

#include <algorithm>
#include <optional>

#include "core/text.h"

namespace {

// Wider than any line on the screen; it keeps a damaged text from asking for gigabytes.
constexpr size_t WidestField = 255;

struct Conversion {
    bool LeftAligned = false;
    bool ZeroPadded = false;
    size_t Width = 0;
    std::optional<size_t> Precision;
    char Letter = '\0';
};

bool TakePrefix(std::string_view& text, char prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(1);
    return true;
}

size_t TakeNumber(std::string_view& text) {
    size_t number = 0;
    // The limit is applied after each digit, so a long row of digits cannot overflow: 300 goes 3,
    // 30, 255.
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1))
        number = std::min(number * 10 + static_cast<size_t>(text.front() - '0'), WidestField);
    return number;
}

// Takes what follows a '%', if that is a conversion.
std::optional<Conversion> TakeConversion(std::string_view& format) {
    std::string_view rest = format;
    Conversion conversion;
    while (rest.starts_with('-') || rest.starts_with('0')) {
        conversion.LeftAligned |= TakePrefix(rest, '-');
        conversion.ZeroPadded |= TakePrefix(rest, '0');
    }
    conversion.Width = TakeNumber(rest);
    if (TakePrefix(rest, '.')) conversion.Precision = TakeNumber(rest);
    // The 'l' changes nothing, as numbers arrive as 64 bits already.
    TakePrefix(rest, 'l');
    // An empty rest gives npos and is refused too. `format` has not moved yet, so the caller
    // copies the '%' and goes on with the character after it.
    if (rest.find_first_of("diuxXcs") != 0) return std::nullopt;

    conversion.Letter = rest.front();
    format = rest.substr(1);
    return conversion;
}

std::string NumberText(const Conversion& conversion, int64_t number) {
    // The unsigned conversions keep the low 32 bits: -1 under %u gives 4294967295.
    const auto word = static_cast<uint32_t>(number);
    std::string text;
    switch (conversion.Letter) {
        case 'c': return std::string(1, static_cast<char>(number));
        case 'u': text = std::to_string(word); break;
        case 'x': text = Formatted("%x", word); break;
        case 'X': text = Formatted("%X", word); break;
        default: text = std::to_string(number); break;
    }

    const size_t sign = text.starts_with('-') ? 1 : 0;
    const size_t zeroWidth = conversion.ZeroPadded && !conversion.LeftAligned ? conversion.Width : 0;
    // A precision counts digits without the sign, while a zero-padded width includes it: -42 gives
    // -0042 under %05d and -00042 under %.5d.
    const size_t length = conversion.Precision ? *conversion.Precision + sign : zeroWidth;
    if (text.size() < length) text.insert(sign, length - text.size(), '0');
    return text;
}

std::optional<std::string> Convert(const Conversion& conversion, const TextArgument& argument) {
    std::string field;
    if (conversion.Letter == 's') {
        const auto* text = std::get_if<std::string_view>(&argument.Value);
        if (!text) return std::nullopt;
        field = text->substr(0, conversion.Precision.value_or(text->size()));
    } else {
        const auto* number = std::get_if<int64_t>(&argument.Value);
        if (!number) return std::nullopt;
        field = NumberText(conversion, *number);
    }
    if (field.size() < conversion.Width)
        field.insert(conversion.LeftAligned ? field.size() : 0, conversion.Width - field.size(), ' ');
    return field;
}

}  // namespace

std::string FormatTextWith(std::string_view format, TextArguments arguments) {
    std::string result;
    const TextArgument* argument = arguments.begin();
    while (!format.empty()) {
        const std::string_view start = format;
        format.remove_prefix(1);

        std::optional<std::string> field;
        if (start.starts_with("%%")) {
            format.remove_prefix(1);
            field = "%";
        } else if (start.starts_with('%')) {
            const std::optional<Conversion> conversion = TakeConversion(format);
            // An argument of the wrong type is used up all the same, so later conversions keep
            // their own arguments.
            if (conversion && argument != arguments.end()) field = Convert(*conversion, *argument++);
        }
        result += field ? *field : start.substr(0, start.size() - format.size());
    }
    return result;
}
