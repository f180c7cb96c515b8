/*
 * Drives the global MapDisplay and the command keys over a small loaded scenario as a player
 * would: scrolling, band-box selection, placing a structure, recalling a group and loading a saved
 * game. Results are read back from selection flags, the view position and OutgoingEventQueue, and
 * where drawing matters StaleViewPixels() must return an empty text. The helpers work on global
 * state, so SetUp() has to load the mission before a test touches the map.
 */
#include <gtest/gtest.h>

#include "shell/display/command_keys.h"
#include "shell/display/map_display.h"
#include "simulation/game_frame.h"
#include "simulation/saves/saved_game.h"
#include "simulation/scenario/mission_flow.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "tests/support/starter_pictures.h"
#include "tests/support/test_battle.h"
#include "tests/support/test_game.h"
#include "world/selection.h"

namespace {

class TacticalDisplayTest : public testing::Test {
protected:
    // Runs after pictures_ and game_ are constructed, in that order. The scenario must be written
    // before LoadMission() can read it, and a failed load ends the test here, since a fatal
    // failure in SetUp() skips the test body.
    void SetUp() override {
        ResetForNewGame();
        SoloGame().Apply();
        SeedAndNameScenario();
        game_.WriteScenario(ScenarioName, BattleScenario);
        ASSERT_TRUE(LoadMission(ScenarioName));
        SetupNesting = 0;

        MakeOverdrawShow();
        LookAt(CellAt(9, 12));
    }

    static void LookAt(CellNumber topLeft) {
        MapDisplay.SetViewPosition(CornerOfCell(topLeft));
        MapDisplay.Render();
    }

    static void Click(MapEntity* object, CellNumber cell) {
        MapDisplay.LeftClick(cell, {}, object, MapDisplay.ActionAt(cell, object));
    }

    static std::string StaleViewPixels() {
        return StalePixels([](int x, int y) { return MapDisplay.ViewArea().Contains(x, y); });
    }

    StarterPictures pictures_;
    TestGame game_;
};

TEST_F(TacticalDisplayTest, PartialRedrawsMatchCompleteOnesInBattleAndWhileScrolling) {
    ASSERT_GT(VehicleKinds[VehicleId::Mtnk].Image.size(), 0u);
    game_.Find(VehicleId::Mtnk)->AddToSelection();
    for (int frame = 0; frame < 500; ++frame) {
        game_.RunFrame();
        // The distance cycles through 0, 70 and 140, so one frame in three asks for no scrolling
        // while the battle goes on.
        int distance = frame % 3 * 70;
        MapDisplay.ShiftView(static_cast<Facing>(frame * 5), distance, Shift::Really);
        EXPECT_EQ(StaleViewPixels(), "") << "frame " << frame;
    }
}

TEST_F(TacticalDisplayTest, BandBoxSelectsOwnUnitsAndLeavesNoTrace) {
    MapDisplay.ArmBandBox({2, 2});
    MapDisplay.DragBandBox({6, 6});
    // A drag of 4 pixels each way, from (2, 2) to (6, 6), does not yet count as a band box.
    EXPECT_FALSE(MapDisplay.IsBandBoxShown());
    for (const Point corner : {Point{100, 50}, Point{230, 190}}) {
        MapDisplay.DragBandBox(corner);
        EXPECT_EQ(StaleViewPixels(), "");
    }
    MapDisplay.LeftClick(NoCell, {400, 190}, nullptr, CursorAction::None);
    EXPECT_EQ(StaleViewPixels(), "");
    EXPECT_TRUE(game_.Find(VehicleId::Mtnk)->Selected);
    EXPECT_FALSE(game_.Find(VehicleId::Harv)->Selected);
    EXPECT_FALSE(game_.Find(VehicleId::Ltnk)->Selected);
}

TEST_F(TacticalDisplayTest, BuildsWhereTheOutlineStandsNotWhereTheClickFell) {
    LookAt(CellAt(4, 5));
    MapEntity* plant = StructureKinds[StructureId::Nuke].CreateObject(LocalHouse);
    MapDisplay.StartPlacement(*plant, LocalHouse->Id(), CellAt(9, 5));
    Click(nullptr, CellAt(9, 5));
    ASSERT_EQ(OutgoingEventQueue.Count(), 1);
    // The click fell on (9, 5), but the order names (8, 5), where the outline stands.
    EXPECT_EQ(OutgoingEventQueue[0].Payload,
              CommandEvent::MakeWithKind(CommandEventType::Place, ClassId::Structure, CellAt(8, 5)).Payload);

    MapDisplay.MovePlacementCursor(CellAt(12, 12));
    Click(nullptr, CellAt(12, 12));
    // The queue is not emptied in between, so a count still at 1 means that the second click
    // ordered nothing.
    EXPECT_EQ(OutgoingEventQueue.Count(), 1) << "too far from the base";
    EXPECT_EQ(StaleViewPixels(), "");
}

TEST_F(TacticalDisplayTest, ViewSlidesAlongTheWindowsEdgeAndSurvivesASavedGame) {
    int distance = CellUnits;
    LookAt(CellAt(2, 2));
    EXPECT_FALSE(MapDisplay.ShiftView(FacingNorthWest, distance, Shift::Test));

    distance = CellUnits;
    LookAt(CellAt(2, 10));
    // The view cannot go further west than column 2, so just the northward part of the move is
    // carried out and row 10 becomes row 9.
    EXPECT_TRUE(MapDisplay.ShiftView(FacingNorthWest, distance, Shift::Really));
    const Coordinate reached = MapDisplay.DesiredPosition();
    EXPECT_EQ(reached.Cell(), CellAt(2, 9));

    ASSERT_TRUE(WriteSavedGame(1, "view"));
    // Looking elsewhere first shows that the position comes from the saved game and not from the
    // view left behind.
    LookAt(CellAt(20, 20));
    ASSERT_TRUE(ReadSavedGame(1));
    MapDisplay.Render();
    EXPECT_EQ(MapDisplay.ViewPosition(), reached);
}

TEST_F(TacticalDisplayTest, KeysRecallGroupsAndStopOnlyOwnUnits) {
    GroundVehicle& tank = *game_.Find(VehicleId::Mtnk);
    Click(&tank, tank.Coord.Cell());
    HandleCommandKey({Key::Digit3, KeyBit::Ctrl});
    MapDisplay.RightClick();
    EXPECT_FALSE(tank.Selected);
    HandleCommandKey(Key::Digit3);
    HandleCommandKey(Key::S);
    EXPECT_EQ(OutgoingEventQueue.Count(), 1);

    GroundVehicle& enemy = *game_.Find(VehicleId::Ltnk);
    enemy.SeenByPlayer = true;
    // Asserted, because without the enemy in the selection the unchanged count below would prove
    // nothing.
    ASSERT_TRUE(enemy.AddToSelection());
    HandleCommandKey(Key::S);
    EXPECT_EQ(OutgoingEventQueue.Count(), 1);
}

}  // namespace
