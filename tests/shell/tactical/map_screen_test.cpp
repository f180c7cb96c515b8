#include "tests/shell/tactical/map_screen_fixture.h"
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

}  // namespace
