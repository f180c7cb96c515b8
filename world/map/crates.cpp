// Crates: where they drop, and what they hold for whoever drives or walks into them.
#include <algorithm>

#include "core/random.h"
#include "simulation/combat/damage.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "world/entities/mobile_unit.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/map/cell_map.h"
#include "world/needs.h"

// CountCrateTaken lowers this. DropCrate does not raise it, but reports by its result whether a
// crate was placed.
int CrateCount = 0;
// While this is set, CountCrateTaken leaves the countdown alone instead of starting it again.
bool CrateTimerOn = false;
GameFrameCountdown CrateTimer(0, 0);

namespace {

enum class Prize {
    Money,
    Vehicle,
    NuclearBlast,
    IonBlast,
    NuclearMissile,
    IonCannon,
    Airstrike,
    Healing,
    Cloak,
    Explosions,
    Firestorm,
    Squad,
    Creature,
    Darkness,
    Revelation,
};

// A draw counts through the chances from the top.
constexpr struct {
    Prize What;
    int Chances;
} PrizeTable[] = {
    {Prize::Darkness, 2},   {Prize::Revelation, 2}, {Prize::NuclearBlast, 1}, {Prize::NuclearMissile, 1},
    {Prize::IonCannon, 2},  {Prize::Airstrike, 4},  {Prize::Healing, 2},      {Prize::Cloak, 2},
    {Prize::Explosions, 4}, {Prize::Firestorm, 3},  {Prize::Squad, 5},        {Prize::Vehicle, 5},
    {Prize::Creature, 1},
};

// Comes to 34 with the present rows. It follows the table, so a row can be added or reweighted
// without touching DrawPrize.
constexpr int AllChances = [] {
    int sum = 0;
    for (const auto& row : PrizeTable) sum += row.Chances;
    return sum;
}();

// One entry is drawn for each soldier, so repeats are weights: six of the twelve are E1, which
// gives it an even chance each time.
constexpr std::array SquadTable = {InfantryId::E1, InfantryId::E1, InfantryId::E1, InfantryId::E1,
                                   InfantryId::E1, InfantryId::E1, InfantryId::E2, InfantryId::E3,
                                   InfantryId::E4, InfantryId::E5, InfantryId::E6, InfantryId::Zevo};

constexpr int DropTries = 100;
constexpr int SinglePlayerCredits = 2000;
constexpr int CreditsStep = 100;
constexpr int MostCreditsSteps = 20;
constexpr int GiftLevelsAhead = 2;
constexpr int SquadSize = 5;
constexpr int CloakReach = 3 * CellUnits;
constexpr int ExplosionCount = 5;
constexpr int ExplosionReach = 2 * CellUnits;
constexpr int ExplosionDamage = 400;
constexpr int FirestormDamage = 600;

int CostOf(StructureId kind) {
    return StructureKinds[kind].Cost();
}

// True for a house with a Fact, no Proc and too little money for one. ChoosePrize then gives money
// instead of drawing from the table.
bool CannotAffordIncome(const PlayerHouse& house) {
    const StructureSet& buildings = house.Buildings.Owned;
    return buildings.Has(StructureId::Fact) && !buildings.Has(StructureId::Proc) &&
           house.AvailableMoney() < CostOf(StructureId::Proc);
}

// The money must exceed the price of a Proc and a Nuke together; exactly that sum is not enough.
// ChoosePrize and ChooseVehicle both ask this, so a Vehicle prize given on these grounds turns out
// to be an Mcv.
bool CouldFoundBase(const PlayerHouse& house) {
    return MultiplayerBases && !house.Vehicles.Owned.Has(VehicleId::Mcv) && house.Buildings.Owned.IsEmpty() &&
           house.AvailableMoney() > CostOf(StructureId::Proc) + CostOf(StructureId::Nuke);
}

// Makes ChoosePrize draw again where the prize would add nothing. Several prizes in the table are
// never refused here, so the redrawing comes to an end.
bool HasAlready(const MobileUnit& collector, Prize prize) {
    const PlayerHouse& house = *collector.Owner;
    switch (prize) {
        case Prize::Revelation: return house.MapRevealed;
        case Prize::Airstrike: return house.Airstrike.Present;
        case Prize::NuclearMissile: return house.NuclearMissile.Present;
        case Prize::IonCannon: return house.IonCannon.Present;
        case Prize::Cloak: return collector.Cloakable;
        default: return false;
    }
}

// Takes each row's chances off the draw until the rest fits in a row. A draw of 5 loses 2 for
// Darkness, 2 for Revelation and 1 for NuclearBlast, and the 0 left falls in NuclearMissile's
// single chance. The draw stays below AllChances, so the loop stops inside the table.
Prize DrawPrize() {
    int chance = RandomInSpan(0, AllChances - 1);
    const auto* row = PrizeTable;
    for (; chance >= row->Chances; ++row) chance -= row->Chances;
    return row->What;
}

// Outside multiplayer a crate is simply money. In multiplayer a house with buildings gets money
// half the time, while a house without them skips that and goes on to the later choices.
Prize ChoosePrize(const MobileUnit& collector) {
    if (!IsMultiplayer()) return Prize::Money;
    const PlayerHouse& house = *collector.Owner;
    const bool surprise = RandomInSpan(1, 2) == 1;
    if (!surprise && !house.Buildings.Owned.IsEmpty()) return Prize::Money;

    const bool secondChance = !TossCoin();
    if (secondChance && CouldFoundBase(house)) return Prize::Vehicle;
    if (CannotAffordIncome(house)) return Prize::Money;

    Prize prize = DrawPrize();
    while (HasAlready(collector, prize)) prize = DrawPrize();
    return prize;
}

// Null when no kind suits the house.
const VehicleKind* ChooseVehicle(const PlayerHouse& house) {
    // The Mcv here and the Harv below are given without the tests in suits.
    if (CouldFoundBase(house)) return &VehicleKinds[VehicleId::Mcv];
    if (house.Buildings.Owned.Has(StructureId::Proc) && !house.Vehicles.Owned.Has(VehicleId::Harv)) {
        return &VehicleKinds[VehicleId::Harv];
    }

    // With a ScenarioBuildLevel of 5, a kind of level 7 suits and one of level 8 does not.
    const auto suits = [&](const VehicleKind& kind) {
        return (MultiplayerBases || kind.Index != VehicleId::Mcv) && kind.CrateGift &&
               kind.OwnerMask().Has(house.Id()) &&
               kind.MultiBuildLevel - GiftLevelsAhead <= ScenarioBuildLevel;
    };
    // The draw below repeats until a kind suits, so it would never end if none did.
    if (std::none_of(VehicleKinds.begin(), VehicleKinds.end(), suits)) return nullptr;
    for (;;) {
        const VehicleKind& kind =
            VehicleKinds[static_cast<VehicleId>(RandomInSpan(0, ToInt(VehicleId::Count) - 1))];
        if (suits(kind)) return &kind;
    }
}

// In multiplayer, taking the last counted crate starts a countdown of one frame, unless one is
// already on. The count is lowered in single player as well.
void CountCrateTaken() {
    --CrateCount;
    if (CrateTimerOn || CrateCount > 0 || !IsMultiplayer()) return;
    CrateTimerOn = true;
    CrateTimer.Start(1);
}

// Hands out one prize.
class OpenedCrate {
public:
    // The centre is worked out once, so a prize that hurts or moves the collector still happens at
    // the crate.
    OpenedCrate(const MapCell& cell, MobileUnit& collector)
        : centre_(cell.MidpointCoord()), collector_(collector), house_(*collector.Owner) {}

    void Give(Prize prize) {
        switch (prize) {
            case Prize::Money: return GiveMoney();
            case Prize::Vehicle: return GiveVehicle();
            case Prize::NuclearBlast: return Show(EffectId::AtomSfx);
            case Prize::IonBlast: return Show(EffectId::IonSfx);
            case Prize::NuclearMissile: return GiveWeapon(SpecialWeapon::NuclearMissile, EffectId::Missile2);
            case Prize::IonCannon: return GiveWeapon(SpecialWeapon::IonCannon, EffectId::Earth);
            case Prize::Airstrike: return GiveWeapon(SpecialWeapon::Airstrike, EffectId::Deviator);
            case Prize::Healing: return HealHouse();
            case Prize::Cloak: return CloakNeighbours();
            case Prize::Explosions: return Explode();
            case Prize::Firestorm: return Burn();
            case Prize::Squad: return GiveSquad();
            case Prize::Creature:
                // The vehicle belongs to the Special house, not the collector's. Without such a
                // house Release does nothing.
                return Release(VehicleKinds[VehicleId::Vice], PlayerHouseById(HouseId::Special));
            case Prize::Darkness: return HideMap();
            case Prize::Revelation: return RevealMap();
        }
    }

    void GiveMissilePart() {
        // Other houses get nothing, though CollectCrate has already removed the crate.
        if (house_.Id() != HouseId::BadGuy) return;
        house_.CollectMissilePart();
        Show(EffectId::Empulse);
    }

    bool FilledCell() const { return filledCell_; }

private:
    void Show(EffectId effect) const { StartEffect(effect, centre_); }

    void GiveMoney() {
        Show(EffectId::Dollar);
        // In multiplayer this is 100 to 2,000 credits in steps of 100: a draw of 6 gives 700.
        house_.AddCredits(IsMultiplayer() ? CreditsStep * (RandomInSpan(0, MostCreditsSteps - 1) + 1)
                                          : SinglePlayerCredits);
    }

    void GiveVehicle() {
        const VehicleKind* kind = ChooseVehicle(house_);
        if (!kind) return GiveMoney();
        Release(*kind, &house_);
    }

    void Release(const VehicleKind& kind, PlayerHouse* owner) {
        MapEntity* vehicle = owner ? kind.CreateObject(owner) : nullptr;
        if (!vehicle) return;
        // CollectCrate uses this result to keep the collector out of the cell. A vehicle that
        // found no place is destroyed, or it would remain as an object off the map.
        filledCell_ = vehicle->PutOnMap(centre_);
        if (!filledCell_) vehicle->Destroy();
    }

    void GiveWeapon(SpecialWeapon weapon, EffectId sign) {
        Show(sign);
        // The charge goes to whichever house collects, but the sidebar changes only when Enable
        // succeeds and the collector is PlayerOwned.
        if (!house_.ChargeOf(weapon).Enable({.OneShot = true}) || !collector_.PlayerOwned) return;
        AddToSidebar(ClassId::SpecialWeapon, ToInt(weapon));
        FlagSpecialStripRedraw();
    }

    void HealHouse() {
        Show(EffectId::Invun);
        for (MapEntity* object : LogicList) {
            if (object->OwningHouse() == house_.Id()) object->Strength = object->Kind().FullStrength;
        }
    }

    void CloakNeighbours() {
        Show(EffectId::Stealth2);
        // Ownership is not tested, so enemies within reach are cloaked too. A midpoint exactly
        // three cells away is out of reach.
        for (MapEntity* object : RenderLayers[LayerId::Ground]) {
            CombatObject* combatant = AsCombatObject(object);
            if (combatant && CoordinateDistance(centre_, combatant->MidpointCoord()) < CloakReach) {
                combatant->Cloakable = true;
            }
        }
    }

    void Explode() {
        int damage = ExplosionDamage;
        // The collector takes this hit directly, besides what the five scattered blasts may do to
        // it. They use the constant, so nothing that happens to the variable carries over.
        collector_.ApplyDamage(damage, 0, WarheadId::Blast, nullptr);
        for (int i = 0; i < ExplosionCount; ++i) {
            const int distance = RandomInSpan(0, ExplosionReach);
            const Coordinate point = CoordScatter(false, distance, centre_);
            StartEffect(EffectId::Fball1, point);
            BlastDamage(point, ExplosionDamage, nullptr, WarheadId::Blast);
        }
    }

    void Burn() {
        // The fire starts halfway between the collector and the cell's centre: X values of 1,000
        // and 1,128 give 1,064.
        const Coordinate victim = collector_.MidpointCoord();
        const Coordinate between =
            Coordinate::At((victim.X() + centre_.X()) / 2, (victim.Y() + centre_.Y()) / 2);
        StartEffect(EffectId::Napalm3, between);
        BlastDamage(between, FirestormDamage, nullptr, WarheadId::Fire);
    }

    void GiveSquad() {
        for (int i = 0; i < SquadSize; ++i) {
            const InfantryId kind = SquadTable[RandomInSpan(0, SquadTable.size() - 1)];
            InfantryKinds[kind].CreateAt(house_.Id(), centre_.Cell());
        }
        // Set without asking how each CreateAt went, so after a squad the collector is kept out of
        // the cell.
        filledCell_ = true;
    }

    void HideMap() {
        Show(EffectId::Empulse);
        if (!house_.IsLocal()) return;
        for (CellNumber number = 0; number < MapCellCount; ++number) {
            MapCell& cell = WorldMap[number];
            if (cell.Revealed || cell.Seen) cell.Redraw();
            cell.Revealed = cell.Seen = false;
        }

        // Counted by index: what is discovered on the way may spring a trigger.
        const SortedLayer& ground = RenderLayers[LayerId::Ground];
        for (int index = 0; index < ground.Count(); ++index) {
            CombatObject* object = AsCombatObject(ground[index]);
            // This must follow the darkening, which would otherwise wipe out what the house's own
            // objects uncover.
            if (object && object->Owner == &house_) object->RevealSurroundings();
        }
        WorldMap.RequestRedraw(Redraw::Complete);
    }

    void RevealMap() {
        Show(EffectId::Empulse);
        // Set before the local test because HasAlready reads it. Were it set for the local house
        // alone, the machines of a linked game could draw different prizes.
        house_.MapRevealed = true;
        if (!house_.IsLocal()) return;
        for (CellNumber cell = 0; cell < MapCellCount; ++cell) WorldMap.RevealCell(cell, &house_);
    }

    Coordinate centre_;
    MobileUnit& collector_;
    PlayerHouse& house_;
    bool filledCell_ = false;
};

}  // namespace

bool CellMap::DropCrate() {
    // Even while a scenario is set up, a crate needs ground that is really clear.
    const ScopedValue strictPlacing(SetupNesting, 0);
    for (int tries = 0; tries < DropTries; ++tries) {
        const int column = window_.X + RandomInSpan(0, window_.Width - 1);
        const int row = window_.Y + RandomInSpan(0, window_.Height - 1);
        MapCell& cell = cells_[CellAt(column, row)];
        // IsClearToPlace turns down walls and unbuildable land but not every overlay, so this is
        // tested separately, lest the crate replace one.
        if (!cell.IsClearToPlace() || cell.Overlay != OverlayId::None) continue;
        cell.Overlay = OverlayId::Wcrate;
        cell.OverlayData = 0;
        cell.Redraw();
        return true;
    }
    return false;
}

bool CollectCrate(MapCell& cell, MobileUnit* collector) {
    const OverlayId kind = cell.Overlay;
    if (!collector || kind == OverlayId::None || !OverlayKinds[kind].Crate) return true;
    cell.Redraw();
    // The crate goes before its prize is given, so objects the prize puts into the cell find no
    // crate there.
    cell.ClearOverlay();

    OpenedCrate crate(cell, *collector);
    // This kind draws no prize and is not taken off CrateCount.
    if (kind == OverlayId::Scrate) {
        crate.GiveMissilePart();
        return true;
    }
    const Prize prize = ChoosePrize(*collector);
    CountCrateTaken();
    crate.Give(prize);
    return !crate.FilledCell();
}
