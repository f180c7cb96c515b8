#include "netplay/dialogs/serial_settings_dialog.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "core/edition.h"
#include "core/text.h"
#include "netplay/dialogs/setup_controls.h"
#include "netplay/link/serial_link_manager.h"
#include "netplay/session/multiplayer_settings.h"
#include "shell/ui/message_box.h"
#include "shell/ui/text_edit.h"

namespace {

using platform::DialMethod;

constexpr std::array<std::string_view, 4> PortItems = {"COM1 - 3F8", "COM2 - 2F8", "COM3 - 3E8",
                                                       "COM4 - 2E8"};
constexpr std::array<int, 4> PortAddresses = {0x3F8, 0x2F8, 0x3E8, 0x2E8};
constexpr std::array<int, 4> UsualIrqItems = {2, 1, 2, 1};  // by port

constexpr std::array<std::string_view, 4> IrqItems = {"2 / 9", "3 - [COM2 & 4]", "4 - [COM1 & 3]", "5"};
constexpr std::array<int, 4> Irqs = {2, 3, 4, 5};

constexpr std::array<std::string_view, 5> BaudItems = {"9600", "14400", "19200", "28800", "38400"};
constexpr std::array<int, 4> LowerBauds = {9600, 14400, 19200, 28800};

// What the player has typed for the last item of a list. It stays there while the program runs.
std::string CustomPort = "????";
std::string CustomIrq = "??";
std::string CustomCallWaiting;

// The count, for a value that is not there.
int IndexOf(int value, std::span<const int> values) {
    return static_cast<int>(std::ranges::find(values, value) - values.begin());
}

// Where each init string stands after the list was sorted or edited, by where it stood before.
using InitStringPlaces = std::vector<int>;
constexpr int Gone = -1;

// Byte-wise, with equal strings in the order they had.
InitStringPlaces SortInitStrings() {
    const size_t count = InitStringList.size();
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, {},
                             [](size_t place) -> const std::string& { return InitStringList[place]; });

    std::vector<std::string> sorted;
    InitStringPlaces places(count);
    for (size_t place = 0; place < count; ++place) {
        sorted.push_back(std::move(InitStringList[order[place]]));
        places[order[place]] = static_cast<int>(place);
    }
    InitStringList = std::move(sorted);
    return places;
}

enum class Change { Added, Deleted };

// For a list of `count` strings before one was added at `at`, or the one there deleted.
InitStringPlaces PlacesAround(int at, size_t count, Change change) {
    InitStringPlaces places(count);
    for (int place = 0; place < std::ssize(places); ++place) {
        if (place < at) {
            places[place] = place;
        } else if (change == Change::Added) {
            places[place] = place + 1;
        } else {
            places[place] = place == at ? Gone : place - 1;
        }
    }
    return places;
}

// A negative index, or any into an empty list, stays as it is. One past the end stands for the first
// string, as when the settings are read; one whose string was deleted counts as one past the end.
int FollowedIndex(int index, const InitStringPlaces& places) {
    const int before = SoundListIndex(index, places.size());
    if (before == NoSelection) return index;
    const int after = places[before];
    const size_t count = InitStringList.size();
    return after != Gone ? after : SoundListIndex(static_cast<int>(count), count);
}

// Everything that names an init string by its index and outlives the dialog: the settings that it edits,
// the defaults and the phone book's entries. The list's changes stand even when the dialog is cancelled,
// so each of these follows every one of them, or the modem would be sent another string than the one
// chosen, and the file would keep that one.
std::vector<SerialSettings*> RecordsNamingInitStrings(SerialSettings& edited) {
    std::vector<SerialSettings*> records = {&DefaultSerialSettings};
    for (PhoneBookEntry& entry : PhoneBookList) records.push_back(&entry.Settings);
    if (std::ranges::find(records, &edited) == records.end()) records.push_back(&edited);
    return records;
}

// A field with a list of values beneath it, which may end with one of the player's own.
class Choice {
public:
    Choice(int fieldId, const Rect& field, size_t length, Flags<EditFilter> filter, const Rect& list)
        : Field(fieldId, text_, length, TextStyle::Dialog, field, filter),
          List(fieldId + 1, list, TextStyle::Dialog) {}

    void Fill(std::span<const std::string_view> items, std::string* custom = nullptr) {
        custom_ = custom;
        for (const std::string_view item : items) List.AddItem(item);
        if (custom) List.AddItem(CustomItem());
    }

    const std::string& Typed() const { return text_; }
    int Selected() const { return selected_; }
    bool IsCustom() const { return custom_ && selected_ == List.Count() - 1; }

    // The field shows the item's first word, or the player's own value.
    void Select(int index) {
        List.SetSelectedIndex(selected_ = index);
        const std::string_view item = List.GetItem(index);
        if (IsCustom()) return Field.SetText(custom_->starts_with('?') ? "" : *custom_);
        Field.SetText(item.substr(0, item.find(' ')));
    }

    // After a click in the list. True when another item was chosen.
    bool FollowList(Dialog& dialog) {
        const bool changed = List.GetSelectedIndex() != selected_;
        if (changed) Select(List.GetSelectedIndex());
        IsCustom() ? dialog.Focus(Field) : Field.ClearFocus();
        return changed;
    }

    // After typing, which counts only for the player's own value.
    void FollowField() {
        if (IsCustom()) {
            *custom_ = text_;
            List.SetItem(selected_, CustomItem());
        }
        Select(selected_);
    }

private:
    std::string CustomItem() const { return "CUSTOM - " + *custom_; }

    std::string text_;
    std::string* custom_ = nullptr;
    int selected_ = 0;

public:
    TextEditControl Field;
    ScrollList List;
};

class SettingsDialog {
public:
    explicit SettingsDialog(SerialSettings& settings);
    std::optional<SerialSettings> Run();

private:
    // A list's id follows its field's.
    enum ControlId {
        Port = 100,
        PortList,
        Irq,
        IrqList,
        Baud,
        BaudList,
        InitString,
        InitStrings,
        Add,
        Delete,
        CallWaiting,
        CallWaitingList,
        Tone,
        Pulse,
        Confirm,
        Cancel
    };

    void Handle(int id);
    void TakeTypedPort();
    void FillInitStringList(int index);
    void MoveInitStrings(const InitStringPlaces& places);
    void AddInitString();
    void DeleteInitString();
    void SetDialMethod(DialMethod method);
    SerialSettings Chosen();
    bool Probe(const SerialSettings& settings);

    static CaptionButton InitStringButton(int id, Text text, int x) {
        const SetupButtonLayout& layout = ThisEdition.SetupButtons;
        return {id, text, TextStyle::DialogCentred, x, 81, layout.InitStringWidth, layout.Height};
    }

    std::vector<SerialSettings*> namingInitStrings_;
    std::string initText_;
    int initStringIndex_ = NoSelection;
    SetupDialog dialog_{{9, 0, 301, 200}, Text::SerialSettings};
    Choice port_{Port, {50, 27, 27, 9}, 4, EditFilter::Printable, {19, 39, 80, 33}};
    Choice irq_{Irq, {144, 27, 15, 9}, 2, EditFilter::Digits, {119, 39, 80, 33}};
    Choice baud_{Baud, {250, 27, 39, 9}, 6, EditFilter::Digits, {219, 39, 80, 33}};
    TextEditControl initString_{
        InitString, initText_, MaxInitStringLength, TextStyle::Dialog, {34, 93, 243, 9}};
    ScrollList initStrings_{InitStrings, {34, 105, 251, 21}, TextStyle::Dialog};
    CaptionButton add_ = InitStringButton(Add, Text::Add, ThisEdition.SetupButtons.AddInitStringX);
    CaptionButton delete_ =
        InitStringButton(Delete, Text::Delete, ThisEdition.SetupButtons.DeleteInitStringX);
    Choice callWaiting_{
        CallWaiting, {34, 140, 93, 9}, MaxCallWaitingLength, EditFilter::Printable, {34, 152, 147, 27}};
    CaptionButton tone_{Tone, Text::ToneDialling, TextStyle::DialogCentred, 194, 152, 80, 9};
    CaptionButton pulse_{Pulse, Text::PulseDialling, TextStyle::DialogCentred, 194, 166, 80, 9};
    CaptionButton confirm_{Confirm, Text::Save, TextStyle::DialogCentred, 89, 184};
    CaptionButton cancel_{Cancel, Text::Cancel, TextStyle::DialogCentred, 184, 184};
};

SettingsDialog::SettingsDialog(SerialSettings& settings)
    : namingInitStrings_(RecordsNamingInitStrings(settings)) {
    const int address = settings.PortAddress == SerialSettings::NoPort ? 0x2F8 : settings.PortAddress;
    const int irq = settings.Irq == SerialSettings::NotSet ? 3 : settings.Irq;
    const int baud = settings.Baud == SerialSettings::NotSet ? 9600 : settings.Baud;
    const int portItem = IndexOf(address, PortAddresses);
    const int irqItem = IndexOf(irq, Irqs);
    if (portItem == std::ssize(PortItems)) CustomPort = Formatted("%x", address);
    if (irqItem == std::ssize(IrqItems)) CustomIrq = std::to_string(irq);
    if (settings.CallWaitingIndex == SerialSettings::CustomCallWaiting || !settings.CallWaitingString.empty())
        CustomCallWaiting = settings.CallWaitingString;

    port_.Fill(PortItems, &CustomPort);
    port_.Select(portItem);
    irq_.Fill(IrqItems, &CustomIrq);
    irq_.Select(irqItem);
    baud_.Fill(BaudItems);
    baud_.Select(IndexOf(baud, LowerBauds));
    baud_.Field.SetText(std::to_string(baud));
    FillInitStringList(settings.InitStringIndex);
    callWaiting_.Fill(CallWaitingPrefixes, &CustomCallWaiting);
    callWaiting_.Select(settings.CallWaitingIndex);
    SetDialMethod(settings.DialMethod);

    for (Choice* choice : {&port_, &irq_, &baud_, &callWaiting_}) dialog_.Add(choice->Field, choice->List);
    dialog_.Add(initString_, initStrings_, add_, delete_, tone_, pulse_, confirm_, cancel_);
    dialog_.AddShortcut(Key::Enter, Confirm);
    dialog_.AddShortcut(Key::Escape, Cancel);
    dialog_.DrawContents = [] {
        PrintLabel(Text::PortLabel, 47, 28, TextStyle::DialogRight);
        PrintLabel(Text::IrqLabel, 141, 28, TextStyle::DialogRight);
        PrintLabel(Text::BaudLabel, 247, 28, TextStyle::DialogRight);
        PrintLabel(Text::InitStringLabel, 34, 83);
        PrintLabel(Text::CallWaitingLabel, 34, 130);
    };
    dialog_.Focus(port_.Field);
}

std::optional<SerialSettings> SettingsDialog::Run() {
    for (;;) {
        const int id = ButtonId(dialog_.NextKey());
        if (id == Cancel) return std::nullopt;
        if (id != Confirm) {
            Handle(id);
        } else if (const SerialSettings settings = Chosen(); Probe(settings)) {
            return settings;
        }
    }
}

void SettingsDialog::Handle(int id) {
    switch (id) {
        case Port: TakeTypedPort(); break;
        case PortList:
            if (port_.FollowList(dialog_) && !port_.IsCustom()) irq_.Select(UsualIrqItems[port_.Selected()]);
            break;
        case Irq:
            irq_.FollowField();
            dialog_.Focus(baud_.Field);
            break;
        case IrqList: irq_.FollowList(dialog_); break;
        case Baud:
            baud_.FollowField();
            dialog_.Focus(initString_);
            break;
        case BaudList: baud_.FollowList(dialog_); break;
        case InitStrings:
            if (initStrings_.GetSelectedIndex() != initStringIndex_)
                FillInitStringList(initStrings_.GetSelectedIndex());
            dialog_.Focus(initString_);
            break;
        case Add: AddInitString(); break;
        case Delete: DeleteInitString(); break;
        case CallWaiting: callWaiting_.FollowField(); break;
        case CallWaitingList: callWaiting_.FollowList(dialog_); break;
        case Tone: SetDialMethod(DialMethod::Tone); break;
        case Pulse: SetDialMethod(DialMethod::Pulse); break;
        default: break;
    }
}

// A standard port may be typed by its name or by its address.
void SettingsDialog::TakeTypedPort() {
    const std::string typed = UpperCase(port_.Typed());
    const auto standard = std::ranges::find_if(PortItems, [&typed](std::string_view item) {
        return item.starts_with(typed + " - ") || item.ends_with(" - " + typed);
    });

    if (port_.IsCustom() && standard != PortItems.end()) {
        port_.Select(static_cast<int>(standard - PortItems.begin()));
    } else if (port_.IsCustom() && typed.starts_with("COM")) {
        ShowNotice(Text::InvalidPortName);
        return dialog_.Focus(port_.Field);
    } else {
        port_.Field.SetText(typed);
        port_.FollowField();
    }
    dialog_.Focus(irq_.Field);
}

// The index is one into the list as it was before sorting, and goes on naming its string.
void SettingsDialog::FillInitStringList(int index) {
    const InitStringPlaces places = SortInitStrings();
    MoveInitStrings(places);
    initStrings_.Clear();
    for (const std::string& text : InitStringList) initStrings_.AddItem(text);
    dialog_.RequestRedraw();

    initStringIndex_ = SoundListIndex(FollowedIndex(index, places), InitStringList.size());
    if (initStringIndex_ == NoSelection) return;
    initStrings_.SetSelectedIndex(initStringIndex_);
    initString_.SetText(InitStringList[initStringIndex_]);
}

void SettingsDialog::MoveInitStrings(const InitStringPlaces& places) {
    for (SerialSettings* settings : namingInitStrings_)
        settings->InitStringIndex = FollowedIndex(settings->InitStringIndex, places);
}

void SettingsDialog::AddInitString() {
    const std::string text = UpperCase(initText_);
    const auto added = InitStringList.insert(std::ranges::upper_bound(InitStringList, text), text);
    const auto at = static_cast<int>(added - InitStringList.begin());
    MoveInitStrings(PlacesAround(at, InitStringList.size() - 1, Change::Added));
    FillInitStringList(at);
}

// The selection stays where it was, on the string that came after the deleted one.
void SettingsDialog::DeleteInitString() {
    if (initStringIndex_ == NoSelection) return;
    InitStringList.erase(InitStringList.begin() + initStringIndex_);
    MoveInitStrings(PlacesAround(initStringIndex_, InitStringList.size() + 1, Change::Deleted));
    FillInitStringList(initStringIndex_);
}

void SettingsDialog::SetDialMethod(DialMethod method) {
    tone_.SetOn(method == DialMethod::Tone);
    pulse_.SetOn(method == DialMethod::Pulse);
}

SerialSettings SettingsDialog::Chosen() {
    callWaiting_.FollowField();
    const int typedAddress = static_cast<int>(std::strtol(port_.Typed().c_str(), nullptr, 16));
    return {.PortAddress = port_.IsCustom() ? typedAddress : PortAddresses[port_.Selected()],
            .Irq = irq_.IsCustom() ? LeadingNumber(irq_.Typed()) : Irqs[irq_.Selected()],
            .Baud = LeadingNumber(baud_.Typed()),
            .DialMethod = pulse_.IsOn() ? DialMethod::Pulse : DialMethod::Tone,
            .InitStringIndex = initStringIndex_,
            .CallWaitingIndex = callWaiting_.Selected(),
            .CallWaitingString = CustomCallWaiting};
}

bool SettingsDialog::Probe(const SerialSettings& settings) {
    const PortProbe probe = SerialLink.ProbePort(settings);
    if (probe == PortProbe::Usable) return true;
    ShowNotice(probe == PortProbe::CannotOpen ? Text::PortUnusable : Text::IrqUnusable);
    dialog_.Focus(port_.Field);
    return false;
}

}  // namespace

bool SerialSettingsDialog(SerialSettings& settings) {
    const std::optional<SerialSettings> chosen = SettingsDialog(settings).Run();
    if (chosen) settings = *chosen;
    return chosen.has_value();
}
