// A small base on the real map screen, with the starter data's pictures, a keyboard and a mouse.
#pragma once

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "core/text.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "graphics/video_mode.h"
#include "platform/script.h"
#include "shell/display/map_display.h"
#include "shell/settings/game_settings.h"
#include "simulation/game_frame.h"
#include "simulation/scenario/mission_flow.h"
#include "tests/support/starter_pictures.h"
#include "tests/support/test_game.h"
#include "world/map/theater_data.h"

// Every colour of a shadow or a haze shifts what is beneath it, so that anything painted twice or not at
// all shows. What was drawn before is drawn again.
inline void MakeOverdrawShow() {
    for (const MutableBytes table :
         {MutableBytes(TheaterTables.UnitShadow), MutableBytes(TheaterTables.Ghost),
          MutableBytes(TheaterTables.Translucent)}) {
        std::fill_n(table.begin(), RemapTableSize, 0);
        std::iota(table.begin() + RemapTableSize, table.end(), uint8_t{1});
    }
    MapDisplay.RequestRedraw(Redraw::Complete);
}

// Renders what is due, then all of it, and lists the pixels among those that `counts` takes that only the
// complete redraw changed. (A hovering helicopter bobs on at each drawing, so it would show.)
template <class Counts> std::string StalePixels(Counts counts) {
    constexpr int listed = 8;
    MapDisplay.Render();
    const ByteBuffer partial(BackPage.Data().begin(), BackPage.Data().end());
    MapDisplay.RequestRedraw(Redraw::Complete);
    MapDisplay.Render();

    std::string stale;
    int count = 0;
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        const int x = i % ScreenWidth;
        const int y = i / ScreenWidth;
        if (!counts(x, y) || partial[i] == BackPage.Data()[i]) continue;
        if (++count <= listed) stale += Formatted("%d,%d ", x, y);
    }
    if (count > listed) stale += Formatted("and %d more", count - listed);
    return stale;
}

class MapScreenTest : public testing::Test {
protected:
    static constexpr std::string_view Base = R"(
        [MAP]
        Theater=TEMPERATE
        X=2
        Y=3
        Width=40
        Height=50
        [GoodGuy]
        Credits=50
        [TERRAIN]
        781=T01,None
        [OVERLAY]
        717=XN1
        [UNITS]
        000=GoodGuy,JEEP,256,650,64,Guard,None
        [INFANTRY]
        000=GoodGuy,E1,256,713,1,Guard,0,None
        [STRUCTURES]
        000=GoodGuy,FACT,256,260,0,None
        001=GoodGuy,NUK2,256,264,0,None
        002=GoodGuy,HQ,256,452,0,None
        003=GoodGuy,PYLE,256,456,0,None
        004=BadGuy,FACT,256,3100,0,None
    )";

    void SetUp() override {
        SwitchDisplayMode(GameDisplayMode);
        SystemTimer.Set(0);
        KeyboardStartup();
        MouseStartup(32, 24);
        Fonts = {.SixPoint = CachedFileData("6POINT.FNT"), .Gradient = CachedFileData("GRAD6FNT.FNT")};
        LanguageText = CachedFileData(ThisEdition.LanguageFile);
        SetDrawPage(&VideoPage);

        ResetForNewGame();
        SoloGame().Apply();
        SeedAndNameScenario();
        game_.WriteScenario(ScenarioName, Base);
        ASSERT_TRUE(LoadMission(ScenarioName));
        SetupNesting = 0;
        Play("move 120 150");
        Run(60);
    }

    void TearDown() override {
        MouseShutdown();
        KeyboardShutdown();
        ForgetDisplayModes();
        Fonts = {};
        CurrentFont = FontWidthTable = {};
    }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            MapDisplay.Animate();
            MapDisplay.Input();
            MapDisplay.Render();
            game_.RunFrame();
        }
    }

    // A frame passes for each tick of the script.
    void Play(std::string_view script) {
        game_.Machine.Feed(script);
        while (platform::IsScriptPlaying() || PeekKey()) {
            game_.Machine.RunTicks(1);
            Run(1);
        }
    }

    StarterPictures pictures_;
    TestGame game_;
    ScopedValue<GameSettings> settings_{UserSettings, {}};
};
