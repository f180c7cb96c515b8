#include "platform/machine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/input.h"
#include "platform/internal.h"
#include "platform/script.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr Duration LongestRest = std::chrono::milliseconds(2);

struct Machine {
    bool Headless = true;
    bool Polling = false;
    bool QuitRequested = false;
    bool Quitting = false;
    std::function<void()> QuitHandler;
    int64_t ShownRetrace = -1;
};

void Quit() {
    Machine& machine = Lasting<Machine>();
    if (!machine.QuitHandler) std::exit(EXIT_SUCCESS);

    // Shutting down may wait, for a fade or a sign-off, and must not be started again meanwhile.
    machine.Quitting = true;
    const auto handler = machine.QuitHandler;
    handler();
    machine.Quitting = false;
    machine.QuitRequested = false;
}

void ShowScreen() {
    Machine& machine = Lasting<Machine>();
    if (machine.Headless) return;
    const int64_t retrace = RetraceCount();
    if (std::exchange(machine.ShownRetrace, retrace) != retrace) RefreshWindow();
}

// The screen is shown ahead of the rest, and what fell due is delivered after it, so that the caller's
// loop sees an event as soon as it has happened.
void IdleNoLaterThan(Duration time) {
    ShowScreen();
    PassTimeUntil(std::min(time, Now() + LongestRest));
    Poll();
}

void LoadScript(const std::string& path) {
    std::error_code ignored;
    const std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, ignored)) {
        StopWithMessage(path + ": the script cannot be read");
    }
    // Not streamed into a text: an empty file would set the text's fail bit, and the closing quit be lost.
    std::string text{std::istreambuf_iterator<char>(file.rdbuf()), {}};
    text += "\nquit\n";
    if (const auto error = AppendScript(text)) {
        StopWithMessage(path + ": line " + std::to_string(error->Line) + ": " + error->Message);
    }
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// In seconds after midnight. What is seeded from the clock then comes out the same in every run.
void FixTimeOfDayFrom(const std::string& seconds) {
    if (seconds.empty()) return;
    constexpr int SecondsADay = 24 * 60 * 60;
    int value = 0;
    const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    if (error != std::errc() || end != seconds.data() + seconds.size() || value < 0 || value >= SecondsADay) {
        StopWithMessage("KORVANE_TIME_OF_DAY=" + seconds + ": not a second of the day");
    }
    FixTimeOfDay(std::chrono::seconds(value));
}

}  // namespace

void StartMachine() {
    const std::string script = EnvironmentValue("KORVANE_SCRIPT");
    if (script.empty()) {
        RestartHeadless(ClockKind::Real);
        Lasting<Machine>().Headless = false;
    } else {
        RestartHeadless(EnvironmentValue("KORVANE_CLOCK") == "real" ? ClockKind::Real : ClockKind::Virtual);
        FixTimeOfDayFrom(EnvironmentValue("KORVANE_TIME_OF_DAY"));
        LoadScript(script);
    }
}

void RestartHeadless(ClockKind clock) {
    CloseWindow();
    Lasting<Machine>() = {};
    SetKeyHandler({});
    SetMouseHandler({});
    DropScript();
    RestartClock(clock);
    RestartDisplay();
}

bool IsHeadless() {
    return Lasting<Machine>().Headless;
}

void Poll() {
    Machine& machine = Lasting<Machine>();
    if (machine.Polling) return;

    machine.Polling = true;
    RunDueTimers();
    DeliverWindowEvents();
    machine.Polling = false;

    if (machine.QuitRequested && !machine.Quitting) Quit();
}

void Idle() {
    IdleNoLaterThan(Duration::max());
}

void IdleWithoutRest() {
    IdleNoLaterThan(IsClockVirtual() ? Duration::max() : Duration::zero());
}

void IdleUntil(Duration time) {
    // Inside a delivery the clock stands still, and the time would never come.
    if (Lasting<Machine>().Polling) return;
    while (Now() < time) IdleNoLaterThan(time);
}

void SetQuitHandler(std::function<void()> handler) {
    Lasting<Machine>().QuitHandler = std::move(handler);
}

void RequestQuit() {
    Lasting<Machine>().QuitRequested = true;
}

void StopWithMessage(std::string_view message) {
    std::fprintf(stderr, "korvane: %.*s\n", static_cast<int>(message.size()), message.data());
    std::exit(EXIT_FAILURE);
}

}  // namespace platform
