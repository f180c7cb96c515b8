// What sound asks of the floors above it.
#pragma once

#include <optional>

struct Coordinate;

// Defined by the world.

struct SoundRules {
    bool AlternativeEffects = false;  // special option 0x00000400
    bool HiddenTheme = false;         // special option 0x01000000
    bool ExtraThemes = false;         // special option 0x02000000
    bool SinglePlayer = true;
    int ScenarioNumber = 1;
};

SoundRules CurrentSoundRules();

// Defined by the shell.

struct SoundSettings {
    int EffectsVolume = 255;
    int MusicVolume = 255;
    bool Repeat = false;
    bool Shuffle = false;
};

SoundSettings CurrentSoundSettings();

// Where a cell lies as heard from the tactical view.
struct OffViewPlace {
    int Distance = 0;   // CellDistance from the view's top-left cell
    int Column = 0;     // the cell's column less the view's left column
    int ViewWidth = 0;  // in map units
};

// Nothing for coordinate 0, and for one whose cell is in view.
std::optional<OffViewPlace> PlaceOutsideView(const Coordinate& where);
