// A game with no screen: scenario text in, command events in, frames run.
//
//     TestGame game(R"(
//         [UNITS]
//         000=GoodGuy,MCV,256,1300,0,Guard,None
//     )");
//     game.Order(*game.Find(VehicleId::Mcv), MissionId::Unload);
//     EXPECT_TRUE(game.RunUntil([&] { return game.Find(StructureId::Fact); }));
//
// What the text leaves out takes the game's defaults: an open desert of 62 × 62 cells, played by GoodGuy.
// ShellStandIn shows what the player would have been shown. There is one world, so one game at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive.h"
#include "simulation/events/event_queue.h"
#include "simulation/events/recording.h"
#include "tests/support/game_folder.h"
#include "tests/support/shell_stand_in.h"
#include "tests/support/test_machine.h"
#include "world/pools.h"

// A game is set up from what a recording's header holds.
using GameSetup = RecordingHeader;

// Scenario 16, so that everything can be built unless [Basic] gives a BuildLevel.
GameSetup SoloGame();

// A network game whose players take the two sides in turn; `local` says which of them sits here. Each
// gets a construction vehicle and nothing else. Events run from frame 1 on, without delay.
GameSetup LinkedGame(int players = 2, int local = 0);

class TestGame {
public:
    static constexpr int UsualPatience = 3000;  // frames

    // Everything is ready for a game, but none is started.
    TestGame();

    // Aborts when the scenario does not load.
    explicit TestGame(std::string_view scenario, const GameSetup& setup = SoloGame());

    ~TestGame();

    // Lines may be indented, and end in a bare line feed. The name has no extension.
    void WriteScenario(std::string_view name, std::string_view scenario) const;

    // Drops any game that is running, and starts this one.
    bool Start(std::string_view scenario, const GameSetup& setup = SoloGame());

    // The same for a scenario that is among the game's files already.
    bool StartNamed(std::string_view name, const GameSetup& setup);

    // Frames. They stop when the game has ended.
    void RunFrame();
    void Run(int frames);

    template <class Condition> bool RunUntil(Condition condition, int patience = UsualPatience) {
        for (int frame = 0; frame < patience && GameInProgress && !condition(); ++frame) RunFrame();
        return static_cast<bool>(condition());
    }

    // Events, which run in the next frame, after its logic pass. With no sender it is the local house.
    void Send(CommandEvent event, HouseId sender = HouseId::None);

    // Sent in the name of the object's owner.
    void Order(const CombatObject& object, MissionId mission, TargetRef target = TargetRef::None,
               TargetRef destination = TargetRef::None);
    void OrderMove(const CombatObject& object, CellNumber cell);
    void OrderAttack(const CombatObject& object, const MapEntity& target);
    void SendFor(CommandEventType type, const CombatObject& object);

    // Queries. Objects come in the order of their making, on the map or off it; None is any house.
    static PlayerHouse& House(HouseId id) { return *PlayerHouseById(id); }

    template <class Id> static auto All(Id kind, HouseId house = HouseId::None) {
        auto& pool = PoolOf(kind);
        std::vector<decltype(pool.At(0))> found;
        for (auto& object : pool) {
            if (object.Is(kind) && (house == HouseId::None || object.OwningHouse() == house)) {
                found.push_back(&object);
            }
        }
        return found;
    }

    template <class Id> static auto* Find(Id kind, HouseId house = HouseId::None) {
        const auto found = All(kind, house);
        return found.empty() ? nullptr : found.front();
    }

    template <class Id> static int Count(Id kind, HouseId house = HouseId::None) {
        return static_cast<int>(All(kind, house).size());
    }

    static EffectAnim* FindEffect(EffectId kind);

    TestMachine Machine;
    GameFolder Folder;

    // A won or lost mission is only noted here, and the frames go on, unless FollowsMissionFlow is set.
    std::optional<MissionEnd> Outcome;
    bool FollowsMissionFlow = false;

private:
    static auto& PoolOf(VehicleId) { return GroundVehiclePool; }
    static auto& PoolOf(InfantryId) { return InfantryPool; }
    static auto& PoolOf(AircraftId) { return AirUnitPool; }
    static auto& PoolOf(StructureId) { return StructurePool; }

    void Prepare(const GameSetup& setup);
    void NoteOutcome();

    std::unique_ptr<MixArchive> shapes_;
    ByteBuffer languageText_;
    GameDisc requiredDisc_ = RequiredDisc;
    int scenarioNumber_ = ScenarioNumber;
};
