/*
 * Checks the simulated machine: its clock, timers, quit handling, scripted input, screen shots and
 * window. Most tests hold a TestMachine, whose clock by default moves only while the code idles,
 * so exact times can be asserted. Timer callbacks and scripts advance from the polling and idling
 * calls, and the tests therefore always pass time through these. What ends the process is tested
 * in a child, which reports through its exit code and error output.
 */
#include "platform/machine.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/hardware.h"
#include "platform/input.h"
#include "platform/script.h"
#include "tests/support/test_machine.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ExitedWithCode;

TEST(VirtualClock, MovesOnlyWhileTheGameWaits) {
    TestMachine machine;
    Poll();
    EXPECT_EQ(Now(), 0s);
    EXPECT_EQ(TimeOfDay(), 12h);
    Idle();
    EXPECT_EQ(Now(), 2ms);
    IdleWithoutRest();
    EXPECT_EQ(Now(), 4ms);
}

TEST(Timers, DoNotDrift) {
    TestMachine machine;
    int calls = 0;
    StartTimer(60, [&] { ++calls; });
    // At 60 calls a second a period is 16,666,666.67 ns. Cutting it to whole nanoseconds would
    // bring call 6000 forward by 4000 ns and fail the first check; rounding up would delay it past
    // the second.
    IdleUntil(100s - 1ns);
    EXPECT_EQ(calls, 5999);
    IdleUntil(100s);
    EXPECT_EQ(calls, 6000);
}

TEST(Timers, AreCaughtUpInTimeOrderEachAtItsOwnTime) {
    // The real clock is needed because the busy loop below neither polls nor idles, and a virtual
    // clock would stand still in it.
    TestMachine machine(ClockKind::Real);
    std::vector<Duration> times;
    for (const int rate : {1000, 700}) StartTimer(rate, [&] { times.push_back(Now()); });
    const Duration late = Now() + 20ms;
    while (Now() < late) continue;
    Poll();
    // In 20 ms the timers owe 20 and 14 calls. Each callback must see its own due time in Now():
    // the first is due about 1 ms after the start, so well before `late`. Calls stamped with the
    // time of the poll would all be later.
    ASSERT_GE(times.size(), 34u);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_LT(times.front(), late - 18ms);
}

TEST(Timers, MayStopThemselvesAndStartOthers) {
    TestMachine machine;
    std::string log;
    // Both ids live outside the callbacks, which read them by reference once StartTimer has
    // returned. The second callback also runs after the first one is gone.
    TimerId first{};
    TimerId second{};
    first = StartTimer(10, [&] {
        StopTimer(first);
        log += 'f';
        second = StartTimer(10, [&] {
            StopTimer(second);
            // Polling from within a callback must not run the stopped timer again.
            Poll();
            log += 's';
        });
    });
    IdleUntil(1s);
    EXPECT_EQ(log, "fs");
}

TEST(Processor, IsAtLeastOfTheFifthFamily) {
    EXPECT_GE(ProcessorFamily(), 5);
}

TEST(Quit, IsNotStartedAgainWhileTheHandlerWaits) {
    TestMachine machine;
    int calls = 0;
    SetQuitHandler([&] {
        ++calls;
        // The handler keeps the machine running with a script that asks to quit again. This inner
        // request must not call the handler a second time.
        machine.Play("quit\nwait 5");
    });
    machine.Play("quit");
    machine.RunTicks(5);
    EXPECT_EQ(calls, 1);
}

TEST(Script, PlaysKeysAndMouseInOrder) {
    TestMachine machine;
    std::vector<int> keys;
    std::vector<MouseEvent> mouse;
    // A press is recorded as the key's number and a release as its negative. So ctrl+1 gives 58,
    // 2, -2, -58, with the modifier held around the key, and the capital H gets its shift, 44, the
    // same way.
    SetKeyHandler([&](const KeyEvent& event) { keys.push_back(int(event.Number) * (event.Down ? 1 : -1)); });
    SetMouseHandler([&](const MouseEvent& event) { mouse.push_back(event); });
    machine.Play("# a comment\n\n key ctrl+1  # another\r\ntype H i\nclick 5 6 right\ndrag 0 0 10 20");

    EXPECT_THAT(keys, ElementsAre(58, 2, -2, -58, 44, 36, -36, -44, 61, -61, 24, -24));
    // Each click first moves the pointer without buttons. The drag also passes through the
    // midpoint (5, 10) with the left button held.
    const std::vector<MouseEvent> expected = {{5, 6},       {5, 6, false, true}, {5, 6},         {0, 0},
                                              {0, 0, true}, {5, 10, true},       {10, 20, true}, {10, 20}};
    EXPECT_EQ(mouse, expected);
}

TEST(Script, WaitsInTicks) {
    TestMachine machine;
    // Ticks come 60 to the second: the wait starts on tick 1 and lasts 119 more, so quit falls on
    // tick 120, at 2 s.
    machine.Feed("wait 119\nquit");  // it begins on the first tick
    IdleUntil(2s - 1ms);
    EXPECT_FALSE(machine.QuitWasAsked());
    IdleUntil(2s);
    EXPECT_TRUE(machine.QuitWasAsked());
}

TEST(Script, RefusesABadLineWithItsNumber) {
    TestMachine machine;
    for (const std::string line :
         {"jump", "wait", "wait -1", "wait 1x", "wait 99999999999", "key", "key ctrl+", "key f13", "move 1",
          "move 1 2 3", "click 1 2 middle", "type \xE9", "shot"}) {
        // The blank line counts, so the bad line is number 3. 0 stands for no error, as lines
        // count from 1.
        const auto error = AppendScript("wait 1\n\n" + line + "\nquit");
        EXPECT_EQ(error ? error->Line : 0, 3) << line;
    }
    // The good lines around the bad one must not have been queued either.
    EXPECT_FALSE(IsScriptPlaying());
}

std::string TemporaryPath(const char* name) {
    // The process id keeps test runs that share the temporary folder apart.
    return testing::TempDir() + "korvane-" + std::to_string(getpid()) + "-" + name;
}

TEST(Script, ShootsTheScreenThroughItsPalette) {
    TestMachine machine;
    SetStandardMode(LinearMode);
    // Components have 6 bits, so 64 + 1 counts as 1. They are widened by repeating their top bits:
    // 63 becomes 0xFF, 32 becomes 0x82 and 1 becomes 0x04.
    WriteColours(7, std::array<uint8_t, 3>{63, 32, 64 + 1});
    VideoWindow()[1] = 7;
    const std::string path = TemporaryPath("shot.ppm");
    machine.Play("shot " + path);

    std::string start(21, '?');
    std::ifstream(path, std::ios::binary).read(start.data(), 21);
    // The header takes 15 bytes and two pixels 6 more. The length is given because the black first
    // pixel consists of zero bytes, which would end a plain literal.
    EXPECT_EQ(start, std::string("P6\n320 200\n255\n\0\0\0\xFF\x82\x04", 21));
    EXPECT_EQ(std::filesystem::file_size(path), 15u + 3 * 64000);
    std::filesystem::remove(path);
}

[[noreturn]] void RunWithScript(const std::string& path) {
    setenv("KORVANE_SCRIPT", path.c_str(), 1);
    StartMachine();
    IdleUntil(1min);
    // Reached only if the script's end has not ended the process within the minute.
    std::abort();
}

TEST(MachineDeathTest, EndsWithItsScriptOrAtTheScriptsFault) {
    const std::string path = TemporaryPath("script.txt");
    EXPECT_EXIT(RunWithScript(path), ExitedWithCode(1), "cannot be read");
    std::ofstream(path) << "wait 600";
    EXPECT_EXIT(RunWithScript(path), ExitedWithCode(0), "^$");
    std::ofstream(path).close();  // empty
    EXPECT_EXIT(RunWithScript(path), ExitedWithCode(0), "^$");
    std::ofstream(path) << "wait 600\nwiat 1\n";
    EXPECT_EXIT(RunWithScript(path), ExitedWithCode(1), "line 2: unknown command \"wiat\"");
    std::filesystem::remove(path);
}

[[noreturn]] void TellTimeOfDay(const std::string& path, const char* timeOfDay) {
    setenv("KORVANE_SCRIPT", path.c_str(), 1);
    setenv("KORVANE_TIME_OF_DAY", timeOfDay, 1);
    StartMachine();
    const Duration first = TimeOfDay();
    IdleUntil(Now() + 10s);
    // 2 marks a wrong time, as the machine itself exits with 0 or 1.
    std::_Exit(first == 1h + 2min + 3s && TimeOfDay() == first ? 0 : 2);
}

TEST(MachineDeathTest, HoldsTheTimeOfDayThatItIsGiven) {
    const std::string path = TemporaryPath("script.txt");
    // 6000 ticks are 100 s, so the script outlasts the 10 s of idling. If it ended earlier, the
    // process would exit with 0 before the time is compared.
    std::ofstream(path) << "wait 6000";
    EXPECT_EXIT(TellTimeOfDay(path, "3723"), ExitedWithCode(0), "^$");
    // 86400 is the first second of the next day.
    for (const char* wrong : {"86400", "-1", "1h"})
        EXPECT_EXIT(TellTimeOfDay(path, wrong), ExitedWithCode(1), "not a second of the day");
    std::filesystem::remove(path);
}

[[noreturn]] void OpenAndCloseWindow(const char* driver) {
    unsetenv("KORVANE_SCRIPT");
    setenv("SDL_VIDEODRIVER", driver, 1);
    StartMachine();
    const bool keysBefore = CanReceiveKeys();
    SetStandardMode(LinearMode);
    AwaitRetraceEnd();
    const bool keysWhileOpen = CanReceiveKeys();
    SetStandardMode(TextMode);
    std::_Exit(!keysBefore && keysWhileOpen && !CanReceiveKeys() ? 0 : 2);
}

TEST(MachineDeathTest, HasAWindowOnlyInAGraphicsModeAndSaysWhenItCannot) {
    EXPECT_EXIT(OpenAndCloseWindow("dummy"), ExitedWithCode(0), "");
    EXPECT_EXIT(OpenAndCloseWindow("none"), ExitedWithCode(1), "korvane: cannot open a window");
}

}  // namespace
}  // namespace platform
