// What an effect does at its middle frame: marks on the ground, new fires, and the special weapons' blasts.
#include "core/random.h"
#include "graphics/video_mode.h"
#include "simulation/combat/damage.h"
#include "simulation/combat/effect_anim.h"
#include "world/entities/combat_object.h"
#include "world/entities/ground_pieces.h"
#include "world/map/cell_map.h"
#include "world/map/theater_data.h"

namespace {

struct NuclearYield {
    int Radius;  // cells
    int Damage;
};

constexpr NuclearYield CampaignYield = {.Radius = 4, .Damage = 1000};
constexpr NuclearYield MultiplayerYield = {.Radius = 3, .Damage = 200};
constexpr int FlashTicks = 30;
constexpr int AfterglowTicks = 15;
constexpr int NuclearShakes = 3;

constexpr int IonDamage = 600;
constexpr int ResourceLostToCrater = 6;

// How far ahead of a spray its flames land.
constexpr int NearFlameReach = 224;
constexpr int FarFlameReach = 320;

// Sets off a separate blast in each cell of a square, 9 by 9 in a campaign and 7 by 7 in
// multiplayer. Each blast also reaches into the neighbouring cells, so one object can be hurt many
// times over.
void DetonateNuclearMissile(CellNumber centre) {
    const auto [radius, damage] = IsMultiplayer() ? MultiplayerYield : CampaignYield;
    if (!IsMultiplayer()) TimedPaletteFade(WhitePalette, FlashTicks);

    const auto isOnMap = [](int line) { return line >= 0 && line < MapSide; };
    for (int column = ColumnOf(centre) - radius; column <= ColumnOf(centre) + radius; ++column) {
        for (int row = RowOf(centre) - radius; row <= RowOf(centre) + radius; ++row) {
            const CellNumber cell = CellAt(column, row);
            // Column and row are tested apart from the cell number, because a column beyond the
            // edge can give the number of a cell in another row.
            if (!isOnMap(column) || !isOnMap(row) || !WorldMap.InMapWindow(cell)) continue;
            // Each blast has a share of the yield: 1000 / (4 / 2 + 1) = 333 in a campaign, 200 /
            // (3 / 2 + 1) = 100 in multiplayer. The null source credits nobody and spares nobody.
            BlastDamage(CentreOfCell(cell), damage / (radius / 2 + 1), nullptr, WarheadId::Fire);
            StampRandomScorch(CentreOfCell(cell));
        }
    }

    SetDisplayStart(NuclearShakes);
    if (!IsMultiplayer()) TimedPaletteFade(GamePalette, AfterglowTicks);
}

// Who is credited with the strike: the house's uplink, or else whatever it put on the map last.
CombatObject* IonCannonSource(HouseId house) {
    if (house == HouseId::None) return nullptr;
    CombatObject* source = nullptr;
    for (MapEntity* entity : LogicList) {
        CombatObject* object = AsCombatObject(entity);
        if (!object || object->OffMap || object->OwningHouse() != house) continue;
        // Each match replaces the one before, which leaves the last in the list unless the uplink
        // ends the search.
        source = object;
        if (object->Is(StructureId::Eye)) break;
    }
    return source;
}

void BlowCrater(Coordinate where) {
    // An effect's place can lie off the map, where there is no cell to look up.
    if (where.IsOffMap()) return;
    WorldMap[where].HarvestResource(ResourceLostToCrater);
    StampSmudge(SmudgeId::Cr1, where);
}

void SprayFlames(Coordinate nozzle, Facing facing) {
    const auto spotAhead = [&](int reach) {
        return WorldMap.ClosestFreeSpot(CoordMove(reach, facing, nozzle), true);
    };
    const auto perhapsStart = [](EffectId effect, Coordinate where, int loops) {
        // The coin is tossed before the cell is looked at, so a number is drawn whatever stands
        // there. A terrain object keeps the flame from starting.
        if (TossCoin() && !WorldMap[where].FindTerrainObject()) StartEffect(effect, where, 0, loops);
    };
    const Coordinate near = spotAhead(NearFlameReach);
    const Coordinate far = spotAhead(FarFlameReach);

    perhapsStart(EffectId::Fire3, far, 2);
    perhapsStart(EffectId::Fire3, near, 2);
    // The scorch needs no toss, so the near spot is marked even when no flame starts there.
    StampSmudge(SmudgeId::Sc1, near);
    perhapsStart(EffectId::SmokeM, far, 1);
}

EffectAnim* StartFire(EffectId fire, Coordinate where) {
    return StartEffect(fire, where, 0, TossCoin() ? 1 : 2);
}

// Starts between one and three fires: the first is certain, and each of the others depends on a
// toss of its own.
void SplashNapalm(Coordinate centre) {
    const auto splash = [centre](EffectId fire, int distance) {
        StartFire(fire, WorldMap.ClosestFreeSpot(CoordScatter(false, distance, centre), true));
    };
    splash(EffectId::Fire3, 64);
    if (TossCoin()) splash(EffectId::Fire3, 160);
    if (TossCoin()) splash(EffectId::Fire2, 112);
}

}  // namespace

// Called by Start when the middle frame is 0, and otherwise by Play. The marks do not exclude each
// other: one kind can scorch, crater and spray in the same call, and then still reach its case
// below.
void EffectAnim::MiddleFrameEffect() {
    // The effect may be attached, when Coord alone would be only an offset.
    const Coordinate where = MidpointCoord();
    if (kind_->Index == EffectId::AtomSfx) DetonateNuclearMissile(where.Cell());
    if (kind_->Scorches) StampRandomScorch(where);
    if (kind_->Craters) BlowCrater(where);
    if (kind_->Flames) SprayFlames(where, FacingOf(SprayDirection()));

    switch (kind_->Index) {
        case EffectId::Napalm1:
        case EffectId::Napalm2:
        case EffectId::Napalm3: SplashNapalm(where); break;
        case EffectId::Fire1:
        case EffectId::Fire2:
            // The new fire burns on whatever the old one was attached to. With nothing attached,
            // AttachTo ignores the null and the fire stays on the ground; with the pool full there
            // is no fire to attach.
            if (EffectAnim* fire = StartFire(EffectId::Fire3, where)) fire->AttachTo(Attached);
            break;
        case EffectId::IonSfx: BlastDamage(where, IonDamage, IonCannonSource(Owner), WarheadId::Ion); break;
        default: break;
    }
}
