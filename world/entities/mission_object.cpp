/*
 * Think drives the object: once MissionTimer has expired it runs the virtual step that Mission
 * selects and restarts the timer with the step's answer. New missions wait in QueuedMission until
 * StartQueuedMission moves them into Mission, while ForceMission writes Mission directly.
 * PushMission and PopMission keep one interrupted mission in SuspendedMission and pass through the
 * queue in both directions.
 */
#include "world/entities/mission_object.h"

#include <utility>

#include "world/saved_record.h"

void MissionObject::Think() {
    if (!MissionTimer.Expired() || Strength == 0) return;
    const int delay = RunMissionStep();
    // A timer start made inside the step is overwritten here, so a step sets its next run by what
    // it returns.
    MissionTimer.Start(delay);
}

int MissionObject::RunMissionStep() {
    switch (Mission) {
        case MissionId::Attack: return AttackStep();
        case MissionId::Move: return MoveStep();
        case MissionId::Retreat: return RetreatStep();
        case MissionId::Guard: return GuardStep();
        case MissionId::Enter: return EnterStep();
        case MissionId::Capture:
        case MissionId::Sabotage: return CaptureStep();
        case MissionId::Harvest: return HarvestStep();
        case MissionId::AreaGuard: return AreaGuardStep();
        case MissionId::Return: return ReturnStep();
        case MissionId::Stop: return StopStep();
        case MissionId::Ambush: return AmbushStep();
        case MissionId::Hunt:
        case MissionId::Rescue: return HuntStep();
        case MissionId::TimedHunt: return TimedHuntStep();
        case MissionId::Unload: return UnloadStep();
        case MissionId::Construction: return ConstructionStep();
        case MissionId::Selling: return SellingStep();
        case MissionId::Repair: return RepairStep();
        case MissionId::Missile: return MissileStep();
        default: return SleepStep();
    }
}

MissionId MissionObject::CurrentMission() const {
    return Mission != MissionId::None ? Mission : QueuedMission;
}

void MissionObject::QueueMission(MissionId mission) {
    // A request for the running mission is dropped and leaves an earlier queued one waiting: with
    // Guard running and Move queued, asking for Guard changes nothing.
    if (mission != MissionId::None && mission != Mission) QueuedMission = mission;
}

bool MissionObject::StartQueuedMission() {
    if (QueuedMission == MissionId::None) return false;
    Mission = std::exchange(QueuedMission, MissionId::None);
    MissionTimer.Start(0);
    MissionStatus = 0;
    return true;
}

// Unlike StartQueuedMission, this leaves MissionTimer and MissionStatus as they were.
void MissionObject::ForceMission(MissionId mission) {
    Mission = mission;
    QueuedMission = MissionId::None;
}

void MissionObject::PushMission(MissionId mission, TargetRef, TargetRef) {
    // Read before QueueMission overwrites the queue. With Guard running and Move queued, pushing
    // Attack suspends Move, the later order. There is one place only, so a second push replaces
    // the first.
    SuspendedMission = QueuedMission != MissionId::None ? QueuedMission : Mission;
    QueueMission(mission);
}

bool MissionObject::PopMission() {
    if (SuspendedMission == MissionId::None) return false;
    QueueMission(SuspendedMission);
    SuspendedMission = MissionId::None;
    return true;
}

void MissionObject::Fields(SavedRecord& record) {
    MapEntity::Fields(record);
    record.Enum8OrNone(Mission);
    record.Enum8OrNone(SuspendedMission);
    record.Enum8OrNone(QueuedMission);
    record.U8(MissionStatus);
    MissionTimer.Fields(record);
}
