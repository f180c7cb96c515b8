/*
 * Shows the phone book, lets the player add, edit, delete and pick entries, and settles which one
 * to dial. The entries and the selection are the globals PhoneBookList and PhoneBookIndex, which
 * are changed on the spot, so cancelling the directory does not undo earlier edits. DialDirectory
 * keeps the list sorted and rebuilds the visible rows after an insertion or removal, while
 * DialEntryEditor works on a copy and hands it back when confirmed. The settings are written once,
 * after the dialog ends, if something was modified.
 */
#include "netplay/dialogs/phone_book.h"

#include <algorithm>
#include <tuple>

#include "core/text.h"
#include "netplay/dialogs/serial_settings_dialog.h"
#include "netplay/dialogs/setup_controls.h"
#include "netplay/session/multiplayer_settings.h"
#include "shell/ui/text_edit.h"

namespace {

constexpr std::string_view Nameless = "NONAME";
constexpr size_t TextLength = PhoneBookEntry::MaxTextLength;

// Insert searches with the same order that the constructor sorts by; a change to one order without
// the other would break the binary search.
bool ComparePhoneBookEntries(const PhoneBookEntry& a, const PhoneBookEntry& b) {
    return std::tie(a.Name, a.Number) < std::tie(b.Name, b.Number);
}

// The tabs match the stops set in the DialDirectory constructor. An empty name or number is
// replaced by a blank, so its column still has some text.
std::string LineFor(const PhoneBookEntry& entry) {
    constexpr size_t LongestNumber = 13;
    const auto column = [](const std::string& text) { return (text.empty() ? " " : text) + '\t'; };

    const std::string& number = entry.Number;
    const int baud = entry.Settings.Baud;
    return column(entry.Name) +
           column(number.size() > LongestNumber ? number.substr(0, LongestNumber - 1) + "..." : number) +
           (baud == SerialSettings::NotSet ? '[' + std::string(TextFor(Text::DefaultBaud)) + ']'
                                           : std::to_string(baud));
}

// Gives the entry as it was confirmed.
std::optional<PhoneBookEntry> DialEntryEditor(PhoneBookEntry entry) {
    enum ControlId { Name = 100, Number, Defaults, Custom, Confirm, Cancel };

    // Both fields edit the strings of the local copy, which is why Confirm can read entry directly
    // and Cancel leaves the caller's entry as it was.
    TextEditControl name(Name, entry.Name, TextLength, TextStyle::Dialog, {120, 40, 123, 9});
    TextEditControl number(Number, entry.Number, TextLength, TextStyle::Dialog, {120, 56, 123, 9});
    CaptionButton defaults(Defaults, Text::DefaultSettings, TextStyle::DialogCentred, 95, 72, 130, 9);
    CaptionButton custom(Custom, Text::CustomSettings, TextStyle::DialogCentred, 95, 88, 130, 9);
    CaptionButton confirm(Confirm, Text::Save, TextStyle::DialogCentred, 98, 104, 55, 9);
    CaptionButton cancel(Cancel, Text::Cancel, TextStyle::DialogCentred, 167, 104, 55, 9);
    SetupDialog dialog({45, 15, 230, 105}, Text::PhoneBookEntry);
    dialog.Add(name, number, defaults, custom, confirm, cancel);
    dialog.AddShortcut(Key::Enter, Confirm);
    dialog.AddShortcut(Key::Escape, Cancel);
    dialog.DrawContents = [] {
        PrintLabel(Text::NameLabel, 115, 41, TextStyle::DialogRight);
        PrintLabel(Text::NumberLabel, 115, 57, TextStyle::DialogRight);
    };
    dialog.Focus(name);

    bool hasOwnSettings = entry.Settings.IsComplete();
    // The settings are held apart from the choice between default and custom, so a visit to the
    // defaults does not lose the custom values while the editor is open.
    SerialSettings settings = hasOwnSettings ? entry.Settings : DefaultSerialSettings;
    const auto showChoice = [&] {
        defaults.SetOn(!hasOwnSettings);
        custom.SetOn(hasOwnSettings);
    };
    showChoice();
    for (;;) {
        switch (ButtonId(dialog.NextKey())) {
            case Name: dialog.Focus(number); break;
            case Defaults:
                hasOwnSettings = false;
                showChoice();
                break;
            case Custom:
                hasOwnSettings = true;
                if (SerialSettingsDialog(settings)) showChoice();
                break;
            case Confirm:
                // Blank settings mark an entry that follows the defaults, so it picks up later
                // changes to them. LineFor shows such an entry with the default label in place of
                // a baud rate.
                return PhoneBookEntry{.Settings = hasOwnSettings ? settings : SerialSettings{},
                                      .Name = UpperCase(entry.Name.empty() ? Nameless : entry.Name),
                                      .Number = UpperCase(entry.Number)};
            case Cancel: return std::nullopt;
            default: break;
        }
    }
}

// PhoneBookIndex is the selection that counts; the list control and the number field are brought
// into line with it by Select. When Run returns true, the entry at that index is the one to dial.
class DialDirectory {
public:
    DialDirectory();
    bool Run();
    bool IsModified() const { return modified_; }

private:
    enum ControlId { Entries = 100, Add, Edit, Delete, Dial, Cancel, Number };

    static bool HasSelection() { return PhoneBookIndex != NoSelection; }

    void FillPhoneBookList();
    void Select(int index);
    void Insert(const PhoneBookEntry& entry);
    void RemoveSelected();
    void EditSelected();
    bool ChooseTypedNumber();

    // Declared ahead of number_, which is built on it and edits it in place.
    std::string numberText_;
    bool modified_ = false;
    SetupDialog dialog_{{20, 25, 280, 150}, Text::PhoneBook};
    ScrollList entries_{Entries, {26, 50, 268, 87}, TextStyle::Dialog};
    CaptionButton add_{Add, Text::Add, TextStyle::DialogCentred, 82, 144};
    CaptionButton edit_{Edit, Text::Edit, TextStyle::DialogCentred, 138, 144, 45, 9};
    CaptionButton delete_{Delete, Text::Delete, TextStyle::DialogCentred, 189, 144};
    CaptionButton dial_{Dial, Text::Dial, TextStyle::DialogCentred, 47, 160, 45, 9};
    CaptionButton cancel_{Cancel, Text::Cancel, TextStyle::DialogCentred, 228, 160};
    TextEditControl number_{Number, numberText_, TextLength, TextStyle::Dialog, {99, 160, 123, 9}};
};

DialDirectory::DialDirectory() {
    entries_.SetTabStops({123, 207});
    dial_.TurnOn();
    dialog_.Add(entries_, add_, edit_, delete_, dial_, cancel_, number_);
    dialog_.AddShortcut(Key::Enter, Dial);
    dialog_.AddShortcut(Key::Escape, Cancel);
    // Insert needs a sorted list for its search, and this list was filled outside the class.
    std::ranges::stable_sort(PhoneBookList, ComparePhoneBookEntries);
    FillPhoneBookList();
    // With no entry selected, typing a number is the way to dial, so the field gets the focus.
    if (!HasSelection()) dialog_.Focus(number_);
}

bool DialDirectory::Run() {
    for (;;) {
        switch (ButtonId(dialog_.NextKey())) {
            case Entries:
                // An empty list has nothing to select, and a click on the row already selected
                // must not mark the book as modified.
                if (entries_.Count() == 0 || entries_.GetSelectedIndex() == PhoneBookIndex) break;
                Select(entries_.GetSelectedIndex());
                // The selection counts as a change of its own, so it is enough to have the
                // settings written at the end.
                modified_ = true;
                break;
            case Add:
                if (const std::optional<PhoneBookEntry> entry = DialEntryEditor({})) Insert(*entry);
                break;
            case Edit: EditSelected(); break;
            case Delete: RemoveSelected(); break;
            case Dial:
                dial_.ShowPressed();
                // Without a number to dial, the dialog stays open.
                if (ChooseTypedNumber()) return true;
                break;
            case Cancel: return false;
            default: break;
        }
    }
}

void DialDirectory::FillPhoneBookList() {
    entries_.Clear();
    for (const PhoneBookEntry& entry : PhoneBookList) entries_.AddItem(LineFor(entry));
    // The list may have shrunk: after the last of five entries is deleted the index is still 4,
    // one past the end, so it has to be put right before Select uses it to read the list.
    Select(SoundListIndex(PhoneBookIndex, PhoneBookList.size()));
    dialog_.RequestRedraw();
}

// Sets the index first, because HasSelection reads it two lines on. With NoSelection the number
// field is emptied and the list is not touched.
void DialDirectory::Select(int index) {
    PhoneBookIndex = index;
    entries_.SetSelectedIndex(index);
    number_.SetText(HasSelection() ? PhoneBookList[index].Number : "");
}

void DialDirectory::Insert(const PhoneBookEntry& entry) {
    const auto place = std::ranges::upper_bound(PhoneBookList, entry, ComparePhoneBookEntries);
    // The index is worked out before the insertion, which makes place invalid, and
    // FillPhoneBookList then selects the new entry by it. An entry equal to an existing one goes
    // behind it: a second BOB with the same number, added to ADA, BOB and EVE, gets index 2.
    PhoneBookIndex = static_cast<int>(place - PhoneBookList.begin());
    PhoneBookList.insert(place, entry);
    FillPhoneBookList();
    modified_ = true;
}

void DialDirectory::RemoveSelected() {
    if (!HasSelection()) return;
    PhoneBookList.erase(PhoneBookList.begin() + PhoneBookIndex);
    FillPhoneBookList();
    modified_ = true;
}

void DialDirectory::EditSelected() {
    if (!HasSelection()) return;
    // Nothing is removed until the editor is confirmed. The entry is then taken out and inserted
    // afresh, since a new name or number may belong elsewhere in the order.
    if (const std::optional<PhoneBookEntry> entry = DialEntryEditor(PhoneBookList[PhoneBookIndex])) {
        RemoveSelected();
        Insert(*entry);
    }
}

// A number that is not the selected entry's gets an entry of its own.
bool DialDirectory::ChooseTypedNumber() {
    // Select has put the entry's number into the field, so equal text means that the player left
    // it alone and the selected entry is dialled with its own settings.
    if (HasSelection() && numberText_ == PhoneBookList[PhoneBookIndex].Number) return true;
    if (numberText_.empty()) return false;
    // Insert also selects the new entry, which makes it the one to dial. With 555 selected and 556
    // typed, the 555 entry stays and a NONAME entry for 556 joins it, with the default settings.
    Insert({.Settings = {}, .Name = std::string(Nameless), .Number = numberText_});
    return true;
}

}  // namespace

bool DialDirectoryDialog() {
    DialDirectory directory;
    const bool dials = directory.Run();
    // Written after a cancel too, because the changes are already in the global list.
    if (directory.IsModified()) WriteMultiplayerSettings();
    return dials;
}
