/*
 * Scales a hit by armour and distance, and spreads an explosion over a cell and its neighbours.
 * BlastDamage lists the victims first, then gives each the unscaled damage with its distance, and
 * deals with the ground of the centre cell last. The Collected flag on the objects is shared by
 * blasts that set each other off, so each listed object must have it cleared again.
 */
#include "simulation/combat/damage.h"

#include "world/entities/combat_object.h"
#include "world/fraction.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/weapons.h"
#include "world/map/cell_map.h"
#include "world/options.h"

namespace {

constexpr int BlastReach = CellUnits * 3 / 2;
constexpr int DamagePerResourceLost = 10;

bool IsHarmless(int damage, WarheadId warhead) {
    return damage == 0 || warhead == WarheadId::None || SpecialOptions.Has(Special::NoDamage);
}

// Who stands in and around a cell. They are listed ahead of any damage, which changes the cells.
class Victims {
public:
    Victims(MapCell& centre, const MapEntity* spared) {
        Collect(centre, spared);
        for (const CompassDirection direction : AllOf<CompassDirection>) {
            Collect(centre.Adjacent(direction), spared);
        }
    }

    MapEntity* const* begin() const { return objects_.data(); }
    MapEntity* const* end() const { return begin() + count_; }

private:
    void Collect(MapCell& cell, const MapEntity* spared) {
        for (MapEntity* object = cell.FirstOccupier(); object; object = object->NextInCell) {
            // A full list stops before the flag is set, since nothing would clear it on an object
            // that was not listed. The centre cell is collected first and so has the first claim
            // on the 32 places.
            if (count_ == objects_.size()) return;
            if (object == spared || object->Collected) continue;
            // An object that stands in several of the cells is listed, and hurt, only once.
            object->Collected = true;
            objects_[count_++] = object;
        }
    }

    std::array<MapEntity*, 32> objects_;
    size_t count_ = 0;
};

void DamageGround(MapCell& cell, int damage, const Warhead& warhead) {
    // Damage of 25 takes 2 from the resource, and less than 10 takes nothing.
    cell.HarvestResource(damage / DamagePerResourceLost);
    if (!cell.HasWall()) return;
    if (warhead.BreaksWall(OverlayKinds[cell.Overlay].Wooden)) {
        cell.DamageWall(damage);
    }
}

}  // namespace

int ScaleDamage(int damage, WarheadId warhead, ArmourClass armour, int distance) {
    if (IsHarmless(damage, warhead)) return 0;
    const Warhead& row = WarheadTable[warhead];
    // Damage 100 against a modifier of one half, at a distance of two halvings, gives 50 >> 2 =
    // 12.
    return ApplyFraction(damage, row.ArmourModifiers[armour]) >> row.HalvingsAt(distance);
}

void BlastDamage(Coordinate where, int damage, CombatObject* source, WarheadId warhead) {
    if (IsHarmless(damage, warhead) || where.IsOffMap()) return;

    MapCell& centre = WorldMap[where];
    // Noted before any damage, which can change who comes first in the cell.
    const MapEntity* const struck = centre.FirstOccupier();

    // A victim can blow up in its turn. That blast passes over those who still await this one.
    for (MapEntity* victim : Victims(centre, source)) {
        // Cleared ahead of the checks, so that a victim who is passed over does not keep the flag.
        victim->Collected = false;
        // An earlier victim's blast may have removed this one since the list was made.
        if (!victim->Active || !victim->Marked || victim->OffMap) continue;

        const ClassId victimClass = victim->ClassIdOf();
        // The midpoint of a large building can be far from the point that was hit, so a direct hit
        // counts as distance 0.
        const bool directHit = victim == struck && victimClass == ClassId::Structure;
        const int distance = directHit ? 0 : CoordinateDistance(victim->MidpointCoord(), where);
        if (distance >= BlastReach) continue;

        int share = warhead == WarheadId::Blast && victimClass == ClassId::AirUnit ? 2 * damage : damage;
        victim->ApplyDamage(share, distance, warhead, source);
    }
    DamageGround(centre, damage, WarheadTable[warhead]);
}
