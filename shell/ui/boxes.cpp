/*
 * Draws boxes, window frames, dialog titles and single shapes on DrawPage. A style selects a row
 * of colours, and DrawStyledBox turns that row into a fill with a bevel or a plain outline;
 * DrawBox and DrawWindow both go through it. DrawWindow hides the cursor over its area itself,
 * while the other functions leave that to their caller.
 */
#include "shell/ui/boxes.h"

#include "core/archive.h"
#include "graphics/drawing.h"
#include "graphics/font.h"
#include "graphics/shape_set.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/styled_text.h"

namespace {

// The rows of the table below are found by position, so they must follow the order of BoxStyle;
// the names beside them are only labels. Raised and sunken differ by which edge is the light one:
// GreyRaised has white at the top left, GreySunken at the bottom right.
struct BoxLook {
    uint8_t Fill;
    uint8_t BottomRight;
    uint8_t TopLeft;  // or the whole outline
    uint8_t Corner;   // the two pixels where light and shade meet
    // Other drawing ignores this, so a button in GreyRaised gets no inner frame.
    int WindowInset;  // of DrawWindow's inner frame; 0 for none
};

// clang-format off
constexpr EnumArray<BoxStyle, BoxLook> BoxLooks = {{{
    /* GreySunken */     {LightGreyColour,  WhiteColour,       DarkGreyColour,    LightGreyColour,  0},
    /* GreyRaised */     {LightGreyColour,  DarkGreyColour,    WhiteColour,       LightGreyColour,  4},
    /* AccentSunken */   {AccentFaceColour, AccentColour,      AccentShadeColour, AccentFaceColour, 1},
    /* DarkSunken */     {DarkGreyColour,   WhiteColour,       BlackColour,       DarkGreyColour,   1},
    /* GreyDisabled */   {DarkGreyColour,   BlackColour,       WhiteColour,       LightGreyColour,  0},
    /* GreyPanel */      {LightGreyColour,  DarkGreyColour,    WhiteColour,       LightGreyColour,  0},
    /* Sunken */         {DialogFaceColour, DialogEdgeColour,  DialogShadeColour, DialogFaceColour, 0},
    /* Raised */         {DialogFaceColour, DialogShadeColour, DialogEdgeColour,  DialogFaceColour, 4},
    /* DisabledSunken */ {DarkGreyColour,   WhiteColour,       BlackColour,       DarkGreyColour,   0},
    /* DisabledRaised */ {DarkGreyColour,   BlackColour,       LightGreyColour,   DarkGreyColour,   0},
    /* Field */          {BlackColour,      DialogEdgeColour,  DialogEdgeColour,  BlackColour,      1},
    /* Dialog */         {BlackColour,      DialogEdgeColour,  DialogEdgeColour,  BlackColour,      0},
}}};
// clang-format on

constexpr size_t LargestShapeFrame = 20'000;

// Takes the margin from both sides: 100 by 50 inset by 4 is 92 by 42, moved 4 right and 4 down.
Rect Inset(const Rect& box, int by) {
    return {box.X + by, box.Y + by, box.Width - 2 * by, box.Height - 2 * by};
}

void DrawBevel(const Rect& box, const BoxLook& look) {
    // Right() is one past the last column, so a box at 10 that is 20 wide has its right edge drawn
    // at 29.
    const int right = box.Right() - 1;
    const int bottom = box.Bottom() - 1;
    DrawLine(*DrawPage, box.X, bottom, right, bottom, look.BottomRight);
    DrawLine(*DrawPage, right, box.Y, right, bottom, look.BottomRight);
    DrawLine(*DrawPage, box.X, box.Y, right, box.Y, look.TopLeft);
    DrawLine(*DrawPage, box.X, box.Y, box.X, bottom, look.TopLeft);
    // The corner pixels come last. All four lines cover their own ends, and the top left pair has
    // just painted over these two places.
    WritePixel(*DrawPage, box.X, bottom, look.Corner);
    WritePixel(*DrawPage, right, box.Y, look.Corner);
}

// The frame of OPTIONS.SHP for the left corner; the next one is for the right.
int OrnamentFor(Text title) {
    // Ornaments come in pairs, so each result is even and the caller adds 1 for the right corner.
    // A title not named here gets the plain pair, 0 and 1.
    switch (title) {
        case Text::GameControls:
        case Text::Options: return 2;
        case Text::LoadGame:
        case Text::SaveGame:
        case Text::DeleteGame: return 4;
        case Text::HostSerialGame:
        case Text::JoinSerialGame: return 6;
        case Text::SerialSettings:
        case Text::PhoneBook:
        case Text::PhoneBookEntry: return 8;
        case Text::PictureControls: return 10;
        case Text::HostNetworkGame: return 12;
        case Text::JoinNetworkGame: return 14;
        case Text::SoundControls: return 16;
        default: return 0;
    }
}

}  // namespace

void DrawStyledBox(const Rect& box, BoxStyle style, BoxFill fill) {
    if (box.IsEmpty()) return;

    const BoxLook& look = BoxLooks[style];
    // Filled before the edges are drawn, or the fill would cover them. A Hollow box leaves what
    // lies inside it alone.
    if (fill == BoxFill::Filled) FillBox(*DrawPage, box, look.Fill);
    switch (style) {
        case BoxStyle::Field: return DrawRectOutline(*DrawPage, box, look.TopLeft);
        // The fill above covers the whole box, so a black rim one pixel wide remains outside the
        // outline.
        case BoxStyle::Dialog: return DrawRectOutline(*DrawPage, Inset(box, 1), look.TopLeft);
        default: return DrawBevel(box, look);
    }
}

void DrawBox(const Rect& box) {
    DrawStyledBox(box, BoxStyle::Dialog);
}

void DrawWindow(WindowId window, BoxStyle style) {
    const Rect area = TextWindowTable[window].Area();
    const CursorHiddenOver cursor(area);
    DrawStyledBox(area, style);
    // The inner frame is Hollow, since the body is already filled. A style with inset 4 gets its
    // second bevel four pixels inside the first.
    if (const int inset = BoxLooks[style].WindowInset)
        DrawStyledBox(Inset(area, inset), style, BoxFill::Hollow);
}

void DrawDialogFrame(Text title, int x, int y, int width) {
    const Bytes ornaments = CachedFileData("OPTIONS.SHP");
    DrawInterfaceShape(ornaments, OrnamentFor(title), x + 12, y + 11, ShapeDraw::Centred);
    DrawInterfaceShape(ornaments, OrnamentFor(title) + 1, x + width - 14, y + 11, ShapeDraw::Centred);
    // Comes after the ornaments, so a dialog without a title still has its corners.
    if (title == Text::None) return;

    const int middle = x + width / 2;
    PrintLabel(title, middle, y + 5, TextStyle::DialogCentred);
    // Half the width on each side of the middle: a title 80 pixels wide is underlined from middle
    // - 40 to middle + 40.
    const int half = TextExtent(TextFor(title)) / 2;
    DrawLine(*DrawPage, middle - half, y + 12, middle + half, y + 12, DialogTextColour);
}

void DrawInterfaceShape(Bytes shapeSet, int frame, int x, int y, ShapeDrawFlags flags) {
    // One buffer shared by all calls, which keeps 20,000 bytes off the stack. Its pixels last only
    // until the next call, so the function must not be entered twice at once.
    static std::array<uint8_t, LargestShapeFrame> pixels;
    const size_t size = UnpackShapeFrame(shapeSet, frame, pixels);
    if (size == 0) return;

    const Rect place{x, y, ShapeSetFrameWidth(shapeSet), ShapeSetFrameHeight(shapeSet)};
    const MemoryView screen(*DrawPage, TextWindowTable[WindowId::Screen].Area());
    // Only the bytes just unpacked are passed on; behind them may lie the rest of a larger frame
    // from an earlier call.
    BlitShapeWithEffects(place, Bytes(pixels).first(size), screen, flags | ShapeDraw::Transparent);
}
