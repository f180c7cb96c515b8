// How a building leaves its owner: it is sold, destroyed or captured.
#include <algorithm>

#include "core/random.h"
#include "graphics/video_mode.h"
#include "media/effects.h"
#include "media/speech.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/scenario.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/trigger.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/entities/ground_pieces.h"
#include "world/fraction.h"
#include "world/needs.h"
#include "world/options.h"

namespace {

// A sale's crew is one soldier for each started 200 credits of raw cost; SendCrewOut keeps the
// result between 1 and LargestCrew.
constexpr int CreditsPerCrewman = 200;  // twice as many in a foreign building
constexpr int LargestCrew = 5;
constexpr int SoldOnBayDistance = 128;
constexpr int CapturedVisitorDistance = 64;

constexpr int CollapseDelay = 8;
// BlowUp divides the cost by this in whole numbers: a cost of 1000 gives 2 shakes, and a cost
// below 400 gives none.
constexpr int CreditsPerShake = 400;
constexpr int LeastSurvivorStrength = 5;
constexpr int PrisonerBuildLevel = 10;
constexpr Coordinate OilPumpSpout = Coordinate::At(304, 64);

// An effect somewhere about a cell's centre. A delay or a count of loops without a choice is not drawn.
struct Scattered {
    EffectId Kind;
    int Distance;
    int LongestDelay = 0;
    int MostLoops = 1;
};

EffectAnim* StartScattered(const Scattered& effect, CellNumber cell) {
    const Coordinate where = CoordScatter(false, effect.Distance, CentreOfCell(cell));
    const int delay = effect.LongestDelay > 0 ? RandomInSpan(0, effect.LongestDelay) : 0;
    const int loops = effect.MostLoops > 1 ? RandomInSpan(1, effect.MostLoops) : 1;
    return StartEffect(effect.Kind, where, delay, loops);
}

SmudgeId RandomCrater() {
    // The cast relies on the craters standing in one unbroken row from Cr1 to Cr6.
    return static_cast<SmudgeId>(RandomInSpan(ToInt(SmudgeId::Cr1), ToInt(SmudgeId::Cr6)));
}

// May be none.
EffectAnim* StartFireIn(CellNumber cell, WarheadId warhead) {
    if (warhead != WarheadId::Fire) {
        if (TossCoin()) return nullptr;
        return StartScattered({.Kind = EffectId::Fire3, .Distance = 96, .LongestDelay = 7, .MostLoops = 3},
                              cell);
    }
    // With both ends drawn, rolls 0 to 4 give the S fire, 5 to 7 the M and 8 the L, while 9 to 13
    // leave the cell without one.
    const int roll = RandomInSpan(0, 13);
    if (roll < 5)
        return StartScattered({.Kind = EffectId::DwindlingBurnS, .Distance = 96, .MostLoops = 3}, cell);
    if (roll < 8)
        return StartScattered({.Kind = EffectId::DwindlingBurnM, .Distance = 96, .MostLoops = 3}, cell);
    if (roll == 8) return StartScattered({.Kind = EffectId::DwindlingBurnL, .Distance = 96}, cell);
    return nullptr;
}

void ExplodeIn(CellNumber cell) {
    StampSmudge(RandomCrater(), CentreOfCell(cell));
    // The toss for Fire2 is made only where Fire3 was started, so a cell can have the first
    // without the second but not the reverse. The fireball below depends on neither.
    if (!TossCoin()) {
        StartScattered({.Kind = EffectId::Fire3, .Distance = 128, .LongestDelay = 7, .MostLoops = 3}, cell);
        if (!TossCoin()) {
            StartScattered({.Kind = EffectId::Fire2, .Distance = 64, .LongestDelay = 7, .MostLoops = 3},
                           cell);
        }
    }
    StartScattered({.Kind = EffectId::Fball1, .Distance = 64, .LongestDelay = 3}, cell);
}

void LeaveRubbleIn(CellNumber cell) {
    if (RandomInSpan(0, 5) < 3) {
        StartScattered({.Kind = EffectId::SmokeM, .Distance = 80, .LongestDelay = 5, .MostLoops = 2}, cell);
    }
    if (RandomInSpan(0, 3) == 0) {
        StampRandomScorch(CentreOfCell(cell));
    } else {
        const SmudgeId crater = RandomCrater();
        StampSmudge(crater, CoordScatter(false, 128, CentreOfCell(cell)));
    }
}

// Null when the pool is full or there is no room.
Infantry* PutOutSoldier(InfantryId kind, HouseId house, Coordinate where) {
    // Lives until the return, so the allocation, the placing and a possible Destroy are all done
    // as set-up.
    const SetupScope setup;
    Infantry* soldier = InfantryPool.Allocate(kind, house);
    if (!soldier) return nullptr;
    // A None position is refused before PutOnMap sees it. The soldier already holds a pool slot
    // here, so a failed placing has to destroy him or the slot stays taken.
    if (!where.IsNone() && soldier->PutOnMap(where, FacingNorth)) return soldier;
    soldier->Destroy();
    return nullptr;
}

// For survivors of a collapse: a random strength up to the kind's full one, then a push off the
// spot. The crew of a sale doesn't come through here and keeps the strength it was allocated with.
void StaggerAway(Infantry& survivor) {
    survivor.Strength =
        static_cast<uint16_t>(RandomInSpan(LeastSurvivorStrength, survivor.Kind().FullStrength));
    survivor.SpreadOut({}, true);
}

}  // namespace

int Structure::Value() const {
    // The house's fill is applied to this kind's own Storage: with the house half full, a kind
    // that stores 1000 is worth 500 more. CompleteSale and PackUp pay this sum out.
    const int stored = OldVersionMode ? ApplyFraction(kind_->Storage, Owner->StorageFraction()) : 0;
    return CombatObject::Value() + stored;
}

InfantryId Structure::SurvivorKind() const {
    // The tests run left to right, so the draw is made only for a Fact that is still on its first
    // side and has a human owner. One roll in four then gives an E6; the others fall through to
    // the common choice.
    if (Is(StructureId::Fact) && !ForeignSide && Owner->Human && RandomInSpan(0, 3) == 0) {
        return InfantryId::E6;
    }
    if (Is(StructureId::Silo)) return CivilianSurvivor();
    return CombatObject::SurvivorKind();
}

bool Structure::AllowsSale() const {
    // A sale runs the build-up pictures backwards, so a kind without them has nothing to play and
    // is refused here and in Sell.
    if (Is(StructureId::Hosp) || kind_->BuildUpShape.empty()) return false;
    if (!IsBuilt() || Mission == MissionId::Construction) return false;
    return !Is(StructureId::Proc) || Cargo.IsEmpty();
}

// A sale can't be called off: switching it off only clicks.
void Structure::Sell(Switch mode) {
    if (kind_->BuildUpShape.empty()) return;
    const bool selling = Mission == MissionId::Selling;
    // Nothing to do when the building is already in the wanted state: On while it is being sold,
    // or Off while it is not.
    if (mode == (selling ? Switch::On : Switch::Off)) return;
    if (!selling) {
        QueueMission(MissionId::Selling);
        if (PlayerOwned) Flash(FlashCount);
    }
    if (PlayerOwned) PlayEffect(SoundId::Button);
}

// Asked at three points of a sale: it keeps the crew inside, ends the animation early at
// PackedYardStage, and lets GoingDown try PackUp for a human owner.
bool Structure::PacksUp() const {
    return Is(StructureId::Fact) && SpecialOptions.Has(Special::YardPacksUp);
}

int Structure::SellingStep() {
    enum class State : uint8_t { Begin, Clearing, GoingDown };

    // Done at every step, so a repair switched on in the middle of a sale is switched off again at
    // the next step.
    Repair(Switch::Off);
    switch (Status<State>()) {
        case State::Begin:
            if (SellVisitorInstead()) break;
            AnimDone = false;
            SendRadioTo(Radio::RunAway);
            ReleaseHarvester();
            SetStatus(State::Clearing);
            break;
        case State::Clearing:
            // The sale stays in this state, repeating the order on each step, until the visitor
            // has let go of its tether. Only then may the building start to go down.
            if (Tethered) {
                SendRadioTo(Radio::RunAway);
                break;
            }
            if (!PacksUp()) SendCrewOut();
            if (PlayerOwned) PlayEffectAt(SoundId::Sold, Coord);
            SetStatus(State::GoingDown);
            // BuildUp is the one state that SetAnimState applies at once outside set-up. A queued
            // change would leave the old animation running here.
            SetAnimState(StructureAnim::BuildUp);
            ReleaseAllRefs(true);
            SendRadioTo(Radio::OverAndOut);
            // Cleared after the new animation is set, so GoingDown waits for StepAnimation to
            // report the end of this run and doesn't act on a flag left from an earlier one.
            AnimDone = false;
            break;
        case State::GoingDown:
            // PackUp is tried only when the animation is done, the yard packs up and the owner is
            // human. When it gives false, for want of a free vehicle, the ordinary sale goes
            // through instead.
            if (AnimDone && !(PacksUp() && Owner->Human && PackUp())) CompleteSale();
            break;
    }
    return NextFrame;
}

// Selling a repair bay sells the unit that stands on it.
bool Structure::SellVisitorInstead() {
    // The contact must be at rest before it is dereferenced for the distance. At 127 the visitor
    // is sold; at 128 the bay itself is.
    if (!Is(StructureId::Fix) || !IsContactAtRest() || DistanceTo(*Contact) >= SoldOnBayDistance)
        return false;
    // Kept before the radio talk ends, so the visitor can still be reached once the bay has signed
    // off.
    CombatObject& visitor = *Contact;
    SendRadioTo(Radio::OverAndOut);
    visitor.Sell(Switch::On);
    QueueMission(MissionId::Guard);
    AnimDone = true;  // or a bay at work would run this step again, and be sold too
    return true;
}

// Puts the crew of a sold building out at its door. The cost is rounded up to whole shares: 500
// credits give (500 + 199) / 200 = 3 soldiers, but (500 + 399) / 400 = 2 from a foreign building.
// Even the cheapest building sends one.
void Structure::SendCrewOut() {
    const int share = ForeignSide ? 2 * CreditsPerCrewman : CreditsPerCrewman;
    const int crew = std::clamp((kind_->RawCost() + share - 1) / share, 1, LargestCrew);
    const Coordinate door = MidpointCoord().Moved(0, -CellUnits / 2);
    MapCell* doorCell = WorldMap.Find(door.Cell());

    bool hadEngineer = false;
    // With the door off the map there is no cell to stand in, and the loop doesn't run at all.
    for (int i = 0; doorCell && i < crew; ++i) {
        InfantryId kind = SurvivorKind();
        while (kind == InfantryId::E6 && hadEngineer) kind = SurvivorKind();
        // Set by the choice of kind, not by a successful placing, so a first E6 who finds no room
        // still rules out another.
        hadEngineer = hadEngineer || kind == InfantryId::E6;

        // The free spot is asked for anew each time, since the soldier before may have taken the
        // last one. A soldier without room is skipped, not retried.
        Infantry* soldier = PutOutSoldier(kind, OwningHouse(), doorCell->FreeSpotCoord(false, door));
        if (!soldier) continue;
        if (soldier->Kind().MarkedWhenReleased) soldier->CrewSurvivor = true;
        soldier->SpreadOut({}, true);
        soldier->QueueMission(MissionId::AreaGuard);
    }
}

void Structure::CompleteSale() {
    // Wiped before the loss is recorded, so that a house which shot at the building earlier isn't
    // still noted as its attacker when it is sold.
    LastAttacker = HouseId::None;
    RecordDeath(nullptr);
    // Paid before Destroy, while the building can still work out its value from its owner and
    // kind.
    Owner->AddCredits(Value());
    Destroy();
}

// The construction yard turns back into its vehicle. False when there is none to be had.
bool Structure::PackUp() {
    // Allocated before anything is given up: if the pool is full the building still stands, and
    // the caller can sell it in the usual way.
    GroundVehicle* vehicle = GroundVehiclePool.Allocate(VehicleId::Mcv, OwningHouse());
    if (!vehicle) return false;

    // The vehicle inherits the yard's share of strength: a yard at half strength gives a vehicle
    // at half of its own. The floor of 1 keeps a nearly ruined yard from yielding a vehicle with
    // no strength.
    const int strength = std::max(ApplyFraction(vehicle->Kind().FullStrength, StrengthFraction()), 1);
    const int refund = Value();
    // The yard has to leave the map before the vehicle is placed, since the vehicle goes one step
    // south-east of Coord, where the yard may still stand. Strength and refund are therefore
    // worked out above.
    Destroy();
    if (vehicle->PutOnMap(StepCoordinate(CompassDirection::SouthEast, Coord), FacingSouthWest)) {
        vehicle->Strength = static_cast<uint16_t>(strength);
    } else {
        // No room for the vehicle. The yard is already gone, so the owner gets its value in
        // credits, and the answer is still true to keep CompleteSale from running on it.
        vehicle->Destroy();
        Owner->AddCredits(refund);
    }
    return true;
}

DamageResult Structure::ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) {
    if (source == this) return DamageResult::None;
    if (source) CallForHelp(*source);
    // A lowered site takes about half: 40 becomes 21, and 1 stays 1. The change is made in the
    // caller's variable, as damage is passed by reference.
    if (Is(StructureId::Sam) && Status<SamState>() == SamState::Lowered) damage = damage / 2 + 1;
    // Outside multiplayer the Ion warhead does half as much again to a Tmpl: 600 becomes 900.
    if (Is(StructureId::Tmpl) && warhead == WarheadId::Ion && !IsMultiplayer()) damage += damage / 2;

    const DamageResult result = CombatObject::ApplyDamage(damage, distance, warhead, source);
    // The building may have been removed while the damage was dealt, so nothing below may touch it
    // unless it is still Active.
    if (!Active || result == DamageResult::None) return result;

    if (result == DamageResult::BelowHalf && Is(StructureId::V19)) {
        if (EffectAnim* jet = StartEffect(EffectId::Flmspt, Coord + OilPumpSpout, 1)) jet->AttachTo(this);
    }
    if (result == DamageResult::BelowHalf || result == DamageResult::LastPoint) CatchFire(warhead);
    if (result == DamageResult::Destroyed) BlowUp(warhead);
    // Comes last and also runs for a destroyed building, so the attacker is noted in LastAttacker
    // before the collapse.
    if (source) AnswerAttack(*source);
    return result;
}

void Structure::CatchFire(WarheadId warhead) {
    PlayEffectAt(SoundId::BigExplosion, Coord);
    for (const int offset : OccupiedCells()) {
        // The fire is tied to the building, which StartFireIn can't do, since it knows only the
        // cell and may return none.
        if (EffectAnim* fire = StartFireIn(OffsetCell(Coord.Cell(), offset), warhead)) fire->AttachTo(this);
    }
}

// The ruin stands until the fuse has run out.
void Structure::BlowUp(WarheadId warhead) {
    while (CombatObject* passenger = Cargo.DetachFirst()) passenger->Destroy();

    PlayEffectAt(SoundId::BigExplosion, Coord);
    for (const int offset : OccupiedCells()) ExplodeIn(OffsetCell(Coord.Cell(), offset));
    if (const int shakes = kind_->Cost() / CreditsPerShake) SetDisplayStart(shakes);
    PlayEffectAt(SoundId::Crumble, Coord);

    const bool selling = Mission == MissionId::Selling;
    // A building hit while it is being sold goes at once; otherwise the fuse leaves the effects
    // started above time to show.
    FuseTimer.Start(selling ? 0 : CollapseDelay);
    // Stops the backwards build-up at the picture it has reached.
    if (selling) AnimCounter.SetRate(0);
    // Despite its name, set only when the Ion warhead brings down a Tmpl, and cleared in the other
    // cases.
    TempleNuked = Is(StructureId::Tmpl) && warhead == WarheadId::Ion;
}

// Tells the owner, remembers the attacker's house, and may turn the weapon on the attacker. The
// first two are done for unarmed buildings and for allied attackers as well.
void Structure::AnswerAttack(CombatObject& attacker) {
    Owner->ReportAttack();
    LastAttacker = attacker.OwningHouse();
    if (Is(StructureId::Sam) || !IsArmed() || Owner->IsAlliedWith(&attacker)) return;
    // A target already in reach is kept, so a second attacker can't draw the fire away.
    if (CanReachTarget(Target, WeaponSlot::Primary)) return;

    const bool holdsFire = Owner->Human && !SpecialOptions.Has(Special::SmartDefence);
    // An aircraft isn't taken as a target here, nor is anyone when a human's defences hold fire.
    // The building then only turns to a random facing, and not while a turn is under way.
    if (attacker.ClassIdOf() != ClassId::AirUnit && !holdsFire) {
        SetTarget(attacker.ToTargetRef());
    } else if (!BodyFacing.IsTurning()) {
        BodyFacing.SetWanted(RandomFacing());
    }
}

// `source` is whoever planted a charge in it.
void Structure::Collapse(TargetRef source) {
    if (Is(StructureId::Miss)) FreePrisoner();

    // One survivor roll per cell, won on a 1. Drawn from 0 to odds, that is one in three, or one
    // in two after a planted charge. In a foreign building it falls to one in nine and one in
    // eight.
    const int odds = (IsValidTarget(source) ? 1 : 2) + (ForeignSide ? 6 : 0);
    for (const int offset : OccupiedCells()) {
        const CellNumber cell = OffsetCell(Coord.Cell(), offset);
        if (!Owner->SelfDestructing && !NoSurvivors && RandomInSpan(0, odds) == 1)
            LetSurvivorOut(cell, source);
        LeaveRubbleIn(cell);
    }
}

// One mission of the second side's campaign has Tulm hide in this building.
void Structure::FreePrisoner() {
    if (IsMultiplayer() || LocalHouse->Side != HouseId::BadGuy || ScenarioBuildLevel != PrisonerBuildLevel)
        return;
    Infantry* tulm = PutOutSoldier(InfantryId::Tulm, OwningHouse(), MidpointCoord());
    if (!tulm) return;
    if (::Trigger* trigger = TriggerFromName("TULM")) trigger->AttachTo(*tulm);
    StaggerAway(*tulm);
    tulm->QueueMission(MissionId::AreaGuard);
}

void Structure::LetSurvivorOut(CellNumber cell, TargetRef source) {
    Infantry* survivor = PutOutSoldier(SurvivorKind(), OwningHouse(), CentreOfCell(cell));
    if (!survivor) return;
    // Only a kind that has build-up pictures marks its survivors as crew, unlike a sale, where the
    // pictures are known to exist.
    if (!kind_->BuildUpShape.empty() && survivor->Kind().MarkedWhenReleased) survivor->CrewSurvivor = true;
    StaggerAway(*survivor);

    const MapEntity* saboteur = TargetRefToObject(source);
    // Only a planted charge from a house that isn't allied sets the survivor on its planter.
    // Without one he guards for a human owner and hunts for a computer one.
    if (saboteur && !Owner->IsAlliedWith(saboteur)) {
        survivor->QueueMission(MissionId::Attack);
        survivor->SetTarget(source);
    } else {
        survivor->QueueMission(Owner->Human ? MissionId::Guard : MissionId::Hunt);
    }
}

// Owner is the old house until CombatObject::Capture and the new one after it. Every count taken
// down above that call is put up again below it, so a step moved across it would be booked to the
// wrong house.
bool Structure::Capture(PlayerHouse& house) {
    if (!kind_->Capturable || &house == Owner) return false;
    if (OwningHouse() == HouseId::GoodGuy) RequestSpeech(SpeechId::TavStructureCaptured);
    if (OwningHouse() == HouseId::BadGuy) RequestSpeech(SpeechId::VekStructureCaptured);
    if (Owner->IsLocal()) FlagPowerGauge();

    // Taken while the old house still owns the store, and held here until StartOperating has run
    // for the new one.
    const int loot = StopOperating();
    HandOverVisitors(house);
    DropJob();
    CountAsFactory(-1);
    --Owner->BuildingCount;
    ForeignSide = true;

    CombatObject::Capture(house);

    ++Owner->BuildingCount;
    CountAsFactory(+1);
    // The bib carries the house it was laid for, so it is lifted and laid again under the new
    // owner.
    ClearBib();
    LayBib();
    Repairing = false;
    StartOperating(true);
    Owner->AddHarvest(loot);  // only now is there room for it
    Redraw();
    if (Owner->IsLocal()) RevealSurroundings();
    return true;
}

// Cargo inside the building changes hands with it. A unit in radio contact does so only when it
// rests within 64 units of the arrival point; one still on its way is sent off and its link
// closed.
void Structure::HandOverVisitors(PlayerHouse& house) {
    if (CombatObject* docked = Cargo.First()) docked->Capture(house);
    if (IsContactAtRest() &&
        CoordinateDistance(Contact->MidpointCoord(), ArrivalCoord()) < CapturedVisitorDistance) {
        Contact->Capture(house);
    } else {
        SendRadioTo(Radio::RunAway);
        SendRadioTo(Radio::OverAndOut);
    }
}
