// The seven fonts. A glyph's cell is wider than its ink by what the game's text styles take off again, so
// that letters stand one pixel apart and share their outlines.
#include <algorithm>

#include "tools/datagen/face.h"
#include "tools/datagen/steps.h"
#include "tools/formats/font_writer.h"

namespace datagen {
namespace {

// The pixel values, as the text styles colour them.
enum Value : uint8_t {
    Background = 0,
    Foreground = 1,
    Shadow = 2,
    Outline = 3,
    Dim = 13,
    Bright = 15,
};

enum class Edging { None, ShadowAndOutline, OutlineOnly };

struct FontDesign {
    std::string_view File;
    int Height = 0;
    int InkX = 0;  // where the ink starts in its cell
    int InkY = 0;
    int ExtraWidth = 0;  // of the cell over the ink
    int Pitch = 0;       // when not 0, the width of every cell, with the ink in the middle
    Edging Edge = Edging::None;
    bool Gradient = false;
};

constexpr FontDesign SixPoint = {
    .File = "6POINT.FNT", .Height = 9, .InkX = 1, .ExtraWidth = 3, .Edge = Edging::ShadowAndOutline};
constexpr FontDesign Gradient = {.File = "GRAD6FNT.FNT",
                                 .Height = 8,
                                 .InkX = 1,
                                 .ExtraWidth = 3,
                                 .Edge = Edging::ShadowAndOutline,
                                 .Gradient = true};
constexpr FontDesign EightPoint = {
    .File = "8POINT.FNT", .Height = 12, .InkX = 1, .ExtraWidth = 3, .Edge = Edging::ShadowAndOutline};
constexpr FontDesign Banner = {
    .File = "VCR.FNT", .Height = 24, .InkX = 1, .InkY = 1, .ExtraWidth = 2, .Edge = Edging::OutlineOnly};
constexpr FontDesign ThreePoint = {.File = "3POINT.FNT", .Height = 6};
constexpr FontDesign Led = {.File = "LED.FNT", .Height = 6, .Pitch = 8};

// No higher, or the game would not print the lowest line of the choice of side.
constexpr FontDesign Score = {.File = "SCOREFNT.FNT", .Height = 6, .Pitch = 6};

// Only the light end of the colour schemes is used: the dark end is lost on a button's face. The shade
// between Dim and Bright is left out, since in the dialogs' own scheme it is a colour of the water.
Value GradientAt(int row) {
    constexpr Value ByRow[] = {Bright, Bright, Bright, Bright, Dim, Dim, Dim};
    return ByRow[std::min<size_t>(row, std::size(ByRow) - 1)];
}

bool TouchesInk(const Letter& letter, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (letter.HasInk(x + dx, y + dy)) return true;
        }
    }
    return false;
}

Value ValueAt(const FontDesign& design, const Letter& letter, int x, int y) {
    if (letter.HasInk(x, y)) return design.Gradient ? GradientAt(y) : Foreground;
    if (design.Edge == Edging::None || !TouchesInk(letter, x, y)) return Background;
    const bool shaded = letter.HasInk(x - 1, y) || letter.HasInk(x, y - 1) || letter.HasInk(x - 1, y - 1);
    return shaded && design.Edge == Edging::ShadowAndOutline ? Shadow : Outline;
}

formats::GlyphSource MakeGlyph(const FontDesign& design, const Letter& letter) {
    formats::GlyphSource glyph = {.Width = design.Pitch ? design.Pitch : letter.Width() + design.ExtraWidth};
    const int inkX = design.Pitch ? (design.Pitch - 1 - letter.Width()) / 2 : design.InkX;
    for (int y = 0; y < design.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
            glyph.Pixels.push_back(ValueAt(design, letter, x - inkX, y - design.InkY));
        }
    }
    return glyph;
}

void AddFont(Build& build, const FontDesign& design, const Face& face) {
    formats::FontSource font = {.Height = design.Height};
    for (const auto& [code, letter] : face) {
        if (design.InkY + letter.Bottom() > design.Height ||
            (design.Pitch && letter.Width() >= design.Pitch)) {
            build.Complain(design.File, std::string("has no room for ") + code);
        }
        font.Glyphs[static_cast<uint8_t>(code)] = MakeGlyph(design, letter);
    }
    build.Add(Archive::Local, design.File, formats::WriteFont(font));
}

}  // namespace

void AddFonts(Build& build) {
    const Face small = LoadFace(build, "small");
    const Face large = LoadFace(build, "large");
    const Face square = LoadFace(build, "square");
    Face tiny = LoadFace(build, "tiny");
    tiny.insert(square.begin(), square.end());  // the signs that it lacks

    AddFont(build, SixPoint, small);
    AddFont(build, Gradient, small);
    AddFont(build, EightPoint, large);
    AddFont(build, Banner, Doubled(large));
    AddFont(build, ThreePoint, tiny);
    AddFont(build, Led, square);
    AddFont(build, Score, square);
}

}  // namespace datagen
