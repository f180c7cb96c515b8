// Printing on the draw page in a style: one word that chooses the font, its shadow, the justification and
// the colour scheme.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "graphics/colours.h"
#include "graphics/language_text.h"
#include "graphics/surface.h"

// Loaded once at start-up.
struct StyleFonts {
    Bytes SixPoint;
    Bytes EightPoint;
    Bytes ThreePoint;
    Bytes Led;
    Bytes Vcr;
    Bytes Gradient;
    Bytes Score;  // belongs to no style
};

inline StyleFonts Fonts;

// A font, at most one shadow, and any of the rest, joined with |.
enum class TextStyle : uint16_t {
    SameFont = 0,
    SixPoint = 1,
    EightPoint = 2,
    ThreePoint = 3,
    Led = 4,
    Vcr = 5,
    Gradient = 6,

    NoShadow = 0x10,
    DropShadow = 0x20,
    FullShadow = 0x40,
    LightShadow = 0x80,

    Centre = 0x100,  // x is the middle of the text
    Right = 0x200,   // x is its right end

    // With these the foreground is the number of a colour scheme.
    RemapA = 0x1000,         // all in the scheme's middle shade
    RemapB = 0x2000,         // all in its brightest shade
    SchemeColours = 0x4000,  // in its run of shades

    Small = SixPoint | NoShadow,                   // 0x0011
    Plain = Gradient | NoShadow,                   // 0x0016
    PlainCentred = Plain | Centre,                 // 0x0116
    Dialog = Plain | SchemeColours,                // 0x4016
    DialogCentred = Dialog | Centre,               // 0x4116
    DialogRight = Dialog | Right,                  // 0x4216
    DialogBright = Dialog | RemapB,                // 0x6016
    Chat = Gradient | FullShadow | SchemeColours,  // 0x4046
};

constexpr TextStyle operator|(TextStyle a, TextStyle b) {
    return static_cast<TextStyle>(ToInt(a) | ToInt(b));
}

constexpr bool HasStyle(TextStyle style, TextStyle flag) {
    return (ToInt(style) & ToInt(flag)) != 0;
}

// True for every font after SixPoint. Controls in those fonts take the dialogs' colours, others are grey.
constexpr bool TakesColourSchemes(TextStyle style) {
    return (ToInt(style) & 0b110) != 0;
}

// Makes the style's font and spacing current, for measuring.
void SelectTextStyle(TextStyle style);

// From one line of the current font to the next.
int TextLineHeight();

// The text is never taken as a format. One that starts off the screen is not printed at all; the style
// becomes current even so.
void PrintStyledText(std::string_view text, int x, int y, uint8_t foreground, uint8_t background,
                     TextStyle style);

template <class... Arguments>
void PrintFormatted(std::string_view format, int x, int y, uint8_t foreground, uint8_t background,
                    TextStyle style, const Arguments&... arguments) {
    PrintStyledText(FormatText(format, arguments...), x, y, foreground, background, style);
}

template <class... Arguments>
void PrintTextId(Text text, int x, int y, uint8_t foreground, uint8_t background, TextStyle style,
                 const Arguments&... arguments) {
    PrintFormatted(TextFor(text), x, y, foreground, background, style, arguments...);
}

// In the dialogs' colour, on what is there.
void PrintLabel(std::string_view text, int x, int y, TextStyle style = TextStyle::Dialog);
void PrintLabel(Text text, int x, int y, TextStyle style = TextStyle::Dialog);

// Prints columns parted by tabs, cut short of `maximumWidth`. The stops ascend; a tab beyond the last of
// them ends the row.
void PrintTabbed(std::string_view text, int x, int y, uint8_t foreground, uint8_t background, TextStyle style,
                 int maximumWidth, std::span<const int> tabStops = {});

struct WrappedSize {
    int Lines = 0;
    int Widest = 0;
    int Height = 0;
};

// Breaks the text into lines at blanks, measured in the current font. A word wider than a line is cut.
WrappedSize WrapText(std::string& text, int width);
