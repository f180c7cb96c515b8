/*
 * Prints formatted, packed text into the selected text window, breaking lines between words where
 * it can, scrolling, and pausing with a prompt once a page has gone by. SelectTextWindow copies a
 * table entry into the one printer and must come before printing. FormatReader hands out
 * characters; Obey acts on control codes and sends the rest to Append, which gathers a pending
 * line until it overflows or a code interrupts it, and FlushWindowLine then breaks and draws it.
 * Finish writes the cursor and colours back to the table, so a window selected again goes on where
 * it stopped.
 */
#include "graphics/text_window.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "graphics/colours.h"
#include "graphics/drawing.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/packed_text.h"

// In the order of WindowId: x, y, width, height, foreground and background.
constinit EnumArray<WindowId, TextWindow> TextWindowTable = {{{
    {0, 0, 40, 200, WhiteColour, BlackColour},
    {1, 75, 38, 100, WhiteColour, BlackColour},
    {0, 0, 40, 200, WhiteColour, LightGreyColour},
    {12, 157, 16, 42, LightGreyColour, DarkGreyColour},
    {},
    {5, 30, 30, 140},
}}};

WindowId CurrentTextWindow = WindowId::Screen;

// When false, scrolling does not stop for a prompt and no room is kept for one, but the pause code
// in a text still calls the handler.
bool MorePromptEnabled = true;
std::string_view MorePromptText = "--More--";
int MorePromptCells = 7;
// For PagePause, 0 means the window's own colours with foreground and background exchanged.
uint8_t MorePromptForeground = 0;
uint8_t MorePromptBackground = 0;
decltype(&PagePause) MorePromptHandler = PagePause;

namespace {

constexpr int TabWidth = 8;
constexpr int HighCharacterBase = 127;

// The characters of one call: the format, unpacked, with its directives filled in.
class FormatReader {
public:
    FormatReader(std::string_view format, TextArguments arguments)
        : format_(UnpackText(format)), nextArgument_(arguments.begin()), endOfArguments_(arguments.end()) {}

    // Nothing at the end.
    std::optional<char> Next() {
        while (!IsInArgument() && TakeDirective()) continue;
        return NextAsItIs();
    }

    // Directives are not looked for here, so a '%' after a control code is taken as a plain
    // number. At the end of the text this gives 0.
    uint8_t Operand() { return static_cast<uint8_t>(NextAsItIs().value_or('\0')); }

private:
    bool IsInArgument() const { return inArgument_ < argument_.size(); }

    std::optional<char> NextAsItIs() {
        if (IsInArgument()) return argument_[inArgument_++];
        if (inFormat_ < format_.size()) return format_[inFormat_++];
        return std::nullopt;
    }

    bool TakeDirective() {
        if (inFormat_ + 1 >= format_.size() || format_[inFormat_] != '%') return false;
        char& letter = format_[inFormat_ + 1];
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        if ((letter != 'd' && letter != 's') || nextArgument_ == endOfArguments_) return false;

        // The argument is used up before its type is checked. After a mismatch the directive's own
        // characters are printed, and the next directive gets the next argument.
        const auto& value = nextArgument_++->Value;
        if (letter == 'd' && std::holds_alternative<int64_t>(value)) {
            argument_ = std::to_string(std::get<int64_t>(value));
        } else if (letter == 's' && std::holds_alternative<std::string_view>(value)) {
            argument_ = UnpackText(std::get<std::string_view>(value));
        } else {
            return false;
        }
        inArgument_ = 0;
        inFormat_ += 2;
        return true;
    }

    std::string format_;
    size_t inFormat_ = 0;
    std::string argument_;
    size_t inArgument_ = 0;
    const TextArgument* nextArgument_;
    const TextArgument* endOfArguments_;
};

// The working copy of the selected window.
class WindowPrinter {
public:
    void Select(const TextWindow& window);
    void Clear();
    void Print(FormatReader& reader);
    void PrintLiterally(std::string_view text);
    void Pause(std::string_view text, int cells, uint8_t foreground, uint8_t background);

private:
    int PixelWidth() const { return window_.Area().Width; }
    int LineTop(int line) const { return window_.Y + line * lineHeight_; }
    // With 10 rows, the page is full after 9 line breaks since the last prompt.
    bool IsPageFull() const { return MorePromptEnabled && linesSincePrompt_ >= rows_ - 1; }
    void Erase(const Rect& area) const;

    void Obey(char character, FormatReader& reader);
    void Append(char character);
    void MoveToColumn(int column);
    void Tab(bool erasing);
    void NewLine();
    void Finish(uint8_t foreground, uint8_t background);

    void FlushWindowLine();
    size_t ChooseBreak();
    void ScrollTextWindow();

    TextWindow window_;
    int cellWidth_ = 1;
    int lineHeight_ = 1;
    int columns_ = 1;
    int rows_ = 1;

    // Moved by tabs and line breaks, but not by the characters printed.
    int column_ = 0;
    int linesSincePrompt_ = 0;

    std::string pendingLine_;
    int pendingWidth_ = 0;
    bool wordWasMoved_ = false;  // a word that has had a fresh line already is broken where it overflows
};

WindowPrinter Printer;

void ShowMorePrompt() {
    if (MorePromptHandler)
        MorePromptHandler(MorePromptText, MorePromptCells, MorePromptForeground, MorePromptBackground);
}

// The cell and line sizes are worked out here once, so a change of font, or of the window's
// rectangle in the table, reaches them only when the window is selected again.
void WindowPrinter::Select(const TextWindow& window) {
    window_ = window;
    linesSincePrompt_ = 0;

    // Windows are also selected when there is no font yet.
    cellWidth_ = std::max(FontMaxWidth + FontXSpacing, 1);
    lineHeight_ = std::max(FontHeight + FontYSpacing, 1);
    columns_ = std::max(PixelWidth() / cellWidth_, 1);
    rows_ = std::max((window.Height - FontYSpacing) / lineHeight_, 1);
    column_ = window.CursorX / cellWidth_;
}

void WindowPrinter::Erase(const Rect& area) const {
    if (DrawPage) FillBox(*DrawPage, area, window_.Background);
}

void WindowPrinter::Clear() {
    Erase(window_.Area());
    MoveToColumn(0);
    window_.CursorLine = 0;
    linesSincePrompt_ = 0;
}

void WindowPrinter::Print(FormatReader& reader) {
    // Colour codes in the text hold until the end of this call; Finish puts the former colours
    // back.
    const TextWindow before = window_;
    while (const std::optional<char> character = reader.Next()) Obey(*character, reader);
    Finish(before.Foreground, before.Background);
}

void WindowPrinter::PrintLiterally(std::string_view text) {
    for (const char character : text) Append(character);
    Finish(window_.Foreground, window_.Background);
}

void WindowPrinter::Finish(uint8_t foreground, uint8_t background) {
    // Even an empty flush scrolls when the cursor has moved below the last row. Leaving it out
    // lets a text that ends in a line break keep its top line in view until more is printed.
    if (!pendingLine_.empty()) FlushWindowLine();
    TextWindow& entry = TextWindowTable[CurrentTextWindow];
    entry.Foreground = window_.Foreground = foreground;
    entry.Background = window_.Background = background;
    entry.CursorX = window_.CursorX;
    entry.CursorLine = window_.CursorLine;
}

void WindowPrinter::Obey(char character, FormatReader& reader) {
    const auto code = static_cast<WindowCode>(character);
    switch (code) {
        case WindowCode::Clear: return Clear();
        case WindowCode::HighCharacter:
            return Append(static_cast<char>(reader.Operand() + HighCharacterBase));
        case WindowCode::Literal: return Append(static_cast<char>(reader.Operand()));
        case WindowCode::Pause: FlushWindowLine(); return ShowMorePrompt();
        case WindowCode::Background:
        case WindowCode::Foreground:
            FlushWindowLine();
            (code == WindowCode::Background ? window_.Background : window_.Foreground) = reader.Operand();
            return;
        case WindowCode::Tab:
        case WindowCode::ErasingTab: FlushWindowLine(); return Tab(code == WindowCode::ErasingTab);
        case WindowCode::NewLine: FlushWindowLine(); return NewLine();
        case WindowCode::Column:
            FlushWindowLine();
            return MoveToColumn(std::min<int>(reader.Operand(), columns_ - 1));
        case WindowCode::Line:
            FlushWindowLine();
            window_.CursorLine = std::min<int>(reader.Operand(), rows_ - 1);
            return;
    }
    Append(character);
}

void WindowPrinter::Append(char character) {
    // No line could ever hold a character that is wider than the window.
    if (character == '\0' || CharAdvance(character) > PixelWidth()) return;
    pendingLine_ += character;
    pendingWidth_ += CharAdvance(character);
    if (window_.CursorX + pendingWidth_ > PixelWidth()) FlushWindowLine();
}

void WindowPrinter::MoveToColumn(int column) {
    column_ = column;
    window_.CursorX = column * cellWidth_;
}

void WindowPrinter::Tab(bool erasing) {
    // Columns 0 to 7 lead to 7, and 8 to 15 lead to 15.
    const int stop = (column_ + TabWidth) / TabWidth * TabWidth - 1;
    const bool pastTheEnd = stop >= columns_;
    const int from = window_.CursorX;
    MoveToColumn(pastTheEnd ? 0 : stop);
    if (!erasing) return;

    const int to = pastTheEnd ? PixelWidth() : window_.CursorX;
    // Printing does not move the column, so the stop may lie left of the cursor.
    const int left = window_.Area().X + std::min(from, to);
    Erase({left, LineTop(window_.CursorLine), std::abs(to - from), lineHeight_});
    if (pastTheEnd) NewLine();
}

// The window is not scrolled here: the next flush does that, once the cursor line has reached
// rows_.
void WindowPrinter::NewLine() {
    window_.CursorX = 0;
    ++window_.CursorLine;
    ++linesSincePrompt_;
}

void WindowPrinter::FlushWindowLine() {
    for (; window_.CursorLine >= rows_; --window_.CursorLine) ScrollTextWindow();

    const bool fits = window_.CursorX + pendingWidth_ <= PixelWidth();
    size_t count = fits ? pendingLine_.size() : ChooseBreak();
    const std::string_view drawn = std::string_view(pendingLine_).substr(0, count);
    if (DrawPage) {
        PrintIntoBuffer(*DrawPage, drawn, window_.Area().X + window_.CursorX, LineTop(window_.CursorLine),
                        window_.Foreground, window_.Background);
    }
    // `drawn` looks into pendingLine_, so it must be used up before the erase below.
    for (const char character : drawn) window_.CursorX += CharAdvance(character);

    // The two spaces that may follow a sentence do not open the next line.
    for (int spaces = 0; spaces < 2 && count < pendingLine_.size() && pendingLine_[count] == ' '; ++spaces)
        ++count;
    pendingLine_.erase(0, count);
    pendingWidth_ = TextExtent(pendingLine_);

    // A cursor at 0 does not count as full; otherwise a window without width would flush itself
    // without end.
    const bool lineIsFull = window_.CursorX > 0 && window_.CursorX >= PixelWidth();
    if (pendingLine_.empty() && !lineIsFull) return;
    MoveToColumn(0);
    ++window_.CursorLine;
    // Draws the rest on the new line, recursing until nothing is pending. This may scroll and set
    // linesSincePrompt_ to 0, so the new line is counted afterwards.
    FlushWindowLine();
    ++linesSincePrompt_;
}

// How many of the pending characters stay on this line.
size_t WindowPrinter::ChooseBreak() {
    if (pendingLine_.empty()) return 0;
    int room = PixelWidth() - window_.CursorX;
    // The prompt will cover the end of this line, so the text has to stop short of it.
    if (IsPageFull()) room -= MorePromptCells * cellWidth_;

    size_t fitting = pendingLine_.size() - 1;
    int width = pendingWidth_ - CharAdvance(pendingLine_[fitting]);
    while (fitting > 0 && width > room) width -= CharAdvance(pendingLine_[--fitting]);

    const size_t space = pendingLine_.rfind(' ', fitting);
    if (space != std::string::npos && space > 0) {
        wordWasMoved_ = false;
        return space;
    }
    // On a fresh line at least one character is taken, or FlushWindowLine would never get to the
    // end of the pending text.
    if (window_.CursorX == 0) return std::max<size_t>(fitting, 1);
    // Without a space to break at, the first overflow sends the whole pending piece to the next
    // line, and a further one cuts it at the edge.
    return std::exchange(wordWasMoved_, true) ? fitting : 0;
}

void WindowPrinter::ScrollTextWindow() {
    if (IsPageFull()) {
        linesSincePrompt_ = 0;
        ShowMorePrompt();
    }
    const Rect area = window_.Area();
    if (DrawPage) {
        const Rect kept{area.X, LineTop(1), area.Width, area.Height - lineHeight_};
        BlitView(*DrawPage, *DrawPage, kept, {area.X, area.Y});
    }
    // The strip below the last whole line is erased with it: a window 42 pixels high with 8-pixel
    // lines is cleared from its pixel row 32 down.
    const int top = LineTop(std::max(area.Height / lineHeight_ - 1, 0));
    Erase({area.X, top, area.Width, area.Bottom() - top});
}

void WindowPrinter::Pause(std::string_view text, int cells, uint8_t foreground, uint8_t background) {
    const int width = (cells - 1) * cellWidth_;
    // When a scroll is due, the cursor is already on the row below the window, so the line just
    // filled is the one before it.
    const Rect area{window_.Area().Right() - width, LineTop(window_.CursorLine - 1), width, lineHeight_};
    const TextWindow& entry = TextWindowTable[CurrentTextWindow];
    if (DrawPage) {
        PrintIntoBuffer(*DrawPage, text, area.X, area.Y, foreground ? foreground : entry.Background,
                        background ? background : entry.Foreground);
    }
    FlushKeys();
    TakeAsciiKey();
    Erase(area);
}

}  // namespace

// X and width are kept in whole columns, so a remainder in pixels is dropped.
void SetWindowRect(WindowId window, Rect area) {
    TextWindow& entry = TextWindowTable[window];
    entry.X = area.X / WindowColumnWidth;
    entry.Y = area.Y;
    entry.Width = area.Width / WindowColumnWidth;
    entry.Height = area.Height;
}

WindowId SelectTextWindow(WindowId window) {
    Printer.Select(TextWindowTable[window]);
    return std::exchange(CurrentTextWindow, window);
}

void ClearTextWindow() {
    Printer.Clear();
}

void PrintIntoWindowWith(std::string_view format, TextArguments arguments) {
    FormatReader reader(format, arguments);
    Printer.Print(reader);
}

// Control codes and '%' are not obeyed here but go into the line like other characters.
void PrintLiterallyIntoWindow(std::string_view text) {
    Printer.PrintLiterally(text);
}

void PagePause(std::string_view text, int cells, uint8_t foreground, uint8_t background) {
    Printer.Pause(text, cells, foreground, background);
}
