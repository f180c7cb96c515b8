// One of the real programs, installed in a folder of its own with the starter data, and played headless
// by a script.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/geometry.h"
#include "tests/support/game_folder.h"

enum class Language { French, German };

// What a script's `shot` saved.
struct Screenshot {
    static constexpr int Width = 320;
    static constexpr int Height = 200;

    // As 0xRRGGBB.
    uint32_t At(int x, int y) const;

    int PixelsUnlike(const Screenshot& other, Rect area = {0, 0, Width, Height}) const;
    int ColourCount(Rect area = {0, 0, Width, Height}) const;

    ByteBuffer Pixels;
};

class GameProgram {
public:
    static constexpr int TimedOut = -1;

    explicit GameProgram(Language language = Language::French);
    ~GameProgram();

    // Start returns at once. Finish gives the exit code: 128 and more for a signal, TimedOut when the
    // program had to be killed.
    void Start(std::string_view script);
    int Finish(std::chrono::seconds limit = std::chrono::seconds(200));
    void Kill();

    // As a disk that fills while the program runs: its next write past `size` bytes of a file kills it.
    void LimitWritesOfTheRunningProgram(size_t size) const;

    // The exit code, as Finish gives it, if the program ends within `limit`; it is left running if not.
    std::optional<int> WaitFor(std::chrono::milliseconds limit);

    int Run(std::string_view script) {
        Start(script);
        return Finish();
    }

    // All that the last run printed: on the standard output, then on the standard error stream.
    std::string Output() const { return Folder.ReadText("output.txt") + Errors(); }
    std::string Errors() const { return Folder.ReadText("errors.txt"); }

    // Fails the test when there is no such picture.
    Screenshot Shot(std::string_view name) const;

    TemporaryFolder Folder;
    std::vector<std::string> Arguments = {"-CD."};
    std::map<std::string, std::string> Environment;

    // As a full disk, with this much room for each file: a write past it fails.
    std::optional<size_t> WriteLimit;

private:
    pid_t process_ = 0;
};
