// The files that the game keeps, a saved game, the settings and the scores, stay whole however the
// writing of a new one ends: killed at any moment, or on a full disk.
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "tests/program/campaign_scripts.h"
#include "tests/program/game_program.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string ToTheGame = ToTheSides + "click 80 100\nwait 400\nkey escape\nwait 300\n";

// How the player has the game write one of its files anew over an earlier one, which is put in place
// or left by the script Earlier. The script Anew takes the shot "after.ppm" once it has written.
struct KeptFile {
    const char* Name;
    std::string Placed;
    std::string Earlier;
    std::string Anew;
    size_t FullDisk;   // room for less than the new file
    int Writings = 1;  // how often the script writes the file, of which the last is cut off
};

// A hall of fame with one entry, as the game writes it.
std::string OneEntryHallOfFame() {
    constexpr size_t EntrySize = 20;
    constexpr int Entries = 7;
    std::string hall(EntrySize * Entries, '\0');
    hall.replace(0, 3, "BOB");
    hall[12] = 7;  // the score
    hall[16] = 1;  // the mission
    return hall;
}

const KeptFile KeptFiles[] = {
    {
        .Name = "SAVEGAME.000",
        .Earlier = AllianceBase + SaveTheGame,
        .Anew = AllianceBase + "wait 300\nkey escape\nwait 30\nclick 160 87\nwait 30\nclick 100 56  # Here\n"
                               "wait 30\nkey enter\nwait 30\nshot after.ppm\n",
        .FullDisk = 60'000,
    },
    {
        .Name = "KORVANE.INI",
        .Earlier = "wait 10\n",  // every start writes the settings
        .Anew = ToTheGame +
                "key escape\nwait 30\nclick 160 107\nwait 30\nclick 240 73  # the speed\nwait 10\n"
                "click 160 160\nwait 30\nshot after.ppm\n",
        .FullDisk = 100,
        .Writings = 2,
    },
    {
        .Name = "HALLFAME.DAT",
        .Placed = OneEntryHallOfFame(),
        .Earlier = "",
        .Anew = AllianceBase + RazeTheOutpost + "type Ada\nkey enter\nwait 30\nshot after.ppm\n",
        .FullDisk = 100,
    },
};

// Where the player is told that a file could not be written, and how much of the screen that changes.
constexpr Rect MessageArea = {40, 40, 240, 120};
constexpr int MessageSize = 1000;

void PrintTo(const KeptFile& kept, std::ostream* out) {
    *out << kept.Name;
}

std::string NameOf(const testing::TestParamInfo<KeptFile>& info) {
    std::string name = info.param.Name;
    name.erase(name.find('.'));
    return name;
}

// Files beside `name` that hold part of it: none when the writing went to its end.
std::vector<std::string> PartsLeftOf(const GameProgram& game, const std::string& name) {
    std::vector<std::string> parts;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.Folder.Path())) {
        const std::string found = entry.path().filename();
        if (found != name && found.find(name) != std::string::npos) parts.push_back(found);
    }
    return parts;
}

// Whatever the program writes into the pipe `name` in its folder, which no limit on files holds.
class PipedFile {
public:
    PipedFile(const GameProgram& game, std::string_view name) {
        const std::string path = game.Folder.Path() / name;
        mkfifo(path.c_str(), 0600);
        reading_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Until this end closes, a reader waits for the program rather than seeing the end of the pipe.
        holding_ = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        fcntl(reading_, F_SETFL, 0);
    }

    // After the program has started, so that it forks from a single thread.
    void Listen() {
        reader_ = std::thread([this] {
            uint8_t buffer[4096];
            for (ssize_t count; (count = read(reading_, buffer, sizeof buffer)) > 0;)
                contents_.insert(contents_.end(), buffer, buffer + count);
        });
    }

    // Once the program has ended.
    ByteBuffer Contents() {
        close(holding_);
        reader_.join();
        close(reading_);
        return contents_;
    }

private:
    int reading_ = -1;
    int holding_ = -1;
    std::thread reader_;
    ByteBuffer contents_;
};

Screenshot PictureOf(const ByteBuffer& file) {
    constexpr size_t Bytes = Screenshot::Width * Screenshot::Height * 3;
    if (file.size() < Bytes) return {ByteBuffer(Bytes)};
    return {ByteBuffer(file.end() - Bytes, file.end())};
}

// Files as they appear in the program's folder.
class FolderWatch {
public:
    explicit FolderWatch(const GameProgram& game) : watch_(inotify_init1(IN_CLOEXEC)) {
        inotify_add_watch(watch_, game.Folder.Path().c_str(), IN_CREATE | IN_MOVED_TO);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(watch_); }

    // Waits for the `count`th event of this kind on a name that matches. False after a minute.
    template <class Match> bool Await(uint32_t kind, int count, Match match) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        pollfd ready{.fd = watch_, .events = POLLIN, .revents = 0};
        while (count > 0 && std::chrono::steady_clock::now() < deadline) {
            if (poll(&ready, 1, 100) <= 0) continue;
            alignas(inotify_event) char events[4096];
            const ssize_t length = read(watch_, events, sizeof events);
            for (ssize_t at = 0; at < length && count > 0;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if ((event->mask & kind) && event->len && match(std::string(event->name))) --count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count == 0;
    }

private:
    int watch_;
};

class KeepingTest : public testing::TestWithParam<KeptFile> {
protected:
    void SetUp() override {
        const KeptFile& kept = GetParam();
        if (!kept.Placed.empty()) game_.Folder.Write(kept.Name, kept.Placed);
        if (!kept.Earlier.empty()) {
            ASSERT_EQ(game_.Run(kept.Earlier), 0) << game_.Output();
        }
        earlier_ = game_.Folder.Read(kept.Name);

        ASSERT_EQ(game_.Run(GetParam().Anew), 0) << game_.Output();
        anew_ = game_.Folder.Read(kept.Name);
        ASSERT_NE(anew_, earlier_);
        shown_ = game_.Shot("after.ppm");
        PutBack();
    }

    // The earlier file again, and nothing of a new one.
    void PutBack() {
        for (const std::string& part : PartsLeftOf(game_, GetParam().Name))
            fs::remove(game_.Folder.Path() / part);
        game_.Folder.Write(GetParam().Name, earlier_);
        fs::remove(game_.Folder.Path() / "after.ppm");
    }

    // Starts the script that writes the file anew, and returns once the program has begun its last
    // writing of it. False when it never did.
    bool StartAndAwaitTheWriting(FolderWatch& watch) {
        game_.Start(GetParam().Anew);
        const std::string& name = GetParam().Name;
        return watch.Await(IN_CREATE, GetParam().Writings, [&](const std::string& found) {
            return found != name && found.find(name) != std::string::npos;
        });
    }

    GameProgram game_;
    ByteBuffer earlier_;
    ByteBuffer anew_;
    Screenshot shown_;
};

// On a disk the writing takes long enough for some of these to come before the new file is in place.
TEST_P(KeepingTest, AKillAtAnyMomentOfTheWritingLeavesOneWholeFile) {
    const std::string& name = GetParam().Name;
    for (const auto delay : {0us, 30us, 100us, 300us, 1'000us, 3'000us, 10'000us, 30'000us}) {
        FolderWatch watch(game_);
        ASSERT_TRUE(StartAndAwaitTheWriting(watch)) << game_.Output();
        std::this_thread::sleep_for(delay);
        game_.Kill();
        const ByteBuffer left = game_.Folder.Read(name);
        EXPECT_TRUE(left == earlier_ || left == anew_) << name << " after " << delay.count() << " µs";
        PutBack();
    }
}

TEST_P(KeepingTest, AKillInMidWriteLeavesTheEarlierFile) {
    const std::string& name = GetParam().Name;
    for (const size_t limit : {size_t{0}, anew_.size() / 2, anew_.size() - 1}) {
        // Once the settings of the start are in place, the next write past the limit kills.
        FolderWatch watch(game_);
        game_.Start(GetParam().Anew);
        ASSERT_TRUE(
            watch.Await(IN_MOVED_TO, 1, [](const std::string& found) { return found == "KORVANE.INI"; }));
        game_.LimitWritesOfTheRunningProgram(limit);
        EXPECT_EQ(game_.Finish(), 128 + SIGXFSZ) << limit;
        EXPECT_EQ(game_.Folder.Read(name), earlier_) << name << " killed at byte " << limit;
        EXPECT_EQ(PartsLeftOf(game_, name).size(), 1) << "not killed while writing " << name;
        PutBack();
    }
}

TEST_P(KeepingTest, OnAFullDiskTheEarlierFileStaysAndThePlayerIsTold) {
    const KeptFile& kept = GetParam();
    ASSERT_LT(kept.FullDisk, anew_.size());
    PipedFile shot(game_, "after.ppm");
    game_.WriteLimit = kept.FullDisk;
    game_.Start(kept.Anew + "quit\n");
    shot.Listen();
    ASSERT_EQ(game_.Finish(), 0) << game_.Output();

    EXPECT_EQ(game_.Folder.Read(kept.Name), earlier_);
    EXPECT_EQ(PartsLeftOf(game_, kept.Name), std::vector<std::string>{});
    const Screenshot failed = PictureOf(shot.Contents());
    EXPECT_GT(failed.PixelsUnlike(shown_, MessageArea), MessageSize);
}

INSTANTIATE_TEST_SUITE_P(Program, KeepingTest, testing::ValuesIn(KeptFiles), NameOf);

// Here the scores cannot be written because a folder has their name.
TEST(KeepingScores, WhenTheyCannotBeWrittenThePlayerIsToldAndTheFolderStays) {
    const std::string name = "HALLFAME.DAT";
    const KeptFile& scores = *std::find_if(std::begin(KeptFiles), std::end(KeptFiles),
                                           [&](const KeptFile& kept) { return kept.Name == name; });
    GameProgram written;
    ASSERT_EQ(written.Run(scores.Anew), 0) << written.Output();

    GameProgram unwritten;
    unwritten.Folder.Write(name + "/NOTES.TXT", "mine");
    ASSERT_EQ(unwritten.Run(scores.Anew), 0) << unwritten.Output();
    EXPECT_EQ(unwritten.Folder.ReadText(name + "/NOTES.TXT"), "mine");
    EXPECT_EQ(PartsLeftOf(unwritten, name), std::vector<std::string>{});
    EXPECT_GT(unwritten.Shot("after.ppm").PixelsUnlike(written.Shot("after.ppm"), MessageArea), MessageSize);
}

}  // namespace
