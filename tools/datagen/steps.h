// The steps that make the starter data. Each adds its files to the build.
#pragma once

#include "tools/datagen/build.h"

namespace datagen {

inline constexpr std::string_view SettingsFile = "KORVANE.INI";

void AddSettings(Build& build);
void AddFonts(Build& build);

// After the fonts, in which the texts are measured.
void AddLanguageTexts(Build& build);

void AddCursors(Build& build);
void AddPanels(Build& build);
void AddSpecialWeaponIcons(Build& build);
void AddInfantry(Build& build);
void AddCreatures(Build& build);
void AddProjectiles(Build& build);
void AddEffects(Build& build);

// Effects, voices, announcements and the samples of the screens.
void AddSounds(Build& build);
void AddTunes(Build& build);
void AddTitlePictures(Build& build);

// With their briefings.
void AddScenarios(Build& build);

// After the scenarios, whose briefings it shows.
void AddMovies(Build& build);

// With the aircraft, and the build icons of them all.
void AddVehiclesAndStructures(Build& build);

// The choice of side, the score screens, the world maps and the endings.
void AddScreens(Build& build);

// The four theaters: their palettes and remap tables, the ground, and all that lies or grows on it.
void AddLand(Build& build);

// All of the steps.
void AddStarterData(Build& build);

}  // namespace datagen
