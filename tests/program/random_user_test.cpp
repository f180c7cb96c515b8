// Random clicks and keys through the real program, from the main menu on, for some minutes of the
// headless clock: a short slice by default, as many as KORVANE_RANDOM_MINUTES asks for otherwise, and
// from dice of KORVANE_RANDOM_SEED. A program that leaves by its own way out is started again in the
// same folder, with its settings and saved games, and plays on with fresh input until the time is used.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "core/text.h"
#include "platform/com_port.h"
#include "tests/program/game_program.h"
#include "tests/program/random_user.h"
#include "tests/support/loopback_network.h"
#include "tests/support/pseudo_terminal.h"

namespace {

namespace fs = std::filesystem;

constexpr int TicksPerMinute = 60 * 60;
constexpr int SliceMinutes = 10;
constexpr std::string_view ToTheMenu = "wait 900\n";
constexpr char SerialDefaults[] = "\r\n[SerialDefaults]\r\nPort=3f8\r\nIRQ=4\r\nBaud=19200\r\n";

// The script takes a picture after each stretch of input, which shows how far it got. A program that
// takes no picture for long has hung.
constexpr int TicksPerStretch = 30 * 60;
constexpr auto LongestWithoutPicture = std::chrono::seconds(120);
constexpr auto PollPeriod = std::chrono::milliseconds(100);
constexpr auto WirePeriod = std::chrono::milliseconds(2);

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

std::string MarkName(int stretch) {
    return Formatted("mark-%d.ppm", stretch);
}

class RandomSession {
public:
    // Serial games find a plug on COM1 that sends every byte back, chosen already, and nothing on the
    // other ports, rather than the host's own.
    RandomSession(Language edition, uint32_t seed) : user_(seed), seed_(seed), game_(edition) {
        game_.Folder.Write("KORVANE.INI", game_.Folder.ReadText("KORVANE.INI") + SerialDefaults);
        game_.Environment["KORVANE_COM1"] = loopPlug_.Path();
        for (int port = 2; port <= platform::StandardComPortCount; ++port) {
            game_.Environment[Formatted("KORVANE_COM%d", port)] = game_.Folder.Path() / "no-port";
        }
        wire_ = std::jthread([this](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(WirePeriod)) {
                loopPlug_.Write(loopPlug_.Read());
            }
        });
    }

    // Until `minutes` of input have been played, or the first fault.
    void Play(int minutes) {
        const int budget = minutes * TicksPerMinute;
        const int mostStretches = 3 * budget / TicksPerStretch + 10;
        while (played_ < budget && !testing::Test::HasFailure()) {
            ASSERT_LT(next_, mostStretches) << "the program leaves too soon to use the time";
            RunOnce(budget - played_);
        }
        std::cout << "seed " << seed_ << ": " << played_ / TicksPerMinute << " minutes of input in " << runs_
                  << " runs\n";
    }

private:
    void RunOnce(int ticks) {
        const int first = next_;
        std::string script(ToTheMenu);
        for (int planned = 0; planned < ticks; ++next_) {
            if (next_ == static_cast<int>(stretches_.size()))
                stretches_.push_back(user_.Play(TicksPerStretch));
            script += stretches_[next_].Lines + "shot " + MarkName(next_) + "\n";
            planned += stretches_[next_].Ticks;
        }
        game_.Start(script);
        ++runs_;

        int reached = first - 1;
        std::optional<int> exitCode;
        auto lastPicture = std::chrono::steady_clock::now();
        while (!exitCode && std::chrono::steady_clock::now() - lastPicture < LongestWithoutPicture) {
            exitCode = game_.WaitFor(PollPeriod);
            for (; reached + 1 < next_ && game_.Folder.Has(MarkName(reached + 1)); ++reached) {
                fs::remove(game_.Folder.Path() / MarkName(reached + 1));
                lastPicture = std::chrono::steady_clock::now();
            }
        }
        const std::string where = Formatted("seed %u, stretches %d to %d, the last picture after %d: ", seed_,
                                            first, next_ - 1, reached);
        if (!exitCode) {
            game_.Kill();
            KeepScript();
            FAIL() << where << "hung\n" << game_.Output();
        }
        const std::string output = game_.Output();
        if (*exitCode != 0 || output.find("Sanitizer") != std::string::npos ||
            output.find("runtime error") != std::string::npos) {
            KeepScript();
            FAIL() << where << "exit code " << *exitCode << "\n" << output;
        }

        for (int stretch = first; stretch <= reached; ++stretch) played_ += stretches_[stretch].Ticks;
        // The stretch during which the program left is not played again.
        if (reached + 1 < next_) next_ = reached + 2;
    }

    // For a closer look, in the folder of the test program.
    void KeepScript() const {
        const fs::path kept = Formatted("random-user-%u.txt", seed_);
        fs::copy_file(game_.Folder.Path() / "script.txt", kept, fs::copy_options::overwrite_existing);
        std::cout << "the script is kept as " << fs::absolute(kept) << "\n";
    }

    RandomUser user_;
    uint32_t seed_;
    GameProgram game_;
    PseudoTerminal loopPlug_;
    std::jthread wire_;
    std::vector<RandomUser::Stretch> stretches_;
    int next_ = 0;
    int played_ = 0;
    int runs_ = 0;
};

void PlayAtRandom(Language edition, uint32_t seed) {
    const LoopbackNetwork network;
    RandomSession session(edition, static_cast<uint32_t>(FromEnvironment("KORVANE_RANDOM_SEED", seed)));
    session.Play(FromEnvironment("KORVANE_RANDOM_MINUTES", SliceMinutes));
}

TEST(RandomUser, CannotBreakTheFrenchEdition) {
    PlayAtRandom(Language::French, 1);
}

TEST(RandomUser, CannotBreakTheGermanEdition) {
    PlayAtRandom(Language::German, 2);
}

}  // namespace
