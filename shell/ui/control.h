// The base of all that can be clicked or typed into. Controls are linked into a chain, and the owner's loop
// calls Input on its head. A control that acts answers by replacing the key with its button code.
#pragma once

#include <vector>

#include "core/chain_link.h"
#include "graphics/geometry.h"
#include "graphics/key_code.h"

// The id of a control that has no button code.
inline constexpr int NoId = 0;

// As a control's width or height: whatever its text needs.
inline constexpr int AutoSize = -1;

constexpr KeyCode ButtonCode(int id) {
    return id == NoId ? KeyCode{} : KeyCode::FromBits(static_cast<uint16_t>(id)).With(KeyBit::Button);
}

// NoId for a code that came from the keyboard or the mouse.
constexpr int ButtonId(KeyCode code) {
    return code.Has(KeyBit::Button) ? code.Without(KeyBit::Button).Bits() : NoId;
}

// Whatever the modifiers: Num Lock alone sets the shift bit of the arrows.
constexpr bool IsPressOf(KeyCode code, Key key) {
    return code.WithoutModifiers() == key;
}

// The driver reports the arrows as their twins on the keypad.
inline constexpr Key ArrowUp = Key::Keypad8;
inline constexpr Key ArrowDown = Key::Keypad2;
inline constexpr Key ArrowLeft = Key::Keypad4;
inline constexpr Key ArrowRight = Key::Keypad6;

constexpr bool IsMouseButton(KeyCode code) {
    return code.Number() == Key::LeftButton || code.Number() == Key::RightButton;
}

// Held and Up are reported only in a pass without a key code.
enum class InputEvent : uint32_t {
    LeftPress = 0x001,
    LeftHeld = 0x002,
    LeftRelease = 0x004,
    LeftUp = 0x008,
    RightPress = 0x010,
    RightHeld = 0x020,
    RightRelease = 0x040,
    RightUp = 0x080,
    Keyboard = 0x100,
};
using InputFlags = Flags<InputEvent>;

// A sticky control gets all input from a left press on it until the release.
enum class Capture : bool { None, Sticky };

class UiControl : public ChainLink {
public:
    UiControl() = default;
    UiControl(const Rect& area, InputFlags inputMask, Capture capture = Capture::None);
    ~UiControl() override;

    // A control takes its parts along. Remove also drops the focus.
    UiControl* Next() const override { return static_cast<UiControl*>(ChainLink::Next()); }
    UiControl* Prev() const override { return static_cast<UiControl*>(ChainLink::Prev()); }
    UiControl& InsertAfter(ChainLink& node) override;
    UiControl& AppendTo(ChainLink& chain) override;
    UiControl& InsertAtHead(ChainLink& chain) override;
    UiControl& ClearLinks() override;
    UiControl* Remove() override;

    // These act on this control and on all that follow it.
    KeyCode Input();
    void DrawAll(bool forced = true);
    bool AnyRedrawPending() const;
    UiControl* FindById(int id);

    // Destroys a whole chain of controls that were made on the heap.
    void DeleteList();

    // Makes this the chain being served, which ends any other's capture and focus. False if it already was.
    bool BecomeActiveList();

    // The next Input takes its chain as new, and so redraws all of it.
    static void ForgetActiveList();

    // A disabled control is drawn but gets no input. Both ways drop the focus.
    void Disable() { SetEnabled(false); }
    void Enable() { SetEnabled(true); }
    void SetEnabled(bool enabled);
    bool IsDisabled() const { return disabled_; }

    void SetFocus();
    virtual void ClearFocus();
    bool HasFocus() const;

    void RequestRedraw() { redrawPending_ = true; }

    // True when there is something to draw; an override asks its base first.
    virtual bool Draw(bool forced);

    virtual int GetId() const { return NoId; }

    // Tells a peer of its companion's input.
    virtual void PeerEvent(InputFlags, KeyCode&, UiControl&) {}

    // Offers an event. True when the control took it.
    virtual bool Clicked(KeyCode& key, InputFlags flags, int x, int y);

    Rect Area;

protected:
    // Gets the events that the control wants. While it has the capture it is also called with none.
    virtual bool Action(InputFlags flags, KeyCode& key);

    void StickyProcess(InputFlags flags);

    // Parts are member controls. They stand directly behind their owner, the last one added first.
    void AddPart(UiControl& part);
    void RemoveParts();

private:
    void UnlinkParts();
    UiControl& LinkParts();

    InputFlags inputMask_;
    Capture capture_ = Capture::None;
    bool redrawPending_ = false;
    bool disabled_ = false;
    std::vector<UiControl*> parts_;
};

// A control with a button code, and maybe a peer that hears of its input and is redrawn ahead of it.
class IdControl : public UiControl {
public:
    IdControl() = default;
    IdControl(int id, const Rect& area, InputFlags inputMask, Capture capture = Capture::None)
        : UiControl(area, inputMask, capture), id_(id) {}

    int GetId() const override { return id_; }
    void SetId(int id) { id_ = id; }
    void SetPeer(UiControl& peer) { peer_ = &peer; }

    bool Draw(bool forced) override;

protected:
    bool Action(InputFlags flags, KeyCode& key) override;

private:
    int id_ = NoId;
    UiControl* peer_ = nullptr;
};

// Who has captured the mouse, who has the keyboard, and the head of the chain last served. Any may be null.
inline UiControl* StickyControl = nullptr;
inline UiControl* FocusControl = nullptr;
inline UiControl* ActiveControlList = nullptr;

// Takes at most one key code, offers it to the chain and lets the controls redraw. It never waits.
KeyCode DispatchControlInput(UiControl& head);
