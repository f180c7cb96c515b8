/*
 * Launches a shot, carries it through the air and bursts it. PutOnMap settles the aim point, lets
 * it stray, and has SetOff turn it into a speed, a fuse and, for arcing or dropping kinds, a
 * height. Think then changes height and heading, moves the shot one step, and asks ground, wall,
 * aircraft and fuse in turn whether the flight is over. Burst deals the damage and frees the shot.
 * Target and Shooter must be set before PutOnMap, which reads both.
 */
#include "simulation/combat/projectile.h"

#include <algorithm>

#include "core/random.h"
#include "simulation/combat/damage.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/units/air_unit.h"
#include "world/kinds/overlay_kind.h"
#include "world/map/cell_map.h"
#include "world/map/object_shape.h"
#include "world/needs.h"
#include "world/saved_record.h"

namespace {

constexpr int FacingScatter = 5;  // either way
constexpr int SpareFuseFrames = 4;
constexpr int LongestFuse = 255;
constexpr int FullThrottle = 255;

constexpr int SlowestArc = 25;
constexpr int FlattestClimb = 10;
constexpr int ArcGravity = 3;
constexpr int DropGravity = 1;
constexpr int FastestFall = -100;
constexpr int DropAltitude = CellUnits;

constexpr int AircraftHitRange = CellUnits / 2;
constexpr int RicochetDistance = 32;

// The sizes of the pictures, in pixels.
constexpr int RaisedShotSize = 5;
constexpr int ShotSize = 10;
constexpr int FlameSize = 25;
constexpr int MissileSize = 48;

constexpr int BombletTumbleFrames = 6;
constexpr int GrenadeTumbleFrames = 8;

}  // namespace

Projectile::Projectile(ProjectileId kind) : kind_(&ProjectileKinds[kind]) {
    Strength = kind_->FullStrength;
}

void Projectile::Destroy() {
    if (!Active) return;
    LiftFromMap();
    ProjectilePool.Free(*this);
}

TargetRef Projectile::ToTargetRef() const {
    return MakeTargetRef(TargetKind::Projectile, ProjectilePool.IndexOf(this));
}

// Shooter is a bare pointer, so it is dropped whenever that object goes; Target is dropped only
// when all is set.
void Projectile::ForgetTarget(TargetRef gone, bool all) {
    if (Shooter && Shooter->ToTargetRef() == gone) Shooter = nullptr;
    if (all && gone == Target) Target = TargetRef::None;
}

bool Projectile::PutOnMap(Coordinate where, Facing facing) {
    if (!MapEntity::PutOnMap(where)) return false;

    Coordinate aim = TargetRefToCoord(Target);
    // Homing and dropping shots keep the facing that the caller gave. This comes before Scatter,
    // which makes a straight shot overshoot along the new facing.
    if (!kind_->Homing && !kind_->Dropping) facing = CoordFacing(Coord, aim);
    if (IsScattered()) {
        Scatter(aim, facing);
        aim = WithinShootersReach(aim);
    }
    // An instant, invisible shot is set down on its aim point at once. SetOff must come later, as
    // it measures its distances from Coord.
    if (kind_->Speed == InstantSpeed && kind_->Invisible) Coord = aim;
    SetOff(aim);
    Heading.SetBoth(facing);
    return true;
}

bool Projectile::IsScattered() const {
    if (Scattered || kind_->Inaccurate) return true;
    const bool smallTarget = KindOf(Target) == TargetKind::Cell || KindOf(Target) == TargetKind::Infantry;
    return smallTarget && (kind_->Warhead == WarheadId::Piercing || kind_->ScattersOnGround);
}

// A straight shot overshoots; any other strays to all sides, the more so the further it flies.
void Projectile::Scatter(Coordinate& aim, Facing& facing) const {
    if (!kind_->Homing && !kind_->Arcing) {
        aim = CoordMove(RandomInSpan(0, CellUnits), facing, aim);
        return;
    }
    const int distance = CoordinateDistance(aim, Coord);
    // At distance 120 a grenade may miss by 30 and another shot by 40, before the caps of half a
    // cell and two cells.
    const int spread = kind_->Index == ProjectileId::Grenade ? std::min(distance / 4, CellUnits / 2)
                                                             : std::min(distance / 3, 2 * CellUnits);
    facing = static_cast<Facing>(facing + RandomInSpan(0, 2 * FacingScatter) - FacingScatter);
    const int miss = RandomInSpan(0, spread);
    aim = CoordScatter(false, miss, aim);
}

Coordinate Projectile::WithinShootersReach(Coordinate aim) const {
    using enum WeaponSlot;
    if (!Shooter || Shooter->CanReachCoord(aim, Primary) || Shooter->CanReachCoord(aim, Secondary))
        return aim;
    const int reach = std::max(Shooter->WeaponReach(Primary), Shooter->WeaponReach(Secondary));
    // Pulls the point back towards the shot by what exceeds the longer reach: at distance 900,
    // with reaches of 500 and 700, it comes 200 nearer.
    return CoordMove(CoordinateDistance(aim, Coord) - reach, CoordFacing(aim, Coord), aim);
}

int Projectile::FuseTime(Coordinate aim) const {
    if (kind_->FuseTimer != 0) return kind_->FuseTimer;
    // Think does not tick the fuse of a dropping shot, so its height, not this time, ends the
    // fall.
    if (kind_->Dropping) return LongestFuse;
    return CoordinateDistance(Coord, aim) / kind_->Speed + SpareFuseFrames;
}

int Projectile::LaunchSpeed(Coordinate aim) const {
    // Long lobs fly faster: a kind of speed 20 gets 20 + 50 = 70 over 1600 units, but over 100
    // units its 23 is raised to 25.
    if (kind_->Arcing) return std::max(kind_->Speed + CoordinateDistance(aim, Coord) / 32, SlowestArc);
    return kind_->Speed == InstantSpeed ? 0 : kind_->Speed;
}

void Projectile::SetOff(Coordinate aim) {
    const int speed = LaunchSpeed(aim);
    if (!kind_->Dropping) Flight.SetSpeed(FullThrottle, static_cast<uint8_t>(speed));
    Fuse.Arm(Coord, aim, FuseTime(aim), TargetRefToAircraft(Target) ? 0 : kind_->ArmingDelay);

    Altitude = 0;
    ClimbRate = 0;
    if (kind_->Arcing) {
        // The climb lasts about half the way, so that gravity brings the shot down near the aim
        // point. 1600 units at speed 70 give 800 / 71 = 11 frames and a ClimbRate of 33, which is
        // used up after 11 steps of 3.
        const int framesToPeak = CoordinateDistance(aim, Coord) / 2 / (speed + 1);
        Altitude = 1;
        ClimbRate = std::max<int8_t>(static_cast<int8_t>(ArcGravity * framesToPeak), FlattestClimb);
    } else if (kind_->Dropping) {
        Altitude = DropAltitude;
    }
}

void Projectile::Think() {
    bool struck = RiseOrFall();
    TrailSmoke();
    Steer();

    Coordinate next = Coord;
    const FlightMotion::Result step = Flight.Step(next, Heading.Current);
    FlagFootprint(Footprint::Redraw);
    if (step == FlightMotion::Result::HitEdge) {
        Destroy();
        return;
    }

    // Both tests run whatever struck before, as each has an effect of its own: one moves Coord,
    // the other raises Strength.
    if (StrikeWall(next)) struck = true;
    if (StrikeAircraft()) struck = true;
    if (!struck && (kind_->Dropping || !Fuse.Tick(next))) {
        Coord = next;
        FlagFootprint(Footprint::Redraw);
        return;
    }

    // A straight shot bursts on its aim point; any other where it was ahead of this frame's move.
    FlagFootprint(Footprint::Redraw);
    if (!struck && !kind_->Arcing && !kind_->Homing && !Fuse.Target().IsNone()) Coord = Fuse.Target();
    Burst();
}

bool Projectile::RiseOrFall() {
    if (!kind_->Arcing && !kind_->Dropping) return false;
    Altitude += ClimbRate;
    // The rate may pass the limit by part of a step: an arcing shot can go from -99 to -102, which
    // still fits in int8_t.
    if (ClimbRate > FastestFall) {
        ClimbRate = static_cast<int8_t>(ClimbRate - (kind_->Arcing ? ArcGravity : DropGravity));
    }
    return Altitude <= 0;
}

void Projectile::TrailSmoke() {
    if (!kind_->SmokeTrail) return;
    if (SmokeDue) StartEffect(EffectId::Smokey, Coord, 1);
    SmokeDue = !SmokeDue;
}

void Projectile::Steer() {
    // The goal is taken afresh on odd frames alone, while the turn goes on in every frame. Once
    // the target is no longer valid, the last wanted heading stands.
    if (kind_->Homing && GameFrame % 2 != 0 && IsValidTarget(Target)) {
        Heading.SetWanted(CoordFacing(Coord, TargetRefToCoord(Target)));
    }
    if (Heading.IsTurning()) Heading.Rotate(kind_->TurnRate);
}

bool Projectile::StrikeWall(Coordinate next) {
    if (kind_->OverWalls || next.IsOffMap()) return false;
    const OverlayKind* overlay = OverlayKindByIndex(WorldMap[next].Overlay);
    if (!overlay || !overlay->High) return false;
    // The blast is centred on Coord, so the shot is moved into the wall's own cell before it
    // bursts.
    Coord = next.CellCentre();
    return true;
}

bool Projectile::StrikeAircraft() {
    if (!kind_->AntiAircraft || !TargetRefToAircraft(Target) || !IsCloseToTarget()) return false;
    const int bonus = kind_->Index == ProjectileId::LightRocket ? Strength / 3 : Strength / 2;
    Strength = static_cast<uint16_t>(Strength + bonus);
    return true;
}

bool Projectile::IsCloseToTarget() const {
    return CoordinateDistance(Coord, TargetRefToCoord(Target)) < AircraftHitRange;
}

void Projectile::Burst() {
    AirUnit* aircraft = TargetRefToAircraft(Target);
    // An aircraft in the air takes the damage alone, and only if it is still near; a shot that
    // misses it harms nothing. One on the ground is caught in an ordinary blast.
    if (!aircraft || aircraft->DisplayLayer() == LayerId::Ground) {
        BlastDamage(Coord, Strength, Shooter, kind_->Warhead);
    } else if (aircraft->Active && IsCloseToTarget()) {
        int damage = Strength;
        aircraft->ApplyDamage(damage, 0, kind_->Warhead, Shooter);
    }

    // This comes after the damage, so that only the explosion picture is displaced.
    if (kind_->Invisible) Coord = CoordScatter(false, RicochetDistance, Coord);
    if (kind_->ExplosionAnim != EffectId::None) StartEffect(kind_->ExplosionAnim, Coord);
    Destroy();
}

bool Projectile::FlagFootprint(Footprint mode) {
    if (!MapEntity::FlagFootprint(mode)) return false;
    if (!kind_->Invisible) FlagCellsForRedraw(Coord.Cell(), PictureCells());
    return true;
}

CellOffsets Projectile::PictureCells() const {
    const ProjectileId id = kind_->Index;
    if (id == ProjectileId::Flame) return ::CoveredCells(FlameSize, Coord);
    if (id == ProjectileId::AtomicUp || id == ProjectileId::AtomicDown)
        return ::CoveredCells(MissileSize, Coord);
    if (Altitude == 0) return ::CoveredCells(ShotSize, Coord);

    raisedCells_ = {};
    for (const Coordinate picture : {Coord, Coord.Moved(0, -Altitude)}) {
        for (const int16_t offset : ::CoveredCells(RaisedShotSize, picture)) {
            // Offsets from a picture's own cell become offsets from the shadow's: 1 from cell 300,
            // with the shadow in cell 364, is kept as -63.
            raisedCells_.Add(offset + picture.Cell() - Coord.Cell());
        }
    }
    return raisedCells_;
}

int Projectile::Frame() const {
    // The pictures of shots run anticlockwise.
    int frame = kind_->NoFacings ? 0 : (FacingFrameCount - FrameOfFacing(Heading.Current)) % FacingFrameCount;
    if (kind_->Index == ProjectileId::Bomblet) frame += GameFrame % BombletTumbleFrames;
    if (kind_->Index == ProjectileId::Grenade) frame += GameFrame % GrenadeTumbleFrames;
    return frame;
}

void Projectile::DrawBody(int x, int y) {
    if (kind_->Invisible) return;
    if (Altitude != 0) DrawObjectShape(kind_->ImageData(), Frame(), x, y, ShapeStyle::Shadow);

    ShapeDrawFlags style = ShapeStyle::Centred;
    style.Set(ShapeStyle::Translucent, kind_->DrawShadow);
    DrawObjectShape(kind_->ImageData(), Frame(), x, y - UnitsToPixels(Altitude), style, {},
                    TheaterTables.UnitShadow);
}

void Projectile::Fields(SavedRecord& record) {
    MapEntity::Fields(record);
    Flight.Fields(record);
    Fuse.Fields(record);
    record.Kind32(kind_, ProjectileKindByIndex);
    record.Ref32(Shooter);
    record.Heading(Heading);
    record.Bits32({&Scattered, &SmokeDue});
    record.I32(Altitude);
    // Altitude is never negative between frames: an arcing or dropping shot that reaches 0 is
    // destroyed in the same Think, and other kinds stay at 0.
    record.Require(Altitude >= 0 && Altitude <= INT16_MAX);
    record.I8(ClimbRate);
    record.Ref16(Target);
}
