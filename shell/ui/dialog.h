// What every modal dialog has in common: the box on the screen, the chain of controls, and the loop that
// keeps the game alive meanwhile.
//
//     enum ControlId { Ok = 100, Cancel };
//     CaptionButton ok(Ok, Text::Ok, TextStyle::Dialog, 110, 112);
//     ...
//     Dialog dialog({75, 73, 170, 53}, Text::Confirmation);
//     dialog.Add(ok, cancel);
//     dialog.AddShortcut(Key::Escape, Cancel);
//     dialog.DrawContents = [] { PrintLabel(Text::AskToAbort, 95, 93); };
//     while (const auto key = dialog.Pass()) {
//         switch (ButtonId(*key)) { ... }
//     }
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/text_id.h"
#include "graphics/text_window.h"
#include "shell/ui/control.h"

// What goes on while a dialog waits.
enum class Meanwhile {
    ServeNetwork,
    RunLinkedGame,  // a multiplayer game runs on; any other stands still, and the network is served
    RunGame,
};

// A box of that size in the middle of the screen.
Rect CentredOnScreen(int width, int height);

class Dialog {
public:
    // Makes the screen the draw page, and leaves it so.
    Dialog(const Rect& box, Text title, Meanwhile meanwhile = Meanwhile::ServeNetwork);

    const Rect& Box() const { return box_; }

    // The controls stay the caller's. They are offered input in the order in which they were added.
    template <class... Controls> void Add(Controls&... controls) { (Append(controls), ...); }
    void RemoveControls();

    // A press of the key that no control takes gives the button code of `id`.
    void AddShortcut(Key key, int id) { shortcuts_.push_back({key, id}); }

    // So does a left press outside the box, and a right press anywhere.
    void CloseOnOutsideClick(int id);

    // The box becomes that text window, placed anew each time it is drawn and framed as a window is.
    void FrameAsWindow(WindowId window) { window_ = window; }

    // Unlike the control's own SetFocus, this holds before the first pass and after another dialog too.
    void Focus(UiControl& control);

    // The box with all in it; when complete, the background first. The dialog sees to a complete redraw
    // itself at the start, and whenever another dialog has been open.
    void RequestRedraw(bool complete = false);
    void DrawIfDue();

    // One pass of the loop: waits a moment, draws what is due and gives the key code, mostly the empty one.
    // It gives nothing when the game has ended behind the dialog.
    std::optional<KeyCode> Pass();

    // Both are called with the cursor hidden: one ahead of the box, the other ahead of the controls.
    std::function<void()> DrawBackground;
    std::function<void()> DrawContents;

private:
    enum class Redraw { None, Box, Complete };

    struct Shortcut {
        Key Pressed;
        int Id;
    };

    void Append(UiControl& control);
    void Activate();
    bool Wait() const;

    Rect box_;
    std::optional<WindowId> window_;
    Text title_;
    Meanwhile meanwhile_;
    Redraw due_ = Redraw::Complete;
    std::vector<Shortcut> shortcuts_;

    // The chain runs from head_ through the caller's controls to these two, which at first cover nothing.
    UiControl head_;
    UiControl inside_{{}, InputEvent::LeftPress};
    IdControl outside_{NoId, {}, {InputEvent::LeftPress, InputEvent::RightPress}};
};

enum class Arrows { UpAndDown, LeftAndRight };

// Lets the keyboard choose among controls: the arrows go round them, and Enter stands for the chosen one.
// A button is turned on while it is chosen.
class KeyboardSelection {
public:
    // There must be a control at `first`.
    KeyboardSelection(std::vector<IdControl*> controls, Arrows arrows, size_t first = 0);

    // Gives the key as the dialog should take it: nothing for an arrow, and the chosen control's code for
    // Enter. The code of one of the controls also chooses it.
    KeyCode Steer(KeyCode key);

    IdControl& Chosen() const { return *controls_[chosen_]; }

private:
    void Choose(size_t index);
    void ShowChosen(bool chosen) const;

    std::vector<IdControl*> controls_;
    Arrows arrows_;
    size_t chosen_;
};
