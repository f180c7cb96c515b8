#include "tests/program/game_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr size_t ShotBytes = Screenshot::Width * Screenshot::Height * 3;

template <class Visit> void ForEachPixel(Rect area, Visit visit) {
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x) visit(x, y);
    }
}

}  // namespace

uint32_t Screenshot::At(int x, int y) const {
    const size_t at = static_cast<size_t>(y * Width + x) * 3;
    return Pixels[at] << 16 | Pixels[at + 1] << 8 | Pixels[at + 2];
}

int Screenshot::PixelsUnlike(const Screenshot& other, Rect area) const {
    int count = 0;
    ForEachPixel(area, [&](int x, int y) { count += At(x, y) != other.At(x, y); });
    return count;
}

int Screenshot::ColourCount(Rect area) const {
    std::set<uint32_t> colours;
    ForEachPixel(area, [&](int x, int y) { colours.insert(At(x, y)); });
    return static_cast<int>(colours.size());
}

GameProgram::GameProgram(Language language) {
    const fs::path built = KORVANE_BUILD_FOLDER;
    const std::string edition = language == Language::French ? "french" : "german";
    fs::copy(built / "data" / edition, Folder.Path());
    fs::create_symlink(built / ("korvane-" + edition), Folder.Path() / "korvane");
}

GameProgram::~GameProgram() {
    Kill();
}

void GameProgram::Start(std::string_view script) {
    Folder.Write("script.txt", script);
    std::string program = Folder.Path() / "korvane";
    std::vector<char*> arguments = {program.data()};
    for (std::string& argument : Arguments) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    process_ = fork();
    ASSERT_GE(process_, 0);
    if (process_ != 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto create = [&](const char* name) {
        return open((Folder.Path() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    };
    dup2(create("output.txt"), STDOUT_FILENO);
    dup2(create("errors.txt"), STDERR_FILENO);
    setenv("KORVANE_SCRIPT", (Folder.Path() / "script.txt").c_str(), 1);
    for (const auto& [name, value] : Environment) setenv(name.c_str(), value.c_str(), 1);
    // An ignored signal stays ignored in the program, which then sees a write past the limit fail.
    // Killed by it, the program leaves no core.
    signal(SIGXFSZ, WriteLimit ? SIG_IGN : SIG_DFL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (WriteLimit) {
        const rlimit room{*WriteLimit, *WriteLimit};
        setrlimit(RLIMIT_FSIZE, &room);
    }
    execv(program.c_str(), arguments.data());
    _exit(127);
}

int GameProgram::Finish(std::chrono::seconds limit) {
    if (const std::optional<int> code = WaitFor(limit)) return *code;
    Kill();
    return TimedOut;
}

std::optional<int> GameProgram::WaitFor(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (process_ > 0 && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(process_, &status, WNOHANG) == process_) {
            process_ = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

void GameProgram::Kill() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = 0;
}

void GameProgram::LimitWritesOfTheRunningProgram(size_t size) const {
    const rlimit room{size, size};
    ASSERT_EQ(prlimit(process_, RLIMIT_FSIZE, &room, nullptr), 0);
}

Screenshot GameProgram::Shot(std::string_view name) const {
    const ByteBuffer file = Folder.Has(name) ? Folder.Read(name) : ByteBuffer{};
    if (file.size() < ShotBytes) {
        ADD_FAILURE() << "no picture " << name << "\n" << Output();
        return {ByteBuffer(ShotBytes)};
    }
    return {ByteBuffer(file.end() - ShotBytes, file.end())};
}
