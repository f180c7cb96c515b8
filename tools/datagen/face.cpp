/*
 * Turns letters drawn in a text source into a face, a map from character codes to rows of ink.
 * LoadFace reads every line into one set of drawings, keeps those named by a single character,
 * lends capitals to a face without small letters, and then composes the accented letters from a
 * base and a mark. Each step looks at what the earlier ones put into the face, so their order
 * matters. Overlaying and doubling both probe letters through HasInk, and rely on its answer of
 * false outside a letter.
 */
#include "tools/datagen/face.h"

#include <algorithm>

#include "core/text.h"
#include "tools/datagen/source_text.h"

namespace datagen {
namespace {

constexpr char Ink = '#';
constexpr char Paper = '.';

// The letters and marks of a source, by the word that opens their line.
using Drawings = std::map<std::string, Letter, std::less<>>;

struct AccentedLetter {
    char Code;
    char Base;
    std::string_view Mark;
    // Zero means none. Such a letter is composed from its base even in a face of capitals, where
    // the base is itself a copy of the capital.
    char Capital = 0;  // where the code page has one
};

// AddAccentedLetters compares marks with this name to learn which one hangs below its letter, so
// the table must use it too.
constexpr std::string_view Cedilla = "cedilla";

// Capitals come first, so that a face of capitals can reuse them.
constexpr AccentedLetter AccentedLetters[] = {
    {'\x80', 'C', Cedilla},         {'\x8E', 'A', "diaeresis"},     {'\x90', 'E', "acute"},
    {'\x99', 'O', "diaeresis"},     {'\x9A', 'U', "diaeresis"},     {'\x81', 'u', "diaeresis", '\x9A'},
    {'\x82', 'e', "acute", '\x90'}, {'\x83', 'a', "circumflex"},    {'\x84', 'a', "diaeresis", '\x8E'},
    {'\x85', 'a', "grave"},         {'\x87', 'c', Cedilla, '\x80'}, {'\x88', 'e', "circumflex"},
    {'\x89', 'e', "diaeresis"},     {'\x8A', 'e', "grave"},         {'\x8B', 'i', "diaeresis"},
    {'\x8C', 'i', "circumflex"},    {'\x93', 'o', "circumflex"},    {'\x94', 'o', "diaeresis", '\x99'},
    {'\x96', 'u', "circumflex"},    {'\x97', 'u', "grave"},         {'\x98', 'y', "diaeresis"},
};

// Wants a name, the top row and at least one row of pixels. The words "i 2 # . # #" give a letter
// one pixel wide whose rows 2 to 5 hold a dot, a gap and a stem.
std::optional<Letter> ParseLetter(const std::vector<std::string_view>& words) {
    if (words.size() < 3) return std::nullopt;
    // A top that is no number becomes -1, so that the one test below turns away both that and a
    // negative top.
    const Letter letter = {WholeNumber(words[1]).value_or(-1), {words.begin() + 2, words.end()}};
    for (const std::string& row : letter.Rows) {
        if (row.size() != words[2].size() || row.find_first_not_of("#.") != row.npos) return std::nullopt;
    }
    if (letter.Top < 0) return std::nullopt;
    return letter;
}

// Each line must hold at least one word, since the first is taken as the name before ParseLetter
// counts them.
Drawings ReadDrawings(Build& build, const std::string& path) {
    Drawings drawings;
    for (const SourceLine& line : build.ReadLines(path)) {
        const std::vector<std::string_view> words = Words(line.Text);
        // A blank cannot be a word of its own, so the source spells it out, and '#' likewise.
        const std::string_view name = words[0] == "space" ? " " : words[0] == "hash" ? "#" : words[0];
        const std::optional<Letter> letter = ParseLetter(words);
        if (!letter) {
            // emplace leaves the first drawing in place when the name is taken, which the next
            // branch learns from its second result.
            build.Complain(line.Place, "wants a character, its top row, and rows of one length");
        } else if (!drawings.emplace(name, *letter).second) {
            build.Complain(line.Place, "draws a character a second time");
        }
    }
    return drawings;
}

// The two, centred on each other.
Letter Overlaid(const Letter& a, const Letter& b) {
    const int width = std::max(a.Width(), b.Width());
    Letter both = {.Top = std::min(a.Top, b.Top)};
    for (int y = both.Top; y < std::max(a.Bottom(), b.Bottom()); ++y) {
        std::string& row = both.Rows.emplace_back();
        for (int x = 0; x < width; ++x) {
            // Rows are counted from the same top in both parts, so only the columns need shifting.
            // A mark 2 wide over a letter 5 wide starts at column 1, the odd pixel going to the
            // right. Rows between the two parts come out as paper.
            const auto inked = [&](const Letter& part) {
                return part.HasInk(x - (width - part.Width()) / 2, y);
            };
            row += inked(a) || inked(b) ? Ink : Paper;
        }
    }
    return both;
}

// An accent keeps a row's distance from its letter where there is room.
Letter WithMark(const Letter& base, Letter mark, bool below) {
    // With the letter's top at 3, a mark 2 high takes rows 0 and 1 and leaves row 2 blank. With
    // the top at 2 the mark still starts at 0 and touches the letter. A mark below starts in the
    // row right under the letter.
    mark.Top = below ? base.Bottom() : std::max(0, base.Top - 1 - mark.Height());
    return Overlaid(base, mark);
}

void AddAccentedLetters(Face& face, const Drawings& drawings, bool capitalsOnly) {
    for (const AccentedLetter& letter : AccentedLetters) {
        // A letter that the source draws itself is kept. One whose mark or base is absent is left
        // out without complaint.
        if (face.contains(letter.Code)) continue;
        const auto mark = drawings.find(letter.Mark);
        // The accented capital stands earlier in the table, so it has been made by now if it could
        // be: '\x81' copies '\x9A'.
        if (capitalsOnly && face.contains(letter.Capital)) {
            face[letter.Code] = face[letter.Capital];
        } else if (mark != drawings.end() && face.contains(letter.Base)) {
            face[letter.Code] = WithMark(face[letter.Base], mark->second, letter.Mark == Cedilla);
        }
    }
}

// A pixel of the doubled letter. A blank one is filled when it lies in the step of a slanted stroke.
bool HasDoubledInk(const Letter& letter, int fineX, int fineY) {
    const int x = fineX / 2;
    const int y = fineY / 2;
    // Each pixel becomes a block of 2 by 2, and these are the neighbours on the side where the
    // fine pixel lies. Fine column 5 is the right half of column 2 and looks at 3; fine column 4
    // looks at 1.
    const int nearX = x + (fineX % 2 ? 1 : -1);
    const int nearY = y + (fineY % 2 ? 1 : -1);
    if (letter.HasInk(x, y)) return true;
    // Two inked neighbours that touch only at a corner form a step, which is filled. When the
    // pixel between them is inked as well, they form a true corner, which stays square.
    return letter.HasInk(nearX, y) && letter.HasInk(x, nearY) && !letter.HasInk(nearX, nearY);
}

}  // namespace

bool Letter::HasInk(int x, int y) const {
    // The bounds are tested before the row is indexed. The width is that of the first row, so all
    // rows must share it.
    return x >= 0 && x < Width() && y >= Top && y < Bottom() && Rows[y - Top][x] == Ink;
}

Face LoadFace(Build& build, std::string_view name) {
    const Drawings drawings = ReadDrawings(build, "fonts/" + std::string(name) + ".txt");
    Face face;
    // Longer names, such as those of the marks, stay in the drawings and never become characters.
    for (const auto& [word, letter] : drawings) {
        if (word.size() == 1) face[word[0]] = letter;
    }
    // The letter 'a' alone decides. Without it, each small letter whose capital is drawn becomes a
    // copy of that capital.
    const bool capitalsOnly = !face.contains('a');
    for (char letter = 'a'; capitalsOnly && letter <= 'z'; ++letter) {
        if (face.contains(UpperCase(letter))) face[letter] = face[UpperCase(letter)];
    }
    // Must follow the copying above, since accented small letters need their bases in the face.
    AddAccentedLetters(face, drawings, capitalsOnly);
    return face;
}

Face Doubled(const Face& face) {
    Face doubled;
    for (const auto& [code, letter] : face) {
        Letter& large = doubled[code];
        // The top doubles along with the rows, so that letters keep their places on the line: rows
        // 3 to 7 become 6 to 15.
        large.Top = 2 * letter.Top;
        for (int y = large.Top; y < 2 * letter.Bottom(); ++y) {
            std::string& row = large.Rows.emplace_back();
            for (int x = 0; x < 2 * letter.Width(); ++x) row += HasDoubledInk(letter, x, y) ? Ink : Paper;
        }
    }
    return doubled;
}

}  // namespace datagen
