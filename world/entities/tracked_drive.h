// The drive of every ground vehicle. Each move into a neighbouring cell follows a track, a fixed list
// of positions and facings, and where the path bends one curve runs on into the next.
#pragma once

#include "world/entities/mobile_unit.h"
#include "world/kinds/vehicle_kind.h"

// The tracks that no path leads onto, by their place among the track choices.
enum class SpecialTrack : uint8_t { BackIntoRefinery = 64, OutOfRefinery, OutOfWeaponsFactory };

class TrackedDrive : public MobileUnit {
public:
    static constexpr uint8_t NoTrack = 255;
    static constexpr int FullLoad = 28;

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

    void TurnBody(Facing facing);
    bool BeginDrive(SpecialTrack track, Coordinate goal);

    void Fields(SavedRecord& record) override;

    uint8_t Load = 0;
    bool Harvesting = false;
    bool LeavingMap = false;
    bool TurretFollowsBody = false;
    bool TurningInPlace = false;
    uint8_t MoveCredit = 0;
    uint8_t TrackRecord = NoTrack;
    uint8_t TrackStep = 0;

private:
    const VehicleKind* kind_ = nullptr;
};
