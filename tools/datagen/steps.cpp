/*
 * Runs the steps of the starter data one after another on one shared build, so a step that relies
 * on the results of another, as the texts do on the fonts, has to be called after it.
 */
#include "tools/datagen/steps.h"

namespace datagen {

void AddSettings(Build& build) {
    const std::string text = build.ReadDosText("korvane.ini");
    build.AddLoose(SettingsFile, {text.begin(), text.end()});
}

void AddStarterData(Build& build) {
    AddSettings(build);
    AddFonts(build);
    AddLanguageTexts(build);
    AddLand(build);
    AddVehiclesAndStructures(build);
    AddScenarios(build);
    AddCursors(build);
    AddPanels(build);
    AddSpecialWeaponIcons(build);
    AddInfantry(build);
    AddCreatures(build);
    AddProjectiles(build);
    AddEffects(build);
    AddSounds(build);
    AddTunes(build);
    AddTitlePictures(build);
    AddMovies(build);
    AddScreens(build);
}

}  // namespace datagen
