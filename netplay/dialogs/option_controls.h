// The controls with which a host chooses the scenario and the rules of a game. They work on the globals.
#pragma once

#include "netplay/dialogs/setup_controls.h"
#include "shell/ui/text_edit.h"

struct OptionLayout {
    Rect Scenarios;
    Point Credits;
    Point UnitCount;
    Point BuildLevel;
    int LabelGap;    // on both sides of a bar
    Point Switches;  // the first of the four, which stand in a square
};

// The switches are set to their defaults the first time that a game is hosted.
inline bool MultiplayerDefaultsPending = true;

// Switches the bases, and moves the unit count to the same place in its other range.
void ToggleMultiplayerBases();

class OptionControls {
public:
    // Chooses the first scenario, and draws the game's seed.
    OptionControls(Dialog& dialog, const OptionLayout& layout);

    void DrawLabels() const;

    // To be called on every pass. True when an option has changed.
    bool Handle(KeyCode key);

private:
    bool TakeChoice(int id);
    bool TakeCredits();
    void ShowOptions();

    Dialog& dialog_;
    OptionLayout layout_;
    std::string creditsText_;
    ScrollList scenarios_;
    TextEditControl credits_;
    LevelBar unitCount_;
    LevelBar buildLevel_;
    CaptionButton bases_;
    CaptionButton resourceGrowth_;
    CaptionButton crates_;
    CaptionButton computerPlayers_;
};

// The host's scenario becomes the one to play. False, and the player is told, when this machine lacks it.
bool TakeChosenScenario();

// Empty when this machine lacks it.
std::string_view ChosenScenarioName();
