// What the player sees of the modem's work, and the way to call it off. The dialogs supply it.
#pragma once

enum class ModemNotice { Preparing, Dialling, AwaitingCall, Answering };

class ModemBox {
public:
    virtual ~ModemBox() = default;

    // Draws the box anew. Every notice but Preparing has a Cancel button.
    virtual void Show(ModemNotice notice) = 0;

    // Called in each pass of a wait that can be cancelled. Runs the background poll, and tells whether
    // Escape or the Cancel button was pressed.
    virtual bool ModemAbortCheck() = 0;
};
