/*
 * Checks memory blocks, the real-mode window stub, tick timers and the monochrome screen. These
 * services keep global state: pinned bytes, interrupt vectors, the tick count and the screen
 * buffers. The tests compare against a starting value or put back what they changed, because later
 * tests in the same process see the same state. Ticks are fed in by hand through TickInterrupt,
 * except where WaitTicks runs on a TestMachine.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "core/dpmi.h"
#include "core/memory.h"
#include "core/mono.h"
#include "core/ticks.h"
#include "platform/hardware.h"
#include "tests/support/test_machine.h"

namespace {

TEST(BlockAlloc, GivesAlignedBlocksThatAreClearedAndPinnedOnRequest) {
    const size_t pinnedBefore = platform::PinnedBytes();
    for (const AllocFlags flags : {AllocFlags(), AllocFlags(Alloc::Dos), AllocFlags(Alloc::Pinned)}) {
        // The block is freed at the end of each pass, so the pinned count must return to where it
        // began.
        const HeapBlock block(100, flags | Alloc::Zero);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block.Data().data()) % alignof(std::max_align_t), 0u);
        EXPECT_EQ(TextOf(block.Data()), std::string(100, '\0'));
        EXPECT_EQ(platform::PinnedBytes() - pinnedBefore, flags.Has(Alloc::Pinned) ? 100u : 0u);
    }
    EXPECT_EQ(platform::PinnedBytes(), pinnedBefore);

    EXPECT_TRUE(HeapBlock(0));
    // Adding even a 4-byte header to this size would wrap around to 0.
    EXPECT_FALSE(HeapBlock(SIZE_MAX - 3));
    // 1 MiB is more than real-mode DOS memory can offer.
    EXPECT_FALSE(HeapBlock(1 << 20, Alloc::Dos));
}

TEST(BlockFree, ReportsADamagedHeaderAndKeepsTheBlock) {
    static std::string reported;
    MemoryErrorReporter = [](std::string_view message) { reported += message; };
    auto* block = static_cast<uint8_t*>(BlockAlloc(8));
    // The header in front of the block is guarded against access, and the test has to damage it.
    platform::UnguardMemory(block - 8, 8);

    for (int back = 1; back <= 4; ++back) {
        reported.clear();
        block[-back] ^= 0x40;
        BlockFree(block);
        // A refused block stays allocated, so undoing the flip makes the final BlockFree valid.
        block[-back] ^= 0x40;
        EXPECT_THAT(reported,
                    testing::MatchesRegex("Error freeing pointer 0x[0-9a-f]+.  Header invalid!!!\n"));
    }
    reported.clear();
    BlockFree(block);
    EXPECT_EQ(reported, "");
    MemoryErrorReporter = nullptr;
}

#ifdef __SANITIZE_ADDRESS__
TEST(BlockAlloc, LetsTheSanitizerSeeBothEndsOfABlock) {
    const HeapBlock block(5);
    // Volatile keeps the compiler from dropping the stray writes.
    volatile uint8_t* const data = block.Data().data();
    EXPECT_DEATH(data[-1] = 0, "AddressSanitizer");
    EXPECT_DEATH(data[5] = 0, "AddressSanitizer");
}
#endif

TEST(WindowStub, TakesTheFirstFreeVectorOnce) {
    // With 0x60 to 0x65 taken, there is no vector left for the stub.
    std::fill_n(&RealModeVectors[0x60], 6, 1u);
    EXPECT_FALSE(InstallWindowStub(0xC0001234));

    RealModeVectors[0x62] = RealModeVectors[0x63] = 0;
    // The second call succeeds without effect: vector 0x63 stays free and the first address stays
    // in the stub.
    EXPECT_TRUE(InstallWindowStub(0xC0001234) && InstallWindowStub(0));
    EXPECT_EQ(RealModeVectors[0x62] & 0xFFFF, 64u);
    EXPECT_EQ(RealModeVectors[0x63], 0u);
    const auto segment = static_cast<uint16_t>(RealModeVectors[0x62] >> 16);
    EXPECT_EQ(ByteReader(DosMemoryAt(segment).subspan(60)).U32(), 0xC0001234);

    RemoveWindowStub();
    EXPECT_EQ(RealModeVectors[0x62], 0u);
    EXPECT_TRUE(DosMemoryAt(segment).empty());
    // The occupied vectors from the start of this test would otherwise remain for later ones.
    RealModeVectors.fill(0);
}

void PassTicks(int count) {
    for (int tick = 0; tick < count; ++tick) TickInterrupt();
}

TEST(TickTimer, CountsOnlyWhileItRunsAndTheTimerIsInstalled) {
    PassTicks(3);
    EXPECT_EQ(SystemTicks(), 0u);
    EXPECT_FALSE(TickTimer(TickSource::System, true).IsRunning());

    TimerStartup(TicksPerSecond, true);
    TickTimer timer(TickSource::System, true);
    TickCountdown countdown(10);
    PassTicks(5);
    EXPECT_EQ(timer.Stop(), 5u);
    EXPECT_EQ(countdown.Remaining(), 5);
    // The stopped timer misses these ticks, while the countdown goes on to 0. After the restart
    // the timer adds 2 to its 5.
    PassTicks(5);
    timer.Start();
    PassTicks(2);
    EXPECT_EQ(timer.Elapsed(), 7u);
    EXPECT_EQ(countdown.Remaining(), 0);

    timer.Set(100, false);
    PassTicks(1);
    EXPECT_EQ(timer.Elapsed(), 100u);
    TimerShutdown();
}

TEST(WaitTicks, WaitsTwoTicksForEachCount) {
    const TestMachine machine;
    TimerStartup(TicksPerSecond, false);
    WaitTicks(3);
    EXPECT_EQ(SystemTicks(), 6u);
    TimerShutdown();
}

// A row has 80 cells, and a text that passes the right edge continues in the next row.
std::string Shown(int row, int column, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += MonoScreen.Buffers[0][row * 80 + column + i].Character;
    return text;
}

TEST(MonoScreen, WrapsScrollsAndReturnsToTheColumnWhereTheTextBegan) {
    MonoPage page;
    page.Show();
    page.Clear();
    EXPECT_EQ(MonoPrintf("off"), 0);
    EXPECT_EQ(Shown(0, 0, 3), "   ");

    MonoEnabled = true;
    MonoSetCursor(78, 22);
    // The 3 wraps to row 23, \r moves to row 24 at column 78, and \n scrolls the screen by one.
    // The text that began in row 22 thus ends up in row 21.
    EXPECT_EQ(MonoPrintf("ab%d\rd\n", 3), 6);
    EXPECT_EQ(Shown(21, 78, 3), "ab3");
    EXPECT_EQ(Shown(23, 78, 1), "d");
    EXPECT_EQ(MonoScreen.CursorCell, 24 * 80);
    // Formatted text is cut to 255 characters.
    EXPECT_EQ(MonoPrintf("%300s", ""), 255);
    MonoEnabled = false;
}

TEST(MonoScreen, PagesKeepTheirTextWhileHidden) {
    MonoPage first, second;
    first.Print("one");
    second.Print("two");
    second.Show();
    // Text printed to a hidden page appears once that page is shown.
    EXPECT_EQ(Shown(0, 0, 3), "two");
    first.Show();
    EXPECT_EQ(Shown(0, 0, 3), "one");
}

}  // namespace
