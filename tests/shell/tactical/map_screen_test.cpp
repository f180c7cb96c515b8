#include "core/enums.h"
#include "graphics/drawing.h"
#include "shell/program/game_loop.h"
#include "shell/ui/message_list.h"
#include "simulation/units/air_unit.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "world/needs.h"
#include "world/saved_record.h"

namespace {

CursorKind Pointing(CursorKind north, int eighths) {
    return static_cast<CursorKind>(ToInt(north) + eighths);
}

TEST_F(MapScreenTest, TheViewScrollsAtTheScreensEdgeEveryOtherTick) {
    const auto scrolledOver = [&](int ticks) {
        const Coordinate before = MapDisplay.DesiredPosition();
        for (int tick = 0; tick < ticks; ++tick) {
            game_.Machine.RunTicks(1);
            Run(1);
        }
        return MapDisplay.DesiredPosition() - before;
    };
    const int step = CoordMove(128, FacingSouth, {}).Y();  // as the setting of 4 has it
    ASSERT_EQ(UserSettings.ScrollRate, 4);
    ASSERT_EQ(MapDisplay.ViewPosition(), CornerOfCell(CellAt(2, 3))) << "the window's corner";

    // Nothing turns off the scrolling without a button, not even a saved game.
    ByteWriter writer;
    SavedRecord saving(writer);
    MapDisplay.Fields(saving);
    ByteBuffer image(writer.Data().begin(), writer.Data().end());
    image[1418] = 0;
    ByteReader reader(image);
    SavedRecord loading(reader);
    MapDisplay.Fields(loading);
    ASSERT_TRUE(loading.Ok());

    Play("move 0 0");
    EXPECT_EQ(MapDisplay.ShownCursor(), Pointing(CursorKind::NoScrollNorth, 7));
    EXPECT_EQ(scrolledOver(10), Coordinate{});

    Play("move 100 199");
    EXPECT_EQ(MapDisplay.ShownCursor(), Pointing(CursorKind::ScrollNorth, 4));
    EXPECT_EQ(scrolledOver(10), Coordinate::At(0, 5 * step));

    Play("press 100 199 right");
    EXPECT_EQ(scrolledOver(10), Coordinate::At(0, 5 * step / 2)) << "the right button brakes";
    Play("lift 100 199 right");

    // A band box that reaches the edge holds the view still until it is let go.
    Play("press 100 100\nmove 130 150\nmove 100 199");
    ASSERT_TRUE(MapDisplay.IsBandBoxShown());
    EXPECT_EQ(scrolledOver(10), Coordinate{});
    Play("lift 100 199");
    EXPECT_EQ(scrolledOver(10), Coordinate::At(0, 5 * step));
}

TEST_F(MapScreenTest, ControlsJoinAndLeaveTheListThatGetsTheInput) {
    UiControl* const first = ActiveButtonList;
    ASSERT_TRUE(first && first->Next());
    UiControl* const second = first->Next();
    MapScreen::AddButtons(*first);
    EXPECT_EQ(ActiveButtonList, second);
    EXPECT_EQ(&ActiveButtonList->Last(), first) << "added again, the head goes to the end";

    // With no controls the keys come straight from the ring.
    while (ActiveButtonList) MapScreen::RemoveButtons(*ActiveButtonList);
    game_.Machine.Feed("key x");
    game_.Machine.RunTicks(2);
    EXPECT_EQ(MapDisplay.Input(), KeyCode(Key::X));
    EXPECT_FALSE(PeekKey());
    MapDisplay.InitInput();
    EXPECT_EQ(ActiveButtonList, first);

    // Once all is drawn, nothing is due: nothing is drawn, and the page to draw on is left alone.
    Run(1);
    MapDisplay.Render();
    const Rect view = MapDisplay.ViewArea();
    FillBox(BackPage, view, WhiteColour);
    MemoryView* const page = DrawPage;
    MapDisplay.Render();
    EXPECT_EQ(DrawPage, page);
    int drawn = 0;
    for (int y = view.Y; y < view.Bottom(); ++y) {
        for (int x = view.X; x < view.Right(); ++x) drawn += ReadPixel(BackPage, x, y) != WhiteColour;
    }
    EXPECT_EQ(drawn, 0);
}

// Shots, flights, a tank that fades in and out, help boxes and lines of chat, while the view moves.
TEST_F(MapScreenTest, PartialRedrawsMatchCompleteOnesWithAircraftCloakingHelpAndMessages) {
    // A help that waits for the mouse to rest is shown early by a complete redraw, so the mouse stays off
    // the view: on the middle of the tabs.
    Play("move 160 3");
    MakeOverdrawShow();
    const Rect view = MapDisplay.ViewArea();
    ScreenMessages.Init(view.X, view.Y, 6, 21, 7);

    AirUnit& ours = *AirUnitPool.Allocate(AircraftId::A10, HouseId::GoodGuy);
    AirUnit& theirs = *AirUnitPool.Allocate(AircraftId::A10, HouseId::BadGuy);
    ASSERT_TRUE(ours.PutOnMap(CentreOfCell(CellAt(3, 10))) && theirs.PutOnMap(CentreOfCell(CellAt(16, 6))));
    ASSERT_TRUE(VehicleKinds[VehicleId::Stnk].CreateAt(HouseId::BadGuy, CellAt(12, 9)));
    GroundVehicle& stealthy = *game_.Find(VehicleId::Stnk);
    game_.OrderMove(ours, CellAt(11, 4));
    game_.Order(theirs, MissionId::Hunt);
    game_.Order(stealthy, MissionId::Hunt);

    bool flew = false;
    EnumArray<Cloaking, bool> looks{};
    for (int frame = 0; frame < 900 && GameInProgress; ++frame) {
        if (frame % 150 < 60 && frame % 20 == 0) {
            PostPlayerMessage(frame % 40 ? "Holding" : "All units, hold the ridge", 1, 300);
        }
        if (frame == 100) {  // wider than the view, over three rows of cells
            MapDisplay.ShowHelpText(Text::DiskFull, {.Anchor = Point{view.Right(), 32}, .Immediate = true});
        }
        if (frame == 200) MapDisplay.ShowHelpText(Text::SavedGameObsolete, {.Immediate = true});
        if (frame == 240) Play("move 170 4");
        if (frame == 250) MapDisplay.SetViewPosition(CornerOfCell(CellAt(5, 6)));
        if (frame > 250 && frame < 600 && frame % 10 == 0) {
            int distance = CellUnits;
            MapDisplay.ShiftView(static_cast<Facing>(frame / 10 % 4 * 64), distance, Shift::Really);
        }

        RunGameFrame();
        flew = flew || (ours.Altitude > 0 && MapDisplay.IsCellInView(ours.Coord.Cell()));
        if (MapDisplay.IsCellInView(stealthy.Coord.Cell())) looks[stealthy.CloakState] = true;
        ASSERT_EQ(StalePixels([](int, int) { return true; }), "") << "frame " << frame;
    }
    EXPECT_TRUE(flew);
    EXPECT_TRUE(looks[Cloaking::FadingOut] && looks[Cloaking::FadingIn]) << "the tank faded in the view";
}

// Our own tank stays half seen while it fades, and it drives on meanwhile, out and back in each
// direction.
TEST_F(MapScreenTest, PartialRedrawsMatchCompleteOnesWhileOurOwnTankFadesOnTheMove) {
    Play("move 160 3");
    MakeOverdrawShow();
    const CellNumber home = CellAt(9, 9);
    ASSERT_TRUE(VehicleKinds[VehicleId::Stnk].CreateAt(HouseId::GoodGuy, home));
    GroundVehicle& stealthy = *game_.Find(VehicleId::Stnk);
    ASSERT_TRUE(MapDisplay.IsCellInView(home));

    EnumArray<Cloaking, int> looks{};
    for (int frame = 0; frame < 1280 && GameInProgress; ++frame) {
        if (frame % 80 == 0) {
            const int leg = frame / 80;
            const CompassDirection way = static_cast<CompassDirection>(leg / 2 % 8);
            const CellNumber away = NeighbourCell(NeighbourCell(NeighbourCell(home, way), way), way);
            game_.OrderMove(stealthy, leg % 2 ? home : away);
        }
        if (frame % 30 == 5) stealthy.Cloak();
        if (frame % 30 == 20) stealthy.Uncloak();
        RunGameFrame();
        if (stealthy.Driving) ++looks[stealthy.CloakState];
        ASSERT_EQ(StalePixels([](int, int) { return true; }), "") << "frame " << frame;
    }
    EXPECT_GT(looks[Cloaking::FadingOut], 0) << "the tank faded while it drove";
    EXPECT_GT(looks[Cloaking::FadingIn], 0);
}

}  // namespace
