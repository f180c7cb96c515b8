// What becomes of a ground vehicle that is hit.
#include "core/random.h"
#include "graphics/video_mode.h"
#include "media/effects.h"
#include "simulation/combat/damage.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/scenario.h"
#include "simulation/structures/structure.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/kinds/projectile_kind.h"
#include "world/options.h"

namespace {

// StartEffect can give null, in which case the object simply goes without the effect.
void StartEffectOn(MapEntity& object, EffectId kind, Coordinate where) {
    if (EffectAnim* effect = StartEffect(kind, where)) effect->AttachTo(&object);
}

bool DoHarvestersFightBack() {
    constexpr int LastGentleLevel = 8;
    // Level 8 is still gentle and level 9 is not. In multiplayer or with the Hard option the level
    // does not matter.
    return IsMultiplayer() || ScenarioBuildLevel > LastGentleLevel || SpecialOptions.Has(Special::Hard);
}

}  // namespace

DamageResult GroundVehicle::ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) {
    // Example: a Boat with 200 strength takes 600. The damage is a reference, so the caller sees
    // the raised figure too.
    if (Is(VehicleId::Boat) && warhead == WarheadId::Laser) damage = 3 * Strength;

    // Read before the base class applies the damage, so that the survivors can inherit the
    // selection whatever destruction does to it.
    const bool wasPlayersChoice = Selected && PlayerOwned;
    const DamageResult result = TargetingLayer::ApplyDamage(damage, distance, warhead, source);

    if (result == DamageResult::Destroyed) {
        AnnounceDeath(source);
        Explode(source);
        // The footprint goes before anyone is put down at the same Coord. Destroy comes last,
        // because the steps before it still read the kind, the place and the cargo.
        FlagFootprint(Footprint::Lift);
        // A crewed transporter takes the other branch: its passengers come out, and no crew member
        // does.
        if (Kind().Crewed && !Kind().Transporter) {
            ReleaseSurvivor(wasPlayersChoice);
        } else {
            SpillPassengers(source, wasPlayersChoice);
        }
        if (Is(VehicleId::Mhq)) Owner->BeginSelfDestruct();
        Destroy();
        return result;
    }

    // A wreck is reached by its own blast, and a trigger may have removed the vehicle.
    if (!Active || Strength == 0) return result;

    ShowDamage(result);
    // Smoke and fire need no attacker; what follows does.
    if (!source) return result;
    AnswerAttacker(*source);
    if (Active && Is(VehicleId::Harv) && !Owner->Human) CallForHelp(*source);
    return result;
}

void GroundVehicle::Explode(CombatObject* source) {
    constexpr int FuelBlast = 200;
    constexpr int HeavyStrength = 400;
    constexpr int Shakes = 3;
    // A kind without a death animation also goes without the sound, the blast and the shaking.
    if (Kind().DeathAnim == EffectId::None) return;

    if (Kind().Creature) PlayEffectAt(SoundId::DinosaurDies, Coord);
    StartEffect(Is(VehicleId::Mlrs) && AmmoLeft != 0 ? EffectId::Napalm3 : Kind().DeathAnim, Coord);
    // The blast goes by the kind's own animation, not by the Napalm3 shown for an Mlrs that still
    // has ammunition.
    if (Kind().DeathAnim == EffectId::Napalm3) BlastDamage(Coord, FuelBlast, source, WarheadId::Fire);
    if (Kind().FullStrength > HeavyStrength) SetDisplayStart(Shakes);
}

void GroundVehicle::SpillPassengers(CombatObject* source, bool select) {
    if (Is(VehicleId::Lst)) KillCargo(source);

    // Detaching empties the cargo one by one, and each passenger ends up either on the map or
    // destroyed, so none is left without an owner.
    while (CombatObject* passenger = Cargo.DetachFirst()) {
        if (passenger->CanBeRunOver() && passenger->PutOnMap(Coord)) {
            passenger->SpreadOut({}, true);
            if (select) passenger->AddToSelection();
        } else {
            passenger->RecordDeath(source);
            passenger->Destroy();
        }
    }
}

void GroundVehicle::ReleaseSurvivor(bool select) {
    constexpr int LeastStrength = 5;
    // Half the time nobody gets out.
    if (TossCoin()) return;

    Infantry* survivor = InfantryPool.Allocate(IsArmed() ? InfantryId::E1 : InfantryId::C1, OwningHouse());
    if (!survivor) return;
    survivor->CrewSurvivor = !IsArmed();
    // An infantryman who finds no place must be destroyed here, or he would keep his slot in the
    // pool.
    if (!survivor->PutOnMap(Coord)) {
        survivor->Destroy();
        return;
    }
    // Example: a full strength of 50 gives 5 to 25. A kind needs a full strength of at least 10
    // for the span to be in order.
    survivor->Strength =
        static_cast<uint16_t>(RandomInSpan(LeastStrength, survivor->Kind().FullStrength / 2));
    survivor->SpreadOut({}, true);
    survivor->QueueMission(Owner->Human ? MissionId::Guard : MissionId::Hunt);
    if (select) survivor->AddToSelection();
}

InfantryId GroundVehicle::SurvivorKind() const {
    if (IsArmed()) return TargetingLayer::SurvivorKind();
    return CivilianSurvivor();
}

void GroundVehicle::ShowDamage(DamageResult result) {
    constexpr int SmokeHeight = 84;
    constexpr int DeckHeight = 20;
    constexpr int DeckHalfPixels = 8;

    // One that is already burning gets no further smoke, so repeated hits do not pile it up.
    if (IsBadlyHurt() && !Burning && !Is(VehicleId::Vice) && !Kind().Creature) {
        StartEffectOn(*this, EffectId::SmokeM, Coord.Moved(0, -SmokeHeight));
    }
    if (Is(VehicleId::Boat) && result == DamageResult::BelowHalf) {
        // Unlike PixelsToUnits, this rounds a place left of the middle toward it.
        const int pixels = RandomInSpan(0, 2 * DeckHalfPixels) - DeckHalfPixels;
        // Pixels runs from -8 to 8, so the fire starts up to eight pixels to either side of the
        // middle.
        const int along = (pixels * CellUnits + CellPixels / 2) / CellPixels;
        StartEffectOn(*this, EffectId::DwindlingBurnM, Coord.Moved(along, -DeckHeight));
    }
}

void GroundVehicle::AnswerAttacker(CombatObject& attacker) {
    // Members of a team, tethered vehicles and those hit by an ally do not react.
    if (Team || Tethered || Owner->IsAlliedWith(&attacker)) return;
    if (Owner->Human && !SpecialOptions.Has(Special::SmartDefence)) return;

    if (WouldRunOver(attacker)) {
        SetDestination(attacker.ToTargetRef());
        QueueMission(MissionId::Move);
    } else if (Is(VehicleId::Harv) && PipTotal() > 0 && IsBadlyHurt()) {
        Structure* refinery = FindOwnBuilding(StructureId::Proc, false);
        // The harvester enters only if the refinery answers Roger; otherwise it carries on with
        // what it was doing.
        if (refinery && SendRadioTo(Radio::ComeIn, refinery) == Radio::Roger) QueueMission(MissionId::Enter);
    }
}

bool GroundVehicle::WouldRunOver(const CombatObject& attacker) const {
    constexpr int RammingDistance = 384;
    if (!Kind().Crusher || !attacker.Kind().Crushable || SpecialOptions.Has(Special::Easy)) return false;
    if (Is(VehicleId::Harv) && !DoHarvestersFightBack()) return false;
    if (!IsArmed()) return true;
    // An armed crusher rams only at close range: at 383 units it does, at 384 it keeps its
    // distance. An unarmed one has already been told to ram at any range.
    return CoordinateDistance(attacker.AimPointCoord(), MidpointCoord()) < RammingDistance &&
           WarheadOf(Kind().PrimaryWeapon).Index != WarheadId::Fire;
}
