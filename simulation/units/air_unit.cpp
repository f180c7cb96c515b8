// An aircraft's life: coming and going, what happens in each frame, fighting, and what it does when idle.
#include "simulation/units/air_unit.h"

#include "media/effects.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/combat/projectile.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/infantry.h"
#include "world/map/cell_map.h"
#include "world/needs.h"
#include "world/saved_record.h"

namespace {

constexpr int NoseLength = 64;  // map units
constexpr int DoorStages = 4;
constexpr int DoorRate = 5;
constexpr int SightInterval = 15;

// Of a bomb's own top speed, in 256ths.
constexpr int BombSpeedFraction = 40;

}  // namespace

// Altitude starts at FlyingHeight by default. An aircraft meant to begin on the ground needs its
// Altitude set before PutOnMap, which derives the speed from it.
AirUnit::AirUnit(AircraftId kind, HouseId house) : MobileUnit(house), kind_(AircraftKindByIndex(kind)) {
    FullReload = !kind_->DoubleShot;
    AmmoLeft = kind_->AmmoCapacity;
    Strength = kind_->FullStrength;
}

void AirUnit::Destroy() {
    // Makes a second call do nothing, so that the slot is not freed twice.
    if (!Active) return;
    if (GameInProgress && kind_) {
        while (CombatObject* passenger = Cargo.DetachFirst()) passenger->Destroy();
        LiftFromMap();
        LeaveTeam();
        // Lifting it from the map or leaving the team can end it already, and then the house's
        // records and the pool must not be touched again.
        if (!Active) return;
    }
    StrikeFromHouse();
    AirUnitPool.Free(*this);
}

TargetRef AirUnit::ToTargetRef() const {
    return MakeTargetRef(TargetKind::AirUnit, AirUnitPool.IndexOf(this));
}

Coordinate AirUnit::AimPointCoord() const {
    // The body is drawn Altitude pixels above its ground point, so the aim point moves up the map
    // by that height converted to map units. At Altitude 0 the integer division gives 0 and the
    // point is Coord itself.
    return Coord.Moved(0, (CellPixels / 2 - Altitude * CellUnits) / CellPixels);
}

Coordinate AirUnit::MuzzleCoord(WeaponSlot) const {
    // Both weapon slots fire from the same point, and it follows the nose, not the direction of
    // travel.
    return CoordMove(NoseLength, NoseFacing.Current, AimPointCoord());
}

bool AirUnit::PutOnMap(Coordinate where, Facing facing) {
    // The house's counts change only after the base class has placed it; a failed placement must
    // leave them as they were.
    if (!MobileUnit::PutOnMap(where, facing)) return false;
    Owner->Aircraft.Owned.Add(kind_->Index);
    Owner->Aircraft.OnMap.Add(kind_->Index);
    NoseFacing.SetBoth(facing);
    AnimCounter.Restart(0, 1);
    SetSpeed(Altitude == FlyingHeight ? FullSpeed : 0);

    // On the ground, its cell would see to this.
    const MapCell* below = WorldMap.Find(Coord.Cell());
    // The cell may be null when an aircraft starts outside the map. In an unlinked game it then
    // stays unrevealed for now.
    if (IsMultiplayer() || (below && below->Seen)) RevealTo(LocalHouse);
    return true;
}

// Aloft it is entered in no cell, since the entries would stay behind as it flew on.
bool AirUnit::FlagFootprint(Footprint mode) {
    if (DisplayLayer() == LayerId::Ground) {
        if (!MobileUnit::FlagFootprint(mode)) return false;
    } else {
        // Aloft there are no overlap entries to add or remove, so those two modes become a plain
        // redraw. The call also skips MobileUnit and goes straight to CombatObject.
        const bool overlaps = mode == Footprint::AddOverlaps || mode == Footprint::RemoveOverlaps;
        if (!CombatObject::FlagFootprint(overlaps ? Footprint::Redraw : mode)) return false;
    }
    FlagCellsForRedraw(Coord.Cell(), OccupiedCells());
    FlagCellsForRedraw(Coord.Cell(), CoveredCells());
    return true;
}

EntryResult AirUnit::CheckCellEntry(CellNumber number, CompassDirection) const {
    if (!WorldMap.InMapWindow(number)) return EntryResult::Impossible;

    MapCell& cell = WorldMap[number];
    const CombatObject* occupier = AsCombatObject(cell.FirstOccupier());
    // A cloaked unit that is no ally must not make the cell impossible, since the refusal would
    // tell the player that something is there.
    const bool unnoticed =
        occupier && !Owner->IsAlliedWith(occupier) && occupier->CloakState == Cloaking::Cloaked;
    if (!unnoticed && !cell.IsClearToPlace()) return EntryResult::Impossible;
    // Unseen ground is closed only to the player's own aircraft in an unlinked game; computer
    // aircraft may enter it.
    return IsMultiplayer() || !PlayerOwned || cell.Seen ? EntryResult::Free : EntryResult::Impossible;
}

void AirUnit::OpenDoor() {
    Door.Open(DoorStages, DoorRate);
}

void AirUnit::CloseDoor() {
    Door.Close(DoorStages, DoorRate);
}

void AirUnit::StartMission(MissionId mission) {
    // Takes effect at once, even in the middle of a climb, whereas Think holds a queued mission
    // back until the height is steady.
    QueueMission(mission);
    StartQueuedMission();
}

void AirUnit::Think() {
    // A mission waits while the aircraft climbs or lands. The same test follows the base class's
    // Think because that may queue a new mission, which can then start in this frame.
    if (!IsChangingHeight()) StartQueuedMission();
    CombatObject::Think();
    if (!Active || OffMap) return;
    if (!IsChangingHeight()) StartQueuedMission();

    TurnAndFly();
    LookAround();
    // Height changes by one pixel a frame and only with the door shut, so a full climb takes 24
    // frames once the door has closed.
    if (Active && IsChangingHeight() && Door.Is(DoorAnimator::State::Closed)) ChangeHeight();
    if (!Active) return;

    const CellNumber cell = Coord.Cell();
    if (IsCellOnMap(cell) && IsCellInView(cell)) {
        WorldMap.RequestRedraw(Redraw::Partial);
        MarkCellDirty(cell);
    }
    // An aircraft may be outside the window while still on its way in, so being outside ends it
    // only during Retreat.
    if (WorldMap.InMapWindow(cell)) {
        InsideMap = true;
    } else if (Mission == MissionId::Retreat) {
        LeaveMap();
    }
}

void AirUnit::LookAround() {
    if (!PlayerOwned || kind_->SightRadius == 0 || !SightTimer.Expired()) return;
    WorldMap.RevealAround(false, kind_->SightRadius, Coord.Cell());
    SightTimer.Start(SightInterval);
}

void AirUnit::LeaveMap() {
    // The hold is emptied before Destroy, whose own loop would remove the passengers with neither
    // the refund nor the civilian flag.
    while (CombatObject* passenger = Cargo.DetachFirst()) {
        const Infantry* person = As<Infantry>(passenger);
        if (person && person->IsTrueCivilian()) Owner->CivilianEvacuated = true;

        // What was bought and could not be delivered is paid back.
        if (Is(AircraftId::C17)) Owner->AddCredits(passenger->Kind().Cost());
        passenger->Destroy();
    }
    ExitGame();
    Destroy();
}

int AirUnit::ScanRadius(ScanReach reach) const {
    constexpr int Radius = 20 * CellUnits;
    // An ordinary scan reaches 20 cells and an area scan 40; only Unlimited is left to the base
    // class.
    if (reach == ScanReach::Unlimited) return CombatObject::ScanRadius(reach);
    return reach == ScanReach::Area ? 2 * Radius : Radius;
}

int AirUnit::ReloadTime(bool full) const {
    return CombatObject::ReloadTime(full) / 2;
}

Projectile* AirUnit::Fire(TargetRef target, WeaponSlot weapon) {
    Projectile* shot = CombatObject::Fire(target, weapon);
    if (!shot) return nullptr;
    PlayEffectAt(WeaponIn(weapon)->FireSound, Coord);
    if (shot->Kind().Dropping) shot->Flight.SetSpeed(shot->Kind().Speed, BombSpeedFraction);
    return shot;
}

DamageResult AirUnit::ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) {
    // Halved in the caller's variable, before the base class sees it: 7 becomes 3, and 1 becomes
    // 0. Any height above 0 is enough.
    if (Altitude != 0) damage /= 2;
    const DamageResult result = MobileUnit::ApplyDamage(damage, distance, warhead, source);
    // Active is tested because the base class may have removed it already. Destroy has to stay
    // last, since the cargo and the aim point are still needed before it.
    if (result == DamageResult::Destroyed && Active) {
        KillCargo(source);
        AnnounceDeath(nullptr);
        StartEffect(EffectId::Fball1, AimPointCoord());
        Destroy();
    }
    return result;
}

void AirUnit::SpreadOut(Coordinate, bool) {
    // Neither argument is used. One that is landing or down starts to climb, and one already aloft
    // just looks for something to do.
    if (Landing || Altitude == 0) StartClimbing();
    BecomeIdle(false);
}

void AirUnit::BecomeIdle(bool) {
    // The choice goes by layer, not by Altitude: a helicopter below height 16 counts as on the
    // ground, while a plane is in the air at any height.
    StartMission(DisplayLayer() == LayerId::Ground ? IdleMissionOnGround() : IdleMissionInAir());
}

MissionId AirUnit::IdleMissionOnGround() {
    if (!Delivering) {
        SetDestination(TargetRef::None);
        SetTarget(TargetRef::None);
        return MissionId::Guard;
    }
    // A delivery unloads first; once the hold is empty, the next call releases the aircraft from
    // its team and sends it away.
    if (!Cargo.IsEmpty()) return MissionId::Unload;
    LeaveTeam();
    return MissionId::Retreat;
}

MissionId AirUnit::IdleMissionInAir() {
    if (!Cargo.IsEmpty()) {
        if (!Delivering) return FlyHome(MissionId::Move);
        // In a team it waits on guard for the team's orders. Alone, it picks the home cell itself
        // and unloads there.
        return Team ? MissionId::Guard : FlyHome(MissionId::Unload);
    }

    if (Delivering) LeaveTeam();
    if (!IsArmed()) return Team ? MissionId::None : FlyHome(MissionId::Move);
    // Applies to computer aircraft still marked as delivering; those of a human go on to look for
    // a pad.
    if (AmmoLeft == 0 && !Owner->Human && Delivering) return MissionId::Retreat;

    // No pad takes a plane, which therefore gets a move, and so leaves the map.
    Structure* pad = FindOwnBuilding(StructureId::Hpad, false);
    SetDestination(TargetRef::None);
    if (pad && SendRadioTo(Radio::ComeIn, pad) == Radio::Roger) return MissionId::Enter;
    return FlyHome(MissionId::Move);
}

// Hands the mission back unchanged, so that a caller can set the destination and return its choice
// in one statement.
MissionId AirUnit::FlyHome(MissionId mission) {
    SetDestination(NearestHomeCell());
    return mission;
}

// The order of these calls is the layout of the record, so moving one changes how an existing save
// is read.
void AirUnit::Fields(SavedRecord& record) {
    MobileUnit::Fields(record);
    Flight.Fields(record);
    record.Kind32(kind_, AircraftKindByIndex);
    record.Heading(NoseFacing);
    record.Bits32({&Landing, &TakingOff, &AttackRun});
    record.U8(HoverCounter);
    record.I32(Altitude);
    // Takeoff acts at exact heights and ends at FlyingHeight, so a height outside this range must
    // not be loaded.
    record.Require(Altitude >= 0 && Altitude <= FlyingHeight);
    SightTimer.Fields(record);
    record.U8(PassesLeft);
}
