/*
 * Restarts the headless platform before a test and again after it, so that the quit handler, which
 * holds this object's address, does not outlive the object. A timer watches the clock, and a
 * script error or too long a wait ends the process with a message.
 */
#include "tests/support/test_machine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/script.h"

namespace {

[[noreturn]] void Abandon(const std::string& reason) {
    std::fprintf(stderr, "TestMachine: %s\n", reason.c_str());
    std::abort();
}

}  // namespace

TestMachine::TestMachine(platform::ClockKind clock) {
    platform::RestartHeadless(clock);
    platform::SetQuitHandler([this] { quitWasAsked_ = true; });
    platform::StartTimer(1, [] {
        if (platform::Now() > std::chrono::hours(1)) Abandon("the test has waited for an hour");
    });
}

TestMachine::~TestMachine() {
    platform::RestartHeadless();
}

void TestMachine::Feed(std::string_view script) {
    if (const auto error = platform::AppendScript(script)) {
        Abandon("script line " + std::to_string(error->Line) + ": " + error->Message);
    }
}

void TestMachine::Play(std::string_view script) {
    Feed(script);
    while (platform::IsScriptPlaying()) platform::Idle();
}

void TestMachine::RunTicks(int ticks) {
    // Rounded up, or a timer's last tick could fall a nanosecond after the end.
    const platform::Duration sixtyTimes = std::chrono::seconds(ticks);
    // For one tick this is (1,000,000,000 + 59) / 60 = 16,666,667 nanoseconds, where plain
    // division would give 16,666,666.
    platform::IdleUntil(platform::Now() + (sixtyTimes + platform::Duration(59)) / 60);
}
