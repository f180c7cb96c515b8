/*
 * Draws the countdown box straight onto VideoPage, with the cursor hidden meanwhile.
 * ShowWaitingBox fits the box to its widest line and prints heading, time and advice;
 * ShowWaitingTime prints the time line alone, at the same height, and so needs the box to be there
 * already.
 */
#include "netplay/lockstep/waiting_box.h"

#include <algorithm>

#include "graphics/font.h"
#include "shell/ui/boxes.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/styled_text.h"

namespace {

constexpr int Centre = ScreenWidth / 2;
constexpr int Top = 75;
constexpr int Height = 51;
constexpr int Margins = 10;
constexpr int HeadingY = Top + 10;
constexpr int TimeY = Top + 22;
constexpr int AdviceY = Top + 34;
constexpr TextStyle Style = TextStyle::DialogCentred;

std::string TimeLine(int seconds) {
    // Counts the second that is running: with 10.5 left, `seconds` is 10 and the line says 11. The
    // last one shows 1, not 0.
    return FormatText(Text::TimeAllowed, seconds + 1);
}

void PrintLine(std::string_view line, int y) {
    PrintStyledText(line, Centre, y, DialogTextColour, BlackColour, Style);
}

}  // namespace

void ShowWaitingBox(std::string_view heading, int seconds) {
    const std::string time = TimeLine(seconds);
    const std::string_view advice = TextFor(Text::PressEscape);
    // TextExtent is given no style, so this one is selected before the lines are measured.
    SelectTextStyle(Style);
    const int width = std::max({TextExtent(heading), TextExtent(time), TextExtent(advice)}) + Margins;

    const CursorHidden hidden;
    SetDrawPage(&VideoPage);
    DrawBox({Centre - width / 2, Top, width, Height});
    PrintLine(heading, HeadingY);
    PrintLine(time, TimeY);
    PrintLine(advice, AdviceY);
}

void ShowWaitingTime(int seconds) {
    const CursorHidden hidden;
    SetDrawPage(&VideoPage);
    PrintLine(TimeLine(seconds), TimeY);
}
