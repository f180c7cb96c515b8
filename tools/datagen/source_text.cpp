/*
 * Cuts lines of text into trimmed pieces, reads numbers out of them and turns UTF-8 into code page
 * 437. Words builds on Fields, and Fields on Trimmed. The pieces are views into the caller's text,
 * which must outlive them.
 */
#include "tools/datagen/source_text.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/console.h"

namespace datagen {
namespace {

constexpr int FirstHighCode = 0x80;
constexpr std::string_view Blanks = " \t";

using CodeMap = std::map<std::string, char, std::less<>>;

CodeMap HighCodesByUtf8() {
    CodeMap codes;
    for (int code = FirstHighCode; code <= 0xFF; ++code) {
        const char character = static_cast<char>(code);
        codes[platform::Utf8FromCodePage437({&character, 1})] = character;
    }
    return codes;
}

}  // namespace

std::optional<std::string> CodePage437FromUtf8(std::string_view text) {
    static const CodeMap highCodes = HighCodesByUtf8();
    std::string result;
    while (!text.empty()) {
        // The cast matters where char is signed: there a high byte would be negative and pass for
        // ASCII.
        if (static_cast<unsigned char>(text.front()) < FirstHighCode) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        // All that the code page has takes two or three bytes.
        auto found = highCodes.find(text.substr(0, 2));
        // Trying two bytes first can't mistake a longer character for a shorter one, because the
        // lead byte in UTF-8 fixes the length.
        if (found == highCodes.end()) found = highCodes.find(text.substr(0, 3));
        if (found == highCodes.end()) return std::nullopt;
        result += found->second;
        text.remove_prefix(found->first.size());
    }
    return result;
}

std::string_view Trimmed(std::string_view text) {
    // In a text of blanks alone this removes everything; below, npos + 1 is then 0 and the result
    // is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string_view> Fields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t end = text.find(separator);
        fields.push_back(Trimmed(text.substr(0, end)));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Fields(text, ' ');
    std::erase(words, std::string_view());
    return words;
}

std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number that stops early, as in "12x", is refused, and so are an empty text and one too
    // large for an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace datagen
