/*
 * Keeps a list of text rows with one selected and a window of visible rows beginning at topLine_.
 * Presses and arrow keys move the selection; the scroll buttons and the slider report as peers and
 * move the window. The scroll bar joins the chain as parts only while there are more items than
 * visible rows, so changes to the number of items go through FitScrollBar. Draw walks the visible
 * rows and leaves each to DrawItem, which TintedListBox does with a colour per item.
 */
#include "shell/ui/list_box.h"

#include <algorithm>

#include "graphics/drawing.h"
#include "graphics/shape_set.h"
#include "shell/ui/cursor_guards.h"

namespace {

// The style is selected first because the line height depends on it, and it stays selected. The
// minimum of 1 protects the divisions by the row height.
int RowHeightIn(TextStyle style) {
    SelectTextStyle(style);
    return std::max(TextLineHeight() - 1, 1);
}

// Fills the gap between the buttons: with up ending at 20 and down starting at 80, the slider
// starts at 20 and is 60 high.
Rect SliderBetween(const Rect& up, const Rect& down) {
    return {std::min(up.X, down.X), up.Bottom(), std::max(up.Width, down.Width), down.Y - up.Bottom()};
}

}  // namespace

// Later members are computed from earlier ones: visibleLines_ from lineHeight_, the slider from
// both buttons. They must be declared in that order. A height of 62 with rows of 6 gives 61 / 6 =
// 10 visible lines.
ScrollList::ScrollList(int id, const Rect& area, TextStyle style, Bytes upShape, Bytes downShape)
    : IdControl(id, area, {InputEvent::LeftPress, InputEvent::LeftRelease, InputEvent::Keyboard}),
      textStyle_(style),
      lineHeight_(RowHeightIn(style)),
      visibleLines_((area.Height - 1) / lineHeight_),
      upButton_(NoId, upShape, area.Right() - ShapeSetFrameWidth(upShape), area.Y),
      downButton_(NoId, downShape, area.Right() - ShapeSetFrameWidth(downShape),
                  area.Bottom() - ShapeSetFrameHeight(downShape)),
      slider_(NoId, SliderBetween(upButton_.Area, downButton_.Area), StepButtons::None) {
    // The bar's controls have no id, so their clicks yield no button code and reach the list
    // through PeerEvent.
    upButton_.SetPeer(*this);
    downButton_.SetPeer(*this);
    slider_.SetPeer(*this);
}

int ScrollList::Append(Item item) {
    items_.push_back(std::move(item));
    FitScrollBar();
    RequestRedraw();
    return Count() - 1;
}

// Text::None adds nothing and gives the index of the last item, or -1 for an empty list.
int ScrollList::AddItemById(Text text) {
    return text == Text::None ? Count() - 1 : AddItem(TextFor(text));
}

void ScrollList::SetItem(int index, std::string_view text) {
    if (!HasItem(index)) return;
    items_[index].Line = text;
    RequestRedraw();
}

// The selection keeps its index, pulled back to the new last item, or to 0 when none is left. The
// top line is clamped again before the scroll bar is fitted, since the slider's range takes it.
void ScrollList::RemoveItem(int index) {
    if (!HasItem(index)) return;
    items_.erase(items_.begin() + index);
    selectedIndex_ = std::max(std::min(selectedIndex_, Count() - 1), 0);
    SetTopLine(topLine_);
    FitScrollBar();
    RequestRedraw();
}

void ScrollList::Clear() {
    while (Count() > 0) RemoveItem(Count() - 1);
}

std::string_view ScrollList::GetItem(int index) const {
    // An empty list must leave here, as clamp would get an upper bound of -1, below its lower one.
    if (items_.empty()) return {};
    return items_[std::clamp(index, 0, Count() - 1)].Line;
}

int ScrollList::SetSelectedIndex(int index) {
    if (!HasItem(index)) return Count();
    selectedIndex_ = index;
    RequestRedraw();
    if (index < topLine_) SetTopLine(index);
    if (index >= topLine_ + visibleLines_) SetTopLine(index - visibleLines_ + 1);
    return index;
}

// Gives the former index. A step past either end is refused by SetSelectedIndex, so the selection
// does not wrap.
int ScrollList::MoveSelection(int delta) {
    const int former = selectedIndex_;
    SetSelectedIndex(former + delta);
    return former;
}

bool ScrollList::SetTopLine(int line) {
    line = std::max(std::min(line, Count() - visibleLines_), 0);
    if (line == topLine_) return false;
    topLine_ = line;
    RequestRedraw();
    if (scrollBarShown_) slider_.SetValue(line);
    return true;
}

bool ScrollList::ScrollBy(Towards end) {
    return SetTopLine(topLine_ + ToInt(end));
}

void ScrollList::FitScrollBar() {
    if (Count() <= visibleLines_) return HideScrollBar();
    ShowScrollBar();
    // Set even when the bar was already showing, because the number of items may have changed.
    slider_.SetRange(Count(), visibleLines_, topLine_);
}

// The guard here and the one in HideScrollBar keep the narrowing and widening of Area in pairs; a
// repeated call would otherwise shift the width again.
void ScrollList::ShowScrollBar() {
    if (scrollBarShown_) return;
    scrollBarShown_ = true;
    Area.Width -= slider_.Area.Width;
    AddPart(upButton_);
    AddPart(downButton_);
    AddPart(slider_);
}

void ScrollList::HideScrollBar() {
    if (!scrollBarShown_) return;
    scrollBarShown_ = false;
    Area.Width += slider_.Area.Width;
    RemoveParts();

    // A part that kept the mouse would go on drawing itself over the list.
    if (StickyControl == &upButton_ || StickyControl == &downButton_ || StickyControl == &slider_) {
        StickyControl = nullptr;
    }
}

bool ScrollList::Action(InputFlags flags, KeyCode& key) {
    // A release is taken but reports nothing: the key is emptied, and the base gets no flags, so
    // it sets no button code. The press has already given the list's code.
    if (flags.Has(InputEvent::LeftRelease)) {
        key = {};
        IdControl::Action({}, key);
        return true;
    }
    if (flags.Has(InputEvent::LeftPress)) {
        const int line = (MouseY() - Area.Y - 1) / lineHeight_ + topLine_;
        // A press below the last item selects that item; an empty list gives 0.
        selectedIndex_ = std::max(std::min(line, Count() - 1), 0);
    } else if (IsPressOf(key, ArrowUp)) {
        MoveSelection(-1);
    } else if (IsPressOf(key, ArrowDown)) {
        MoveSelection(1);
    } else {
        // Other keys are declined, leaving key as it was, so that later controls in the chain can
        // take them.
        return false;
    }
    return IdControl::Action(flags, key);
}

// The slider's value is read at any event it passes on, so the list follows it as it moves. The
// buttons scroll on the release alone, and holding one does not repeat.
void ScrollList::PeerEvent(InputFlags flags, KeyCode&, UiControl& sender) {
    if (&sender == &slider_) {
        SetTopLine(slider_.GetValue());
    } else if (flags.Has(InputEvent::LeftRelease)) {
        ScrollBy(&sender == &upButton_ ? Towards::Up : Towards::Down);
    }
}

bool ScrollList::Draw(bool forced) {
    if (!IdControl::Draw(forced)) return false;
    const CursorHiddenOver cursor(Area);
    DrawStyledBox(Area, BoxStyle::Field);

    // Rows start one pixel inside the border, which Action must allow for when it turns a mouse
    // position into a line.
    Rect row{Area.X + 1, Area.Y + 1, Area.Width - 2, lineHeight_};
    for (int index = topLine_; index < std::min(topLine_ + visibleLines_, Count()); ++index) {
        DrawItem(index, row, index == selectedIndex_);
        row.Y += lineHeight_;
    }
    return true;
}

// Styles without colour schemes mark the selection by text colour alone; the others fill a bar
// behind it. An unselected row gets RemapA unless its style already has SchemeColours.
void ScrollList::DrawItem(int index, const Rect& row, bool selected) const {
    const std::string_view text = GetItem(index);
    if (!TakesColourSchemes(textStyle_)) {
        PrintRow(text, row, selected ? AccentColour : WhiteColour, textStyle_);
    } else if (selected) {
        FillBox(*DrawPage, row, DialogShadeColour);
        PrintRow(text, row, DialogTextColour, textStyle_ | TextStyle::RemapB);
    } else {
        const bool shaded = HasStyle(textStyle_, TextStyle::SchemeColours);
        PrintRow(text, row, DialogTextColour, shaded ? textStyle_ : textStyle_ | TextStyle::RemapA);
    }
}

void ScrollList::PrintRow(std::string_view text, const Rect& row, uint8_t colour, TextStyle style) const {
    // The transparent background keeps a bar or outline drawn beforehand visible under the text.
    PrintTabbed(text, row.X, row.Y, colour, TransparentColour, style, row.Width, tabStops_);
}

int TintedListBox::AddColouredItemById(Text text, uint8_t colour) {
    return text == Text::None ? Count() - 1 : AddColouredItem(TextFor(text), colour);
}

void TintedListBox::SetItemColour(int index, uint8_t colour) {
    if (!HasItem(index)) return;
    items_[index].Tint = colour;
    RequestRedraw();
}

// Asks for no redraw itself; the new style shows when the list is next drawn.
void TintedListBox::SetTintStyle(TintStyle style, std::optional<uint8_t> selectedColour) {
    tintStyle_ = style;
    selectedColour_ = selectedColour;
}

void TintedListBox::DrawItem(int index, const Rect& row, bool selected) const {
    // What a bar gets when the selection has no colour: the item's own would hide the text.
    constexpr uint8_t UnsetBarColour = 255;

    // The index is not checked here; Draw passes only indexes of existing items.
    const auto& [text, tint] = items_[index];
    const bool schemed = TakesColourSchemes(textStyle_);
    const TextStyle bright = schemed ? textStyle_ | TextStyle::RemapB : textStyle_;
    // One pixel short each way: a row of 100 by 6 gives 99 by 5. Outlines use it in any style,
    // bars only without colour schemes.
    const Rect shortRow{row.X, row.Y, row.Width - 1, row.Height - 1};
    const Rect bar = schemed ? row : shortRow;

    // The tint style matters for the selected row alone; the others are printed plainly in their
    // own tint.
    switch (selected ? tintStyle_ : TintStyle::Unmarked) {
        case TintStyle::Unmarked: return PrintRow(text, row, tint, textStyle_);
        case TintStyle::Highlighted: return PrintRow(text, row, selectedColour_.value_or(tint), bright);
        case TintStyle::Outlined:
            DrawRectOutline(*DrawPage, shortRow, selectedColour_.value_or(tint));
            return PrintRow(text, row, tint, textStyle_);
        case TintStyle::Barred:
            FillBox(*DrawPage, bar, selectedColour_.value_or(UnsetBarColour));
            return PrintRow(text, row, tint, bright);
        case TintStyle::Inverted:
            // Here the item's tint becomes the bar, so the text needs a fixed colour to stand out
            // from it.
            FillBox(*DrawPage, bar, tint);
            return PrintRow(text, row, schemed ? BlackColour : LightGreyColour, textStyle_);
    }
}
