/*
 * Finds sections and keys by scanning the text anew on each call, so nothing is kept between
 * calls. FindSectionBody settles a section's stretch and FindKeyLine picks a line inside it;
 * reading, setting and deleting rest on these two. The offsets they give hold only until the text
 * changes, so each change finds its place just before it edits. A missing key is an ordinary
 * result: reading gives the fallback, deleting does nothing and setting adds the key.
 */
#include "core/profile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/text.h"

namespace {

constexpr size_t Nowhere = std::string_view::npos;
constexpr std::string_view Blanks = " \t";
constexpr std::string_view Whitespace = " \t\n\v\f\r";
constexpr std::string_view WhitespaceWithinLine = " \t\v\f";
constexpr std::string_view LineEnd = "\r\n";
// The text of an int takes at most 11 characters, so a fallback passes through whole. Fourteen
// hexadecimal digits are 56 bits, so the 64-bit conversion in ProfileGetHex can't overflow.
constexpr size_t LongestNumber = 14;

// A stretch of the text.
struct Extent {
    size_t Start = 0;
    size_t End = 0;
};

bool StartsLine(std::string_view text, size_t position) {
    return position == 0 || text[position - 1] == '\n';
}

size_t NextLine(std::string_view text, size_t position) {
    const size_t lineFeed = text.find('\n', position);
    return lineFeed == Nowhere ? text.size() : lineFeed + 1;
}

size_t NextHeader(std::string_view text, size_t position) {
    position = text.find('[', position);
    while (position != Nowhere && !StartsLine(text, position)) position = text.find('[', position + 1);
    return position;
}

// Keeps the empty line between two sections where it is when keys are added or removed.
size_t AheadOfEmptyLine(std::string_view text, size_t position) {
    // Line feeds two places apart enclose a lone carriage return. In "A=1\r\n\r\n[B]" the bracket
    // is at 7 and the line feeds are at 6 and 4, so the answer is 5, ahead of the empty line.
    const bool followsEmptyLine = position > 4 && text[position - 1] == '\n' && text[position - 3] == '\n';
    return followsEmptyLine ? position - LineEnd.size() : position;
}

std::optional<Extent> FindSectionBody(std::string_view section, std::string_view text) {
    const std::string header = std::string("[").append(section).append("]");
    size_t position = NextHeader(text, 0);
    while (position != Nowhere && !EqualsIgnoringCase(text.substr(position, header.size()), header)) {
        position = NextHeader(text, position + 1);
    }
    if (position == Nowhere) return std::nullopt;

    // This runs over line breaks, so it stops at the first key or, in an empty section, at the
    // next header. NextHeader starts from the same place, finds that header too, and the body
    // comes out empty.
    const size_t firstWord =
        std::min(text.find_first_not_of(Whitespace, position + header.size()), text.size());
    const size_t start = AheadOfEmptyLine(text, firstWord);
    const size_t next = NextHeader(text, firstWord);
    return Extent{start, next == Nowhere ? text.size() : std::max(start, AheadOfEmptyLine(text, next))};
}

// `line` runs on to the end of the text, so the character after the key has to be tested: `Port`
// must not match `PortName=1`.
bool StartsWithKey(std::string_view line, std::string_view key) {
    if (line.size() <= key.size()) return false;
    const char follower = line[key.size()];
    return (follower == '=' || Whitespace.find(follower) != Nowhere) &&
           EqualsIgnoringCase(line.substr(0, key.size()), key);
}

// The first of several equal keys wins. The stretch takes in the line feed, so erasing it removes
// the whole line.
std::optional<Extent> FindKeyLine(std::string_view section, std::string_view key, std::string_view text) {
    const std::optional<Extent> body = FindSectionBody(section, text);
    if (!body || key.empty()) return std::nullopt;

    for (size_t line = body->Start; line < body->End; line = NextLine(text, line)) {
        if (StartsLine(text, line) && StartsWithKey(text.substr(line), key)) {
            return Extent{line, NextLine(text, line)};
        }
    }
    return std::nullopt;
}

std::string_view FindValue(std::string_view section, std::string_view key, std::string_view text) {
    const std::optional<Extent> line = FindKeyLine(section, key, text);
    const size_t equals = line ? text.find('=', line->Start + key.size()) : Nowhere;
    if (equals == Nowhere) return {};

    // A value ends at its line's carriage return; a line without one holds none, and lends none of
    // the next line's either.
    const size_t start = text.find_first_not_of(WhitespaceWithinLine, equals + 1);
    // If the text ends after the blanks, `start` is Nowhere; the search from there fails as well
    // and the value is empty.
    const size_t end = text.find_first_of(LineEnd, start);
    if (end == Nowhere || text[end] != '\r') return {};
    return text.substr(start, end - start);
}

void Erase(std::optional<Extent> extent, std::string& text) {
    if (extent) text.erase(extent->Start, extent->End - extent->Start);
}

}  // namespace

std::string ProfileGetString(std::string_view section, std::string_view key, std::string_view fallback,
                             std::string_view text, size_t maxLength) {
    const std::string_view value = FindValue(section, key, text);
    // Cutting comes ahead of trimming: "ab  cd" cut to 4 becomes "ab". The fallback is cut but not
    // trimmed.
    return std::string(value.empty() ? fallback.substr(0, maxLength)
                                     : TrimBlanks(value.substr(0, maxLength)));
}

// A missing or empty value gives the fallback, but one that is no number, such as `none`, gives 0.
int ProfileGetInt(std::string_view section, std::string_view key, int fallback, std::string_view text) {
    return LeadingNumber(ProfileGetString(section, key, std::to_string(fallback), text, LongestNumber));
}

int ProfileGetHex(std::string_view section, std::string_view key, std::string_view text) {
    const std::string value = ProfileGetString(section, key, "0", text, LongestNumber);
    return static_cast<int>(std::strtoull(value.c_str(), nullptr, 16));
}

bool ProfileHasSection(std::string_view section, std::string_view text) {
    return FindSectionBody(section, text).has_value();
}

bool ProfileHasKey(std::string_view section, std::string_view key, std::string_view text) {
    return FindKeyLine(section, key, text).has_value();
}

std::vector<std::string> ProfileKeys(std::string_view section, std::string_view text) {
    const Extent body = FindSectionBody(section, text).value_or(Extent{});
    std::vector<std::string> keys;
    for (size_t start = body.Start; start < body.End; start = NextLine(text, start)) {
        const std::string_view line = text.substr(start, NextLine(text, start) - start);
        const size_t equals = line.find('=');
        if (equals == Nowhere) continue;
        if (const std::string_view key = TrimBlanks(line.substr(0, equals)); !key.empty())
            keys.emplace_back(key);
    }
    return keys;
}

void ProfilePutString(std::string_view section, std::string_view key, std::string_view value,
                      std::string& text) {
    // Built first, as the arguments may lie in the text that is about to change.
    const std::string sectionName(section);
    std::string line(key);
    line.append("=").append(value.substr(0, value.find_first_of(LineEnd))).append(LineEnd);

    if (const std::optional<Extent> old = FindKeyLine(section, key, text)) {
        text.replace(old->Start, old->End - old->Start, line);
    } else if (const std::optional<Extent> body = FindSectionBody(section, text)) {
        // When the text ends right after "[A]", the key needs a line break ahead of it to start a
        // line of its own.
        if (!StartsLine(text, body->Start)) line.insert(0, LineEnd);
        text.insert(body->Start, line);
    } else {
        // The first line break ends an unfinished last line, or leaves an empty line after a
        // finished one, so the new header starts a line. The copied name is needed because
        // appending may move the text that `section` points into.
        text.append(LineEnd).append("[").append(sectionName).append("]").append(LineEnd).append(line);
    }
}

void ProfilePutInt(std::string_view section, std::string_view key, int value, std::string& text) {
    ProfilePutString(section, key, std::to_string(value), text);
}

void ProfileDeleteKey(std::string_view section, std::string_view key, std::string& text) {
    Erase(FindKeyLine(section, key, text), text);
}

void ProfileClearSection(std::string_view section, std::string& text) {
    Erase(FindSectionBody(section, text), text);
}

// Rest begins at the length of Text, so Text must stay declared ahead of it: members are
// initialised in the order of their declaration.
ProfileFile::ProfileFile(Bytes contents)
    : Text(TextBeforeNul(contents)), Rest(TextOf(contents).substr(Text.size())) {}

ByteBuffer ProfileFile::Contents() const {
    ByteBuffer contents(Text.begin(), Text.end());
    contents.insert(contents.end(), Rest.begin(), Rest.end());
    return contents;
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(Blanks);
    if (first == Nowhere) return {};
    return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}
