// The screen's rectangular windows, and a terminal-like printer that wraps words, scrolls and pauses after
// each page. It prints on DrawPage with the current font.
#pragma once

#include <string_view>

#include "core/enums.h"
#include "graphics/geometry.h"
#include "graphics/text_format.h"

enum class WindowId { Screen, FileError, Tactical, Spare, SideBar, Dialog, Count };

inline constexpr int WindowColumnWidth = 8;

struct TextWindow {
    int X = 0;  // in columns
    int Y = 0;
    int Width = 0;  // in columns
    int Height = 0;
    uint8_t Foreground = 0;
    uint8_t Background = 0;
    int CursorX = 0;  // in pixels from the window's left edge
    int CursorLine = 0;

    // In pixels.
    constexpr Rect Area() const { return {X * WindowColumnWidth, Y, Width * WindowColumnWidth, Height}; }
};

extern EnumArray<WindowId, TextWindow> TextWindowTable;
extern WindowId CurrentTextWindow;

// Places a window, in pixels; its left edge and width are cut to whole columns.
void SetWindowRect(WindowId window, Rect area);

// Takes a working copy of the window, measured in the current font. Gives the former window.
WindowId SelectTextWindow(WindowId window);

void ClearTextWindow();

// The format may be packed text, and may hold %d, %s and these codes.
enum class WindowCode : uint8_t {
    Pause = 1,
    Background = 2,  // and a colour, which lasts for the call
    Foreground = 6,  // likewise
    Tab = 9,
    Clear = 12,
    NewLine = 13,
    ErasingTab = 19,
    Column = 24,         // and its number
    Line = 25,           // and its number
    HighCharacter = 27,  // and the character less 127
    Literal = 29,        // and a character, printed even if it is a code
};

void PrintIntoWindowWith(std::string_view format, TextArguments arguments);

template <class... Arguments> void PrintIntoWindow(std::string_view format, const Arguments&... arguments) {
    PrintIntoWindowWith(format, {TextArgument(arguments)...});
}

// Wraps and scrolls likewise, but every byte is a character: for file names and other outside text.
void PrintLiterallyIntoWindow(std::string_view text);

// Shows the text at the end of the last full line and waits for a key. A colour of 0 means the window's
// own colours, swapped.
void PagePause(std::string_view text, int cells, uint8_t foreground, uint8_t background);

extern bool MorePromptEnabled;
extern std::string_view MorePromptText;
extern int MorePromptCells;
extern uint8_t MorePromptForeground;
extern uint8_t MorePromptBackground;
extern decltype(&PagePause) MorePromptHandler;
