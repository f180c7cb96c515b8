/*
 * Turns the rows of the list into scenario files, and writes the briefings beside them. Each good
 * row becomes an Outline, whose kind decides which maker fills a Draft; the basic settings are
 * then laid over it before its files go to the build. The briefings come from a second reading of
 * the list, matched by name and kind with the paragraphs of a text file, and do not depend on
 * whether a Draft was made.
 */
#include "tools/datagen/scenarios/scenarios.h"

#include <map>

#include "core/text.h"
#include "simulation/scenario/scenario.h"
#include "tools/datagen/source_text.h"
#include "tools/datagen/steps.h"
#include "world/kinds/theater.h"

namespace datagen {
namespace {

// Kept in the order of MissionKind, since Named takes the position for the id. The same words head
// the paragraphs that ReadBriefings adds for a kind, so a name changed here must change in both
// text files.
constexpr EnumArray<MissionKind, std::string_view> MissionKindNames = {
    {"Drawn", "Assault", "Strike", "Capture", "Raid", "Crossing", "Siege", "Hunt", "Arena"}};
constexpr EnumArray<Landform, std::string_view> LandformNames = {{"River", "Ridge", "Lakes"}};

constexpr size_t NameLength = 7;     // SCG01EA
constexpr size_t MissionLength = 5;  // SCG01

template <class Id>
std::optional<Id> Named(const EnumArray<Id, std::string_view>& names, std::string_view name) {
    for (int index = 0; index < ToInt(Id::Count); ++index) {
        if (names[Id(index)] == name) return Id(index);
    }
    return std::nullopt;
}

std::optional<Outline> ReadOutline(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line, '|');
    // The exact length lets Player read the third letter, and the later substr calls cut the name,
    // without checks of their own.
    if (fields.size() != 6 || fields[0].size() != NameLength) return std::nullopt;
    const std::optional<MissionKind> pattern = Named(MissionKindNames, fields[1]);
    const Theater theater = TheaterFromName(fields[2]);
    const std::optional<Landform> form = Named(LandformNames, fields[3]);
    // What is not a number becomes 0, and is refused below together with levels under 1.
    const int level = WholeNumber(fields[4]).value_or(0);
    if (!pattern || theater == Theater::None || !form || level < 1) return std::nullopt;
    return Outline{std::string(fields[0]), *pattern, theater, *form, level, std::string(fields[5])};
}

// SCG01EA gives the number 1 and is briefed; a name with 19 in that place, for either side, is
// not.
bool IsBriefed(const Outline& outline) {
    return outline.Kind != MissionKind::Arena && LeadingNumber(outline.Name.substr(3)) != ShowScenarioNumber;
}

// This edition's paragraphs, by their headings.
std::map<std::string, std::string> ReadParagraphs(Build& build) {
    const std::string_view language = build.InLanguage("fr ", "de ");
    std::map<std::string, std::string> paragraphs;
    std::string heading;
    for (const SourceLine& line : build.ReadLines("scenarios/briefings.txt")) {
        if (line.Text.starts_with('[')) heading = line.Text.substr(1, line.Text.size() - 2);
        // The blank after each line keeps its last word apart from the first of the next.
        if (line.Text.starts_with(language)) paragraphs[heading] += line.Text.substr(language.size()) + " ";
    }
    return paragraphs;
}

// The game joins the numbered lines with blanks.
std::string BriefingSection(const Briefing& briefing) {
    constexpr size_t LineLength = 70;
    std::vector<std::string> lines;
    for (const std::string_view word : Words(briefing.Text)) {
        // The length is tested before the word is added, so lines run past the limit: one of 68
        // letters still takes a word of five and ends at 74, and the next word opens a new line.
        if (lines.empty() || lines.back().size() > LineLength) {
            lines.emplace_back(word);
        } else {
            lines.back().append(" ").append(word);
        }
    }
    std::string section = "[" + briefing.Scenario + "]\r\n";
    for (size_t index = 0; index < lines.size(); ++index) {
        section += std::to_string(index + 1) + "=" + lines[index] + "\r\n";
    }
    return section;
}

void SetBasics(Draft& draft, const Outline& outline) {
    draft.Set("Basic", "Name", outline.Place);
    if (outline.Kind == MissionKind::Arena) return;
    draft.Set("Basic", "Player", NameOf(outline.Player()));
    draft.Set("Basic", "BuildLevel", outline.Level);
    if (!IsBriefed(outline)) return;

    const std::string side = outline.Player() == HouseId::GoodGuy ? "TAV" : "VEK";
    // Ahead of the first side's first mission the game plays the intro, and no briefing.
    if (outline.Name == "SCG01EA") draft.Set("Basic", "Intro", outline.Name);
    draft.Set("Basic", "Brief", outline.Name);
    draft.Set("Basic", "Win", side + "WIN");
    draft.Set("Basic", "Lose", side + "LOSE");
}

std::optional<Draft> Make(Build& build, const Outline& outline) {
    switch (outline.Kind) {
        case MissionKind::Drawn: return ReadDrawnScenario(build, outline);
        case MissionKind::Arena: return GenerateArena(outline);
        default: return GenerateMission(build, outline);
    }
}

}  // namespace

std::vector<Outline> ReadOutlines(Build& build) {
    std::vector<Outline> outlines;
    for (const SourceLine& line : build.ReadLines("scenarios/list.txt")) {
        if (const std::optional<Outline> outline = ReadOutline(line.Text)) {
            outlines.push_back(*outline);
        } else {
            build.Complain(line.Place, "is not understood");
        }
    }
    return outlines;
}

std::vector<Briefing> ReadBriefings(Build& build) {
    std::map<std::string, std::string> paragraphs = ReadParagraphs(build);
    std::vector<Briefing> briefings;
    for (const Outline& outline : ReadOutlines(build)) {
        if (!IsBriefed(outline)) continue;
        // Variants of a mission share the paragraph under its first five letters, SCG01 for
        // SCG01EA. The lookup adds an empty text for a missing heading, so missing and empty
        // paragraphs get the same complaint.
        std::string text = paragraphs[outline.Name.substr(0, MissionLength)];
        if (text.empty()) build.Complain(outline.Name, "has no briefing");
        // Done before the kind's paragraph is added, so the place goes only into the mission's own
        // words, and only at the first mark.
        if (const size_t mark = text.find('@'); mark != text.npos) text.replace(mark, 1, outline.Place);
        text += paragraphs[std::string(MissionKindNames[outline.Kind])];
        if (text.size() >= BriefingTextSize) build.Complain(outline.Name, "has too long a briefing");
        briefings.push_back({outline.Name, outline.Player(), outline.Place, std::string(Trimmed(text))});
    }
    return briefings;
}

void AddScenarios(Build& build) {
    for (const Outline& outline : ReadOutlines(build)) {
        std::optional<Draft> draft = Make(build, outline);
        if (!draft) continue;
        SetBasics(*draft, outline);
        draft->AddFilesTo(build);
    }

    std::string text;
    for (const Briefing& briefing : ReadBriefings(build)) text += BriefingSection(briefing);
    build.Add(Archive::General, build.TargetEdition().BriefingFile, {text.begin(), text.end()});

    // The game asks only whether it is there.
    build.Add(Archive::General, "EXPAND.DAT", {'\r', '\n'});
}

}  // namespace datagen
