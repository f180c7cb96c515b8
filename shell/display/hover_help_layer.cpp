/*
 * Shows a framed line of help beside the mouse or at a fixed anchor. ShowHelpText stores the
 * request and starts a countdown; HandleInput watches the mouse and asks for a redraw once the
 * countdown has run out; Draw then places the text and paints it. While drawn_ is set, box_,
 * textWidth_ and coveredCells_ describe what is on the page, and EraseBox needs them to have the
 * map beneath drawn again. The text has to go before the view moves, because the covered cells are
 * kept as offsets from the view's top left cell.
 */
#include "shell/display/hover_help_layer.h"

#include "core/text.h"
#include "graphics/drawing.h"
#include "graphics/font.h"
#include "graphics/mouse.h"
#include "shell/ui/styled_text.h"
#include "world/saved_record.h"

namespace {

constexpr int RestTicks = TicksPerSecond;
constexpr TextStyle HelpStyle = TextStyle::Small;

// In pixels.
constexpr int GapBesideMouse = 10;
constexpr int RightMargin = 3;
constexpr int BottomMargin = 11;
constexpr int LineHeight = 7;

void DrawFramedLine(std::string_view text, int x, int y, int width, uint8_t colour) {
    PrintStyledText(text, x, y, colour, BlackColour, HelpStyle);
    DrawRectOutline(*DrawPage, x - 1, y - 1, x + width + 1, y + LineHeight, colour);
}

}  // namespace

void HoverHelpLayer::ResetForScenario() {
    TabStripLayer::ResetForScenario();
    text_ = Text::None;
    drawn_ = false;
}

void HoverHelpLayer::ResumeAfterLoad() {
    TabStripLayer::ResumeAfterLoad();
    ShowHelpText(Text::None);
}

// The help is hidden again before anything is drawn, so none of these can do harm.
void HoverHelpLayer::Fields(SavedRecord& record) {
    TabStripLayer::Fields(record);
    record.Bits32({&anchored_});
    for (int* field : {&cost_, &anchor_.X, &anchor_.Y, &box_.X, &box_.Y, &textWidth_}) record.I32(*field);
    record.I32(text_);
    record.I32(colour_);
}

void HoverHelpLayer::ShowHelpText(Text text, const HelpRequest& request) {
    // Asking again for the text already set changes nothing, so a caller may repeat its request
    // with each input without restarting the wait. The anchor, colour and cost stay as they were
    // too.
    if (text == text_) return;
    EraseBox();
    anchored_ = request.Anchor.has_value();
    anchor_ = request.Anchor.value_or(Point{MouseX(), MouseY()});
    countdown_.Set(request.Immediate ? 1 : RestTicks);
    colour_ = request.Colour;
    text_ = text;
    // A new text starts without a cost, so SetCost has to come after this call.
    cost_ = 0;
}

void HoverHelpLayer::EraseBox() {
    // Clears the flag and leaves early if nothing was drawn, since the box and the covered cells
    // are then out of date.
    if (!std::exchange(drawn_, false)) return;
    FlagCellsForRedraw(ViewPosition().Cell(), coveredCells_);

    // Those leave out what lies beyond the map window, which a small map lets into the view.
    FlagScreenArea({box_.X - 1, box_.Y - 1, textWidth_ + CellPixels, CellPixels});
    RequestRedraw(Redraw::Partial);
}

void HoverHelpLayer::PlaceText() {
    SelectTextStyle(HelpStyle);
    textWidth_ = TextExtent(TextFor(text_));
    if (anchored_) {
        // An anchor marks the right end of the text, and nothing keeps such a box inside the view.
        box_ = {anchor_.X - textWidth_, anchor_.Y};
    } else {
        const Rect view = ViewArea();
        // The right limit is applied first and the left one last, so a text wider than the view
        // keeps its beginning in sight. With the view ending at 240 and a text 60 wide, a mouse at
        // 200 gives 177 instead of 210.
        box_.X = std::max(view.X + 1,
                          std::min(anchor_.X + GapBesideMouse, view.Right() - RightMargin - textWidth_));
        box_.Y = std::max(view.Y + 1, std::min(anchor_.Y, view.Bottom() - BottomMargin));
    }
    coveredCells_ = CellsUnderText(box_.X - 1, box_.Y, TextFor(text_));
}

void HoverHelpLayer::HandleInput(KeyCode& key, int x, int y) {
    if (text_ != Text::None) {
        const bool hasMoved = !anchored_ && Point{x, y} != anchor_;
        // Moving after the wait is over drops the text. Moving before that keeps it and starts the
        // wait again from the new place.
        if (hasMoved && countdown_.HasRunOut()) {
            ShowHelpText(Text::None);
        } else if (hasMoved) {
            // The box can be up before the countdown ends, because a complete redraw draws it
            // regardless.
            EraseBox();
            anchor_ = {x, y};
            countdown_.Set(RestTicks);
        } else if (countdown_.HasRunOut() && !drawn_) {
            RequestRedraw(Redraw::Partial);
        }
    }
    TabStripLayer::HandleInput(key, x, y);
}

void HoverHelpLayer::Draw(bool complete) {
    TabStripLayer::Draw(complete);
    if (text_ == Text::None || !(complete || drawn_ || countdown_.HasRunOut())) return;
    // Placed once for each showing. Later draws reuse the box, so it stays where EraseBox expects
    // it.
    if (!std::exchange(drawn_, true)) PlaceText();
    DrawBox();
}

void HoverHelpLayer::DrawBox() {
    DrawFramedLine(TextFor(text_), box_.X, box_.Y, textWidth_, colour_);
    if (cost_ == 0) return;

    const std::string cost = Formatted("$%d", cost_);
    const int width = TextExtent(cost);
    const int y = box_.Y + FontHeight - 1;
    DrawFramedLine(cost, box_.X, y, width, colour_);

    // The two frames open into one another.
    DrawLine(*DrawPage, box_.X, y - 1, box_.X + std::min(width + 1, textWidth_), y - 1, BlackColour);
}

void HoverHelpLayer::SetViewPosition(Coordinate topLeft) {
    if (topLeft != ViewPosition()) ShowHelpText(Text::None);
    TabStripLayer::SetViewPosition(topLeft);
}

bool HoverHelpLayer::ShiftView(Facing facing, int& distance, Shift shift) {
    // Other kinds of shift leave the help alone and go straight to the level below.
    if (shift == Shift::Really) ShowHelpText(Text::None);
    return TabStripLayer::ShiftView(facing, distance, shift);
}
