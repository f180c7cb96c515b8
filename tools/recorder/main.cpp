// korvane-recorder: plays the battle that the title menu shows, and leaves it in a data folder as
// RECORD.BIN. It is a program apart from the data builder because it runs the game, without a shell, on
// the finished data: the pictures' frame counts steer the battle.
#include <filesystem>
#include <iostream>

#include "core/archive.h"
#include "simulation/events/event_queue.h"
#include "simulation/game_frame.h"
#include "simulation/structures/structure.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "tests/support/shell_stand_in.h"
#include "tools/datagen/scenarios/scenarios.h"
#include "tools/formats/game_recorder.h"
#include "world/map/cell_map.h"
#include "world/map/theater_data.h"
#include "world/pools.h"

namespace {

constexpr int FramesPerSecond = 15;
constexpr int ShowFrames = 36 * FramesPerSecond;
constexpr int FramesBetweenOrders = FramesPerSecond;

// The view glides east behind the attack, a cell at a time.
constexpr int PanFrames[] = {120, 123, 126, 330};

// Only the attacker's own house is left out, along with what is off the map or has no strength.
// Infantry is offered as a target to infantry alone. At equal distance the one found first stays,
// so vehicles win over structures; null when nobody is left.
const CombatObject* NearestEnemy(const CombatObject& attacker) {
    const CombatObject* nearest = nullptr;
    const auto distanceTo = [&](const CombatObject& other) {
        return CoordinateDistance(attacker.Coord, other.Coord);
    };
    const auto consider = [&](auto& pool) {
        for (const CombatObject& object : pool) {
            if (object.OwningHouse() == attacker.OwningHouse() || object.OffMap || object.Strength == 0)
                continue;
            if (!nearest || distanceTo(object) < distanceTo(*nearest)) nearest = &object;
        }
    };
    consider(GroundVehiclePool);
    consider(StructurePool);
    if (attacker.ClassIdOf() == ClassId::Infantry) consider(InfantryPool);
    return nearest;
}

template <class Pool> void SendIdleToAttack(Pool& pool) {
    for (CombatObject& unit : pool) {
        if (unit.OwningHouse() != HouseId::GoodGuy || unit.Target != TargetRef::None) continue;
        if (const CombatObject* enemy = NearestEnemy(unit)) {
            // The order goes out as an event instead of touching the unit here. As long as the
            // unit's Target stays None, each round of orders asks again.
            OutgoingEventQueue.Add(CommandEvent::MakeMegaMission(unit.ToTargetRef(), MissionId::Attack,
                                                                 enemy->ToTargetRef(), TargetRef::None));
        }
    }
}

bool RecordShow() {
    formats::GameRecorder recorder({.ScenarioNumber = datagen::ShowScenarioNumber});
    // Both flags are read only after the recorder is built, and before the waypoint is used.
    if (!GameInProgress || !RecordingOn) return false;

    ShellStandIn.View.TopLeft = WaypointTable[HomeWaypoint];
    while (GameInProgress && GameFrame < ShowFrames) {
        // Orders go out at frames 0, 15, 30 and so on, ahead of RunFrame, and so does the step of
        // the view.
        if (GameFrame % FramesBetweenOrders == 0) {
            SendIdleToAttack(GroundVehiclePool);
            SendIdleToAttack(InfantryPool);
        }
        if (std::ranges::count(PanFrames, GameFrame) > 0) ++ShellStandIn.View.TopLeft;
        recorder.RunFrame();
    }
    // A battle that ends before frame 540 counts as a failure.
    return GameInProgress;
}

}  // namespace

int main(int argc, char** argv) {
    std::error_code error;
    // The archives below are opened by bare name, so the folder must become the working directory
    // first. With the error code, a bad path doesn't throw but leads to the usage text.
    if (argc == 2) std::filesystem::current_path(argv[1], error);
    if (argc != 2 || error) {
        std::cerr << "usage: korvane-recorder DATA-FOLDER\n";
        return 2;
    }

    RequiredDisc = GameDisc::NoCheck;
    MixArchive scenarios("GENERAL.MIX");
    MixArchive shapes("KORVANE.MIX");
    shapes.LoadCache();
    PrepareWorld();
    const bool recorded = RecordShow();
    // RecordShow has returned, so its recorder is already destroyed here; the two archives live
    // until main ends.
    CloseTheaterArchive();
    if (!recorded) std::cerr << "The game could not be recorded.\n";
    return recorded ? 0 : 1;
}
