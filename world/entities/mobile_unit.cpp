// How a unit comes and goes, keeps its references, answers the radio and takes a hit.
#include "world/entities/mobile_unit.h"

#include <algorithm>

#include "media/speech.h"
#include "simulation/houses/player_house.h"
#include "simulation/teams/team.h"
#include "simulation/units/infantry.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/saved_record.h"

namespace {

// The missions that a unit leaves, or stays on, to fire back.
bool AllowsRetaliation(MissionId mission) {
    // A unit on any other mission, such as Move or Harvest, carries on under fire.
    switch (mission) {
        case MissionId::Ambush:
        case MissionId::Guard:
        case MissionId::Rescue:
        case MissionId::AreaGuard:
        case MissionId::Attack:
        case MissionId::TimedHunt: return true;
        default: return false;
    }
}

// Whether it can shoot at something on the ground.
bool IsDangerous(const CombatObject* object) {
    // No object counts as harmless, which lets WouldTurnOn give up a target that is no combat
    // object.
    const WeaponId weapon = object ? object->Kind().PrimaryWeapon : WeaponId::None;
    return weapon != WeaponId::None && weapon != WeaponId::SamMissile;
}

SpeechId ObituaryOf(const MobileUnit& unit) {
    const bool own = unit.Owner->IsLocal();
    const auto* soldier = As<Infantry>(&unit);
    const bool civilian = soldier && soldier->Kind().Civilian && !soldier->CrewSurvivor;
    // Without DeathAnnounce only the local player's losses are spoken, and civilians not at all. A
    // lost GoodGuy vehicle of the local player gives UnitLost here, but TavUnitDestroyed when the
    // setting is on. A crew survivor counts as a soldier.
    if (!CurrentPlaySettings().DeathAnnounce) return own && !civilian ? SpeechId::UnitLost : SpeechId::None;

    if (civilian) return SpeechId::CivilianKilled;
    if (!own && IsMultiplayer()) return SpeechId::EnemyUnitDestroyed;
    if (unit.Owner->Side == HouseId::GoodGuy) return SpeechId::TavUnitDestroyed;
    return unit.Owner->Side == HouseId::BadGuy ? SpeechId::VekUnitDestroyed : SpeechId::None;
}

}  // namespace

void PathSteps::DropFirst(int count) {
    // A negative count would break shift_left. A count of Capacity makes it return the beginning,
    // so that every step is filled with None; dropping 1 from A, B, C leaves B, C, None.
    count = std::clamp(count, 0, Capacity);
    std::fill(std::shift_left(steps_.begin(), steps_.end(), count), steps_.end(), CompassDirection::None);
}

void PathSteps::Fields(Record& record) {
    for (CompassDirection& step : steps_) record.Enum8OrNone(step);
}

MobileUnit::MobileUnit(HouseId house) : CombatObject(house) {
    if (Owner) ++Owner->UnitCount;
}

void MobileUnit::StrikeFromHouse() {
    if (GameInProgress && Owner) --Owner->UnitCount;
}

bool MobileUnit::Capture(PlayerHouse& house) {
    // Taken before the base call, which changes Owner. The counts move only after a capture that
    // succeeded, so a refused one leaves both houses as they were.
    PlayerHouse& former = *Owner;
    if (!CombatObject::Capture(house)) return false;
    --former.UnitCount;
    ++house.UnitCount;
    return true;
}

bool MobileUnit::PutOnMap(Coordinate where, Facing facing) {
    if (!CombatObject::PutOnMap(where, facing)) return false;
    RevealTo(Owner);
    // Steps are directions from cell to cell, so those planned from an earlier place would lead
    // astray from this one.
    Path.Clear();
    return true;
}

bool MobileUnit::LiftFromMap() {
    // Asked before the base lifts the unit. One that is already off the map, such as a passenger,
    // stays in its team.
    if (!OffMap) LeaveTeam();
    return CombatObject::LiftFromMap();
}

void MobileUnit::LeaveTeam() {
    if (Team) Team->RemoveMember(*this);
}

bool MobileUnit::FlagFootprint(Footprint mode) {
    // When the base refuses the mode, the cells must stay untouched, or the unit would be entered
    // or taken out twice.
    if (!CombatObject::FlagFootprint(mode)) return false;
    ApplyFootprint(mode);
    return true;
}

uint32_t MobileUnit::LayerSortKey() const {
    constexpr int UsualLead = 0x30;

    // A passenger on the ramp is drawn over its carrier.
    const bool onRamp = Unloaded || (Tethered && Contact && Contact->ClassIdOf() == ClassId::GroundVehicle);
    return Coord.Moved(0, onRamp ? CellUnits : UsualLead).Bits;
}

void MobileUnit::ForgetTarget(TargetRef gone, bool all) {
    CombatObject::ForgetTarget(gone, all);

    // HomeRef can name the host that EnterStep asks for entry, so it is kept while a boarding is
    // going on.
    if (HomeRef == gone && !BoardingInProgress) HomeRef = TargetRef::None;
    if (SavedNavTarget == gone) {
        SavedNavTarget = TargetRef::None;
        // A suspended mission is of no use without the destination saved with it, so both go
        // together.
        SuspendedMission = MissionId::None;
    }
    // Must follow the block above, because DropNavTarget takes up the suspended mission. If the
    // lost object was also the saved destination, PopMission now finds nothing and can't send the
    // unit after it again.
    if (NavTarget == gone) DropNavTarget();
}

void MobileUnit::DropNavTarget() {
    NavTarget = TargetRef::None;
    Path.Clear();
    PopMission();
}

void MobileUnit::ReleaseAllRefs(bool all) {
    // Happens whatever `all` says: a unit that only changes hands leaves its team too.
    LeaveTeam();
    CombatObject::ReleaseAllRefs(all);
}

void MobileUnit::ExitGame() {
    SetDestination(TargetRef::None);
    Path.Clear();
    EndMove();
    CombatObject::ExitGame();
}

Radio MobileUnit::ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) {
    switch (message) {
        case Radio::AreYouBoarding:
            // A mission still in the queue counts as boarding. The base hears the message as well,
            // but its answer gives way to Roger.
            if (Mission != MissionId::Enter && QueuedMission != MissionId::Enter) break;
            CombatObject::ReceiveRadio(from, message, parameter);
            return Radio::Roger;

        case Radio::MoveTo: return FollowDirections(parameter);

        case Radio::NeedToMove:
            // The sender gets the destination back through the parameter. Unable means that the
            // unit is still under way, Roger that it has nowhere to go.
            parameter = NavTarget;
            return IsValidTarget(NavTarget) ? Radio::Unable : Radio::Roger;

        case Radio::RunAway:
            // Only a journey to the contact itself is called off; a unit already heading elsewhere
            // goes on.
            if (Contact && NavTarget == Contact->ToTargetRef()) SetDestination(TargetRef::None);
            break;

        case Radio::RepairStep:
            if (IsValidTarget(NavTarget)) return Radio::Unable;
            break;

        default: break;
    }
    return CombatObject::ReceiveRadio(from, message, parameter);
}

Radio MobileUnit::FollowDirections(TargetRef cell) {
    // Comes first, so a unit already bound for that cell is not started afresh. NowWhat tells the
    // sender that the unit stands there and awaits the next message.
    if (cell == NavTarget) return Radio::Roger;
    if (cell == CellRef(Coord.Cell())) return Radio::NowWhat;

    // A guarding unit needs a mission that travels. One on Enter keeps it and only changes its
    // destination.
    if (Mission == MissionId::Guard && QueuedMission == MissionId::None) QueueMission(MissionId::Move);
    SetDestination(cell);
    return Radio::Roger;
}

TargetRef MobileUnit::ScanForTarget(Flags<Scan> flags) {
    // A shot would give it away, and that is for the player to decide.
    if (Cloakable && Owner->Human && Mission == MissionId::Guard) return TargetRef::None;

    // One weapon that can hit aircraft is enough to include them in the scan.
    if (CanHitAircraft(WeaponSlot::Primary) || CanHitAircraft(WeaponSlot::Secondary)) {
        flags.Set(Scan::Aircraft);
    }
    flags.Set({Scan::Infantry, Scan::Vehicles, Scan::Structures});
    return CombatObject::ScanForTarget(flags);
}

DamageResult MobileUnit::ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) {
    const DamageResult result = CombatObject::ApplyDamage(damage, distance, warhead, source);
    // The base call can take the unit out of the game, after which it must not react.
    if (!Active) return result;

    const bool byEnemy = source && !Owner->IsAlliedWith(source);
    if (result != DamageResult::None && Team) {
        // A team answers in place of its member, which returns even when the team isn't told, as
        // after friendly fire in a single-player game. A hit that did nothing falls through to the
        // unit's own reaction.
        if (byEnemy || IsMultiplayer()) Team->ReactToAttack(source, result);
        return result;
    }
    if (result == DamageResult::Destroyed) return result;

    if (source && Mission == MissionId::Sticky) BecomeIdle(false);
    // An enemy worth turning on rules out scattering, even if the mission forbids firing back.
    if (byEnemy && WouldTurnOn(*source)) {
        if (AllowsRetaliation(Mission)) Retaliate(*source);
    } else if (!Driving && !IsValidTarget(Target) && !IsValidTarget(NavTarget) &&
               ClassIdOf() != ClassId::AirUnit && SpecialOptions.Has(Special::UnitsScatter)) {
        SpreadOut({}, true);
    }
    return result;
}

bool MobileUnit::WouldTurnOn(const CombatObject& enemy) const {
    if (!WeaponIn(WeaponSlot::Primary)) return false;
    if (enemy.ClassIdOf() == ClassId::AirUnit && !CanHitAircraft(WeaponSlot::Primary)) return false;
    if (!IsValidTarget(Target)) return true;

    if (Owner->Human && !SpecialOptions.Has(Special::SmartDefence)) return false;
    // A unit firing at an unarmed building turns on its assailant; one firing at an armed tank
    // within reach keeps to it. For a human player's unit this needs SmartDefence.
    return !IsDangerous(TargetRefToCombatObject(Target)) || !CanReachTarget(Target, WeaponSlot::Primary);
}

void MobileUnit::Retaliate(const CombatObject& enemy) {
    // A computer's unit goes hunting, leaving TimedHunt at once and other missions through the
    // queue. A human player's unit keeps its mission and fires only at what it can already reach,
    // so a hit never draws it away in pursuit.
    if (!Owner->Human) {
        if (Mission == MissionId::TimedHunt) {
            ForceMission(MissionId::Hunt);
        } else {
            QueueMission(MissionId::Hunt);
        }
        SetTarget(enemy.ToTargetRef());
    } else if (CanReachObject(enemy, WeaponSlot::Primary)) {
        SetTarget(enemy.ToTargetRef());
    } else if (SpecialOptions.Has(Special::UnitsScatter)) {
        SpreadOut({}, true);
    }
}

// Deaths of other houses' units are passed over in silence unless the player has seen the unit.
void MobileUnit::AnnounceDeath(const CombatObject* killer) const {
    // The commando has his own words for a kill.
    if ((!PlayerOwned && !SeenByPlayer) || (killer && killer->Is(InfantryId::Zevo))) return;
    const SpeechId speech = ObituaryOf(*this);
    if (speech != SpeechId::None) RequestSpeech(speech);
}

void MobileUnit::Fields(SavedRecord& record) {
    CombatObject::Fields(record);
    // The order of the flags is part of the saved form, and the null entry holds a place so that
    // those after it keep theirs.
    record.Bits32(
        {&Joined, nullptr, &TwoCellMove, &Deploying, &AttackAnimating, &TurretTurning, &Driving, &Unloaded});
    record.U8(SpeedFraction);
    record.Ref16(HomeRef);
    record.Ref16(NavTarget);
    record.Ref16(SavedNavTarget);
    record.Ref32(Team);
    record.U8(Category);
    record.Ref32(NextTeamMember);
    Path.Fields(record);
    PathTimer.Fields(record);
    record.I32(PathRetries);
    HelpCallTimer.Fields(record);
    record.Coord(StepGoal);

    // A member linked to itself would make a walk along the team endless.
    record.Require(NextTeamMember != this);
    record.Require(PathRetries >= 0);
    record.Require(!StepGoal.IsOffMap());
}
