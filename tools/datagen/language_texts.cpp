// The language file, from data/texts.txt. Every text is checked against the font and the room that its
// heading gives.
#include <algorithm>
#include <map>

#include "graphics/font.h"
#include "tools/datagen/source_text.h"
#include "tools/datagen/steps.h"
#include "tools/datagen/text_names.h"
#include "tools/formats/language_text_writer.h"

namespace datagen {
namespace {

constexpr std::string_view SourcePath = "texts.txt";

// A font, with the spacing that the game prints it in.
struct Lettering {
    std::string_view Name;
    std::string_view File;
    int Spacing = 0;
};

constexpr Lettering DialogLettering = {"dialog", "GRAD6FNT.FNT", -2};
constexpr Lettering Letterings[] = {DialogLettering, {"score", "SCOREFNT.FNT"}, {"banner", "VCR.FNT"}};

// As it stands, a Room has the dialog font and no limit of width. ReadTexts starts with one, so
// entries before the first heading are treated like those under [box].
struct Room {
    Lettering Font = DialogLettering;
    std::optional<int> Width;  // none for a text that the game wraps
};

// The caller has already seen the opening bracket, so only the closing one is tested here. "[score
// 120]" becomes the words "score" and "120", and so the score font with a room of 120 pixels. An
// unknown font, a missing number or a third word gives nullopt.
std::optional<Room> ParseHeading(std::string_view heading) {
    if (heading == "[box]") return Room{};
    if (!heading.ends_with(']')) return std::nullopt;
    const std::vector<std::string_view> words = Words(heading.substr(1, heading.size() - 2));
    if (words.size() != 2 || !WholeNumber(words[1])) return std::nullopt;
    for (const Lettering& lettering : Letterings) {
        if (lettering.Name == words[0]) return Room{lettering, WholeNumber(words[1])};
    }
    return std::nullopt;
}

// One pair of quotes goes, and only if both are there. A field of just two quotes therefore passes
// ReadEntry's test for empty fields and still gives an empty text.
std::string Unquoted(std::string_view field) {
    if (field.size() >= 2 && field.starts_with('"') && field.ends_with('"')) {
        field = field.substr(1, field.size() - 2);
    }
    std::string text(field);
    // A backslash and an r in the source become one carriage return. Each pass takes away a
    // backslash, so the loop ends.
    for (size_t at; (at = text.find("\\r")) != std::string::npos;) text.replace(at, 2, "\r");
    return text;
}

// A format as it looks when filled in, with the longest of players' names and with two digits.
std::string WithSampleArguments(std::string text) {
    for (size_t at; (at = text.find('%')) != std::string::npos;) {
        // Digits between the percent sign and its letter belong to the format: "%2d min" becomes
        // "00 min". With nothing but digits behind the sign, the end of the text is taken as its
        // last character. Neither sample holds a percent sign, so the search comes to an end.
        const size_t last = std::min(text.find_first_not_of("0123456789", at + 1), text.size() - 1);
        text.replace(at, last + 1 - at, text[last] == 's' ? "Maximiliane" : "00");
    }
    return text;
}

// Selects the font and sets its spacing globally, and leaves both so. The spacing is 0 while an
// advance of 0 is taken to mean a missing character; the lettering's own spacing is set only for
// measuring. Carriage returns need no glyph.
void CheckFit(Build& build, const SourceLine& line, const std::string& text, const Room& room) {
    SelectFont(build.Files().Find(Archive::Local, room.Font.File));
    FontXSpacing = 0;
    if (std::ranges::any_of(text, [](char c) { return c != '\r' && CharAdvance(c) == 0; })) {
        build.Complain(line.Place, "has a character that its font lacks");
    }
    FontXSpacing = room.Font.Spacing;
    const int width = TextExtent(WithSampleArguments(text));
    // A text exactly as wide as its room passes; 130 pixels in a room of 120 are reported as 10
    // too wide.
    if (room.Width && width > *room.Width) {
        build.Complain(line.Place, "is " + std::to_string(width - *room.Width) + " pixels too wide: " + text);
    }
}

// A line holds the name, the French text and the German text. Only the text in the language being
// built is unquoted, measured and kept, but both must be given. If a name comes twice, the first
// text stays, since emplace does not overwrite.
void ReadEntry(Build& build, const SourceLine& line, const Room& room, std::map<Text, std::string>& texts) {
    const std::vector<std::string_view> fields = Fields(line.Text, '|');
    const auto* named = std::ranges::find(NamedTexts, fields[0], &NamedText::Name);
    if (named == std::end(NamedTexts)) return build.Complain(line.Place, "names no text of the game");
    if (fields.size() != 3 || fields[1].empty() || fields[2].empty()) {
        return build.Complain(line.Place, "wants a French and a German text");
    }
    const std::string text = Unquoted(build.InLanguage(fields[1], fields[2]));
    CheckFit(build, line, text, room);
    if (!texts.emplace(named->Id, text).second) build.Complain(line.Place, "gives a text a second time");
}

std::map<Text, std::string> ReadTexts(Build& build) {
    std::map<Text, std::string> texts = {{Text::None, ""}};
    // A heading holds for the entries below it until the next known one. After an unknown heading
    // the former room stays in force, so reading goes on and further mistakes are reported in the
    // same run.
    Room room;
    for (const SourceLine& line : build.ReadLines(SourcePath)) {
        if (!line.Text.starts_with('[')) {
            ReadEntry(build, line, room, texts);
        } else if (const std::optional<Room> next = ParseHeading(line.Text)) {
            room = *next;
        } else {
            build.Complain(line.Place, "is not a known heading");
        }
    }
    for (const auto& [name, id] : NamedTexts) {
        if (!texts.contains(id)) build.Complain(SourcePath, "lacks " + std::string(name));
    }
    return texts;
}

}  // namespace

void AddLanguageTexts(Build& build) {
    const Edition& edition = build.TargetEdition();
    std::vector<std::string> numbered;
    for (const auto& [id, text] : ReadTexts(build)) {
        const size_t index = LanguageFileIndex(id, edition);
        // The map is in order of Text, not of place in the file, so the list grows as needed and
        // never shrinks: index 7 makes a list of 3 into one of 8. Places that no text claims stay
        // empty strings.
        numbered.resize(std::max(numbered.size(), index + 1));
        numbered[index] = text;
    }
    build.Add(Archive::Local, edition.LanguageFile, formats::WriteLanguageText(numbered));
}

}  // namespace datagen
