// The drive of every ground vehicle. Each move into a neighbouring cell follows a track, a fixed list
// of positions and facings, and where the path bends one curve runs on into the next.
#pragma once

#include "world/entities/drive_tracks.h"
#include "world/entities/mobile_unit.h"
#include "world/kinds/vehicle_kind.h"

class TrackedDrive : public MobileUnit {
public:
    static constexpr uint8_t NoTrack = 255;
    static constexpr int FullLoad = 28;
    static constexpr int HalfSpeed = 128;
    static constexpr int FullSpeed = 255;

    TrackedDrive() = default;  // blank, for a saved game to fill
    TrackedDrive(VehicleId kind, HouseId house);

    const VehicleKind& Kind() const override { return *kind_; }

    void Think() override;
    void SetDestination(TargetRef destination) override;
    void EnteredCell(bool final) override;
    void CloseOnTarget() override;
    void AdjustPath(CellPath& path) override;
    int LoadRatio() const override;
    int DumpLoadStep() override;

    bool IsOnTrack() const { return TrackRecord != NoTrack; }
    virtual bool CarriesFlag() const { return false; }
    void TurnBody(Facing facing);
    bool BeginDrive(SpecialTrack track, Coordinate goal);

    // Sends a landing craft off the map's southern edge, as soon as the way there is clear.
    void LandingCraftExit();

    void Fields(SavedRecord& record) override;

    uint8_t Load = 0;
    bool Harvesting = false;
    bool LeavingMap = false;
    bool TurretFollowsBody = false;
    bool TurningInPlace = false;  // it drives its record's TurnTrack
    uint8_t MoveCredit = 0;       // distance left over from the last frame
    uint8_t TrackRecord = NoTrack;
    uint8_t TrackStep = 0;

protected:
    // Takes the vehicle out of its cells until the end of the scope, so that it is not in its own way.
    class FootprintLift {
    public:
        explicit FootprintLift(MapEntity& vehicle)
            : vehicle_(vehicle), lifted_(vehicle.FlagFootprint(Footprint::Lift)) {}
        ~FootprintLift() {
            if (lifted_) vehicle_.FlagFootprint(Footprint::PutDown);
        }
        FootprintLift(const FootprintLift&) = delete;
        FootprintLift& operator=(const FootprintLift&) = delete;

    private:
        MapEntity& vehicle_;
        bool lifted_;
    };

    enum class RunOver { Warn, Crush };

    // Any step can free the vehicle, or take it into a refinery.
    bool IsInPlay() const { return Active && !OffMap; }

    void RunOverCell(CellNumber cell, RunOver phase);

    // Claims the cells that the move to `goal` needs, or gives them up.
    void MarkMoveCells(Coordinate goal, bool on);

private:
    // Driving.
    const DriveTrack& CurrentTrack() const;
    Coordinate TrackTransform(TrackPoint point) const;
    bool MakesThreePointTurns() const;
    bool RotatesOnTheSpot() const;
    bool WantsToMove() const { return IsValidTarget(NavTarget) || !Path.IsEmpty(); }
    bool BeginTrack(int record, Coordinate goal);
    void DriveAlongTrack();
    bool TakeTrackStep(bool& turnPending);
    void FinishTrack();
    bool BranchIntoNextCurve();

    // Starting a move.
    void StartNextMove();
    bool PlanPath();
    void AskAllyToMakeWay(CompassDirection direction);
    EntryResult EntryAt(Coordinate where, CompassDirection step) const;
    void HaltBefore(CellNumber cell, EntryResult entry);
    void AttackBlocker(CellNumber cell);
    int SpeedInto(CellNumber cell) const;
    void StartTrack(CompassDirection step, Coordinate next);
    bool IsCurveOpen(Coordinate middle, Coordinate goal);
    bool DockAtRepairBay(Structure& bay);

    const VehicleKind* kind_ = nullptr;
};
