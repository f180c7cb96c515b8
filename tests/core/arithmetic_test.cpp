/*
 * Checks small calculations against values worked out beforehand: random draws, facings, palette
 * tables and square fills. The random generators share the global RandomGenerators or a seed, so
 * each of their tests seeds or places the generator before drawing. A changed number of draws
 * would shift the later expectations in the same test.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "core/direction.h"
#include "core/pixels.h"
#include "core/random.h"

namespace {

TEST(RandomTable, StepsThroughEveryByteOnceFromItsSecondEntry) {
    SeedGameRandom(7);
    EXPECT_EQ(NextTableRandom(), 0xCE);
    std::set<int> seen = {0xCE};
    for (int draw = 1; draw < 256; ++draw) seen.insert(NextTableRandom());
    EXPECT_EQ(seen.size(), 256u);
    EXPECT_EQ(RandomGenerators.TableIndex, 0);
}

TEST(RandomBetween, ScalesTheTableValueAndClipsTheProduct) {
    // A draw advances the index before it reads, so standing one entry before 255 makes 255 the
    // next value.
    const auto beforeLargest =
        std::find(RandomTable.begin(), RandomTable.end(), 255) - RandomTable.begin() - 1;
    const struct {
        // The results fit value times choices over 256: 129 * 255 / 256 is 128, added to -5. The
        // last case would give 99610 but stops at 65535.
        int low, high, result;
    } cases[] = {{10, 10, 10}, {-5, 123, 123}, {0, 256, 255}, {0, 100000, 65535}};
    for (const auto& [low, high, result] : cases) {
        RandomGenerators.TableIndex = static_cast<uint8_t>(beforeLargest);
        EXPECT_EQ(RandomBetween(low, high), result) << high;
    }
}

TEST(RandomInSpan, MasksAndRedrawsEvenForAnEmptySpan) {
    SeedRandomNumber(1);
    for (const int expected : {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419}) {
        EXPECT_EQ(RandomNumber(), expected);
    }

    // Through a mask of 7 these are 6, 6, 1, 3; the next even one is 23010.
    SeedRandomNumber(1);
    // The bounds may come reversed. Both 6s exceed the span of 4 and are drawn again, then 1 gives
    // 3 + 1.
    EXPECT_EQ(RandomInSpan(7, 3), 4);
    EXPECT_EQ(RandomInSpan(3, 7), 6);
    // An empty span still draws: 31051 and 5627 are odd and rejected, 23010 is taken as 0, which
    // leaves 7419 for the next call.
    EXPECT_EQ(RandomInSpan(5, 5), 5);
    EXPECT_EQ(RandomInSpan(INT_MIN, INT_MAX), INT_MIN + 7419);
}

TEST(ShiftRandom, StartsFromTheSeedsLowBytes) {
    SeedGameRandom(0xFF123456);
    // From 0x56, 0x34 and 0x12 the state becomes 0x2B, 0x68 and 0x25, and 0x2B ^ 0x68 is 0x43.
    EXPECT_EQ(ShiftRandom(), 0x43);
    EXPECT_THAT(RandomGenerators.Shift, testing::ElementsAre(0x2B, 0x68, 0x25));
}

TEST(Direction, FromOnePointToAnother) {
    // With y growing downwards, 0 is up and 64 is right. A smaller offset of at least half the
    // larger counts as diagonal: (10, -5) gives 32, (10, -4) gives 64.
    const struct {
        int x, y, octant, fine;
    } cases[] = {{0, -10, 0, 0},       {10, -10, 32, 32},  {10, -5, 32, 47},    {10, -4, 64, 51},
                 {10, 0, 64, 63},      {1000, 1, 64, 64},  {10, 5, 96, 80},     {10, 10, 96, 95},
                 {0, 10, 128, 127},    {-3, 10, 128, 137}, {-10, 10, 160, 160}, {-10, 0, 192, 192},
                 {-10, -10, 224, 223}, {-3, -10, 0, 246},  {0, 0, 32, 255}};
    for (const auto& [x, y, octant, fine] : cases) {
        EXPECT_EQ(OctantFacing(100, 50, 100 + x, 50 + y), octant) << x << ", " << y;
        EXPECT_EQ(FineFacing(100, 50, 100 + x, 50 + y), fine) << x << ", " << y;
    }
}

TEST(PaletteShiftTable, MovesTowardsTheColourAndTakesTheNearestOfTheLastSixteen) {
    ByteBuffer palette(768), table(256);
    const auto setGrey = [&](int colour, int level) { std::fill_n(&palette[colour * 3], 3, level); };
    for (int step = 0; step < 16; ++step) setGrey(240 + step, step * 4);
    setGrey(0, 60);
    setGrey(1, 40);
    setGrey(2, 6);

    // Colour 12 is black. Level 40 therefore matches 250 unshifted and falls to about 24, entry
    // 246, at 100. Level 6 ties between 241 and 242, and the lower index wins.
    const struct { int fraction, first, second; } cases[] = {{0, 250, 241}, {100, 246, 241}, {900, 240, 240}};
    for (const auto& [fraction, first, second] : cases) {
        BuildPaletteShiftTable(palette, table, 12, fraction);
        EXPECT_THAT((std::vector<int>{table[0], table[1], table[2], table[250]}),
                    testing::ElementsAre(0, first, second, 250));
    }
}

TEST(FillSquare, StaysInsideTheView) {
    ByteBuffer pixels(12, '.');
    const PixelRows view = {pixels.data(), 4, 3};
    FillSquare(0, 0, 'a', 2, view);
    FillSquare(3, 1, 'b', 5, view);
    // A start outside the view draws nothing, even where the square would reach into it.
    FillSquare(-1, 0, 'c', 3, view);
    FillSquare(0, 3, 'd', 3, view);
    EXPECT_EQ(TextOf(pixels), "aa..aa.b...b");
}

}  // namespace
