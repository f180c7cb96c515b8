// The list of saved games, from which one is loaded, overwritten or deleted.
#pragma once

#include <string>
#include <vector>

#include "shell/ui/dialog.h"
#include "shell/ui/list_box.h"
#include "shell/ui/text_edit.h"

struct SavedGameEntry {
    enum class State { Sound, Obsolete, NewSlot };

    std::string Description;
    int Number = 0;
    int64_t WrittenAt = 0;
    State Contents = State::Sound;
};

// Newest first. A new slot has the lowest free number, and stands ahead of them all.
std::vector<SavedGameEntry> ListSavedGames(bool withNewSlot);

class SaveGameDialog {
public:
    enum class Mode { Load, Save, Delete, Count };

    SaveGameDialog(Mode mode, void (*drawBackground)());

    // True once a game is loaded, a save has been tried, or the last saved game is deleted.
    bool Run();

private:
    void FillList();
    void TakeOverDescription();

    // Each is true when the dialog has finished.
    bool Act(const SavedGameEntry& entry);
    static bool Load(const SavedGameEntry& entry);
    bool Save(const SavedGameEntry& entry) const;
    bool Delete(int number);

    Mode mode_;
    std::vector<SavedGameEntry> entries_;
    std::string description_;
    int describedIndex_ = 0;

    CaptionButton action_;
    CaptionButton cancel_;
    ScrollList list_;
    TextEditControl edit_;
    Dialog dialog_;
};

// For the main menu. True when a game was loaded.
bool ChooseSavedGame();
