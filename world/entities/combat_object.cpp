// What a combat object is, how it comes and goes, thinks, and answers the radio.
#include "world/entities/combat_object.h"

#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/scenario.h"
#include "simulation/teams/trigger.h"
#include "world/fraction.h"
#include "world/saved_record.h"

CombatObject::CombatObject() : FullReload(true) {
    isCombatObject_ = true;
}

// Owner can be null when there is no such house; OwningHouse then answers None.
CombatObject::CombatObject(HouseId house) : Owner(PlayerHouseById(house)) {
    isCombatObject_ = true;
    PlayerOwned = Owner && Owner->IsLocal();
}

void CombatObject::Think() {
    RadioEntity::Think();
    if (!Active) return;

    Door.Tick();
    if (Cloakable) ThinkCloak();
    // Asked a second time, because the cloak step can have ended the object just as the base
    // class's Think can.
    if (!Active) return;
    if (ReloadCountdown > 0) --ReloadCountdown;

    // Structures step their own animation.
    if (ClassIdOf() != ClassId::Structure && (AnimCounter.Step() || Door.NeedsRedraw)) {
        // AnimCounter.Step() is asked first, so a waiting door can't keep the counter from
        // stepping.
        FlagFootprint(Footprint::Redraw);
    }
    if (Blink.Step()) FlagFootprint(Footprint::Redraw);
}

HouseId CombatObject::OwningHouse() const {
    return Owner ? Owner->Id() : HouseId::None;
}

int CombatObject::TargetWorth() const {
    constexpr int LastLevelBlindToCargo = 8;

    int worth = ThreatValue() + Kind().TargetBonus;
    if (ScenarioBuildLevel > LastLevelBlindToCargo || IsMultiplayer()) {
        // A carrier worth 10 with two passengers worth 5 counts as 20 here, and as 10 at the
        // levels before. Carried objects add their own cargo in turn.
        for (const MapEntity* carried = Cargo.First(); carried; carried = carried->NextInCell) {
            worth += carried->TargetWorth();
        }
    }
    return worth;
}

int CombatObject::Value() const {
    constexpr int FullLoadCredits = 700;
    // Half of what is loaded counts: a kind costing 1400 with a full load gives 1400 + 350 = 1750,
    // or 875 for a human owner.
    const int value = Kind().RawCost() + ApplyFraction(FullLoadCredits, LoadRatio()) / 2;
    return Owner->Human ? value / 2 : value;
}

bool CombatObject::IsArmed() const {
    return Kind().PrimaryWeapon != WeaponId::None;
}

int CombatObject::ThreatValue() const {
    return Kind().WeaponThreat;
}

InfantryId CombatObject::SurvivorKind() const {
    if (Owner->Side == HouseId::Neutral) {
        // Needs C1 to C9 to be consecutive in InfantryId.
        return static_cast<InfantryId>(RandomInSpan(ToInt(InfantryId::C1), ToInt(InfantryId::C9)));
    }
    // An armed kind stops the test before a random number is drawn.
    if (Kind().PrimaryWeapon != WeaponId::None || RandomInSpan(0, 6) != 1) return InfantryId::E1;
    return CivilianSurvivor();
}

InfantryId CombatObject::CivilianSurvivor() {
    return TossCoin() ? InfantryId::C7 : InfantryId::C1;
}

bool CombatObject::PutOnMap(Coordinate where, Facing facing) {
    if (where.IsOffMap() || !RadioEntity::PutOnMap(where, facing)) return false;
    BodyFacing.SetBoth(facing);
    // A mission that BecomeIdle queues is started within this same call, so the order of the two
    // matters.
    BecomeIdle(true);
    StartQueuedMission();
    InsideMap = WorldMap.InMapWindow(where.Cell());
    return true;
}

bool CombatObject::FlagFootprint(Footprint mode) {
    // When the base class refuses, the radio contact isn't told and the ground around isn't
    // flagged.
    if (!RadioEntity::FlagFootprint(mode)) return false;
    if (Tethered) SendRadioTo(Radio::Bumped);
    FlagShimmerSurroundings();
    return true;
}

void CombatObject::ForgetTarget(TargetRef gone, bool all) {
    // Must come before DropTarget: its PopMission sets Target back to SavedTarget, which would
    // bring the lost object back when both name it.
    if (SavedTarget == gone && SuspendedMission != MissionId::None) {
        SuspendedMission = MissionId::None;
        SavedTarget = TargetRef::None;
    }
    if (Target == gone) DropTarget();
    if (all && Contact && Contact->ToTargetRef() == gone) SignOffContact();
}

void CombatObject::DropTarget() {
    SetTarget(TargetRef::None);
    PopMission();
}

void CombatObject::SignOffContact() {
    SendRadioTo(Radio::OverAndOut);
}

void CombatObject::ExitGame() {
    SetTarget(TargetRef::None);
    SetDestination(TargetRef::None);
    SendRadioTo(Radio::OverAndOut);
    // Follows the sign-off, which still needs the contact.
    ReleaseAllRefs(true);
    RemoveFromSelection();
}

void CombatObject::SetDestination(TargetRef) {}

void CombatObject::EnteredCell(bool) {
    const CellNumber cell = Coord.Cell();

    // The two kinds of ship see to this mark themselves.
    if (!InsideMap && WorldMap.InMapWindow(cell) && !Is(VehicleId::Lst) && !Is(VehicleId::Boat)) {
        InsideMap = true;
    }
    // An object that steps onto ground already seen is discovered without anyone looking again.
    if (!SeenByPlayer && IsCellOnMap(cell) && WorldMap[cell].Seen) RevealTo(LocalHouse);
}

CellNumber CombatObject::ArrivalCell(const CombatObject*) const {
    return ArrivalCoord().Cell();
}

ExitChoice CombatObject::PickExitCell(const MapEntity*) const {
    return {};
}

void CombatObject::PushMission(MissionId mission, TargetRef target, TargetRef destination) {
    // Saved before SetTarget below replaces it. There is one place only, so a second push
    // overwrites the first target.
    SavedTarget = Target;
    RadioEntity::PushMission(mission, target, destination);
    SetTarget(target);
}

bool CombatObject::PopMission() {
    // If the base class has nothing to restore, the present target stays.
    if (!RadioEntity::PopMission()) return false;
    SetTarget(SavedTarget);
    return true;
}

void CombatObject::BecomeIdle(bool) {}

Radio CombatObject::ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) {
    switch (message) {
        case Radio::OverAndOut:
            // The tether goes first, while the contact still stands; the base class handles the
            // message afterwards.
            SendRadioTo(Radio::Untether, &from);
            RadioEntity::ReceiveRadio(from, message, parameter);
            return Radio::Roger;

        case Radio::Manoeuvring:
        case Radio::ClearToUnload:
        case Radio::BackIntoRefinery:
            SendRadioTo(Radio::Tether, &from);
            RadioEntity::ReceiveRadio(from, message, parameter);
            return Radio::Roger;

        case Radio::Clear: SendRadioTo(Radio::Untether, &from); return SendRadioTo(Radio::OverAndOut, &from);

        case Radio::Tether:
        case Radio::Untether:
            // The echo ends at the side that is already as asked.
            if (Tethered == (message == Radio::Tether)) break;
            // Flipped before the answer goes out. A tethers and tells B, B tethers and tells A,
            // and A, already tethered, ends it; flipped later, the two would call each other
            // without end.
            Tethered = !Tethered;
            SendRadioTo(message, &from);
            return Radio::Roger;

        case Radio::RepairStep:
            // A refused step falls through to the base class for its answer.
            if (!BuyRepairStep()) break;
            return Radio::Roger;

        case Radio::AttackThis:
            if (Kind().PrimaryWeapon == WeaponId::None) break;
            SetTarget(parameter);
            QueueMission(MissionId::Attack);
            return Radio::Roger;

        case Radio::ReloadStep:
            if (AmmoLeft == Kind().AmmoCapacity) return Radio::Unable;
            ++AmmoLeft;
            return Radio::Roger;

        default: break;
    }
    return RadioEntity::ReceiveRadio(from, message, parameter);
}

// The last step may overshoot the full strength.
bool CombatObject::BuyRepairStep() {
    // The floors of 1 keep a cheap repair from being free and a weak one from having no effect.
    const int cost = std::max(Kind().RepairStepCost(), 1);
    if (StrengthFraction() >= WholeFraction || Owner->AvailableMoney() < cost) return false;
    Owner->Pay(cost);
    Strength = static_cast<uint16_t>(Strength + std::max(Kind().RepairStepStrength(), 1));
    return true;
}

bool CombatObject::RevealTo(PlayerHouse* house) {
    if (!house) return false;
    const bool local = house->IsLocal();
    bool& seen = local ? SeenByPlayer : SeenByOther;

    // Who has seen what differs between linked machines, so there it must not decide about an ambush
    // or spring a trigger.
    const bool springsAmbush = !house->Human && (IsMultiplayer() ? !local : !seen);
    // Stands before the return for things already seen, because in multiplayer a computer house
    // springs the ambush whatever the seen marks say.
    if (springsAmbush && Mission == MissionId::Ambush) QueueMission(MissionId::Hunt);
    if (seen) return false;

    // Set first, since the trigger and the look around can both lead back here.
    seen = true;
    if (local && PlayerOwned) {
        RevealSurroundings();
    } else if (local && !IsMultiplayer()) {
        SpringTrigger(TriggerEvent::Discovered);
        Owner->Discovered = true;
    }
    // True only when the mark was newly set.
    return true;
}

void CombatObject::ClearDiscovered() {
    if (!Owner->Human) SeenByPlayer = false;
}

void CombatObject::Flash(int count) {
    Blink.Start(count);
}

// The order of these calls is the layout of the record, and nullptr holds a bit's place. The
// requirements follow, once the values are there.
void CombatObject::Fields(SavedRecord& record) {
    constexpr int32_t MostAmmo = UINT16_MAX;

    RadioEntity::Fields(record);
    Blink.Fields(record);
    AnimCounter.Fields(record);
    Cargo.Fields(record);
    Door.Fields(record);
    record.U16(Kills);
    record.Bits32({&Attacked, &Cloakable, &Primary, &Delivering, &InsideMap, &Firing, &Tethered, &PlayerOwned,
                   &SeenByPlayer, &SeenByOther, nullptr, &FullReload});
    record.House32(Owner);
    record.Enum8(CloakState);
    CloakCounter.Fields(record);
    record.Ref16(Target);
    record.Ref16(SavedTarget);
    record.Heading(BodyFacing);
    record.U8(ReloadCountdown);
    record.I32(AmmoLeft);
    record.I32(PricePaid);

    record.Require(OffMap || !Coord.IsOffMap());
    // A hold that began with its own carrier would send TargetWorth round forever.
    record.Require(Cargo.First() != this);
    record.Require(AmmoLeft >= UnlimitedAmmo && AmmoLeft <= MostAmmo);
    record.Require(PricePaid >= 0);
}
