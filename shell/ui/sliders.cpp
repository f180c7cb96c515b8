/*
 * Turns a mouse position along a bar into a value and back, and draws the result. LevelBar does
 * the dragging and the conversion, both ways through ShareOf; StepSlider adds a page size, which
 * sets the length of the thumb and ends the value a page early. Dragging, paging and the step
 * buttons go through the virtual SetValue, so a StepSlider applies its tighter limit to each of
 * them.
 */
#include "shell/ui/sliders.h"

#include <algorithm>

#include "core/archive.h"
#include "graphics/drawing.h"
#include "shell/ui/cursor_guards.h"

namespace {

// `amount` times part / whole, by way of a fraction in 256ths.
int ShareOf(int amount, int part, int whole) {
    // The fraction is cut down, the product rounded: 98 times 128 / 255 gives the fraction 128,
    // then 12672 / 256, which is 49. A whole of 0 leaves the part undivided as the fraction. The
    // cap holds the result to 65535.
    constexpr uint32_t One = 256;
    constexpr uint32_t Saturated = 0xFFFFFF;
    auto fraction = static_cast<uint32_t>(part);
    if (whole != 0) fraction = fraction * One / static_cast<uint32_t>(whole);
    return static_cast<int>(std::min(static_cast<uint32_t>(amount) * fraction + One / 2, Saturated) / One);
}

}  // namespace

LevelBar::LevelBar(int id, const Rect& area)
    : IdControl(id, area, InputEvent::LeftHeld, Capture::Sticky), horizontal_(area.Height < area.Width) {}

bool LevelBar::SetMaximum(int maximum) {
    if (maximum == maximum_) return false;
    maximum_ = maximum;
    RequestRedraw();
    return true;
}

bool LevelBar::SetValue(int value) {
    // The lower bound comes last, so that a negative upper bound still gives 0: StepSlider passes
    // at most -1 when the maximum is 0 and the page 1.
    value = std::max(std::min(value, maximum_), 0);
    if (value == value_) return false;
    value_ = value;
    RequestRedraw();
    return true;
}

int LevelBar::PixelToValue(int pixel) const {
    const int inside = std::max(Span() - 2, 0);
    return ShareOf(maximum_, std::clamp(pixel - (Start() + 1), 0, inside), inside);
}

int LevelBar::ValueToPixel(int value) const {
    return Start() + ShareOf(Span() - 2, value, maximum_);
}

int LevelBar::MousePosition() const {
    return horizontal_ ? MouseX() : MouseY();
}

int LevelBar::ThumbStart() const {
    const int start = ValueToPixel(value_);
    const int end = ValueToPixel(maximum_);
    // The end lies 2 short of the bar's own, so end - 2 puts a thumb of 4 flush with it.
    return start + ShortestThumb > end ? end - 2 : start;
}

bool LevelBar::Draw(bool forced) {
    if (!IdControl::Draw(forced)) return false;
    const CursorHiddenOver cursor(Area);
    DrawStyledBox(Area, BoxStyle::Sunken);
    if (ShowsFill()) DrawFill();
    if (ShowsThumb()) DrawThumb();
    return true;
}

void LevelBar::DrawFill() const {
    Rect fill{Area.X + 1, Area.Y + 1, Area.Width - 2, Area.Height - 2};
    (horizontal_ ? fill.Width : fill.Height) = ValueToPixel(value_) - Start();
    FillBox(*DrawPage, fill, DialogBrightColour);
}

void LevelBar::DrawThumb() const {
    DrawStyledBox(horizontal_ ? Rect{ThumbStart(), Area.Y, ThumbLength(), Area.Height}
                              : Rect{Area.X, ThumbStart(), Area.Width, ThumbLength()},
                  BoxStyle::Raised);
}

bool LevelBar::Action(InputFlags flags, KeyCode& key) {
    if (!interactive_) {
        key = {};
        return true;
    }
    StickyProcess(flags);
    // A held button counts only for the bar that has the capture, so a press made elsewhere and
    // dragged across does not move this one.
    if (StickyControl != this) flags.Clear(InputEvent::LeftHeld);

    if (flags.Has(InputEvent::LeftPress)) GrabThumb();
    if (flags.HasAny({InputEvent::LeftPress, InputEvent::LeftHeld}) &&
        !SetValue(PixelToValue(MousePosition() - dragOffset_))) {
        // A value that did not change gives no code: the base class sees no flags, and the key is
        // cleared.
        IdControl::Action({}, key);
        key = {};
        return true;
    }
    return IdControl::Action(flags, key);
}

void LevelBar::GrabThumb() {
    const int mouse = MousePosition();
    const int offset = mouse - ValueToPixel(value_);
    // On a bar at 10, 102 long, with maximum 255, the value 128 lies at pixel 60, which reads back
    // as 125. A grab at 62 therefore starts with the offset 2 and ends with 1, since pixel 61
    // gives 128.
    dragOffset_ = offset > 0 && offset < ThumbLength() ? offset : 0;

    // Rounding must not let the mere grab move the value.
    while (dragOffset_ > 0 && PixelToValue(mouse - dragOffset_) < value_) --dragOffset_;
}

StepSlider::StepSlider(int id, const Rect& area, StepButtons buttons) : LevelBar(id, area) {
    if (buttons == StepButtons::MinusAndPlus) {
        AddButton(plusButton_, "BTN-PLUS.SHP", area.Right() + 2);
        AddButton(minusButton_, "BTN-MINS.SHP", area.X - 6);
    }
    SetPageSize(1);
}

void StepSlider::AddButton(std::optional<ImageButton>& button, std::string_view shapeName, int x) {
    button.emplace(GetId(), CachedFileData(shapeName), x, Area.Y);
    button->SetPeer(*this);
    AddPart(*button);
}

bool StepSlider::SetValue(int value) {
    // With a maximum of 20 and a page of 8 the value ends at 12.
    return LevelBar::SetValue(std::min(value, GetMaximum() - pageSize_));
}

void StepSlider::SetPageSize(int size) {
    pageSize_ = std::max(std::min(size, GetMaximum()), 1);
    RequestRedraw();
}

void StepSlider::SetRange(int maximum, int pageSize, int value) {
    SetMaximum(maximum);
    SetPageSize(pageSize);
    SetValue(value);
}

int StepSlider::ThumbLength() const {
    return std::max(ShareOf(Span(), pageSize_, GetMaximum()), ShortestThumb);
}

int StepSlider::ThumbStart() const {
    return Start() + std::min(ShareOf(Span(), GetValue(), GetMaximum()), Span() - ThumbLength());
}

bool StepSlider::Action(InputFlags flags, KeyCode& key) {
    const int intoThumb = MousePosition() - (ThumbStart() + 1);
    const bool onThumb = intoThumb >= 0 && intoThumb <= ThumbLength();
    if (onThumb || !flags.Has(InputEvent::LeftPress)) return LevelBar::Action(flags, key);

    PageStep(intoThumb < 0 ? Towards::Up : Towards::Down);
    LevelBar::Action({}, key);
    key = {};
    return true;
}

void StepSlider::PeerEvent(InputFlags flags, KeyCode&, UiControl& sender) {
    // Both buttons are made together, so testing one covers the other.
    if (!plusButton_ || !flags.Has(InputEvent::LeftRelease)) return;
    if (&sender == &*plusButton_) Step(Towards::Down);
    if (&sender == &*minusButton_) Step(Towards::Up);
}
