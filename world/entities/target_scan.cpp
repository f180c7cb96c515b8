// A combat object's searches: for a target, for a building of its own, and for a free cell. Every
// machine must choose alike, so the order in which candidates are examined is fixed.
#include <optional>

#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/ground_vehicle.h"
#include "world/entities/combat_object.h"

namespace {

// Ranges of a scan that are no distance.
constexpr int AnyRange = -1;
// ScanRadius also arrives at 0 for an area scan by an object without reach, and the weapons are
// then asked instead.
constexpr int WeaponRange = 0;

// Visits the cells of a square ring that lie in the map window: the top and the bottom row, cell by
// cell from the west, and then the two sides from the north.
template <class Visit> void VisitRing(CellNumber centre, int ring, Visit visit) {
    const MapWindow window = WorldMap.Window();
    const int left = ColumnOf(centre) - ring;
    const int right = ColumnOf(centre) + ring;
    const int top = RowOf(centre) - ring;
    const int bottom = RowOf(centre) + ring;

    const bool hasTop = top >= window.Y && top < window.EndY();
    const bool hasBottom = bottom >= window.Y && bottom < window.EndY();
    // In each column the top cell comes before the bottom one. In ring 0 both are the centre,
    // which is visited twice.
    for (int x = std::max(left, window.X), end = std::min(right + 1, window.EndX()); x < end; ++x) {
        if (hasTop) visit(CellAt(x, top));
        if (hasBottom) visit(CellAt(x, bottom));
    }

    const bool hasLeft = left >= window.X && left < window.EndX();
    const bool hasRight = right >= window.X && right < window.EndX();
    // The corners belong to the rows and are left out here: ring 1 has 3 + 3 cells in its rows and
    // 1 + 1 at its sides, 8 in all.
    for (int y = std::max(top + 1, window.Y), end = std::min(bottom, window.EndY()); y < end; ++y) {
        if (hasLeft) visit(CellAt(left, y));
        if (hasRight) visit(CellAt(right, y));
    }
}

// Keeps the most valuable of the candidates that it is shown; of equals, the first.
class TargetScan {
public:
    // The scan keeps references to the scanner and its owner, so the owner must be set and both
    // must outlive it.
    TargetScan(const CombatObject& scanner, Flags<Scan> flags, int range)
        : scanner_(scanner),
          owner_(*scanner.Owner),
          origin_(scanner.MidpointCoord()),
          flags_(flags),
          range_(range),
          wantsAircraft_(flags.Has(Scan::Aircraft)) {}

    TargetRef Best() const { return best_ ? best_->ToTargetRef() : TargetRef::None; }

    // Goes through the whole pool, so aircraft in flight are found without regard to cells; the
    // range is still checked for each.
    void ScanAircraft() {
        if (!wantsAircraft_) return;
        for (const AirUnit& aircraft : AirUnitPool) {
            if (IsEnemy(aircraft)) Consider(aircraft);
        }
    }

    void ScanGroundLayer() {
        for (MapEntity* entity : RenderLayers[LayerId::Ground]) {
            if (const CombatObject* enemy = AsEnemy(*entity)) Consider(*enemy);
        }
    }

    void ScanRings(CellNumber centre, int radius) {
        // An aircraft that stands in a cell is as good as a vehicle.
        if (flags_.Has(Scan::Vehicles)) wantsAircraft_ = true;

        // The centre cell and the ring at radius itself are not examined.
        for (int ring = 1; ring < radius; ++ring) {
            VisitRing(centre, ring, [this](CellNumber cell) { ConsiderCell(cell); });
            // A find ends the search at a quarter or half of the way: with radius 8, after ring 2
            // or ring 4. An aircraft found by ScanAircraft counts as a find too. Below radius 4
            // the quarter is 0 and never matches a ring.
            if (best_ && (ring == radius / 4 || ring == radius / 2)) return;
        }
    }

private:
    bool IsEnemy(const CombatObject& object) const { return !owner_.IsAllyOfId(object.Owner->Id()); }

    const CombatObject* AsEnemy(const MapEntity& entity) const {
        if (!entity.IsCombatObject()) return nullptr;
        const auto& object = static_cast<const CombatObject&>(entity);
        return IsEnemy(object) ? &object : nullptr;
    }

    // Only a cell's first enemy counts.
    void ConsiderCell(CellNumber cell) {
        for (MapEntity* entity = WorldMap[cell].FirstOccupier(); entity; entity = entity->NextInCell) {
            // The cell is finished even if this enemy turns out not to be eligible; those behind
            // it are not looked at.
            if (const CombatObject* enemy = AsEnemy(*entity)) return Consider(*enemy);
        }
    }

    void Consider(const CombatObject& enemy) {
        const std::optional<int> value = TargetValue(enemy);
        // Only a greater value replaces the best, which makes the order of examination decide
        // between equals.
        if (!value || *value <= bestValue_) return;
        best_ = &enemy;
        bestValue_ = *value;
    }

    // Nothing for an enemy that must not be attacked.
    std::optional<int> TargetValue(const CombatObject& enemy) const {
        constexpr int LeastValue = 2;

        if (!IsEligible(enemy)) return {};
        int distance = CoordinateDistance(enemy.AimPointCoord(), origin_);
        if (!IsWithinRange(enemy, distance)) return {};

        const int worth = enemy.TargetWorth();
        int value = worth + enemy.Kills;
        // Distance counts in proportion to the range. With a range of 4 cells, a distance of 400
        // becomes 100, and a worth of 300 with 4 kills gives 304 / 100 = 3. The two special ranges
        // and those under one cell leave the distance as it is, which also keeps the divisor from
        // being 0.
        if (range_ >= CellUnits) distance /= range_ / CellUnits;
        if (distance != 0) value /= distance;
        // Anything of worth stays at 2 or more however far away it is. Distant candidates
        // therefore often tie, and the first one examined wins.
        return worth != 0 ? std::max(value, LeastValue) : value;
    }

    bool IsWithinRange(const CombatObject& enemy, int distance) const {
        // Either weapon will do here, whereas SeekTarget keeps a guard's old target only for the
        // primary.
        if (range_ != WeaponRange) return range_ == AnyRange || distance <= range_;
        return scanner_.CanReachObject(enemy, WeaponSlot::Primary) ||
               scanner_.CanReachObject(enemy, WeaponSlot::Secondary);
    }

    bool IsEligible(const CombatObject& enemy) const {
        if (enemy.OffMap || enemy.CloakState == Cloaking::Cloaked || !enemy.Kind().Targetable) return false;
        if (flags_.Has(Scan::Civilians) && enemy.Owner->Id() != HouseId::Neutral) return false;

        const ClassId type = enemy.ClassIdOf();
        // In a single-player game the computer's objects also pass over enemies that the player
        // has neither owned nor seen. Aircraft are exempt.
        const bool known = IsMultiplayer() || enemy.PlayerOwned || enemy.SeenByPlayer;
        if (!known && type != ClassId::AirUnit) return false;

        switch (type) {
            case ClassId::Infantry: return WantsSoldier(enemy);
            case ClassId::GroundVehicle: return Wants(static_cast<const GroundVehicle&>(enemy));
            case ClassId::AirUnit: return Wants(static_cast<const AirUnit&>(enemy));
            // The cast holds only as long as structures are the one remaining class of combat
            // object.
            default: return Wants(static_cast<const Structure&>(enemy));
        }
    }

    bool WantsSoldier(const CombatObject& soldier) const {
        // Special and Economy narrow a scan: either one rules out soldiers even when Infantry is
        // set.
        return flags_.HasAny({Scan::Infantry, Scan::Civilians}) &&
               !flags_.HasAny({Scan::Special, Scan::Economy}) && !soldier.Is(InfantryId::Orsane);
    }

    bool Wants(const GroundVehicle& vehicle) const {
        if (!flags_.HasAny({Scan::Vehicles, Scan::Civilians}) || flags_.Has(Scan::Special)) return false;
        const VehicleKind& kind = vehicle.Kind();
        const bool ship = kind.Locomotion == Locomotion::Hovering || kind.Locomotion == Locomotion::Floating;
        // Ships need Water in addition to Vehicles or Civilians, and under Economy only harvesters
        // are left.
        return (!ship || flags_.Has(Scan::Water)) && (kind.Harvester || !flags_.Has(Scan::Economy));
    }

    bool Wants(const AirUnit& aircraft) const {
        if (!wantsAircraft_ || flags_.HasAny({Scan::Special, Scan::Economy})) return false;
        // A Sam takes no aircraft that is on the ground.
        return aircraft.Altitude != 0 || !scanner_.Is(StructureId::Sam);
    }

    bool Wants(const Structure& structure) const {
        if (!flags_.HasAny({Scan::Structures, Scan::Special, Scan::Civilians})) return false;
        const StructureKind& kind = structure.Kind();
        if (flags_.Has(Scan::Special) && !kind.Capturable) return false;
        if (flags_.Has(Scan::Economy) && kind.Storage <= 0) return false;

        // A human player may want to capture it.
        return !owner_.Human || kind.PrimaryWeapon != WeaponId::None;
    }

    const CombatObject& scanner_;
    const PlayerHouse& owner_;
    const Coordinate origin_;
    const Flags<Scan> flags_;
    const int range_;
    // Not const like the others, because ScanRings widens it after ScanAircraft has run.
    bool wantsAircraft_;
    const CombatObject* best_ = nullptr;
    // Lies below 0, so that even an enemy of no worth can be chosen when there is nothing better.
    int bestValue_ = -1;
};

}  // namespace

int CombatObject::ScanRadius(ScanReach reach) const {
    constexpr int WidestArea = 10 * CellUnits;

    if (reach == ScanReach::Unlimited) return AnyRange;
    if (reach == ScanReach::Weapons) return WeaponRange;
    // Twice the longest reach, up to ten cells: a reach of 4 cells gives 8, and one of 6 gives 10.
    return std::clamp(2 * LongestReach(), 0, WidestArea);
}

bool CombatObject::SeekTarget(Flags<Scan> mode) {
    const bool guarding = mode.Has(Scan::Guard);
    // A guard does not go after its target, so one beyond the primary weapon is given up and the
    // scan below may replace it.
    if (guarding && IsValidTarget(Target) && !CanReachTarget(Target, WeaponSlot::Primary)) {
        SetTarget(TargetRef::None);
    }
    if (!IsValidTarget(Target)) {
        // Only the reach is handed on. IsEligible turns down every enemy when no kind is asked
        // for, so the kinds have to be added by overrides of ScanForTarget.
        Flags<Scan> extent;
        extent.Set(Scan::Guard, guarding);
        extent.Set(Scan::Area, mode.Has(Scan::Area));
        SetTarget(ScanForTarget(extent));
    }
    return IsValidTarget(Target);
}

TargetRef CombatObject::ScanForTarget(Flags<Scan> flags) {
    const bool local = flags.HasAny({Scan::Guard, Scan::Area});
    // Guard prevails when both flags are set.
    const int range =
        local ? ScanRadius(flags.Has(Scan::Guard) ? ScanReach::Weapons : ScanReach::Area) : AnyRange;

    TargetScan scan(*this, flags, range);
    // Aircraft come first and so win a tie against anything on the ground.
    scan.ScanAircraft();
    if (local) {
        // ScanRings stops short of its radius, hence the added 1: a reach of four and a half cells
        // gives radius 5 and rings 1 to 4.
        const int radius = range == WeaponRange ? LongestReach() / CellUnits + 1 : range / CellUnits;
        scan.ScanRings(MuzzleCoord(WeaponSlot::Primary).Cell(), radius);
    } else {
        scan.ScanGroundLayer();
    }
    return scan.Best();
}

Structure* CombatObject::FindOwnBuilding(StructureId kind, bool allowAllied) {
    // This asks about the owner's own buildings, so an ally's is considered only if the owner has
    // one of that kind as well.
    if (!Owner->Buildings.Owned.Has(kind)) return nullptr;

    Structure* best = nullptr;
    int bestDistance = 0;
    for (Structure& structure : StructurePool) {
        if (structure.Kind().Type != kind || structure.OffMap) continue;
        if (structure.Owner != Owner && !(allowAllied && structure.Owner->IsAlliedWith(this))) continue;
        // The building itself decides whether it has room for this object, and a refusal removes
        // it from the choice.
        if (SendRadioTo(Radio::MayIBoard, &structure) != Radio::Roger) continue;

        const int distance = CoordinateDistance(structure.AimPointCoord(), MidpointCoord());
        // A Primary building displaces the best so far from any distance; one later in the pool
        // displaces it by being nearer or Primary too.
        if (!best || distance < bestDistance || structure.Primary) {
            best = &structure;
            bestDistance = distance;
        }
    }
    return best;
}

// Searches outward ring by ring, beginning with the object's own cell, which is the answer if it
// is clear.
CellNumber CombatObject::NearestFreeCell() const {
    constexpr int Rings = MapSide / 2;

    const CellNumber centre = MidpointCoord().Cell();
    for (int ring = 0; ring < Rings; ++ring) {
        CellNumber last = NoCell;
        VisitRing(centre, ring, [&last](CellNumber cell) {
            // Of a ring's clear cells the last one visited is kept. If the whole of ring 1 is
            // clear, that is the cell due east.
            if (WorldMap[cell].IsClearToPlace()) last = cell;
        });
        if (last != NoCell) return last;
    }
    // Failure is reported as cell 0, not as NoCell.
    return 0;
}
