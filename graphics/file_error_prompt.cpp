// The screen's side of the prompt that a failed file operation brings up.
#include <utility>

#include "core/needs.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "graphics/page_table.h"
#include "graphics/text_window.h"
#include "graphics/video_mode.h"

namespace {

constexpr int MarginColumns = 1;
constexpr int MarginRows = 8;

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
    TextWindow& window = TextWindowTable[WindowId::FileError];
    const TextWindow whole = window;

    ClearTextWindow();
    DrawRectOutline(VideoPage, whole.Area(), whole.Foreground);
    window = InsideMargins(whole);
    SelectTextWindow(WindowId::FileError);
    PrintLiterallyIntoWindow(message);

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
    HideCursor();
    PageDrawTable.ScreenToBuffer(ScreenPage, area, beneath.Data());

    DrawPrompt(message);
    FlushKeys();
    const KeyCode key = TakeKey();

    PageDrawTable.BufferToScreen(area, beneath.Data(), ScreenPage);
    ShowCursor();
    return key.Number() != Key::Escape;
}
