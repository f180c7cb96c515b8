/*
 * Runs the display code against a simulated adapter: switching modes, reaching video memory
 * through banks, waiting for the retrace, shaking the picture, and writing and fading palettes.
 * The simulated clock advances when the code waits or writes to the hardware, so the tests can
 * measure time exactly and can tell that nothing was written. The last two tests need no screen
 * and check the colour remapping and the HSV conversion by themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/dpmi.h"
#include "graphics/palette.h"
#include "graphics/video_mode.h"
#include "tests/support/test_screen.h"

namespace {

using namespace std::chrono_literals;

class Video : public testing::Test {
protected:
    TestScreen screen_;
};

PaletteFile Grey(uint8_t level) {
    PaletteFile palette;
    palette.fill(level);
    return palette;
}

TEST_F(Video, ReturnsToTheModeThatItFound) {
    EXPECT_TRUE(SwitchDisplayMode(0x101));
    // The vector is in use only while the VESA mode is on and must be cleared on the way back.
    EXPECT_NE(RealModeVectors[0x60], 0u);
    EXPECT_TRUE(SwitchDisplayMode(OriginalDisplayMode));
    EXPECT_EQ(RealModeVectors[0x60], 0u);
    EXPECT_EQ(platform::DisplayMode(), 3);
    EXPECT_EQ(DisplayWidth, 640);
    EXPECT_TRUE(SwitchDisplayMode(0x10D));  // past the VESA modes, so it cannot fail
}

TEST_F(Video, BanksReachEveryPixelAndNothingElse) {
    ASSERT_TRUE(SwitchDisplayMode(0x105));
    // Each 64 KB bank is 16 steps of the adapter's granularity, so bank 11, the last of this mode,
    // starts at step 176.
    EXPECT_EQ(BankTable[1], 16);
    EXPECT_EQ(BankTable[11], 176);
    // 70000 - 65536 = 4464, so the pixel lies that far into bank 1, and the span returned ends
    // with the bank.
    EXPECT_EQ(VesaBankSelect(70000).data(), platform::VideoWindow().data() + 4464);
    EXPECT_EQ(VesaBankSelect(70000).size(), 65536u - 4464);

    VesaBankSelect(70000)[0] = 1;
    // Same address in the window as pixel 70000 but in bank 0; without a bank switch it would
    // overwrite the 1.
    VesaBankSelect(4464)[0] = 2;
    VesaBankSelect(1024 * 768 - 1)[0] = 3;
    // 1024 * 768 is exactly 12 banks, so this is the first byte past the picture and must not show
    // up in it.
    VesaBankSelect(1024 * 768)[0] = 4;
    const platform::Picture picture = platform::ShownPicture();
    EXPECT_EQ(picture.Pixels[70000], 1);
    EXPECT_EQ(picture.Pixels[4464], 2);
    EXPECT_EQ(picture.At(1023, 767), 3);
    EXPECT_EQ(std::count(picture.Pixels.begin(), picture.Pixels.end(), 0), 1024 * 768 - 3);
}

TEST_F(Video, AFailedVesaSwitchRestoresTheModeAndTheCursor) {
    // Each adapter rules out 640 x 480 in its own way: no banked modes, a granularity of zero or
    // one larger than a 64 KB bank, too few rows, or less memory than the 307200 bytes needed.
    const platform::Adapter adapters[] = {{.HasBankedModes = false},
                                          {.GranularityKb = 0},
                                          {.GranularityKb = 128},
                                          {.TallestMode = 400},
                                          {.MemorySize = 256 * 1024}};
    for (const platform::Adapter& adapter : adapters) {
        platform::FitAdapter(adapter);
        EXPECT_FALSE(SwitchDisplayMode(0x101));
        EXPECT_EQ(GetDisplayMode(), 0x13);
        EXPECT_EQ(platform::DisplayMode(), 0x13);
        EXPECT_EQ(DisplayWidth, 320);
        // A cursor hidden for the switch has to be shown again on the failing path too.
        EXPECT_EQ(CursorHideCount(), 0);
    }
}

TEST_F(Video, RetraceWaitsEndWithTheRetrace) {
    EXPECT_EQ(TestRetracePolarity(), 0);
    WaitRetrace(1);
    EXPECT_TRUE(platform::InRetrace());
    const auto start = platform::Now();
    WaitRetrace(0);
    EXPECT_FALSE(platform::InRetrace());
    EXPECT_LT(platform::Now() - start, 2ms);
}

TEST_F(Video, ShakeLiftsThePictureFourRowsForTwoFramesInThree) {
    // The mark is in row 4, so it appears in row 0 exactly while the picture is lifted by four
    // rows.
    platform::VideoWindow()[4 * 320] = 9;
    // About half of a 14.3 ms frame, which sets the sampling timer off from the start of the
    // frames.
    platform::IdleUntil(7ms);
    std::string frames;
    const auto timer =
        platform::StartTimer(70, [&] { frames += platform::ShownPicture().At(0, 0) == 9 ? '^' : '_'; });
    SetDisplayStart(2);
    platform::StopTimer(timer);
    EXPECT_EQ(frames, "^^_^^");
    EXPECT_EQ(platform::ShownPicture().At(0, 4), 9);
}

TEST_F(Video, WritesOnlyChangedColoursButAllOfThemAfterASwitch) {
    PaletteFile palette = Grey(10);
    SetPalette(palette);
    const auto written = platform::Now();
    // Already the current mode, so the colours written before still count as known.
    SwitchDisplayMode(GameDisplayMode);
    SetPalette(palette);
    // Writing colours takes simulated time, so an unmoved clock means that none were written.
    EXPECT_EQ(platform::Now(), written);

    // Changes the adapter behind the palette code's back. The 1 survives the next call, which
    // shows that only the colour that differs is sent; after a real switch it is overwritten.
    platform::WriteColours(0, ByteBuffer{1});
    palette[767] = 20;
    SetPalette(palette);
    EXPECT_EQ(platform::DisplayColours()[0], 1);
    EXPECT_EQ(platform::DisplayColours()[767], 20);

    SwitchDisplayMode(0x100);
    SetPalette(palette);
    EXPECT_EQ(platform::DisplayColours(), palette);
}

TEST_F(Video, FadesInAboutTheTimeAsked) {
    SetPalette(Grey(0));
    // From 0 to 63 by 5 takes 13 steps, the last one shortened. In 256ths of a tick, 300 is about
    // 1.17 ticks a step, or roughly 15 in all.
    const PaletteFadePlan plan = PlanPaletteFade(Grey(63), 15);
    EXPECT_EQ(plan.StepSize, 5);
    EXPECT_EQ(plan.TicksPerStep, 300);

    std::vector<int> levels;
    const uint32_t start = SystemTimer.Elapsed();
    TimedPaletteFade(Grey(63), 15, [&] { levels.push_back(platform::DisplayColours()[400]); });
    // The callback can run several times within one step, so repeated levels are dropped.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    EXPECT_EQ(levels, (std::vector{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 63}));
    EXPECT_EQ(SystemTimer.Elapsed() - start, 15u);

    // With nothing left to change, the callback still runs once.
    int calls = 0;
    TimedPaletteFade(Grey(63), 15, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    SwitchDisplayMode(0x100);
    // Straight after a mode switch the target is set at once, without a call.
    TimedPaletteFade(Grey(7), 15, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform::DisplayColours(), Grey(7));
}

TEST(BuildRemapTable, PicksTheNearestOtherColour) {
    // Colours 0 to 63 are a grey ramp, and all the others are white like 63.
    PaletteFile palette;
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<uint8_t>(std::min<size_t>(i / 3, 63));
    // Each colour moves toward the target by fraction / 256 and takes the nearest entry other than
    // itself: 41 halfway to 0 gives 21, and 10 halfway to 63 gives 37. A fraction of 0 leaves 10
    // where it is, so it must settle for 11. 999 is held to 255, which brings 40 down to 1, and
    // the target keeps its own entry.
    const struct {
        int target, fraction, colour, mapped;
    } cases[] = {
        {0, 0, 0, 0},     {0, 0, 10, 11},  {0, 0, 63, 64},    {0, 0, 64, 63},
        {0, 128, 41, 21}, {0, 999, 40, 1}, {63, 128, 10, 37}, {0, 255, 1, 2},
    };
    for (const auto& [target, fraction, colour, mapped] : cases) {
        std::array<uint8_t, 256> table;
        BuildRemapTable(palette, table, static_cast<uint8_t>(target), fraction);
        EXPECT_EQ(table[colour], mapped) << colour << " toward " << target << " by " << fraction;
    }
}

TEST(Hsv, ConvertsKnownColoursAndComesBackToAll) {
    EXPECT_EQ(ColourToHsv({63, 0, 0}), (HsvColour{255, 255, 255}));
    EXPECT_EQ(ColourToHsv({0, 63, 0}), (HsvColour{85, 255, 255}));
    // Primaries go up to 63 but values up to 255: 32 * 255 / 63 rounds to 130. Grey has no hue or
    // saturation, and both are 0.
    EXPECT_EQ(ColourToHsv({32, 32, 32}), (HsvColour{0, 0, 130}));
    EXPECT_EQ(HsvToColour({0, 0, 255}), (RgbColour{63, 63, 63}));

    for (int i = 0; i < 10 * 10 * 10; ++i) {
        // The digits of i pick the three primaries from 0, 7, ... 63; rounding may cost one level
        // each way.
        const RgbColour colour{i % 10 * 7, i / 10 % 10 * 7, i / 100 * 7};
        const RgbColour back = HsvToColour(ColourToHsv(colour));
        ASSERT_NEAR(back.Red, colour.Red, 1) << i;
        ASSERT_NEAR(back.Green, colour.Green, 1) << i;
        ASSERT_NEAR(back.Blue, colour.Blue, 1) << i;
    }
}

}  // namespace
