/*
 * Runs a modal dialog as repeated passes: wait, redraw what is due, offer one key to the chain,
 * then turn an untaken shortcut key into a button code. Redraw requests gather in one level that
 * the next draw uses up. KeyboardSelection works on the keys that come out of a pass.
 */
#include "shell/ui/dialog.h"

#include <algorithm>
#include <utility>

#include "platform/machine.h"
#include "shell/ui/buttons.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/needs.h"

Rect CentredOnScreen(int width, int height) {
    return {(ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height};
}

Dialog::Dialog(const Rect& box, Text title, Meanwhile meanwhile)
    : box_(box), title_(title), meanwhile_(meanwhile) {
    inside_.AppendTo(head_);
    outside_.AppendTo(head_);
    SetDrawPage(&VideoPage);
}

void Dialog::Append(UiControl& control) {
    // Lands behind the controls added earlier and ahead of the two catch-all areas, which must
    // stay last.
    control.InsertAfter(*inside_.Prev());
    RequestRedraw();
}

void Dialog::RemoveControls() {
    while (head_.Next() != &inside_) head_.Next()->Remove();
    RequestRedraw();
}

// A left press in the box stops at inside_, so outside_ never sees it. Right presses pass inside_
// by, since its mask lacks them.
void Dialog::CloseOnOutsideClick(int id) {
    inside_.Area = box_;
    outside_.Area = ScreenPage.Bounds();
    outside_.SetId(id);
}

void Dialog::Focus(UiControl& control) {
    // Without this, the next pass could find the chain new and drop the focus just set.
    Activate();
    control.SetFocus();
    control.RequestRedraw();
}

void Dialog::Activate() {
    if (head_.BecomeActiveList()) RequestRedraw(true);
}

void Dialog::RequestRedraw(bool complete) {
    // Relies on the order of the enum: a Box request cannot lower a pending Complete.
    due_ = std::max(due_, complete ? Redraw::Complete : Redraw::Box);
}

void Dialog::DrawIfDue() {
    Activate();
    // Reset before drawing, so a request made by a callback survives for the next pass.
    const Redraw due = std::exchange(due_, Redraw::None);
    if (due == Redraw::None) return;

    const CursorHidden cursor;
    if (due == Redraw::Complete && DrawBackground) DrawBackground();
    SetDrawPage(&VideoPage);
    if (window_) {
        SetWindowRect(*window_, box_);
        DrawWindow(*window_, BoxStyle::Dialog);
    } else {
        DrawBox(box_);
    }
    DrawDialogFrame(title_, box_.X, box_.Y, box_.Width);
    if (DrawContents) DrawContents();
    head_.DrawAll();
}

// False when the game has ended, or the mission in which the box was opened.
bool Dialog::Wait() const {
    if (meanwhile_ == Meanwhile::RunGame ||
        (meanwhile_ == Meanwhile::RunLinkedGame && GameRunsBehindDialogs())) {
        return !RunGameFrameBehindBox();
    }
    PollNetwork();
    platform::Idle();
    return true;
}

std::optional<KeyCode> Dialog::Pass() {
    if (!Wait()) return std::nullopt;
    DrawIfDue();

    const KeyCode key = head_.Input();
    // Runs after the controls, so a key already replaced by a button code no longer matches.
    for (const Shortcut& shortcut : shortcuts_) {
        if (IsPressOf(key, shortcut.Pressed)) return ButtonCode(shortcut.Id);
    }
    return key;
}

KeyboardSelection::KeyboardSelection(std::vector<IdControl*> controls, Arrows arrows, size_t first)
    : controls_(std::move(controls)), arrows_(arrows), chosen_(first) {
    ShowChosen(true);
}

KeyCode KeyboardSelection::Steer(KeyCode key) {
    const bool upright = arrows_ == Arrows::UpAndDown;
    const bool back = IsPressOf(key, upright ? ArrowUp : ArrowLeft);
    if (back || IsPressOf(key, upright ? ArrowDown : ArrowRight)) {
        // Adding size minus one steps back without going below zero: of three controls, 0 goes to
        // (0 + 2) % 3 = 2.
        Choose((chosen_ + (back ? controls_.size() - 1 : 1)) % controls_.size());
        return {};
    }
    if (IsPressOf(key, Key::Enter)) return ButtonCode(Chosen().GetId());

    // An empty key would equal the code of a control with NoId, hence the test of key.
    for (size_t index = 0; key && index < controls_.size(); ++index) {
        if (key == ButtonCode(controls_[index]->GetId())) Choose(index);
    }
    return key;
}

void KeyboardSelection::Choose(size_t index) {
    // ShowChosen acts on chosen_, so the old button is turned off before the index changes.
    ShowChosen(false);
    chosen_ = index;
    ShowChosen(true);
}

void KeyboardSelection::ShowChosen(bool chosen) const {
    if (auto* const button = dynamic_cast<TwoStateButton*>(&Chosen())) button->SetOn(chosen);
}
