// Everything that moves by itself: it has a destination, a path toward it, and may belong to a team.
#pragma once

#include <array>

#include "world/entities/combat_object.h"

struct CellPath;

// The next steps toward a destination. None ends them, unless all places are taken.
class PathSteps {
public:
    static constexpr int Capacity = 9;

    PathSteps() { steps_.fill(CompassDirection::None); }

    CompassDirection& operator[](int index) { return steps_[index]; }
    CompassDirection operator[](int index) const { return steps_[index]; }

    bool IsEmpty() const { return steps_[0] == CompassDirection::None; }
    void Clear() { steps_[0] = CompassDirection::None; }

    // The others move up, and None fills the places behind them.
    void DropFirst(int count = 1);

    void Fields(Record& record);

private:
    std::array<CompassDirection, Capacity> steps_;
};

class MobileUnit : public CombatObject {
public:
    static constexpr uint8_t NoCategory = 255;
    static constexpr int PathRetryLimit = 10;

    MobileUnit() = default;  // blank, for a saved game to fill
    explicit MobileUnit(HouseId house);

    // Coming and going.
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    bool LiftFromMap() override;
    bool FlagFootprint(Footprint mode) override;
    uint32_t LayerSortKey() const override;
    void ForgetTarget(TargetRef gone, bool all) override;
    void ReleaseAllRefs(bool all) override;
    void ExitGame() override;
    bool Capture(PlayerHouse& house) override;
    void LeaveTeam();

    // Moving.
    void SetDestination(TargetRef destination) override;
    bool RequestPath();
    virtual void AdjustPath(CellPath& path);
    virtual bool BeginMove(Coordinate& goal);
    virtual bool EndMove();
    void EnteredCell(bool final) override;
    virtual void SetSpeed(int fraction);
    virtual Coordinate SteerToward() const;
    virtual int DumpLoadStep() { return 0; }

    // Missions.
    void QueueMission(MissionId mission) override;
    void PushMission(MissionId mission, TargetRef target, TargetRef destination) override;
    bool PopMission() override;
    Radio ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) override;

    // Fighting.
    TargetRef ScanForTarget(Flags<Scan> flags) override;
    virtual void CloseOnTarget();

    // How fit it is to come to a rescue; minus its threat when it is fighting that attacker already.
    int ResponseValue(TargetRef attacker) const;

    DamageResult ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) override;
    void AnnounceDeath(const CombatObject* killer) const override;

    // The player's hand.
    bool AllowsSale() const override;
    void Sell(Switch mode) override;
    void OrderOnObject(CursorAction action, MapEntity& object) override;
    void OrderOnCell(CursorAction action, CellNumber cell) override;

    void Fields(SavedRecord& record) override;

    bool Joined = false;  // it has reached its team
    bool TwoCellMove = false;
    bool Deploying = false;        // a construction vehicle, turning to unfold
    bool AttackAnimating = false;  // the animation ahead of a shot is running
    bool TurretTurning = false;
    bool Driving = false;   // a move into a cell is under way
    bool Unloaded = false;  // just put out of a transport

    uint8_t SpeedFraction = 0;
    TargetRef HomeRef = TargetRef::None;  // the centre of its guard, its field, or what it is to enter
    TargetRef NavTarget = TargetRef::None;
    TargetRef SavedNavTarget = TargetRef::None;
    ::Team* Team = nullptr;
    uint8_t Category = NoCategory;  // the player's numbered group
    MobileUnit* NextTeamMember = nullptr;
    PathSteps Path;
    GameFrameCountdown PathTimer;
    int32_t PathRetries = PathRetryLimit;
    GameFrameCountdown HelpCallTimer;  // no new call for help against this unit while it runs
    Coordinate StepGoal;

protected:
    // The last step of each kind of unit's Destroy, ahead of freeing the slot.
    void StrikeFromHouse();

    int MoveStep() override;
    int AttackStep() override;
    int CaptureStep() override;
    int GuardStep() override;
    int AreaGuardStep() override;
    int HuntStep() override;
    int TimedHuntStep() override;
    int EnterStep() override;

private:
    [[gnu::cold]] void DropNavTarget();  // kept out of the pass of ForgetTarget, as CombatObject's are

    CellNumber PathDestination() const;
    EntryResult WorstAcceptedEntry() const;
    bool IsBesideDetector() const;
    bool WillReachTarget() const;
    CellNumber FindFiringSpot() const;
    Radio FollowDirections(TargetRef cell);
    bool WouldTurnOn(const CombatObject& enemy) const;
    void Retaliate(const CombatObject& enemy);
};
