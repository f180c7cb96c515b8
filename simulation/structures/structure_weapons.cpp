// Buildings that shoot: towers and turrets, the SAM site, the laser tower, and the temple's missile.
#include "media/effects.h"
#include "media/speech.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/combat/projectile.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "world/entities/ground_pieces.h"
#include "world/fraction.h"
#include "world/needs.h"

namespace {

constexpr int UnarmedRest = 75;
constexpr int TurningPause = 2;
// Still allowed: a turret 8 off its target fires, one 9 off turns first.
constexpr int AimTolerance = 8;

// Muzzles, from the building's middle.
constexpr int MuzzleHeight = 48;
constexpr int TowerBarrel = 64;
constexpr int TurretBarrel = 128;
constexpr int LaserTipHeight = 168;
constexpr int LaserTipLean = 24;

constexpr int SamRate = 2;
// The rise runs from stage 0 to 15 and the descent from 48 to 63, sixteen stages each. In between
// the counter is held.
constexpr int SamRaisedStage = 15;
constexpr int SamLoweringStage = 48;
constexpr int SamLoweredStage = 63;
constexpr int SamSalvoPause = 45;

constexpr int LaserChargeRate = 15;
// Stages 0 to 3 are shown while charging. On reaching 4 the tower is charged, and PlainFrame goes
// on showing frame 3.
constexpr int LaserChargeStages = 4;

constexpr int HatchTime = 14;
constexpr int MissileRiseTime = 120;
constexpr int MissileFallTime = 105;
constexpr int TempleRest = 60;
constexpr int LaunchHeight = 416;
constexpr Facing LaunchLean = 1;
constexpr int ReentryY = 384;

// Results that waiting or turning won't mend, so the caller gives the target up.
bool IsBeyondHope(FireResult result) {
    return result == FireResult::NoTarget || result == FireResult::CannotHit ||
           result == FireResult::OutOfRange;
}

// Null when the pool is full. A missile that could not be placed is no longer Active.
Projectile* LaunchMissile(ProjectileId kind, TargetRef target, Coordinate from, Facing facing) {
    Projectile* missile = ProjectilePool.Allocate(kind);
    if (!missile) return nullptr;
    missile->SetTarget(target);
    missile->Strength = 1;
    if (missile->PutOnMap(from, facing)) {
        missile->Heading.SetActual(facing);
    } else {
        missile->Destroy();
    }
    return missile;
}

}  // namespace

// An armed building looks for a target and goes over to the attack; an unarmed one shows its idle
// animation and rests, unless it is a Fix with a visitor to repair.
int Structure::GuardStep() {
    enum class State : uint8_t { Begin, Idle };

    if (IsArmed()) {
        AnimDone = true;
        if (!IsValidTarget(Target)) SetTarget(ScanForTarget({}));
        // Asked a second time because SetTarget turns a target out of reach into none, even when
        // the scan has found one.
        if (!IsValidTarget(Target)) return ShortPause;
        QueueMission(MissionId::Attack);
        return NextFrame;
    }

    if (Status<State>() == State::Begin) {
        SetAnimState(StructureAnim::Idle);
        SetStatus(State::Idle);
    }
    if (!Is(StructureId::Fix) || !HasVisitorToRepair()) return UnarmedRest;
    QueueMission(MissionId::Repair);
    return NextFrame;
}

TargetRef Structure::ScanForTarget(Flags<Scan> flags) {
    if (Is(StructureId::Sam)) {
        flags.Set(Scan::Area);
    } else {
        flags.Set({Scan::Guard, Scan::Infantry, Scan::Vehicles, Scan::Water});
        // A human's defences don't pick out buildings by themselves.
        if (!Owner->Human) flags.Set(Scan::Structures);
    }
    // IsArmed guards the lookup, since PrimaryWeapon is used as an index into the weapon table.
    if (IsArmed() && ProjectileKinds[WeaponTable[kind_->PrimaryWeapon].Projectile].AntiAircraft) {
        flags.Set(Scan::Aircraft);
    }
    return CombatObject::ScanForTarget(flags);
}

// A SAM site takes a target that is still out of reach, since it needs time to rise.
void Structure::SetTarget(TargetRef target) {
    // A target refused here also clears the one held before, since None is passed on in its place.
    const bool worthwhile = Is(StructureId::Sam) || CanReachTarget(target, WeaponSlot::Primary);
    CombatObject::SetTarget(worthwhile ? target : TargetRef::None);
}

Facing Structure::FacingToward(TargetRef target) const {
    return CoordFacing(MidpointCoord(), TargetRefToCoord(target));
}

Facing Structure::FireFacing() const {
    // Without a turret BodyFacing says nothing about the aim, so the facing is worked out from the
    // target each time.
    return kind_->HasTurret ? BodyFacing.Current : FacingToward(Target);
}

Coordinate Structure::MuzzleCoord(WeaponSlot /*weapon*/) const {
    if (Is(StructureId::Lasr)) {
        return CoordMove(LaserTipLean, FacingWest, CoordMove(LaserTipHeight, FacingNorth, MidpointCoord()));
    }
    const Coordinate top = CoordMove(MuzzleHeight, FacingNorth, MidpointCoord());
    // These fire along the way the body points, wherever the target is. The kinds below lean
    // toward the target instead and use the bare top when there is none.
    if (Is(StructureId::Gun) || Is(StructureId::Sam)) return CoordMove(TurretBarrel, BodyFacing.Current, top);
    if (!IsValidTarget(Target)) return top;
    return CoordMove(TowerBarrel, CoordFacing(top, TargetRefToCoord(Target)), top);
}

// The base class's answer comes first and is passed on unless it is Ready. Then the turret must be
// still and on target, an Atwr needs full power, and a laser its charge. Busy makes AttackStep ask
// again in the next frame.
FireResult Structure::ReadyToFire(TargetRef target, WeaponSlot weapon) {
    const FireResult result = CombatObject::ReadyToFire(target, weapon);
    if (result != FireResult::Ready) return result;

    if (kind_->HasTurret) {
        if (BodyFacing.IsTurning()) return FireResult::TurretTurning;
        const int error = FacingDifference(BodyFacing.Current, FacingToward(target));
        if (std::abs(error) > AimTolerance) return FireResult::NotFacing;
    }
    if (Is(StructureId::Atwr) && Owner->PowerRatio() < WholeFraction) return FireResult::Busy;
    if (kind_->PrimaryWeapon == WeaponId::Laser && !LaserCharged) return FireResult::Busy;
    return FireResult::Ready;
}

int Structure::AttackStep() {
    if (Is(StructureId::Sam)) return SamStep();

    AnimDone = true;
    const FireResult result = ReadyToFire(Target, WeaponSlot::Primary);
    if (IsBeyondHope(result) || result == FireResult::NoAmmo) {
        SetTarget(TargetRef::None);
        QueueMission(MissionId::Guard);
        // Guard starts right here and not at some later change of mission, so the scan for a new
        // target isn't held up.
        StartQueuedMission();
        return UsualPause;
    }
    switch (result) {
        case FireResult::Ready: Fire(Target, WeaponSlot::Primary); return NextFrame;
        // Only starts the turn. While it lasts the answer is TurretTurning, which falls to the
        // default pause below.
        case FireResult::NotFacing: BodyFacing.SetWanted(FacingToward(Target)); return TurningPause;
        case FireResult::Reloading:
        case FireResult::Busy: return NextFrame;
        case FireResult::Cloaked: Uncloak(); return UsualPause;
        default: return UsualPause;
    }
}

Projectile* Structure::Fire(TargetRef target, WeaponSlot weapon) {
    Projectile* shot = CombatObject::Fire(target, weapon);
    // Without a projectile there is no flash or sound, and a laser keeps its charge.
    if (!shot) return nullptr;
    ShowShot(target, weapon);
    Redraw();
    return shot;
}

void Structure::ShowShot(TargetRef target, WeaponSlot weapon) {
    const CompassDirection direction = NearestDirection(BodyFacing.Current);
    if (Is(StructureId::Sam)) {
        EffectAnim* flash = StartEffect(DirectedEffect(EffectId::SamfireNorth, direction), MidpointCoord());
        if (flash) flash->AttachTo(this);
        // Leaves before the weapon's own sound and muzzle effects, so a SAM shows nothing but the
        // flash tied to it.
        return;
    }

    const Weapon& row = *WeaponIn(weapon);
    PlayEffectAt(row.FireSound, Coord);
    if (row.Projectile == ProjectileId::Laser) {
        const Coordinate struck = TargetRefToCoord(target);
        // The shot uses up the charge, so ReadyToFire answers Busy until ChargeLaser has run
        // through its stages again.
        DischargeLaser();
        ShowLaserBeam(MuzzleCoord(weapon), struck);
        StampRandomScorch(struck);
    } else if (row.Projectile == ProjectileId::Bullet) {
        StartEffect(DirectedEffect(EffectId::MinigunNorth, direction), MuzzleCoord(weapon));
    } else {
        StartEffect(EffectId::Gunfire, MuzzleCoord(weapon));
    }
}

// The site rises, fires two missiles, turns back to the north and sinks again.
int Structure::SamStep() {
    switch (Status<SamState>()) {
        case SamState::Lowered:
            AnimDone = true;
            if (!IsValidTarget(Target)) {
                QueueMission(MissionId::Guard);
                return UsualPause;
            }
            // From here the counter is the site's position: 0 is down and 15 fully up.
            AnimCounter.Restart(0, SamRate);
            SetStatus(SamState::Rising);
            return NextFrame;
        case SamState::Rising:
            if (AnimCounter.Stage < SamRaisedStage) return NextFrame;
            // Holds the site up at its raised stage. The facing is set to north at once, without a
            // turn, because that is how the site comes out of the ground.
            AnimCounter.SetRate(0);
            BodyFacing.SetBoth(FacingNorth);
            // If the target was lost on the way up, the descent begins with the counter stopped,
            // and LowerSam starts it again.
            SetStatus(IsValidTarget(Target) ? SamState::AimingFirst : SamState::Lowering);
            return NextFrame;
        case SamState::AimingFirst: return AimSam(SamState::FiringFirst);
        case SamState::FiringFirst: FireSam(SamState::AimingFirst, SamState::AimingSecond); return NextFrame;
        case SamState::AimingSecond: return AimSam(SamState::FiringSecond);
        case SamState::FiringSecond:
            return FireSam(SamState::AimingSecond, SamState::TurningBack) ? SamSalvoPause : NextFrame;
        case SamState::TurningBack:
            // Stays in this state while a turn is going on or has just been ordered. Only a site
            // that already points north goes on to sink.
            if (BodyFacing.IsTurning() || BodyFacing.SetWanted(FacingNorth)) return NextFrame;
            AnimCounter.Restart(SamLoweringStage, SamRate);
            SetStatus(SamState::Lowering);
            return NextFrame;
        case SamState::Lowering: return LowerSam();
    }
    return UsualPause;
}

bool Structure::HasAirTarget() const {
    // An aircraft on the ground has altitude 0 and doesn't count.
    const AirUnit* aircraft = TargetRefToAircraft(Target);
    return aircraft && aircraft->Altitude != 0;
}

// Turns toward the target and moves to the next state only when no turn is left to make. With the
// target gone or landed it drops it and starts turning back.
int Structure::AimSam(SamState next) {
    if (!HasAirTarget()) {
        SetTarget(TargetRef::None);
        SetStatus(SamState::TurningBack);
        return UsualPause;
    }
    if (!BodyFacing.IsTurning() && !BodyFacing.SetWanted(FacingToward(Target))) SetStatus(next);
    return NextFrame;
}

// True when it fired.
bool Structure::FireSam(SamState aimAgain, SamState next) {
    // A target that has landed counts as NoTarget without asking the weapon.
    const FireResult result =
        HasAirTarget() ? ReadyToFire(Target, WeaponSlot::Primary) : FireResult::NoTarget;
    if (IsBeyondHope(result)) {
        SetTarget(TargetRef::None);
        SetStatus(SamState::TurningBack);
    }
    if (result == FireResult::NotFacing) SetStatus(aimAgain);
    // Reloading, for instance, changes no state, so the same step tries again in the next frame.
    // After a lost target or a needed turn the state is already set above.
    if (result != FireResult::Ready) return false;
    Fire(Target, WeaponSlot::Primary);
    SetStatus(next);
    return true;
}

int Structure::LowerSam() {
    if (AnimCounter.Stage >= SamLoweredStage) {
        AnimCounter.Restart(0, 0);
        SetStatus(SamState::Lowered);
        return UsualPause;
    }
    // A site that comes from Rising has its counter stopped. One that comes from TurningBack is
    // already running and isn't touched.
    if (AnimCounter.Rate == 0) AnimCounter.SetRate(SamRate);
    return NextFrame;
}

// LaserCharging and LaserCharged are never both set: a valid target with full power starts the
// charge, the last stage swaps one for the other, and DischargeLaser clears both. Losing the
// target or the power at any point throws the charge away.
void Structure::ChargeLaser(bool stageAdvanced) {
    if (!IsValidTarget(Target) || Owner->PowerRatio() < WholeFraction) {
        if (!LaserCharging && !LaserCharged) return;
        Redraw();
        DischargeLaser();
    } else if (!LaserCharging && !LaserCharged) {
        LaserCharging = true;
        AnimCounter.Restart(0, LaserChargeRate);
        PlayEffectAt(SoundId::LaserCharge, Coord);
    } else if (LaserCharging && stageAdvanced) {
        Redraw();
        // The counter began at 0 with the charge, so it has to step four times. Earlier stages
        // only redraw the tower.
        if (AnimCounter.Stage < LaserChargeStages) return;
        LaserCharging = false;
        LaserCharged = true;
        AnimCounter.SetRate(0);
    }
}

void Structure::DischargeLaser() {
    LaserCharging = LaserCharged = false;
    // Back to stage 0 at rate 0, where the counter stays until the next charge.
    AnimCounter.Restart(0, 0);
}

// One missile rises out of the temple, and a second comes down on the target from the top of the map.
int Structure::MissileStep() {
    enum class State : uint8_t { Begin, Opening, Launch, Reentry, Done };

    if (!Is(StructureId::Tmpl)) return TempleRest;
    switch (Status<State>()) {
        case State::Begin:
            // Cleared before the doors begin to open, since Opening waits for StepAnimation to set
            // it.
            AnimDone = false;
            SetAnimState(StructureAnim::Active);
            SetStatus(State::Opening);
            return NextFrame;
        case State::Opening:
            if (!AnimDone) return NextFrame;
            SetAnimState(StructureAnim::Idle);
            StartEffect(EffectId::AtomDoor, MidpointCoord());
            SetStatus(State::Launch);
            return HatchTime;
        case State::Launch: {
            const Coordinate from = CoordMove(LaunchHeight, LaunchLean, MidpointCoord());
            const Projectile* missile =
                LaunchMissile(ProjectileId::AtomicUp, TargetRef::None, from, FacingNorth);
            // The state isn't moved on, so the launch is tried again in the next frame, and
            // neither sound nor speech comes before a missile is really flying.
            if (!missile || !missile->Active) return NextFrame;
            PlayEffectAt(SoundId::NukeLaunch, from);
            if (Owner->IsLocal()) RequestSpeech(SpeechId::NukeLaunched);
            SetStatus(State::Reentry);
            return MissileRiseTime;
        }
        case State::Reentry: {
            // Read only now, after the first missile's rise, so a target changed in the meantime
            // is the one that is hit.
            const CellNumber aim = Owner->NukeTarget;
            // Takes its X from the aimed cell and a fixed Y, so the missile starts straight above
            // the target and flies south onto it.
            const Coordinate from = Coordinate::At(CentreOfCell(aim).X(), ReentryY);
            if (!LaunchMissile(ProjectileId::AtomicDown, CellRef(aim), from, FacingSouth)) return NextFrame;
            // Not limited to the local owner, unlike the speech at the launch: whoever plays here
            // is warned.
            RequestSpeech(SpeechId::NukeApproaching);
            PlayEffectAt(SoundId::NukeLaunch, from);
            SetStatus(State::Done);
            return MissileFallTime;
        }
        case State::Done: QueueMission(MissionId::Guard); break;
    }
    return TempleRest;
}
