/*
 * Puts up boxes sized to their text and waits for one answer. A Message cuts and wraps the text,
 * the box is centred from the measured size, buttons are placed along its bottom edge, and
 * AwaitButton runs the dialog until one of their ids comes back. The variants that take text ids
 * look the strings up and pass them on. The wrapped text and the buttons are locals, so they must
 * live until the answer is in.
 */
#include "shell/ui/message_box.h"

#include <algorithm>
#include <deque>

#include "core/ticks.h"
#include "graphics/drawing.h"
#include "graphics/keyboard.h"
#include "platform/machine.h"
#include "shell/ui/buttons.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/dialog.h"
#include "shell/ui/needs.h"

namespace {

// The ids begin at 1 because AwaitButton reads 0 as no button. ShowMessageBox takes LeftId off
// again, which gives left 0, right 1 and middle 2, so the middle button has the third caption.
enum ButtonNumber { LeftId = 1, RightId, MiddleId };

constexpr int NarrowestButton = 30;
constexpr int ButtonSideMargin = 10;
constexpr int ButtonBottomMargin = 5;

struct Message {
    Message(std::string_view text, size_t maximumLength, int wrapWidth)
        : Lines(text.substr(0, maximumLength)) {
        // WrapText measures with the font that is current, so the style comes first. The cut to
        // maximumLength comes before the wrapping, which can insert carriage returns and leave
        // Lines a little longer.
        SelectTextStyle(TextStyle::Plain);
        Size = WrapText(Lines, wrapWidth);
    }

    std::string Lines;
    WrappedSize Size;
};

// Puts a part of the screen back as it was when the scope began.
class SavedScreen {
public:
    // The area is clipped to the page first, and the buffer takes its size from the clipped area_,
    // so area_ must stay declared before pixels_. The cursor is hidden so that its picture is not
    // saved with the background.
    explicit SavedScreen(const Rect& area)
        : area_(Intersection(area, ScreenPage.Bounds())), pixels_(area_.Width * area_.Height) {
        const CursorHidden cursor;
        CopyViewToLinear(VideoPage, area_, pixels_);
    }
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;
    ~SavedScreen() {
        const CursorHidden cursor;
        CopyLinearToView(area_, pixels_, VideoPage);
    }

private:
    Rect area_;
    ByteBuffer pixels_;
};

int ButtonWidthFor(std::string_view caption) {
    return std::max(CaptionButton::WidthFor(caption, TextStyle::Dialog), NarrowestButton);
}

// A button on the bottom line of the box, `inset` from its left edge.
void AddButton(std::deque<CaptionButton>& buttons, int id, std::string_view caption, const Rect& box,
               int inset, int width) {
    const int y = box.Bottom() - (CaptionButton::HeightFor(TextStyle::Dialog) + ButtonBottomMargin);
    buttons.emplace_back(id, caption, TextStyle::Dialog, box.X + inset, y, width);
}

// One in each bottom corner.
void AddButtonPair(std::deque<CaptionButton>& buttons, std::string_view left, std::string_view right,
                   const Rect& box, int width) {
    AddButton(buttons, LeftId, left, box, ButtonSideMargin, width);
    AddButton(buttons, RightId, right, box, box.Width - (width + ButtonSideMargin), width);
}

// Gives the id of the button chosen, or NoId when the game ended first.
int AwaitButton(Dialog& dialog, KeyboardSelection* selection = nullptr) {
    while (const auto key = dialog.Pass()) {
        if (const int id = ButtonId(selection ? selection->Steer(*key) : *key)) return id;
    }
    return NoId;
}

int AskWithOneButton(Dialog& dialog, std::string_view caption) {
    std::deque<CaptionButton> buttons;
    const int width = ButtonWidthFor(caption);
    AddButton(buttons, LeftId, caption, dialog.Box(), (dialog.Box().Width - width) / 2, width);
    dialog.Add(buttons.front());
    dialog.AddShortcut(Key::Enter, LeftId);
    return AwaitButton(dialog);
}

int AskWithButtons(Dialog& dialog, std::string_view left, std::string_view right, std::string_view middle) {
    const Rect& box = dialog.Box();
    // A deque keeps its elements in place when it grows at the end. That matters here because
    // choices already points to the first two buttons when the third is added; a vector could move
    // them.
    std::deque<CaptionButton> buttons;
    AddButtonPair(buttons, left, right, box, std::max(ButtonWidthFor(left), ButtonWidthFor(right)));
    std::vector<IdControl*> choices = {&buttons[0], &buttons[1]};

    dialog.Add(buttons[0]);
    if (!middle.empty()) {
        const int width = CaptionButton::WidthFor(middle, TextStyle::Dialog);
        AddButton(buttons, MiddleId, middle, box, (box.Width - width) / 2, width);
        dialog.Add(buttons[2]);
        choices.push_back(&buttons[2]);
    }
    dialog.Add(buttons[1]);

    KeyboardSelection selection(choices, Arrows::LeftAndRight);
    return AwaitButton(dialog, &selection);
}

void ShowForASecond(Dialog& dialog) {
    dialog.DrawIfDue();
    for (const TickCountdown countdown(TicksPerSecond); !countdown.HasRunOut();) {
        PollNetwork();
        platform::Idle();
    }
    // Drops the keys pressed during the second, which would otherwise be read by whatever asks for
    // input next.
    FlushKeys();
}

}  // namespace

int ShowMessageBox(Text title, std::string_view text, std::string_view button1, std::string_view button2,
                   std::string_view button3, Background background) {
    constexpr size_t LongestText = 509;
    constexpr int WrapWidth = 255;
    const Message message(text, LongestText, WrapWidth);
    // The text is printed 20 from the left, so 40 leaves the same margin on the right. A text 120
    // wide and 20 high with a button gets a box of 160 by 80; one 30 wide is counted as 50 and
    // gets 90.
    const Rect box = CentredOnScreen(std::max(message.Size.Widest, 50) + 40,
                                     message.Size.Height + (button1.empty() ? 30 : 60));

    // Taken before the dialog can draw. Being declared before it, covered is also destroyed after
    // it and so writes the old pixels back last.
    std::optional<SavedScreen> covered;
    if (background == Background::Restored) covered.emplace(box);

    Dialog dialog(box, title);
    dialog.DrawContents = [&] { PrintLabel(message.Lines, box.X + 20, box.Y + 25); };
    if (button1.empty()) {
        ShowForASecond(dialog);
        return 0;
    }
    dialog.AddShortcut(Key::Escape, RightId);
    const int id = button2.empty() ? AskWithOneButton(dialog, button1)
                                   : AskWithButtons(dialog, button1, button2, button3);
    return id - LeftId;
}

int ShowMessageBoxTexts(Text title, std::string_view text, Text button1, Text button2, Text button3,
                        Background background) {
    return ShowMessageBox(title, text, TextFor(button1), TextFor(button2), TextFor(button3), background);
}

int ShowMessageBoxById(Text title, Text text, Text button1, Text button2, Text button3,
                       Background background) {
    return ShowMessageBoxTexts(title, TextFor(text), button1, button2, button3, background);
}

void ShowNotice(Text text) {
    ShowMessageBoxById(Text::None, text, Text::Ok);
}

bool Refuse(Text text) {
    ShowNotice(text);
    return false;
}

bool ShowYesNoBox() {
    enum ControlId { Yes = 100, No };
    CaptionButton yes(Yes, Text::Ok, TextStyle::DialogCentred, 110, 112, 45, 9);
    CaptionButton no(No, Text::Cancel, TextStyle::DialogCentred, 165, 112, 45, 9);

    // The box runs from x 75 to 245, so its middle is 160, where the label is centred; the buttons
    // at 110 to 155 and 165 to 210 leave 5 on either side of it.
    Dialog dialog({75, 73, 170, 53}, Text::None, Meanwhile::RunGame);
    dialog.Add(yes, no);
    dialog.AddShortcut(Key::Enter, Yes);
    dialog.AddShortcut(Key::Escape, No);
    dialog.DrawContents = [] { PrintLabel(Text::AskToResign, 160, 93, TextStyle::DialogCentred); };

    const bool resigns = AwaitButton(dialog) == Yes;
    RepaintMapScreen();
    return resigns;
}

bool TwoButtonDialog(std::string_view text) {
    constexpr size_t LongestText = 447;
    constexpr int WrapWidth = 200;
    const Message message(text, LongestText, WrapWidth);
    const Rect box = CentredOnScreen(message.Size.Widest + 60, message.Size.Height + 60);

    std::deque<CaptionButton> buttons;
    AddButtonPair(buttons, TextFor(Text::Yes), TextFor(Text::No), box, ButtonWidthFor(TextFor(Text::Yes)));
    KeyboardSelection selection({&buttons[0], &buttons[1]}, Arrows::LeftAndRight, 1);

    Dialog dialog(box, Text::Confirmation, Meanwhile::RunLinkedGame);
    dialog.Add(buttons[0], buttons[1]);
    dialog.AddShortcut(Key::Escape, RightId);
    dialog.CloseOnOutsideClick(RightId);
    dialog.DrawContents = [&] { PrintLabel(message.Lines, box.X + 20, box.Y + 30); };
    // Only the left button means yes: Escape, a click outside and a game that ended first come out
    // as false.
    return AwaitButton(dialog, &selection) == LeftId;
}

bool TwoButtonDialogById(Text text) {
    return TwoButtonDialog(TextFor(text));
}
