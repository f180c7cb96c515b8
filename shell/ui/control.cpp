/*
 * Serves a chain of controls one pass at a time: at most one key code is taken, turned into event
 * flags, and offered to the control holding the capture, else to the focus for keyboard events,
 * else along the chain until a control takes it. Clicked filters the events by the control's mask
 * and area, and Action may overwrite the key, which travels by reference and becomes the result of
 * the pass. Capture, focus and the chain being served are globals, so removal, destruction and a
 * change of chain must keep them current.
 */
#include "shell/ui/control.h"

#include <memory>

#include "graphics/keyboard.h"
#include "graphics/mouse.h"

namespace {

// Without a key code both buttons are reported by state, so left down and right up give LeftHeld
// with RightUp.
InputFlags EventsOf(KeyCode key) {
    if (key == LeftPress) return InputEvent::LeftPress;
    if (key == LeftRelease) return InputEvent::LeftRelease;
    if (key == RightPress) return InputEvent::RightPress;
    if (key == RightRelease) return InputEvent::RightRelease;
    if (key) return InputEvent::Keyboard;
    return {KeyHeld(Key::LeftButton) ? InputEvent::LeftHeld : InputEvent::LeftUp,
            KeyHeld(Key::RightButton) ? InputEvent::RightHeld : InputEvent::RightUp};
}

// `holder` is the global that names the control, which may let go of it in acting.
void OfferOnlyTo(UiControl* const& holder, KeyCode& key, InputFlags events, Point at) {
    // Copied because Clicked may clear the global. After a release has ended the capture, the
    // second draw is skipped and the pending redraw waits for a later pass.
    UiControl* const control = holder;
    control->Draw(false);
    control->Clicked(key, events, at.X, at.Y);
    if (holder == control) control->Draw(false);
}

// Chain order is priority: the first control to take the event ends the walk. Each one is drawn
// before it is asked.
void OfferInTurn(UiControl& head, KeyCode& key, InputFlags events, Point at, bool redrawAll) {
    for (UiControl* control = &head; control; control = control->Next()) {
        control->Draw(redrawAll);
        if (!control->IsDisabled() && control->Clicked(key, events, at.X, at.Y)) {
            control->Draw(false);
            return;
        }
    }
}

}  // namespace

KeyCode DispatchControlInput(UiControl& head) {
    // Must come before the capture and focus tests below, or the event could go to a control of
    // the chain served earlier.
    const bool isNew = head.BecomeActiveList();
    KeyCode key = PeekKey() ? TakeKey() : KeyCode{};
    const Point at = IsMouseButton(key) ? Point{MouseClickX, MouseClickY} : Point{MouseX(), MouseY()};
    const InputFlags events = EventsOf(key);

    // Capture outranks focus, so even a typed key goes to the capturing control. Focus claims
    // keyboard events alone; mouse events still walk the chain.
    if (StickyControl) {
        OfferOnlyTo(StickyControl, key, events, at);
    } else if (FocusControl && events.Has(InputEvent::Keyboard)) {
        OfferOnlyTo(FocusControl, key, events, at);
    } else {
        OfferInTurn(head, key, events, at, isNew);
    }
    return key;
}

UiControl::UiControl(const Rect& area, InputFlags inputMask, Capture capture)
    : Area(area), inputMask_(inputMask), capture_(capture) {
    // StickyProcess starts and ends the capture on these two events, so the mask must let them
    // through whatever the caller passed.
    if (capture == Capture::Sticky) inputMask_.Set({InputEvent::LeftPress, InputEvent::LeftRelease});
}

// Clears the globals that name this control, which would otherwise dangle.
UiControl::~UiControl() {
    for (UiControl** holder : {&StickyControl, &FocusControl, &ActiveControlList}) {
        if (*holder == this) *holder = nullptr;
    }
}

// Parts leave the old chain before their owner moves and then rejoin behind it; otherwise they
// would stay behind in the old chain.
UiControl& UiControl::InsertAfter(ChainLink& node) {
    UnlinkParts();
    ChainLink::InsertAfter(node);
    return LinkParts();
}

UiControl& UiControl::AppendTo(ChainLink& chain) {
    UnlinkParts();
    ChainLink::AppendTo(chain);
    return LinkParts();
}

UiControl& UiControl::InsertAtHead(ChainLink& chain) {
    UnlinkParts();
    ChainLink::InsertAtHead(chain);
    return LinkParts();
}

UiControl& UiControl::ClearLinks() {
    for (UiControl* part : parts_) part->ClearLinks();
    ChainLink::ClearLinks();
    return LinkParts();
}

// The parts are unlinked first, so the head returned belongs to the remaining chain. They then
// rejoin their detached owner.
UiControl* UiControl::Remove() {
    ClearFocus();
    UnlinkParts();
    auto* const head = static_cast<UiControl*>(ChainLink::Remove());
    LinkParts();
    return head;
}

// Adding A and then B gives owner, B, A. LinkParts inserts in the same order, so relinking keeps
// this.
void UiControl::AddPart(UiControl& part) {
    parts_.push_back(&part);
    part.InsertAfter(*this);
    part.RequestRedraw();
}

void UiControl::RemoveParts() {
    UnlinkParts();
    parts_.clear();
}

void UiControl::UnlinkParts() {
    for (UiControl* part : parts_) part->Remove();
}

// Gives the head of the chain.
UiControl& UiControl::LinkParts() {
    for (UiControl* part : parts_) part->InsertAfter(*this);
    return static_cast<UiControl&>(First());
}

KeyCode UiControl::Input() {
    return DispatchControlInput(*this);
}

void UiControl::DrawAll(bool forced) {
    for (UiControl* control = this; control; control = control->Next()) control->Draw(forced);
}

bool UiControl::AnyRedrawPending() const {
    for (const UiControl* control = this; control; control = control->Next()) {
        if (control->redrawPending_) return true;
    }
    return false;
}

// Controls without a code all report NoId, so a search for it would match the first of them.
UiControl* UiControl::FindById(int id) {
    if (id == NoId) return nullptr;
    UiControl* control = this;
    while (control && control->GetId() != id) control = control->Next();
    return control;
}

// Starts from the head, whichever control it is called on. Remove takes a control's member parts
// out of the chain with it, so they are not deleted separately.
void UiControl::DeleteList() {
    for (auto* head = static_cast<UiControl*>(&First()); head;) {
        const std::unique_ptr<UiControl> control(head);
        head = control->Remove();
    }
}

// Only the head's address is compared, so a chain with a new head counts as new.
bool UiControl::BecomeActiveList() {
    if (ActiveControlList == this) return false;
    ActiveControlList = this;
    StickyControl = nullptr;
    if (FocusControl) FocusControl->ClearFocus();
    return true;
}

void UiControl::ForgetActiveList() {
    ActiveControlList = nullptr;
}

void UiControl::SetEnabled(bool enabled) {
    disabled_ = !enabled;
    RequestRedraw();
    ClearFocus();
}

// The Keyboard bit is needed in the mask, as Clicked drops events that the mask lacks.
void UiControl::SetFocus() {
    if (FocusControl && !HasFocus()) {
        FocusControl->RequestRedraw();
        FocusControl->ClearFocus();
    }
    inputMask_.Set(InputEvent::Keyboard);
    FocusControl = this;
}

// Without the focus the mask stays untouched, so a control built to want keyboard events keeps
// them.
void UiControl::ClearFocus() {
    if (!HasFocus()) return;
    inputMask_.Clear(InputEvent::Keyboard);
    FocusControl = nullptr;
}

bool UiControl::HasFocus() const {
    return FocusControl == this;
}

// The pending flag is cleared here, before an override draws, so an override must draw when this
// gives true.
bool UiControl::Draw(bool forced) {
    if (!forced && !redrawPending_) return false;
    redrawPending_ = false;
    return true;
}

// Mouse events count only inside the area, while keyboard events need no position. The capturing
// control reaches Action wherever the mouse is, even with no wanted event.
bool UiControl::Clicked(KeyCode& key, InputFlags flags, int x, int y) {
    const auto wanted = InputFlags::FromBits(flags.Bits() & inputMask_.Bits());
    const bool isHit = !wanted.IsEmpty() && Area.Contains(x, y);
    return (StickyControl == this || wanted.Has(InputEvent::Keyboard) || isHit) && Action(wanted, key);
}

bool UiControl::Action(InputFlags flags, KeyCode&) {
    if (flags.IsEmpty()) return false;
    RequestRedraw();
    StickyProcess(flags);
    return true;
}

void UiControl::StickyProcess(InputFlags flags) {
    if (capture_ == Capture::Sticky && flags.Has(InputEvent::LeftPress)) StickyControl = this;
    if (StickyControl == this && flags.Has(InputEvent::LeftRelease)) StickyControl = nullptr;
}

bool IdControl::Draw(bool forced) {
    if (peer_) peer_->Draw(false);
    return UiControl::Draw(forced);
}

// The peer hears first, while the key is still the original. An id of NoId empties the key, so the
// event then reaches the caller as no key at all.
bool IdControl::Action(InputFlags flags, KeyCode& key) {
    if (peer_) peer_->PeerEvent(flags, key, *this);
    if (!flags.IsEmpty()) key = ButtonCode(id_);
    return UiControl::Action(flags, key);
}
