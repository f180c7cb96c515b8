/*
 * Prints and measures text in a style that packs font, shadow, colouring and alignment into one
 * number. MakeCurrent turns the style into global state: the font, its spacing and a table of 16
 * colours, one for each value of a font pixel. Measuring depends on that state, so a style must be
 * current before TextLineHeight or WrapText is called. PrintStyledText sets it itself; for
 * wrapping, the caller does so with SelectTextStyle. Wrapped lines are parted by carriage returns
 * within the text.
 */
#include "shell/ui/styled_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "graphics/font.h"

namespace {

constexpr int FontBits = 0x000F;
constexpr int ShadowBits = 0x00F0;

// What the values of a font's pixels stand for.
enum FontPixel { Background = 0, Foreground = 1, Shadow = 2, Rim = 3, FirstShade = 4, FirstSchemeShade = 11 };

using FontColours = std::array<uint8_t, 16>;

// What one text colour becomes: Middle serves RemapA, Brightest RemapB, and Shades the pixel
// values 11 to 15 under SchemeColours.
struct ColourScheme {
    uint8_t Middle = 0;
    uint8_t Brightest = 0;
    std::array<uint8_t, 5> Shades{};
};

// The index is the text colour. The empty rows, and 11 to 15 which are left out, give colour 0
// throughout; the entries of PlayerTextColours all have a filled row.
constexpr std::array<ColourScheme, 16> ColourSchemes = {{
    /*  0 */ {},
    /*  1 */ {.Middle = 26, .Brightest = 24, .Shades = {27, 27, 26, 25, 24}},
    /*  2 */ {.Middle = 135, .Brightest = 2, .Shades = {136, 136, 135, 119, 2}},
    /*  3 */ {.Middle = 159, .Brightest = 4, .Shades = {142, 143, 159, 41, 167}},
    /*  4 */ {},
    /*  5 */ {.Middle = 157, .Brightest = 5, .Shades = {180, 180, 157, 158, 5}},
    /*  6 */ {},
    /*  7 */ {.Middle = 179, .Brightest = 176, .Shades = {180, 180, 179, 178, 176}},
    /*  8 */ {.Middle = 123, .Brightest = 127, .Shades = {122, 122, 123, 125, 127}},
    /*  9 */ {},
    /* 10 */ {.Middle = 203, .Brightest = 201, .Shades = {204, 204, 203, 202, 201}},
}};

// For the pixel values 9 to 15, where no scheme replaces them.
constexpr std::array<uint8_t, 7> FixedShades = {WhiteColour, 200, 201, 202, 203, 204, 205};

const ColourScheme& SchemeOf(uint8_t colour) {
    return ColourSchemes[colour % ColourSchemes.size()];
}

TextStyle FontOf(TextStyle style) {
    return static_cast<TextStyle>(ToInt(style) & FontBits);
}

// True for the odd font numbers and for those from Led on.
bool HasFixedShades(TextStyle style) {
    return (ToInt(style) & 0b101) != 0;
}

TextStyle ShadowOf(TextStyle style) {
    const int allowed = FontOf(style) == TextStyle::ThreePoint ? ToInt(TextStyle::LightShadow) : ShadowBits;
    return static_cast<TextStyle>(ToInt(style) & allowed);
}

FontColours ColoursOf(TextStyle style, uint8_t foreground, uint8_t background) {
    // Later steps overwrite earlier ones. For foreground 2, SchemeColours sets the values 11 to 15
    // to 136, 136, 135, 119 and 2 and keeps the foreground; RemapA on top of it turns the
    // foreground and the values 4 to 15 into 135.
    FontColours colours;
    colours.fill(background);
    const auto shadeAllIn = [&](uint8_t colour) {
        foreground = colour;
        std::fill(colours.begin() + FirstShade, colours.end(), colour);
    };

    if (HasFixedShades(style)) {
        colours[Rim] = BlackColour;
        std::copy_backward(FixedShades.begin(), FixedShades.end(), colours.end());
    }
    if (TakesColourSchemes(style)) {
        if (HasStyle(style, TextStyle::SchemeColours)) {
            colours.fill(TransparentColour);
            std::ranges::copy(SchemeOf(foreground).Shades, colours.begin() + FirstSchemeShade);
        } else {
            shadeAllIn(foreground);
        }
        if (HasStyle(style, TextStyle::RemapA)) shadeAllIn(SchemeOf(foreground).Middle);
        if (HasStyle(style, TextStyle::RemapB)) shadeAllIn(SchemeOf(foreground).Brightest);
    }
    colours[Background] = background;
    colours[Foreground] = foreground;
    return colours;
}

void SelectFontOf(TextStyle style) {
    const auto select = [](Bytes font, int xSpacing, int ySpacing) {
        SelectFont(font);
        FontXSpacing = xSpacing;
        FontYSpacing = ySpacing;
    };
    switch (FontOf(style)) {
        case TextStyle::SixPoint: return select(Fonts.SixPoint, -1, 0);
        case TextStyle::EightPoint: return select(Fonts.EightPoint, -1, -2);
        case TextStyle::ThreePoint: return select(Fonts.ThreePoint, 1, 0);
        case TextStyle::Led: return select(Fonts.Led, -2, 0);
        case TextStyle::Vcr: return select(Fonts.Vcr, 0, 0);
        case TextStyle::Gradient: return select(Fonts.Gradient, -1, 0);
        // Without a known font number the font chosen before stays, but its spacing is reset.
        default: return select(CurrentFont, 0, 0);
    }
}

// Any choice of shadow also draws the letters closer together.
void ApplyShadow(TextStyle style, FontColours& colours) {
    const uint8_t background = colours[Background];
    const auto apply = [&](uint8_t shadow, uint8_t rim) {
        colours[Shadow] = shadow;
        colours[Rim] = rim;
        --FontXSpacing;
    };
    switch (ShadowOf(style)) {
        // NoShadow also takes one off the line spacing, so EightPoint ends with -2 between letters
        // and -3 between lines.
        case TextStyle::NoShadow: --FontYSpacing; return apply(background, background);
        case TextStyle::DropShadow: return apply(BlackColour, background);
        case TextStyle::FullShadow: return apply(BlackColour, BlackColour);
        case TextStyle::LightShadow: return apply(LightShadowColour, background);
        default: return;
    }
}

// Gives the foreground as the style has remapped it.
uint8_t MakeCurrent(TextStyle style, uint8_t foreground, uint8_t background) {
    FontColours colours = ColoursOf(style, foreground, background);
    // The font sets the spacing afresh and the shadow then reduces it, so the two calls cannot
    // change places.
    SelectFontOf(style);
    ApplyShadow(style, colours);
    SetTextRemapSpan(colours, 0, colours.size() - 1);
    return colours[Foreground];
}

int LeftEdge(std::string_view text, int x, TextStyle style) {
    const bool centred = HasStyle(style, TextStyle::Centre);
    // Neither flag, or both, leaves x as the left edge. A text 51 wide at 160 starts at 135 when
    // centred and at 109 when right.
    if (centred == HasStyle(style, TextStyle::Right)) return x;
    return x - (centred ? TextExtent(text) / 2 : TextExtent(text));
}

struct Run {
    size_t Length = 0;
    int Width = 0;
};

// The start of the text, up to the character with which it would reach the width.
Run RunNarrowerThan(int width, std::string_view text) {
    // Strictly narrower: with letters 6 wide, a width of 20 takes three, and a width of 18 only
    // two.
    Run run;
    while (run.Length < text.size() && run.Width + CharAdvance(text[run.Length]) < width) {
        run.Width += CharAdvance(text[run.Length++]);
    }
    return run;
}

std::optional<int> NextColumn(int column, std::span<const int> tabStops) {
    // Not the next multiple: without stops, a tab behind any text all but ends the row.
    constexpr int UnsetTabFactor = 50;
    if (tabStops.empty()) return (column + 1) * UnsetTabFactor;

    // The stops must ascend for this search. A stop right at the column is taken; behind the last
    // there is none, and PrintTabbed ends the row.
    const auto stop = std::ranges::lower_bound(tabStops, column);
    if (stop == tabStops.end()) return std::nullopt;
    return *stop;
}

// Ends the line that begins at `start` with a carriage return, unless the text ends first. Gives its length.
size_t BreakLine(std::string& text, size_t start, int width) {
    const std::string_view rest = std::string_view(text).substr(start, text.find('\r', start) - start);

    // The character that reaches the width stays on the line when it ends a word.
    const size_t fitting = RunNarrowerThan(width, rest).Length;
    if (fitting + 1 >= rest.size()) return rest.size();

    // With letters 6 wide and a width of 20, three fit. "abcd ef" breaks at the blank behind the
    // d, which the carriage return replaces; "abcdefg" has no blank and gets a carriage return
    // inserted after the c. That cut takes at least one character, so a width too small for any
    // still moves on.
    if (const size_t blank = rest.rfind(' ', fitting + 1); blank != rest.npos) {
        text[start + blank] = '\r';
        return blank;
    }
    const size_t cut = std::max<size_t>(fitting, 1);
    text.insert(start + cut, 1, '\r');
    return cut;
}

}  // namespace

void SelectTextStyle(TextStyle style) {
    MakeCurrent(style, TransparentColour, TransparentColour);
}

int TextLineHeight() {
    return FontHeight + FontYSpacing;
}

void PrintStyledText(std::string_view text, int x, int y, uint8_t foreground, uint8_t background,
                     TextStyle style) {
    foreground = MakeCurrent(style, foreground, background);
    if (text.empty()) return;

    x = LeftEdge(text, x, style);
    // The test is on the left edge after alignment. A text that starts outside the page is left
    // out whole, not cut.
    if (ScreenPage.Bounds().Contains(x, y)) PrintIntoBuffer(*DrawPage, text, x, y, foreground, background);
}

void PrintLabel(std::string_view text, int x, int y, TextStyle style) {
    PrintStyledText(text, x, y, DialogTextColour, TransparentColour, style);
}

void PrintLabel(Text text, int x, int y, TextStyle style) {
    PrintLabel(TextFor(text), x, y, style);
}

void PrintTabbed(std::string_view text, int x, int y, uint8_t foreground, uint8_t background, TextStyle style,
                 int maximumWidth, std::span<const int> tabStops) {
    MakeCurrent(style, foreground, background);
    for (std::optional<int> column = 0; column && *column < maximumWidth;) {
        const std::string_view piece = text.substr(0, text.find('\t'));
        const Run shown = RunNarrowerThan(maximumWidth - *column, piece);
        // Gets the colours as they came in: it remaps them itself, and a colour remapped already
        // would be looked up a second time.
        PrintStyledText(piece.substr(0, shown.Length), x + *column, y, foreground, background, style);
        if (shown.Length < piece.size() || piece.size() == text.size()) return;

        text.remove_prefix(piece.size() + 1);
        column = NextColumn(*column + shown.Width, tabStops);
    }
}

WrappedSize WrapText(std::string& text, int width) {
    WrappedSize size;
    for (size_t start = 0; start < text.size();) {
        // The length leaves out the carriage return, which the 1 added below steps over. One at
        // the very end of the text adds no line; two in a row count an empty line between them.
        const size_t length = BreakLine(text, start, width);
        size.Widest = std::max(size.Widest, TextExtent(std::string_view(text).substr(start, length)));
        size.Height += TextLineHeight();
        ++size.Lines;
        start += length + 1;
    }
    return size;
}
