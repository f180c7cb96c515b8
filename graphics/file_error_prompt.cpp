// The screen's side of the prompt that a failed file operation brings up.
#include <algorithm>
#include <array>
#include <utility>

#include "core/needs.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "graphics/page_table.h"
#include "graphics/palette.h"
#include "graphics/text_window.h"
#include "graphics/video_mode.h"

namespace {

constexpr int MarginColumns = 1;
constexpr int MarginRows = 8;

constexpr RgbColour Ink = {BrightestPrimary, BrightestPrimary, BrightestPrimary};
constexpr RgbColour Paper = {0, 0, 0};

// The prompt may come when a fade has left every colour black, or over a picture whose palette gives
// its colours any look at all. Even before the game has a palette, its window's own two colours show.
PaletteFile PromptPalette() {
    PaletteFile palette = PaletteFrom(InterfacePalette());
    const TextWindow& window = TextWindowTable[WindowId::FileError];
    const auto paint = [&](uint8_t colour, RgbColour look) {
        const auto entry = palette.begin() + colour * PrimariesPerColour;
        entry[0] = static_cast<uint8_t>(look.Red);
        entry[1] = static_cast<uint8_t>(look.Green);
        entry[2] = static_cast<uint8_t>(look.Blue);
    };
    paint(window.Background, Paper);
    paint(window.Foreground, Ink);
    return palette;
}

// The fonts give a glyph's shadow and rim the pixel values 2 and 3, and its shades those from 4 on.
// Whatever the last text style made of them, the prompt shows its letters plainly in its own colours.
std::array<uint8_t, FontPixelValues> PlainLetters(const TextWindow& window) {
    constexpr int RimValue = 3;
    std::array<uint8_t, FontPixelValues> colours;
    colours.fill(window.Foreground);
    std::fill_n(colours.begin(), RimValue + 1, window.Background);
    colours[FontForegroundValue] = window.Foreground;
    return colours;
}

TextWindow InsideMargins(TextWindow window) {
    window.X += MarginColumns;
    window.Width -= 2 * MarginColumns;
    window.Y += MarginRows;
    window.Height -= 2 * MarginRows;
    window.CursorX = window.CursorLine = 0;
    return window;
}

void DrawPrompt(std::string_view message) {
    const DrawingOn drawing(VideoPage);
    const WindowId formerWindow = SelectTextWindow(WindowId::FileError);
    const int formerSpacing = std::exchange(FontYSpacing, 0);
    const ByteBuffer formerColours(TextRemapTable().begin(), TextRemapTable().end());
    TextWindow& window = TextWindowTable[WindowId::FileError];
    const TextWindow whole = window;

    ClearTextWindow();
    DrawRectOutline(VideoPage, whole.Area(), whole.Foreground);
    window = InsideMargins(whole);
    SelectTextWindow(WindowId::FileError);
    SetTextRemapSpan(PlainLetters(whole), 0, FontPixelValues - 1);
    PrintLiterallyIntoWindow(message);

    std::ranges::copy(formerColours, TextRemapTable().begin());
    window = whole;
    FontYSpacing = formerSpacing;
    SelectTextWindow(formerWindow);
}

}  // namespace

bool DisplayUsesPalette() {
    const int mode = GetDisplayMode();
    return mode == GameDisplayMode || IsVesaMode(mode);
}

PromptPlace PrepareFileErrorPrompt() {
    if (!DisplayUsesPalette()) return PromptPlace::Console;
    if (!CurrentFont.empty()) return PromptPlace::Window;

    SwitchDisplayMode(OriginalDisplayMode);
    CurrentDisplayMode = TextDisplayMode;
    return PromptPlace::ConsoleNoRetry;
}

bool ShowFileErrorWindow(std::string_view message) {
    const Rect area = TextWindowTable[WindowId::FileError].Area();
    const MemoryCanvas beneath(area.Width, area.Height);
    const PaletteFile formerPalette = PaletteShadow;
    HideCursor();
    PageDrawTable.ScreenToBuffer(ScreenPage, area, beneath.Data());

    DrawPrompt(message);
    SetPalette(PromptPalette());
    FlushKeys();
    const KeyCode key = TakeKey();

    PageDrawTable.BufferToScreen(area, beneath.Data(), ScreenPage);
    SetPalette(formerPalette);
    ShowCursor();
    return key.Number() != Key::Escape;
}
