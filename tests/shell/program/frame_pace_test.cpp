// The map screen is served many times while a frame waits for its time. What moves by so much a frame must
// still move once a frame, as these see on the screen.
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "graphics/drawing.h"
#include "shell/program/game_loop.h"
#include "simulation/houses/player_house.h"
#include "tests/shell/tactical/map_screen_fixture.h"

namespace {

using Picture = std::vector<uint8_t>;

class FramePaceTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        ASSERT_EQ(UserSettings.GameSpeed, 4) << "a frame that waits, as most do";
        ASSERT_TRUE(MapDisplay.IsSidebarShown() && MapDisplay.IsRadarOn());
    }

    static void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) RunGameFrame();
    }

    static Picture Take(const Rect& area) {
        Picture picture;
        for (int y = area.Y; y < area.Bottom(); ++y) {
            for (int x = area.X; x < area.Right(); ++x) picture.push_back(ReadPixel(BackPage, x, y));
        }
        return picture;
    }
};

// The gauge's column stands on its bottom row, 198, and is painted over the empty gauge.
TEST_F(FramePaceTest, ThePowerGaugeGlidesAPixelAFrameAndThenBounces) {
    constexpr int ColumnX = 243;
    constexpr int BottomRow = 198;
    constexpr int TopRow = 91;
    const auto height = [](const Picture& empty) {
        int rows = 0;
        while (rows <= BottomRow - TopRow && ReadPixel(BackPage, ColumnX, BottomRow - rows) != empty[rows]) {
            ++rows;
        }
        return rows;
    };

    // No drain keeps the marker below the gauge.
    LocalHouse->AdjustPowerDrain(-LocalHouse->PowerDrain);
    LocalHouse->AdjustPowerOutput(-LocalHouse->PowerOutput);
    RunFrames(60);
    Picture empty;
    for (int row = 0; row <= BottomRow - TopRow; ++row)
        empty.push_back(ReadPixel(BackPage, ColumnX, BottomRow - row));

    // From 0 to 200 the column rises to 33 pixels, one a frame, and then bounces.
    std::vector<int> expected(33);
    std::iota(expected.begin(), expected.end(), 1);
    for (const int rows : {34, 35, 34, 33, 32, 31, 32, 33, 34, 33, 32, 33, 33, 33, 33})
        expected.push_back(rows);

    LocalHouse->AdjustPowerOutput(200);
    std::vector<int> drawn;
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        RunGameFrame();
        drawn.push_back(height(empty));
    }
    EXPECT_EQ(drawn, expected);
}

// Scrolling down, the icons move up by 8 pixels a frame, until the next entry is at the top.
TEST_F(FramePaceTest, AStripScrollsEightPixelsAFrame) {
    constexpr Rect icons{248, 91, BuildStrip::SlotWidth, 2 * BuildStrip::SlotHeight};
    BuildStrip& strip = MapDisplay.StripFor(ClassId::StructureKind);
    ASSERT_GT(strip.Entries().size(), size_t{BuildStrip::VisibleSlots});

    const Picture before = Take({icons.X, icons.Y, icons.Width, icons.Height + BuildStrip::SlotHeight});
    const auto shift = [&] {
        const Picture now = Take(icons);
        for (int rows = 0; rows <= BuildStrip::SlotHeight; ++rows) {
            const auto moved = before.begin() + rows * icons.Width;
            if (std::equal(now.begin(), now.end(), moved)) return rows;
        }
        return -1;
    };

    strip.RequestScroll(1);
    std::vector<int> shifts;
    for (int frame = 0; frame < 5; ++frame) {
        RunGameFrame();
        shifts.push_back(shift());
    }
    EXPECT_EQ(shifts, (std::vector{8, 16, 24, 24, 24}));
    EXPECT_EQ(strip.TopEntry(), 1);
}

// The marks of the view's corners on the radar close in over four frames, from 4 pixels out to their place.
TEST_F(FramePaceTest, TheRadarsViewBoxPulsesOverFourFrames) {
    constexpr Rect radar{244, 8, 72, 69};
    const Picture still = Take(radar);
    MapDisplay.StartPulse();
    std::vector<bool> pulsing;
    for (int frame = 0; frame < 5; ++frame) {
        RunGameFrame();
        pulsing.push_back(Take(radar) != still);
    }
    EXPECT_EQ(pulsing, (std::vector{true, true, true, false, false}));
}

// The cover opens over the frames of its picture from the closed one, 41, to the open one, 22: one a frame.
TEST_F(FramePaceTest, TheRadarsCoverOpensAPictureAFrame) {
    LocalHouse->AdjustPowerDrain(1000);
    RunFrames(30);
    ASSERT_FALSE(MapDisplay.IsRadarOn()) << "a power cut";

    LocalHouse->AdjustPowerDrain(-1000);
    int frames = 0;
    for (; frames < 100 && !MapDisplay.IsRadarOn(); ++frames) RunGameFrame();
    EXPECT_EQ(frames, 1 + (41 - 22)) << "the house sees its power come back in the first frame";
}

// A step is a 32nd of what is left to count: 31, 30 and 29 on the way to 1,000 more.
TEST_F(FramePaceTest, TheCreditsCountAStepAFrame) {
    for (int frame = 0; frame < 1000 && MapDisplay.ShownCredits() != LocalHouse->AvailableMoney(); ++frame) {
        RunGameFrame();
    }
    const int start = MapDisplay.ShownCredits();
    ASSERT_EQ(start, LocalHouse->AvailableMoney());
    LocalHouse->Credits += 1000;
    std::vector<int> steps;
    for (int frame = 0, shown = start; frame < 3; ++frame) {
        RunGameFrame();
        steps.push_back(MapDisplay.ShownCredits() - std::exchange(shown, MapDisplay.ShownCredits()));
    }
    EXPECT_EQ(steps, (std::vector{31, 30, 29}));
}

}  // namespace
