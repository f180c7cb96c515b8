// How infantry choose their targets, fire, take hits and die.
#include <algorithm>

#include "core/random.h"
#include "media/effects.h"
#include "simulation/combat/damage.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/houses/player_house.h"
#include "simulation/units/infantry.h"
#include "world/fraction.h"
#include "world/map/cell_map.h"
#include "world/options.h"

namespace {

// Takes infantry combat from the choice of a target to the shot, the damage and the death.
// AimAndFire starts a firing action and sets AttackAnimating; the shot itself leaves when the
// animation reaches the firing stage, and Fire clears the flag. Hits come in through ApplyDamage,
// which goes on to TakeFright for a survivor or to Die. Die only starts the death action, and
// FinishAction destroys the soldier when that has played out.
constexpr int MuzzleHeight = 53;  // map units
// In 256ths of a turn, so about 44 degrees to either side.
constexpr int WidestAimOnTheMove = 31;
constexpr int FuelTankDamage = 5;
constexpr int CheerDelay = 30;
constexpr int StrengthFromAMeal = 30;

// What goes off when its bearer falls.
struct CarriedExplosive {
    InfantryId Bearer;
    EffectId Effect;
    int Damage;
    WarheadId Warhead;
};

constexpr CarriedExplosive CarriedExplosives[] = {
    {.Bearer = InfantryId::E4, .Effect = EffectId::Napalm1, .Damage = 80, .Warhead = WarheadId::Fire},
    {.Bearer = InfantryId::E2, .Effect = EffectId::ArtExp1, .Damage = 30, .Warhead = WarheadId::Blast},
    {.Bearer = InfantryId::E5, .Effect = EffectId::ChemBall, .Damage = 80, .Warhead = WarheadId::Blast},
};

// A warhead without a case, such as Chew, gives ShotDeath.
constexpr InfantryAction DeathBy(WarheadId warhead) {
    switch (warhead) {
        case WarheadId::Blast: return InfantryAction::BlastDeath;
        case WarheadId::Piercing: return InfantryAction::PiercedDeath;
        case WarheadId::Fire:
        case WarheadId::Laser:
        case WarheadId::Ion: return InfantryAction::BurnDeath;
        case WarheadId::Melee1: return InfantryAction::MeleeDeath1;
        case WarheadId::Melee2: return InfantryAction::MeleeDeath2;
        default: return InfantryAction::ShotDeath;
    }
}

SoundId DeathCry(InfantryId kind, InfantryAction death) {
    if (kind == InfantryId::Zevo) return SoundId::CommandoDeathCry;
    // Drawn even for a burning death, which doesn't use it. Moving the draw would change the
    // random numbers that later calls receive.
    const int cry = RandomBetween(ToInt(SoundId::DeathCry1), ToInt(SoundId::DeathCry5));
    return death == InfantryAction::BurnDeath ? SoundId::Yell : static_cast<SoundId>(cry);
}

// The eater may itself have fallen while it bit.
void Feed(CombatObject* eater) {
    if (!eater || !eater->Active || eater->Strength == 0) return;
    // Strength stops at the full value: 40 of 50 plus 30 gives 50, not 70.
    eater->Strength =
        static_cast<uint16_t>(std::min<int>(eater->Strength + StrengthFromAMeal, eater->Kind().FullStrength));
}

}  // namespace

TargetRef Infantry::ScanForTarget(Flags<Scan> flags) {
    const WeaponId weapon = kind_->PrimaryWeapon;
    if (weapon == WeaponId::None) {
        if (kind_->Capturer) flags.Set(Scan::Special);
        // Among unarmed soldiers only an E6 looks for targets.
        return Is(InfantryId::E6) ? MobileUnit::ScanForTarget(flags) : TargetRef::None;
    }
    if (weapon == WeaponId::MarksmanRifle) {
        // A player's marksman holds his fire until he is told.
        const bool guarding = Mission == MissionId::Guard || Mission == MissionId::AreaGuard;
        if (Owner->Human && guarding) return TargetRef::None;
        return CombatObject::ScanForTarget(flags | Scan::Infantry | Scan::Structures);
    }
    if (CanHitAircraft(WeaponSlot::Primary)) flags.Set(Scan::Aircraft);
    return MobileUnit::ScanForTarget(flags);
}

void Infantry::ForgetTarget(TargetRef gone, bool all) {
    // The shot under way is called off with its target. If the flag stayed set, Think would keep
    // him from walking.
    if (gone == Target) AttackAnimating = false;
    MobileUnit::ForgetTarget(gone, all);
}

Coordinate Infantry::MuzzleCoord(WeaponSlot) const {
    return Is(InfantryId::E4) ? Coord : Coord.Moved(0, -MuzzleHeight);
}

FireResult Infantry::ReadyToFire(TargetRef target, WeaponSlot weapon) {
    // Stops AimAndFire from starting a second shot while the first is still being played.
    if (AttackAnimating) return FireResult::Reloading;
    if (!IsValidTarget(target)) return FireResult::NoTarget;
    if (!IsInterruptible()) return FireResult::Travelling;
    if (Driving) {
        const Facing aim = CoordFacing(MidpointCoord(), TargetRefToCoord(target));
        const bool ahead = std::abs(FacingDifference(BodyFacing.Current, aim)) <= WidestAimOnTheMove;
        // On the move he can fire only at what lies nearly ahead, and not at all under
        // ScatterOnTheMove.
        if (!ahead || SpecialOptions.Has(Special::ScatterOnTheMove)) return FireResult::Travelling;
    }
    return CombatObject::ReadyToFire(target, weapon);
}

void Infantry::AimAndFire() {
    const FireResult readiness = ReadyToFire(Target, WeaponSlot::Primary);
    if (readiness == FireResult::Cloaked) Uncloak();
    if (readiness == FireResult::Ready) {
        PlayAction(Prone ? InfantryAction::FireProne : InfantryAction::FireStanding);
        AttackAnimating = true;
        BodyFacing.SetBoth(CoordFacing(MidpointCoord(), TargetRefToCoord(Target)));
        // He was walking to the target itself. Now that he can hit it from here, the walk ends.
        if (Target == NavTarget) {
            SetDestination(TargetRef::None);
            Path.Clear();
        }
    }

    // The shot waits for one exact stage. Fire then clears AttackAnimating, so the same stage
    // can't fire again in the next frame.
    if (!AttackAnimating || AnimCounter.Stage != (Prone ? kind_->ProneFireFrame : kind_->FireFrame)) return;
    Fire(Target, WeaponSlot::Primary);

    // A grenade can be seen coming.
    if (kind_->PrimaryWeapon == WeaponId::Grenade && IsValidTarget(Target)) {
        if (MapCell* cell = WorldMap.Find(TargetRefToCell(Target))) cell->ScatterOccupants(true, Coord);
    }
}

Projectile* Infantry::Fire(TargetRef target, WeaponSlot weapon) {
    AttackAnimating = false;
    Projectile* shot = CombatObject::Fire(target, weapon);
    if (!shot) return nullptr;

    if (kind_->Panicky && AmmoLeft == 0) {
        // This also sets the time to rearm: Fear drops from 255 by one in each frame, so if
        // nothing frightens him further, ActOnFear refills his ammunition about 255 frames later.
        Fear = Terrified;
        if (Mission == MissionId::Attack || Mission == MissionId::Hunt) QueueMission(MissionId::Guard);
    }
    PlayEffectAt(WeaponIn(weapon)->FireSound, Coord);
    return shot;
}

int Infantry::RecordKill() {
    // With three kills, a draw of 0, 1 or 2 out of 0 to 5 starts a cheer. With none no draw can,
    // and from six on every draw does. The new kill is counted only afterwards.
    if (Is(InfantryId::Zevo) || RandomInSpan(0, 5) < Kills) {
        CheerDue = true;
        CheerTimer.Start(CheerDelay);
    }
    return ++Kills;
}

DamageResult Infantry::ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) {
    AttackAnimating = false;
    // Halved and rounded down, so 15 becomes 7. The parameter is a reference, so the caller sees
    // the smaller number too.
    if (Prone) damage >>= 1;

    DamageResult result = MobileUnit::ApplyDamage(damage, distance, warhead, source);
    // Active comes first because the hit may already have taken him out of the game.
    if (Active && Is(InfantryId::E4) && result != DamageResult::None && result != DamageResult::Destroyed) {
        int leak = FuelTankDamage;
        // Calls the base class, so the leak is neither halved for a prone soldier nor followed by
        // another leak. Taking the larger result relies on DamageResult being ordered by severity.
        result = std::max(result, MobileUnit::ApplyDamage(leak, distance, warhead, source));
    }
    if (!Active || result == DamageResult::None) return result;

    if (result == DamageResult::Destroyed) {
        Die(warhead, source);
    } else {
        TakeFright(source);
    }
    return result;
}

void Infantry::TakeFright(const CombatObject* source) {
    constexpr int FearOfAScratch = 2;
    constexpr int FearWhenBadlyHurt = 10;

    if (source) SpreadOut(source->Coord, false);
    // The first fright from a known source jumps straight to 100, or 200 for the panicky. After
    // that, or without a source, fear grows in small steps.
    if (source && Fear < Scared) {
        Fear = kind_->Panicky ? Panicked : Scared;
        return;
    }
    const int more = StrengthFraction() <= WholeFraction / 2 ? FearWhenBadlyHurt : FearOfAScratch;
    // The cap keeps the sum within a byte: 250 + 10 stops at 255 instead of wrapping round to 4.
    Fear = static_cast<uint8_t>(std::min(Fear + more, Terrified));
}

// The body stays on the map, out of the game, until its action has played.
void Infantry::Die(WarheadId warhead, CombatObject* source) {
    AnnounceDeath(source);
    EndMove();
    ExitGame();
    Mission = MissionId::None;
    QueueMission(MissionId::Guard);
    StartQueuedMission();

    for (const CarriedExplosive& explosive : CarriedExplosives) {
        if (!Is(explosive.Bearer)) continue;
        StartEffect(explosive.Effect, Coord);
        BlastDamage(Coord, explosive.Damage, nullptr, explosive.Warhead);
    }
    if (warhead == WarheadId::Chew) Feed(source);

    const InfantryAction death = DeathBy(warhead);
    PlayEffectAt(DeathCry(kind_->Index, death), Coord);
    // Forced, because he may be in an action that can't be interrupted. If the death action were
    // refused, FinishAction would not find a death to end and the body would remain.
    PlayAction(death, true);
}

Radio Infantry::ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) {
    switch (message) {
        case Radio::Kick: return TakeBlow(WarheadId::Melee2, {10, 15, 4});
        case Radio::Punch: return TakeBlow(WarheadId::Melee1, {4, 7, 4});
        case Radio::Fisticuffs:
            if (&from != Contact) return Radio::Unable;
            PlayAction(InfantryAction::FightingStance, true);
            SetTarget(from.ToTargetRef());
            return Radio::Roger;
        default: return MobileUnit::ReceiveRadio(from, message, parameter);
    }
}

Radio Infantry::TakeBlow(WarheadId warhead, const std::array<int, 3>& damages) {
    int damage = damages[RandomInSpan(0, 2)];
    // Static tells the sender that the blow was fatal. The blow goes through ApplyDamage like any
    // other hit, so a prone soldier takes half: a 10 counts as 5.
    return ApplyDamage(damage, 0, warhead, this) == DamageResult::Destroyed ? Radio::Static : Radio::Roger;
}
