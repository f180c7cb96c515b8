// An object that acts on its own. Its mission names a step, which is run whenever the mission timer
// has run out and answers the number of frames until its next run.
#pragma once

#include "world/entities/map_entity.h"
#include "world/game_state.h"

class MissionObject : public MapEntity {
public:
    // The usual answers of a step.
    static constexpr int NextFrame = 1;
    static constexpr int UsualPause = 15;
    static constexpr int LongRest = 450;

    void Think() override;
    MissionId CurrentMission() const override;

    virtual void QueueMission(MissionId mission);
    virtual bool StartQueuedMission();
    virtual void ForceMission(MissionId mission);

    // Interrupt the mission for another, and take it up again.
    virtual void PushMission(MissionId mission, TargetRef target, TargetRef destination);
    virtual bool PopMission();

    void Fields(SavedRecord& record) override;

    MissionId Mission = MissionId::None;
    MissionId SuspendedMission = MissionId::None;
    MissionId QueuedMission = MissionId::None;
    uint8_t MissionStatus = 0;  // the step's own state; 0 when a mission starts
    GameFrameCountdown MissionTimer;

protected:
    // MissionStatus as the enum in which a step names its states.
    template <class State> State Status() const { return static_cast<State>(MissionStatus); }
    template <class State> void SetStatus(State state) { MissionStatus = static_cast<uint8_t>(state); }

    virtual int SleepStep() { return LongRest; }
    virtual int AmbushStep() { return LongRest; }
    virtual int AttackStep() { return LongRest; }
    virtual int CaptureStep() { return LongRest; }
    virtual int GuardStep() { return LongRest; }
    virtual int AreaGuardStep() { return LongRest; }
    virtual int HarvestStep() { return LongRest; }
    virtual int HuntStep() { return LongRest; }
    virtual int TimedHuntStep() { return LongRest; }
    virtual int MoveStep() { return LongRest; }
    virtual int RetreatStep() { return LongRest; }
    virtual int ReturnStep() { return LongRest; }
    virtual int StopStep() { return LongRest; }
    virtual int UnloadStep() { return LongRest; }
    virtual int EnterStep() { return LongRest; }
    virtual int ConstructionStep() { return LongRest; }
    virtual int SellingStep() { return LongRest; }
    virtual int RepairStep() { return LongRest; }
    virtual int MissileStep() { return LongRest; }

private:
    int RunMissionStep();
};
