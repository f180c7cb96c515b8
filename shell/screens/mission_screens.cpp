// The screens and boxes around a mission, for the simulation that leads from one to the next.
#include "graphics/colours.h"
#include "shell/display/map_display.h"
#include "shell/screens/movies.h"
#include "shell/screens/pictures.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/message_box.h"
#include "shell/ui/styled_text.h"
#include "world/map/theater_data.h"
#include "world/needs.h"

void ApplyUserSettings() {
    UserSettings.Apply();
}

void SetGamePalette() {
    SetPalette(GamePalette);
}

void FadeToGamePalette(int ticks) {
    FadeTo(GamePalette, ticks);
}

void PrintMissionEnd(MissionEnd end) {
    // The help popup has just been put away: the map comes back under it before the words go on top.
    MapDisplay.Render();
    const DrawingOn screen(VideoPage);
    const Rect view = MapDisplay.ViewArea();
    const auto print = [middle = view.X + view.Width / 2](Text text, int y) {
        PrintTextId(text, middle, y, WhiteColour, TransparentColour, TextStyle::Vcr | TextStyle::Centre);
    };
    if (end == MissionEnd::Lost) print(Text::MissionLostHeading, 60);
    print(end == MissionEnd::Lost ? Text::MissionLost : Text::MissionWon, 90);
}

int ShowGameBox(Text text, Text firstButton, Text secondButton) {
    return ShowMessageBoxById(Text::None, text, firstButton, secondButton);
}

int ShowObjectiveBox(std::string_view briefing, Text firstButton, Text secondButton) {
    return ShowMessageBoxTexts(Text::Objective, briefing, firstButton, secondButton);
}

void PlayMissionMovie(std::string_view name, ThemeId theme) {
    PlayMovie(name, theme);
}

void SetMovieSkipFadeOut(bool skip) {
    MovieSkipFadeOut = skip;
}
