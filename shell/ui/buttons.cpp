/*
 * Gives buttons their pressed and on states and draws them with a caption or a picture; plain text
 * on a dialog is drawn here too. Action turns mouse events into state, and a change of state asks
 * for a redraw. Draw first asks the base class whether anything is to be done, then picks colours
 * or a frame from the state. A press only changes the look: the click counts at the release, if
 * the button is still pressed then.
 */
#include "shell/ui/buttons.h"

#include "graphics/drawing.h"
#include "graphics/font.h"
#include "graphics/shape_set.h"
#include "shell/ui/cursor_guards.h"

namespace {

// The values are frame numbers in a button's shape set, so its pictures must come in this order.
enum ButtonFrame { RestingFrame, PressedFrame, DisabledFrame };

}  // namespace

void TwoStateButton::SetOn(bool on) {
    on_ = on;
    RequestRedraw();
}

void TwoStateButton::SetPressed(bool pressed) {
    // Only a change asks for a redraw, because Action calls this on every pass without events. The
    // test must come before the assignment.
    if (pressed != pressed_) RequestRedraw();
    pressed_ = pressed;
}

void TwoStateButton::ShowPressed() {
    SetPressed(true);
    Draw(true);
    // Asks for another redraw, so the next ordinary Draw shows the button at rest again.
    SetPressed(false);
}

bool TwoStateButton::Action(InputFlags flags, KeyCode& key) {
    // Without events the button follows the mouse: it comes up when the mouse leaves it and goes
    // down again when the mouse returns.
    if (flags.IsEmpty()) SetPressed(Area.Contains(MouseX(), MouseY()));
    StickyProcess(flags);

    if (flags.Has(InputEvent::LeftPress)) {
        SetPressed(true);
        // The base class must not see the press, and the key is emptied below, so that nothing is
        // reported until the release.
        flags.Clear(InputEvent::LeftPress);
        IdControl::Action(flags, key);
        key = {};
        return true;
    }
    if (flags.Has(InputEvent::LeftRelease)) {
        // A release after the mouse has left is withheld from the base class and does not count as
        // a click. This reads pressed_, so it must come before the state is cleared.
        if (!pressed_) flags.Clear(InputEvent::LeftRelease);
        SetPressed(false);
    }
    return IdControl::Action(flags, key);
}

CaptionButton::CaptionButton(int id, std::string_view text, TextStyle style, int x, int y, int width,
                             int height, Border border)
    : TwoStateButton(id, {x, y, width == AutoSize ? WidthFor(text, style) : width,
                          height == AutoSize ? HeightFor(style) : height}),
      text_(text),
      textStyle_(style),
      border_(border) {}

// Selecting the style is needed for the measurement, and it stays selected afterwards. A text 40
// pixels wide gives a button of 48.
int CaptionButton::WidthFor(std::string_view text, TextStyle style) {
    SelectTextStyle(style);
    return TextExtent(text) + 8;
}

int CaptionButton::HeightFor(TextStyle style) {
    SelectTextStyle(style);
    return TextLineHeight() + 2;
}

void CaptionButton::SetText(std::string_view text, bool resize) {
    text_ = text;
    RequestRedraw();
    // An empty caption keeps the old size, so the button does not shrink to its margins.
    if (!resize || text_.empty()) return;
    Area.Width = WidthFor(text_, textStyle_);
    Area.Height = HeightFor(textStyle_);
}

bool CaptionButton::SetTextId(Text text, bool resize) {
    // None leaves the present caption in place; the result tells the caller that nothing was set.
    if (text == Text::None) return false;
    SetText(TextFor(text), resize);
    return true;
}

bool CaptionButton::Draw(bool forced) {
    if (!IdControl::Draw(forced)) return false;
    const CursorHiddenOver cursor(Area);
    DrawFrame();
    DrawCaption();
    return true;
}

void CaptionButton::DrawFrame() const {
    if (border_ == Border::Outlined) {
        DrawRectOutline(*DrawPage, Area.X - 1, Area.Y - 1, Area.Right() + 2, Area.Bottom() + 2, BlackColour);
    }
    DrawStyledBox(Area, FrameStyle());
}

BoxStyle CaptionButton::FrameStyle() const {
    const bool grey = !TakesColourSchemes(textStyle_);
    // Disabled goes before pressed. Being on does not change the frame, only the caption.
    if (IsDisabled()) return grey ? BoxStyle::GreyDisabled : BoxStyle::DisabledRaised;
    if (IsPressed()) return grey ? BoxStyle::GreySunken : BoxStyle::Sunken;
    return grey ? BoxStyle::GreyRaised : BoxStyle::Raised;
}

void CaptionButton::DrawCaption() const {
    if (text_.empty()) return;
    // A button at 10 that is 48 wide has its caption centred on 10 + 24 - 1 = 33.
    const int x = Area.X + Area.Width / 2 - 1;
    const TextStyle style = textStyle_ | TextStyle::Centre;
    if (TakesColourSchemes(style)) {
        PrintLabel(text_, x, Area.Y + 1, style | SchemeShade());
    } else {
        PrintStyledText(text_, x, Area.Y + 1, GreyCaptionColour(), TransparentColour, style);
    }
}

TextStyle CaptionButton::SchemeShade() const {
    if (IsDisabled()) return {};
    // A button that is on has the same caption shade as a pressed one, even when its frame is
    // raised.
    return TextStyle::SchemeColours | (IsPressed() || IsOn() ? TextStyle::RemapB : TextStyle::RemapA);
}

// On is tested first, so a button that is on keeps AlertColour even when disabled. The pressed
// face is light grey itself: a light grey caption shows there only by its shadow, and a style
// without one gets dark grey.
uint8_t CaptionButton::GreyCaptionColour() const {
    if (IsOn()) return AlertColour;
    if (IsDisabled()) return LightGreyColour;
    if (!IsPressed()) return WhiteColour;
    return HasStyle(textStyle_, TextStyle::NoShadow) ? DarkGreyColour : LightGreyColour;
}

void ImageButton::SetShape(Bytes shape) {
    // An empty set keeps the old area, but Draw then shows nothing.
    shape_ = shape;
    if (shape.empty()) return;
    Area.Width = ShapeSetFrameWidth(shape);
    Area.Height = ShapeSetFrameHeight(shape);
}

bool ImageButton::Draw(bool forced) {
    if (!IdControl::Draw(forced) || shape_.empty()) return false;
    const CursorHiddenOver cursor(Area);
    const ButtonFrame frame = IsDisabled() ? DisabledFrame : IsPressed() ? PressedFrame : RestingFrame;
    DrawInterfaceShape(shape_, frame, Area.X, Area.Y);
    return true;
}

bool StaticText::Draw(bool forced) {
    if (!UiControl::Draw(forced)) return false;
    // With a width the text goes through PrintTabbed, which is given that limit; otherwise it is
    // printed with no limit.
    if (MaximumWidth) {
        PrintTabbed(text_, Area.X, Area.Y, Colour, TransparentColour, Style, *MaximumWidth);
    } else {
        PrintStyledText(text_, Area.X, Area.Y, Colour, TransparentColour, Style);
    }
    return true;
}
