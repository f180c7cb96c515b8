/*
 * Keeps a software cursor on the screen: DrawCursor saves the pixels beneath the picture and draws
 * over them, and EraseCursor puts them back. Both run only when the hide count reaches or leaves
 * 0, so moving, changing the shape and regions all work through HideCursor and ShowCursor. Mouse
 * events move the cursor first and are then posted as key codes. The state sits in Mouse, which
 * MouseStartup resets, and MouseSetMode must run after a change of display size.
 */
#include "graphics/mouse.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "graphics/keyboard.h"
#include "graphics/packed_shape.h"
#include "graphics/surface.h"
#include "graphics/video_mode.h"
#include "platform/display.h"
#include "platform/input.h"

namespace {

// The positions of the hot spot, bounds included, at which the cursor touches what is being drawn.
struct CursorRegion {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Nesting = 0;
    // Set while the region holds one hide count of its own, which EndCursorRegion gives back.
    bool HidesCursor = false;

    bool Holds(int x, int y) const {
        return Nesting > 0 && x >= Left && x <= Right && y >= Top && y <= Bottom;
    }
};

struct CursorLooks {
    int HotX = 0;
    int HotY = 0;
    int Width = 0;
    int Height = 0;
    ByteBuffer Image;
};

struct MouseState {
    bool Installed = false;
    int MaxCursorWidth = 0;
    int MaxCursorHeight = 0;

    Rect Screen{0, 0, ScreenWidth, ScreenHeight};
    bool Banked = false;

    int X = 0;
    int Y = 0;
    bool LeftDown = false;
    bool RightDown = false;

    int HideCount = 1;
    CursorRegion Region;
    Bytes Shape;
    CursorLooks Looks;
    Rect Drawn;             // it may reach over the screen's edges
    ByteBuffer Background;  // of the drawn place
};

MouseState Mouse;
MutableBytes CursorScratch;

// Calls visit(screen pixel, index in the cursor's picture) for what is on the screen of the drawn place.
template <class Visit> void VisitDrawnPlace(Visit visit) {
    const Rect& place = Mouse.Drawn;
    const Rect visible = Intersection(place, Mouse.Screen);
    const size_t bankBefore = static_cast<size_t>(CurrentBank);
    for (int y = visible.Y; y < visible.Bottom(); ++y) {
        for (int x = visible.X; x < visible.Right(); ++x) {
            const auto offset = static_cast<size_t>(y * Mouse.Screen.Width + x);
            // Counted from the whole place and not from its visible part: with place.X at -3, the
            // pixel at x = 0 takes index 3 of its row.
            const auto index = static_cast<size_t>((y - place.Y) * place.Width + x - place.X);
            visit(Mouse.Banked ? VesaBankSelect(offset)[0] : platform::VideoWindow()[offset], index);
        }
    }
    // The cursor moves behind the back of code that has chosen a bank.
    if (Mouse.Banked) VesaBankSelect(bankBefore * BankSize);
}

void DrawCursor() {
    Mouse.Drawn = CursorArea();
    Mouse.Background.resize(Mouse.Looks.Image.size());
    VisitDrawnPlace([](uint8_t& pixel, size_t index) {
        // Saved under transparent pixels too, so that EraseCursor need not look at the picture.
        Mouse.Background[index] = pixel;
        if (const uint8_t colour = Mouse.Looks.Image[index]; colour != TransparentColour) pixel = colour;
    });
}

void EraseCursor() {
    VisitDrawnPlace([](uint8_t& pixel, size_t index) { pixel = Mouse.Background[index]; });
}

// When both buttons change in one event, only the left one is told of.
KeyCode CodeOfChange(const platform::MouseEvent& event) {
    // Both states are updated before either return. If both buttons go down in one event only
    // LeftPress is told of, yet the right one's later release on its own still gives RightRelease.
    const bool leftChanged = std::exchange(Mouse.LeftDown, event.Left) != event.Left;
    const bool rightChanged = std::exchange(Mouse.RightDown, event.Right) != event.Right;
    if (leftChanged) return event.Left ? LeftPress : LeftRelease;
    if (rightChanged) return event.Right ? RightPress : RightRelease;
    return Key::MouseMove;
}

void MouseEventCallback(const platform::MouseEvent& event) {
    MoveCursor(event.X, event.Y);
    if (!KeyboardFlags().Has(KeyboardFlag::KeypadMouse)) PostKeyCode(CodeOfChange(event));
}

void TakeLooks(int hotX, int hotY, Bytes shape) {
    CursorLooks looks{hotX, hotY, PackedShapeWidth(shape), PackedShapeHeight(shape)};
    if (looks.Width > Mouse.MaxCursorWidth || looks.Height > Mouse.MaxCursorHeight) return;
    looks.Image.resize(static_cast<size_t>(looks.Width * looks.Height));
    // The new looks are built aside, so a shape that fails here leaves the old cursor whole.
    if (!UnpackPackedShape(shape, CursorScratch, looks.Image)) return;

    // Hiding first puts the old background back; drawing over the old picture would save its
    // pixels as background.
    HideCursor();
    Mouse.Looks = std::move(looks);
    ShowCursor();
}

}  // namespace

bool MouseStartup(int maxCursorWidth, int maxCursorHeight) {
    if (!IsKeyboardInstalled()) return false;
    Mouse = {.Installed = true, .MaxCursorWidth = maxCursorWidth, .MaxCursorHeight = maxCursorHeight};
    // Must follow the assignment, which resets Screen and Banked, and precede the handler, whose
    // events are clamped to Screen.
    MouseSetMode();
    platform::SetMouseHandler(MouseEventCallback);
    return true;
}

void MouseShutdown() {
    platform::SetMouseHandler({});
    Mouse = {};
    CursorScratch = {};
}

bool MouseInstalled() {
    return Mouse.Installed;
}

void MouseSetMode() {
    Mouse.Screen = {0, 0, DisplayWidth, DisplayHeight};
    // By size and not by mode, since a text mode keeps the size of the VESA mode before it.
    Mouse.Banked = static_cast<size_t>(DisplayWidth * DisplayHeight) > BankSize;
    Mouse.X = DisplayWidth / 2;
    Mouse.Y = DisplayHeight / 2;
    // Set and not raised through HideCursor, which could write a background saved in the former
    // mode into the new one.
    Mouse.HideCount = 1;
    Mouse.Region = {};
}

int MouseX() {
    return Mouse.X;
}

int MouseY() {
    return Mouse.Y;
}

Rect CursorArea() {
    return {Mouse.X - Mouse.Looks.HotX, Mouse.Y - Mouse.Looks.HotY, Mouse.Looks.Width, Mouse.Looks.Height};
}

void MoveCursor(int x, int y) {
    x = std::clamp(x, 0, Mouse.Screen.Width - 1);
    y = std::clamp(y, 0, Mouse.Screen.Height - 1);
    if (x == Mouse.X && y == Mouse.Y) return;
    Mouse.X = x;
    Mouse.Y = y;

    // A cursor that a region has hidden stays so until the region ends, even when it moves out again.
    if (Mouse.HideCount != 0 || Mouse.Region.HidesCursor) return;
    // Mouse.X and Mouse.Y are already new, but erasing goes by Mouse.Drawn and so clears the old
    // place. If the region holds the new spot, this hide count is left for EndCursorRegion to
    // undo.
    HideCursor();
    Mouse.Region.HidesCursor = Mouse.Region.Holds(x, y);
    if (!Mouse.Region.HidesCursor) ShowCursor();
}

void SetCursorScratch(MutableBytes scratch) {
    CursorScratch = scratch;
}

Bytes SetCursorShape(int hotX, int hotY, Bytes shape) {
    // Shapes are told apart by address, so the same bytes with another hot spot change nothing.
    if (!shape.empty() && shape.data() != Mouse.Shape.data()) TakeLooks(hotX, hotY, shape);
    return std::exchange(Mouse.Shape, shape);
}

void HideCursor() {
    if (Mouse.HideCount++ == 0) EraseCursor();
}

void ShowCursor() {
    // A surplus call at 0 is ignored, so the count does not fall below 0.
    if (Mouse.HideCount > 0 && --Mouse.HideCount == 0) DrawCursor();
}

int CursorHideCount() {
    return Mouse.HideCount;
}

void HideCursorInRegion(int x1, int y1, int x2, int y2) {
    CursorRegion& region = Mouse.Region;
    if (region.Nesting++ == 0)
        region = {0, 0, Mouse.Screen.Width - 1, Mouse.Screen.Height - 1, region.Nesting};

    const CursorLooks& looks = Mouse.Looks;
    // The rectangle grows by the picture's reach around the hot spot: with a width of 16 and HotX
    // 4, columns 100 to 200 give positions 88 to 204, and at 204 the picture's first column lies
    // on 200.
    region.Left = std::max(region.Left, x1 - (looks.Width - looks.HotX));
    region.Top = std::max(region.Top, y1 - (looks.Height - looks.HotY));
    region.Right = std::min(region.Right, x2 + looks.HotX);
    region.Bottom = std::min(region.Bottom, y2 + looks.HotY);

    if (!region.HidesCursor && region.Holds(Mouse.X, Mouse.Y)) {
        HideCursor();
        region.HidesCursor = true;
    }
}

void EndCursorRegion() {
    CursorRegion& region = Mouse.Region;
    // A call with no region open is ignored, and an inner one only lowers the nesting.
    if (region.Nesting == 0 || --region.Nesting > 0) return;
    if (region.HidesCursor) ShowCursor();
    region = {};
}
