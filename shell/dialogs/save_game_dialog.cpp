/*
 * Finds the saved games in their numbered files and runs one dialog that loads, saves or deletes
 * them, as its mode says. FillList keeps entries_ and the rows of the list in the same order, so
 * the selected row is an index into entries_. Run hands the chosen entry to the action of the
 * mode, whose true result closes the dialog and is passed on to the caller. Saving adds a field
 * for the description and an entry for an unused slot.
 */
#include "shell/dialogs/save_game_dialog.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "core/text.h"
#include "platform/files.h"
#include "shell/screens/pictures.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/message_box.h"
#include "simulation/saves/saved_game.h"
#include "world/map/theater_data.h"

namespace {

// The action button's id is Action plus the mode, so 101 and 102 are taken as well and Cancel
// starts at 103.
enum ControlId { Action = 100, Cancel = 103, List, Description };

constexpr int SlotCount = 1000;
constexpr size_t LongestDescription = 39;
constexpr uint64_t RoomForNewSlot = 4 << 20;

struct Look {
    Text Title;
    Text Action;
    int ListHeight;
};

// In the order of Mode. The list for saving is shorter, ending at 47 + 74 = 121, to leave room for
// the label at 128 and the field at 139.
constexpr EnumArray<SaveGameDialog::Mode, Look> Looks = {{{
    {Text::LoadGame, Text::Load, 104},
    {Text::SaveGame, Text::Save, 74},
    {Text::DeleteGame, Text::Delete, 104},
}}};

// Only a slot's own name counts: SAVEGAME.BAK must not be taken for slot 0.
std::optional<int> SlotOf(std::string_view fileName) {
    const int slot = LeadingNumber(fileName.substr(fileName.find('.') + 1));
    return slot >= 0 && slot < SlotCount && fileName == SavedGameFileName(slot) ? std::optional(slot)
                                                                                : std::nullopt;
}

// A description that could not be read is left out.
SavedGameEntry EntryOf(int slot, int64_t writtenAt) {
    const std::optional<SavedGameTitle> title = ReadSavedGameTitle(slot);
    if (title && title->OfThisVersion)
        return {title->Description.substr(0, LongestDescription), slot, writtenAt};
    // A game of another version keeps its description behind the mark; an unreadable one shows the
    // mark alone. Both count as obsolete, which Load refuses.
    std::string marked = std::string(TextFor(Text::ObsoleteMark)) + (title ? title->Description : "");
    return {marked.substr(0, LongestDescription), slot, writtenAt, SavedGameEntry::State::Obsolete};
}

void ShowBriefly(Text text) {
    ShowMessageBoxById(Text::None, text, Text::None);
}

}  // namespace

std::vector<SavedGameEntry> ListSavedGames(bool withNewSlot) {
    std::vector<SavedGameEntry> entries;
    std::bitset<SlotCount> taken;
    for (const platform::FolderEntry& file : platform::FindFiles("SAVEGAME.*")) {
        const std::optional<int> slot = SlotOf(file.Name);
        if (!slot) continue;
        // Comes before the test for a folder: a folder of that name isn't listed, but its number
        // can't be given to a new game.
        taken.set(*slot);
        if (!file.IsFolder) entries.push_back(EntryOf(*slot, file.WrittenAt));
    }
    // Newest first; of two written at the same time, the higher number.
    std::ranges::sort(entries, std::greater{},
                      [](const SavedGameEntry& entry) { return std::pair(entry.WrittenAt, entry.Number); });

    // With all 1000 slots taken there is no entry for a new one, and the search below would run
    // past the end.
    if (withNewSlot && !taken.all()) {
        int slot = 0;
        while (taken[slot]) ++slot;
        entries.insert(entries.begin(),
                       {std::string(TextFor(Text::EmptySlot)), slot, 0, SavedGameEntry::State::NewSlot});
    }
    return entries;
}

SaveGameDialog::SaveGameDialog(Mode mode, void (*drawBackground)())
    : mode_(mode),
      action_(Action + ToInt(mode), Looks[mode].Action, TextStyle::PlainCentred, 103, 158, 50),
      cancel_(Cancel, Text::Cancel, TextStyle::PlainCentred, 167, 158, 50),
      list_(List, {42, 47, 236, Looks[mode].ListHeight}, TextStyle::Plain),
      edit_(Description, description_, LongestDescription, TextStyle::Plain, {42, 139, 236, AutoSize}),
      dialog_({35, 22, 250, 156}, Looks[mode].Title, Meanwhile::RunLinkedGame) {
    dialog_.Add(action_, cancel_, list_);
    dialog_.AddShortcut(Key::Enter, action_.GetId());
    dialog_.AddShortcut(Key::Escape, Cancel);
    dialog_.DrawBackground = drawBackground;
    if (mode != Mode::Save) return;
    dialog_.Add(edit_);
    dialog_.DrawContents = [] { PrintLabel(Text::MissionDescription, 160, 128, TextStyle::DialogCentred); };
}

bool SaveGameDialog::Run() {
    FillList();
    if (entries_.empty()) return Refuse(Text::NoSavedGames);
    if (mode_ == Mode::Save) dialog_.Focus(edit_);

    while (const auto key = dialog_.Pass()) {
        const int id = ButtonId(*key);
        if (id == Cancel) break;
        if (id == List && mode_ == Mode::Save) TakeOverDescription();
        if (id != action_.GetId() && id != Description) continue;
        if (Act(entries_[list_.GetSelectedIndex()])) return true;
        if (mode_ == Mode::Save) dialog_.Focus(edit_);
    }
    return false;
}

void SaveGameDialog::FillList() {
    entries_ = ListSavedGames(mode_ == Mode::Save);
    list_.Clear();
    for (const SavedGameEntry& entry : entries_) list_.AddItem(entry.Description);
}

void SaveGameDialog::TakeOverDescription() {
    // The field is filled only when another row is selected, so a second click on the same row
    // keeps what was typed.
    if (std::exchange(describedIndex_, list_.GetSelectedIndex()) == list_.GetSelectedIndex()) return;
    const SavedGameEntry& entry = entries_[describedIndex_];
    edit_.SetText(entry.Contents == SavedGameEntry::State::NewSlot ? "" : entry.Description);
}

bool SaveGameDialog::Act(const SavedGameEntry& entry) {
    switch (mode_) {
        case Mode::Load: return Load(entry);
        case Mode::Save: return Save(entry);
        // Passed by number: deleting refills entries_, which leaves the reference to the entry
        // dangling.
        default: return Delete(entry.Number);
    }
}

bool SaveGameDialog::Load(const SavedGameEntry& entry) {
    if (entry.Contents == SavedGameEntry::State::Obsolete) return Refuse(Text::SavedGameObsolete);
    ShowBriefly(Text::Loading);
    if (!ReadSavedGame(entry.Number)) return Refuse(Text::LoadFailed);

    const CursorHidden cursor;
    BlankScreen();
    SetPalette(GamePalette);
    return true;
}

bool SaveGameDialog::Save(const SavedGameEntry& entry) const {
    if (description_.empty()) return Refuse(Text::DescriptionNeeded);
    // Writing over a slot skips this test; a new one needs 4 MiB free.
    if (entry.Contents == SavedGameEntry::State::NewSlot && platform::FreeSpace() < RoomForNewSlot) {
        return Refuse(Text::DiskFull);
    }
    // The dialog closes even when the writing fails, once the notice has been shown.
    WriteSavedGame(entry.Number, description_) ? ShowBriefly(Text::GameSaved) : ShowNotice(Text::SaveFailed);
    return true;
}

bool SaveGameDialog::Delete(int number) {
    if (ShowMessageBoxById(Text::None, Text::AskToDelete, Text::Yes, Text::No) != 0) return false;
    platform::RemoveFile(SavedGameFileName(number));
    FillList();
    // An empty list ends the dialog; otherwise it stays open for further deletions.
    return entries_.empty();
}

bool ChooseSavedGame() {
    return SaveGameDialog(SaveGameDialog::Mode::Load, DrawTitleBackground).Run();
}
