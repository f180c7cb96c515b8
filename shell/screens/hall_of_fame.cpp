/*
 * Keeps the best totals in a file, and adds the latest one when the table is shown. ShowHallOfFame
 * reads the table, lets EnterTotal make room for the new total, types the rows, has the name typed
 * into the new row, and writes the table back. ReadEntry and WriteHallOfFame must agree on the
 * order and size of the fields. NameLine keeps the name and its picture on the screen in step.
 */
#include "shell/screens/hall_of_fame.h"

#include <algorithm>

#include "core/edition.h"
#include "core/retry_file.h"
#include "graphics/keyboard.h"
#include "graphics/page_table.h"
#include "shell/ui/message_box.h"
#include "simulation/scenario/scenario.h"

namespace {

constexpr size_t NameFieldSize = HallOfFameEntry::LongestName + 1;

constexpr int NameX = 19;
constexpr int MissionX = 91;
constexpr int ScoreX = 109;

constexpr int RowY(size_t row) {
    return 120 + 8 * static_cast<int>(row);
}

constexpr bool IsNameCharacter(char character) {
    return character >= ' ' && character <= '~';
}

// Characters that can't be typed as part of a name are dropped, and an entry that can't be read to
// its end comes back as an empty one.
HallOfFameEntry ReadEntry(ByteReader& reader) {
    HallOfFameEntry entry;
    entry.Name = reader.FixedText(NameFieldSize).substr(0, HallOfFameEntry::LongestName);
    std::erase_if(entry.Name, [](char character) { return !IsNameCharacter(character); });
    entry.Score = reader.I32();
    entry.Mission = reader.I32();
    return reader.Ok() ? entry : HallOfFameEntry{};
}

void TypeEntry(const HallOfFameEntry& entry, int y, Ink ink) {
    TypeText(entry.Name, {NameX, y}, ink);
    // A score of zero marks an unused row, so no figures are typed for it.
    if (entry.Score == 0) return;
    const bool inCampaign = entry.Mission >= 0 && entry.Mission < FirstAddOnScenario;
    TypeText(std::to_string(entry.Score), {ScoreX, y}, ink);
    TypeText(inCampaign ? std::to_string(entry.Mission) : "**", {MissionX, y}, ink);
}

// The line on which a name is typed. The cursor never moves beyond the last place, whose character is
// replaced by each further one.
class NameLine {
public:
    NameLine(Point at, Ink ink) : at_(at), ink_(ink), blank_(LetterPitch * NameFieldSize, CellHeight) {
        // The back page must match the screen, since the empty cells are copied from it here and
        // the cursor is later wiped with it.
        FetchFromScreen(BackPage);
        BlitView(BackPage, blank_, {at.X, at.Y, blank_.Width(), CellHeight}, {});
    }

    const std::string& Name() const { return name_; }

    // The lit cursor is drawn on the visible page only, so copying the same strip from the back
    // page removes it.
    void DrawCursor(bool lit) const {
        const Rect line = {CellAt(Cursor()).X, at_.Y + CellHeight - 1, LetterPitch - 1, 1};
        if (lit) {
            FillBox(VideoPage, line, WhiteColour);
        } else {
            ShowOnScreen(BackPage, line);
        }
    }

    void Add(char character) {
        if (Cursor() == LastPlace) FlushKeys();
        // Noted before the name grows, because Cursor() would then give the next place, and the
        // letter belongs in this one.
        const size_t place = Cursor();
        CutAt(place);
        name_ += character;
        keystroke_.Play(FullVolume);
        StartScoreEffect(std::make_unique<LetterEffect>(character, CellAt(place), ink_));
        WaitForScoreEffects();
    }

    void RubOut() {
        // An empty name is left alone, since its size less 1 would wrap round to a huge number.
        if (!name_.empty()) CutAt(name_.size() - 1);
    }

private:
    static constexpr size_t LastPlace = HallOfFameEntry::LongestName - 1;
    static constexpr int CellHeight = 8;

    // With a full name the cursor stands on the last letter, so the next one replaces it.
    size_t Cursor() const { return std::min(name_.size(), LastPlace); }
    Point CellAt(size_t place) const { return {at_.X + static_cast<int>(place) * LetterPitch, at_.Y}; }

    // Clears one cell only, so a caller may cut off one letter at most; any further ones would
    // stay on the screen.
    void CutAt(size_t place) {
        name_.resize(place);
        const Point cell = CellAt(place);
        BlitView(blank_, BackPage, {cell.X - at_.X, 0, LetterPitch, CellHeight}, cell);
        ShowOnScreen(BackPage, {cell.X, cell.Y, LetterPitch, CellHeight});
    }

    Point at_;
    Ink ink_;
    MemoryCanvas blank_;
    StageSample keystroke_{"KEYSTROK.AUD"};
    std::string name_;
};

}  // namespace

HallOfFame ReadHallOfFame() {
    HallOfFame hall;
    RetryFile file(HallOfFameFileName);
    if (!file.Exists()) {
        // A missing file is created with the empty table, and a failure to do so is passed over.
        WriteHallOfFame(hall);
        return hall;
    }
    const ByteBuffer contents = file.ReadAll();
    ByteReader reader(contents);
    for (HallOfFameEntry& entry : hall) entry = ReadEntry(reader);
    return hall;
}

bool WriteHallOfFame(const HallOfFame& hall) {
    ByteWriter writer;
    for (const HallOfFameEntry& entry : hall) {
        writer.FixedText(entry.Name, NameFieldSize);
        writer.I32(entry.Score);
        writer.I32(entry.Mission);
    }
    return RetryFile(HallOfFameFileName).Replace(writer.Data());
}

// Needs a table sorted from the highest score down. A total goes below its equals: 600 entered
// into 900, 500, 500, 100 gives 900, 600, 500, 500, and the 100 drops out. The last row is not
// searched, so a total that beats none of the others takes that row whatever it held.
size_t EnterTotal(HallOfFame& hall, int32_t total, int32_t mission) {
    const auto place = std::find_if(hall.begin(), hall.end() - 1,
                                    [total](const HallOfFameEntry& entry) { return entry.Score < total; });
    std::move_backward(place, hall.end() - 1, hall.end());
    *place = {.Name = "", .Score = total, .Mission = mission};
    return static_cast<size_t>(place - hall.begin());
}

std::string EnterHallOfFameName(Point at, Ink ink) {
    constexpr int BlinkTicks = 10;

    NameLine line(at, ink);
    // The cursor is lit for ticks 0 to 9, dark for 10 to 19, and so on. Skipping the score screen
    // ends the loop, and the name typed so far is kept.
    for (int tick = 0; !ScoreScreenSkipped; ++tick) {
        line.DrawCursor(tick / BlinkTicks % 2 == 0);
        WaitScoreFrames(1);
        if (!PeekAsciiKey()) continue;

        // Wiped before the key is handled, because the cursor may move and would leave its line
        // behind.
        line.DrawCursor(false);
        const char typed = static_cast<char>(TakeAsciiKey());
        if (typed == '\r') break;
        if (typed == '\b') line.RubOut();
        // A backspace lies below the space character, so it is never added as a letter. Small
        // letters become capitals: 'b' - 'a' + 'A' is 'B'.
        if (IsNameCharacter(typed)) line.Add(typed >= 'a' && typed <= 'z' ? typed - 'a' + 'A' : typed);
    }
    return line.Name();
}

void ShowHallOfFame(int32_t total, int32_t mission) {
    constexpr int TicksPerRow = 13;
    constexpr Ink NewInk = Ink::Yellow;

    TypeText(Text::HallOfFame, {28, 110}, Ink::Aqua);
    HallOfFame hall = ReadHallOfFame();
    const size_t newRow = EnterTotal(hall, total, mission);
    for (size_t row = 0; row < hall.size(); ++row) {
        TypeEntry(hall[row], RowY(row), row == newRow ? NewInk : Ink::Grey);
        WaitScoreFrames(TicksPerRow);
    }
    WaitForScoreEffects();

    // EnterTotal gives each total a row, so there is always a name to ask for. The table is saved
    // only after this, with the name in it.
    hall[newRow].Name = EnterHallOfFameName({NameX, RowY(newRow)}, NewInk);
    // Told as a failed save is: the table on the screen is not what the next one will show.
    if (!WriteHallOfFame(hall)) ShowMessageBoxTexts(Text::None, ThisEdition.ScoresNotKept, Text::Ok);
}
