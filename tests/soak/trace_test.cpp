// What the simulation computes, pinned: each game here is played by the random player, and the digest of
// the whole shared state after each of its frames must be the one in tests/soak/trace.txt. Every other
// test of determinism compares the program with itself, so only this one sees a change to the order of a
// frame's steps, or to a constant of how units behave.
//
// A change that is meant to change what the simulation does rewrites the file, in the same commit, with
// tests/soak/rewrite-trace; the commit says why the games changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "core/text.h"
#include "tests/soak/behaviour_watch.h"
#include "tests/soak/random_player.h"
#include "tests/soak/shared_state.h"
#include "tests/soak/starter_mission.h"
#include "tests/soak/war_scenario.h"

namespace {

constexpr const char* RecordPath = KORVANE_SOURCE_FOLDER "/tests/soak/trace.txt";
constexpr const char* RecordName = "tests/soak/trace.txt";
constexpr const char* RewriteCommand = "tests/soak/rewrite-trace";
constexpr const char* RewriteVariable = "KORVANE_REWRITE_TRACE";
constexpr int DigestsPerLine = 10;

constexpr const char* RecordHeading =
    R"(# The digest of the whole shared state after each frame of the games that tests/soak/trace_test.cpp
# plays, and what their objects were seen to do. A change that is meant to change what the simulation
# does rewrites this file with tests/soak/rewrite-trace, and its commit says why.
)";

struct TracedGame {
    const char* Name;  // a mission of the starter set, or one of the games below
    int Frames;
};

constexpr const char* LongBattle = "LongBattle";
constexpr const char* AirWing = "AirWing";

// The long battle has one of everything in four bases, with teams, triggers and reinforcements; its
// aircraft seldom live to be repaired, which the air wing does. The missions add the campaigns' own
// scripts, and creatures.
constexpr TracedGame Games[] = {
    {LongBattle, 3000}, {AirWing, 2000},   {"SCG01EA", 2000}, {"SCB06EB", 2000},
    {"SCG13EA", 2000},  {"SCJ01EA", 2000}, {"SCM02EA", 2000},
};

void PrintTo(const TracedGame& game, std::ostream* out) {
    *out << game.Name;
}

// The computer's, back from a raid badly hurt, beside its first base. Below half strength, the computer's
// aircraft go to be repaired by themselves.
void AddWoundedAircraft() {
    constexpr AircraftId Kinds[] = {AircraftId::Heli, AircraftId::Heli, AircraftId::Tran, AircraftId::Vtol};
    constexpr int Row = 35;
    constexpr int Spacing = 3;
    constexpr int StrengthLeftPercent = 40;
    int column = 40;
    for (const AircraftId kind : Kinds) {
        AirUnit& aircraft = *AirUnitPool.Allocate(kind, HouseId::BadGuy);
        aircraft.Altitude = 0;
        aircraft.Strength = static_cast<uint16_t>(aircraft.Kind().FullStrength * StrengthLeftPercent / 100);
        const SetupScope setup;
        EXPECT_TRUE(aircraft.PutOnMap(CentreOfCell(CellAt(column, Row))));
        column += Spacing;
    }
}

// Starts the game, and starts it again whenever it has ended.
class GameStarter {
public:
    GameStarter(TestGame& game, const std::string& name) : game_(game), name_(name) {
        if (name != LongBattle && name != AirWing) mission_ = std::make_unique<StarterMission>(game, name);
    }

    bool Start() {
        if (mission_) return mission_->Start();
        if (name_ == LongBattle) return game_.Start(WarScenario(LinkedHouses), LinkedWar(1));
        if (!game_.Start(WarScenario(SoloHouses), SoloGame())) return false;
        AddWoundedAircraft();
        return true;
    }

    uint32_t PlayerSeed() const { return mission_ ? ArchiveFileId(name_) : 1; }

private:
    TestGame& game_;
    std::string name_;
    std::unique_ptr<StarterMission> mission_;
};

struct Trace {
    std::string Counts;
    std::vector<uint32_t> Digests;  // after frame 1, 2, ...
};

Trace Play(const TracedGame& traced) {
    TestGame game;
    GameStarter starter(game, traced.Name);
    Trace trace;
    EXPECT_TRUE(starter.Start());
    RandomPlayer player(game, starter.PlayerSeed());
    BehaviourWatch watch;
    for (int frame = 1; frame <= traced.Frames; ++frame) {
        if (game.Outcome || !GameInProgress) {
            EXPECT_TRUE(starter.Start()) << "in frame " << frame;
            watch.Rebase();
        }
        player.Play();
        game.RunFrame();
        watch.Watch();
        trace.Digests.push_back(SharedState().Digest());
    }
    trace.Counts = watch.CountsLine();
    return trace;
}

// The record: for each game a line "game NAME FRAMES", a line "counts ...", and then lines of digests,
// each beginning with the number of its first frame.
std::map<std::string, Trace> ReadRecord() {
    std::map<std::string, Trace> record;
    std::ifstream file(RecordPath);
    Trace* trace = nullptr;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) continue;
        if (first == "game") {
            std::string name;
            words >> name;
            trace = &record[name];
        } else if (!trace) {
            break;
        } else if (first == "counts") {
            std::getline(words >> std::ws, trace->Counts);
        } else {
            for (uint32_t digest; words >> std::hex >> digest;) trace->Digests.push_back(digest);
        }
    }
    return record;
}

bool WriteRecord(const std::map<std::string, Trace>& record) {
    std::string text = RecordHeading;
    for (const TracedGame& game : Games) {
        const auto found = record.find(game.Name);
        if (found == record.end()) continue;
        const Trace& trace = found->second;
        text += Formatted("game %s %d\ncounts %s\n", game.Name, static_cast<int>(trace.Digests.size()),
                          trace.Counts.c_str());
        for (size_t i = 0; i < trace.Digests.size(); ++i) {
            if (i % DigestsPerLine == 0) text += Formatted("%6d", static_cast<int>(i) + 1);
            text += Formatted(" %08X", trace.Digests[i]);
            if (i % DigestsPerLine == DigestsPerLine - 1 || i + 1 == trace.Digests.size()) text += "\n";
        }
    }
    std::ofstream file(RecordPath, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

std::string FirstDifference(const Trace& played, const Trace& recorded) {
    const auto [ours, theirs] = std::mismatch(played.Digests.begin(), played.Digests.end(),
                                              recorded.Digests.begin(), recorded.Digests.end());
    if (ours != played.Digests.end() && theirs != recorded.Digests.end()) {
        return Formatted("first differs in frame %d: %08X, where the record has %08X",
                         static_cast<int>(ours - played.Digests.begin()) + 1, *ours, *theirs);
    }
    if (ours != played.Digests.end() || theirs != recorded.Digests.end()) {
        return Formatted("played %d frames, and the record has %d", static_cast<int>(played.Digests.size()),
                         static_cast<int>(recorded.Digests.size()));
    }
    if (played.Counts != recorded.Counts) {
        return "was seen to do other things:\n    " + played.Counts + "\nwhere the record has\n    " +
               recorded.Counts;
    }
    return "";
}

class SimulationTrace : public testing::TestWithParam<TracedGame> {};

TEST_P(SimulationTrace, IsAsRecorded) {
    const TracedGame& game = GetParam();
    const Trace played = Play(game);
    std::map<std::string, Trace> record = ReadRecord();
    if (std::getenv(RewriteVariable)) {
        record[game.Name] = played;
        ASSERT_TRUE(WriteRecord(record)) << RecordPath;
        std::printf("%s: %s\n", game.Name, played.Counts.c_str());
        return;
    }

    const auto recorded = record.find(game.Name);
    ASSERT_NE(recorded, record.end())
        << RecordName << " has no game " << game.Name << "; write it with " << RewriteCommand;
    const std::string difference = FirstDifference(played, recorded->second);
    if (difference.empty()) return;
    ADD_FAILURE() << game.Name << " " << difference << ".\nIf the simulation is meant to change, rewrite "
                  << RecordName << " with " << RewriteCommand
                  << " in the same commit, and say there why the games changed.";
}

INSTANTIATE_TEST_SUITE_P(Game, SimulationTrace, testing::ValuesIn(Games),
                         [](const auto& game) { return std::string(game.param.Name); });

// Every behaviour that is counted must be in the games, so that a change to any of them is seen. The counts
// are those of the record, which the games are held to above.
TEST(SimulationTraceGames, BetweenThemDoEverything) {
    std::map<std::string, int> totals;
    for (const auto& [name, trace] : ReadRecord()) {
        std::istringstream words(trace.Counts);
        std::string behaviour;
        for (int count; words >> behaviour >> count;) totals[behaviour] += count;
    }
    for (const std::string_view behaviour : BehaviourWatch::Names()) {
        EXPECT_GT(totals[std::string(behaviour)], 0) << behaviour << ", in " << RecordName;
    }
}

}  // namespace
