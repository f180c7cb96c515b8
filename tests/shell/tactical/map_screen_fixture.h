// A small base on the real map screen, with the starter data's pictures, a keyboard and a mouse.
#pragma once

#include <gtest/gtest.h>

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
