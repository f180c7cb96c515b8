/*
 * Shows one box at a time with the modem link's current notice and reports whether the user wants
 * to abort. Show picks the text, which for some notices differs once a game is under way, and
 * ShowText builds a fresh dialog around it. ModemAbortCheck then has to be called repeatedly,
 * since it gives that dialog its passes and recognises the cancel id.
 */
#include "netplay/dialogs/modem_message_box.h"

#include <algorithm>

#include "shell/screens/pictures.h"

namespace {

constexpr int CancelId = 100;

constexpr int WidestText = 200;
constexpr int NarrowestText = 50;
constexpr int SideMargin = 20;
constexpr int TopMargin = 25;
constexpr int BottomMargin = 35;
constexpr int GapBelowButton = 5;

}  // namespace

void ModemMessageBox::Show(ModemNotice notice) {
    const bool inGame = time_ == CallTime::InGame;
    switch (notice) {
        case ModemNotice::Preparing: return ShowText(Text::PreparingModem, Cancel::None);
        case ModemNotice::Dialling:
            return ShowText(inGame ? Text::Redialling : Text::Dialling, Cancel::Offered);
        case ModemNotice::AwaitingCall:
            return ShowText(inGame ? Text::AwaitingCallBack : Text::AwaitingCall, Cancel::Offered);
        case ModemNotice::Answering: return ShowText(Text::Answering, Cancel::Offered);
    }
}

void ModemMessageBox::ShowText(Text text, Cancel cancel) {
    SelectTextStyle(TextStyle::Plain);
    std::string lines(TextFor(text));
    const WrappedSize size = WrapText(lines, WidestText);
    // A text 30 wide still gets a box 50 + 2 * 20 = 90 wide.
    const Rect box = CentredOnScreen(std::max(size.Widest, NarrowestText) + 2 * SideMargin,
                                     size.Height + TopMargin + BottomMargin);

    dialog_.emplace(box, Text::None);
    cancel_.reset();
    if (time_ == CallTime::Setup) dialog_->DrawBackground = DrawTitleBackground;
    // Both are captured by value because the dialog may draw again after this method has returned.
    dialog_->DrawContents = [lines, box] { PrintLabel(lines, box.X + SideMargin, box.Y + TopMargin); };
    if (cancel == Cancel::Offered) {
        constexpr TextStyle Style = TextStyle::DialogCentred;
        const int x = box.X + (box.Width - CaptionButton::WidthFor(TextFor(Text::Cancel), Style)) / 2;
        const int y = box.Y + box.Height - CaptionButton::HeightFor(Style) - GapBelowButton;
        dialog_->Add(cancel_.emplace(CancelId, Text::Cancel, Style, x, y));
    }
    dialog_->AddShortcut(Key::Escape, CancelId);
    dialog_->RequestRedraw(true);
    dialog_->DrawIfDue();
}

bool ModemMessageBox::ModemAbortCheck() {
    // Before the first notice there is no dialog, and the answer is false.
    return dialog_ && ButtonId(dialog_->Pass().value_or(KeyCode{})) == CancelId;
}
