// A building's turn in the logic frame, its going up, its repair, and what it does for its house.
#include "simulation/structures/structure.h"

#include "core/random.h"
#include "media/effects.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/scenario.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/ground_vehicle.h"
#include "world/fraction.h"
#include "world/saved_record.h"

StructureId LastDemolishedKind = StructureId::None;
bool TempleNuked = false;

namespace {

constexpr int RepairInterval = 15;
constexpr int ComputerRepairReserve = 1000;
constexpr int ChargeFuse = 20;
constexpr int ChargeDamage = 5000;
constexpr int SamTurnRate = 15;
constexpr int TurretTurnRate = 12;

// Past these build levels the computer repairs sooner.
constexpr int WatchfulRepairLevel = 6;
constexpr int CarefulRepairLevel = 10;

// Up to this level the computer never sells a building that is under attack.
constexpr int LastLevelNeverSelling = 2;

// A factory that only one side builds makes that side's units, whoever owns it.
HouseId NativeSideOf(StructureId kind) {
    if (kind == StructureId::Afld || kind == StructureId::Hand) return HouseId::BadGuy;
    if (kind == StructureId::Weap || kind == StructureId::Pyle) return HouseId::GoodGuy;
    return HouseId::None;
}

// The strength at which the computer begins to care. It cares sooner in later missions.
int ComputerRepairThreshold() {
    // Levels from 11 up give three quarters, 7 to 10 a half, and 6 and below a quarter.
    if (ScenarioBuildLevel > CarefulRepairLevel) return WholeFraction * 3 / 4;
    if (ScenarioBuildLevel > WatchfulRepairLevel) return WholeFraction / 2;
    return WholeFraction / 4;
}

}  // namespace

Structure::Structure(StructureId kind, HouseId house)
    : CombatObject(house), Side(Owner->Side), LastAttacker(house), kind_(&StructureKinds[kind]) {
    Strength = kind_->FullStrength;
    AmmoLeft = kind_->AmmoCapacity;
    FullReload = !kind_->DoubleShot;

    const HouseId native = NativeSideOf(kind);
    // Compared with the house itself, not with its Side, so a Weap that belongs to Multi1 counts
    // as foreign even when that house plays as GoodGuy.
    if (native != HouseId::None && native != house) {
        Side = native;
        ForeignSide = true;
    }
    ++Owner->BuildingCount;
}

void Structure::Destroy() {
    // A second call does nothing, so the house's count can't drop twice for one building.
    if (!Active) return;
    if (GameInProgress && kind_) {
        --Owner->BuildingCount;
        LiftFromMap();
    }
    StructurePool.Free(*this);
}

TargetRef Structure::ToTargetRef() const {
    return MakeTargetRef(TargetKind::Structure, StructurePool.IndexOf(this));
}

void Structure::Think() {
    const bool stageAdvanced = StepAnimation();
    if (IsBuilt()) StartMissionWhenShown();
    CombatObject::Think();
    // The base class's turn may have destroyed this building; nothing after that may touch it.
    if (!Active) return;
    StartMissionWhenShown();
    ApplyRequestedState();
    // Comes before the test for zero strength, so a ruin stops giving power while its fuse still
    // burns.
    CreditPower();

    if (Strength == 0) {
        // At zero strength the building stands until the fuse runs out, but does nothing else in
        // its turn.
        if (!FuseTimer.Expired()) return;
        LiftFromMap();
        Collapse(ChargeSource);
        // Last, because it frees the slot that this object lives in.
        Destroy();
        return;
    }

    if (Is(StructureId::Lasr) && IsBuilt()) ChargeLaser(stageAdvanced);
    RepairWhenDue();
    ReleaseProductWhenDone();
    if (!Owner->Human && !IsGoingUpOrDown()) {
        RepairOrSellForComputer();
        ProduceForComputer();
    }
    if (ChargePlanted && FuseTimer.Expired()) DetonateCharge();
    if (std::exchange(Firing, false)) Redraw();
    TurnTurret();
}

void Structure::StartMissionWhenShown() {
    // A queued mission waits for the running animation to end. The flag is cleared only if a
    // mission did start, so otherwise the next call tries again.
    if (AnimDone && StartQueuedMission()) AnimDone = false;
}

void Structure::TurnTurret() {
    if (!kind_->HasTurret || IsGoingUpOrDown() || !BodyFacing.IsTurning()) return;
    if (BodyFacing.Rotate(Is(StructureId::Sam) ? SamTurnRate : TurretTurnRate)) Redraw();
}

void Structure::PlantCharge(CombatObject& saboteur) {
    ChargePlanted = true;
    Flash(ChargeFuse);
    FuseTimer.Start(ChargeFuse);
    // Kept as a reference, which ForgetTarget clears if the saboteur is gone before the fuse runs
    // out.
    ChargeSource = saboteur.ToTargetRef();
}

void Structure::DetonateCharge() {
    LastDemolishedKind = kind_->Type;
    int damage = ChargeDamage;
    ApplyDamage(damage, 0, WarheadId::Fire, TargetRefToCombatObject(ChargeSource));
    Redraw();
}

int Structure::PowerOutput() const {
    // Uses the strength last credited, not the present one, so this is always what the house has
    // been given for the building.
    return ApplyFraction(kind_->PowerOutput, FractionOf(PowerStrength, kind_->FullStrength));
}

void Structure::CreditPower() {
    if (PowerStrength == Strength) return;
    // Must be read before PowerStrength changes. With an output of 100 at full strength 400, a
    // drop to 200 credits 50 - 100, so the house loses 50.
    const int before = PowerOutput();
    PowerStrength = Strength;
    Owner->AdjustPowerOutput(PowerOutput() - before);
}

void Structure::Repair(Switch mode) {
    const bool wanted = mode == Switch::Toggle ? !Repairing : mode == Switch::On;
    // Switching on what is already on changes nothing and makes no sound, so callers may repeat
    // the request.
    if (wanted == Repairing) return;
    Repairing = wanted;

    const bool needless = Repairing && Strength == kind_->FullStrength;
    if (Repairing && !needless) {
        Flash(FlashCount);
        RepairBlink = true;
    }
    if (PlayerOwned) PlayEffectAt(needless ? SoundId::Scold : SoundId::Button, Coord);
}

void Structure::RepairWhenDue() {
    // Tied to the game frame and not to the start of the repair, so all buildings under repair
    // take their steps in the same frames.
    if (!Repairing || GameFrame % RepairInterval != 0) return;
    RepairBlink = !RepairBlink;
    Redraw();

    const int cost = kind_->RepairStepCost();
    if (Owner->AvailableMoney() < cost) {
        // Lack of money ends the repair instead of pausing it; it has to be switched on again.
        Repairing = false;
        return;
    }
    Owner->Pay(cost);
    Strength =
        static_cast<uint16_t>(std::min<int>(Strength + kind_->RepairStepStrength(), kind_->FullStrength));
    if (Strength == kind_->FullStrength) Repairing = false;
}

void Structure::RepairOrSellForComputer() {
    if (!kind_->Repairable || StrengthFraction() > ComputerRepairThreshold()) return;
    if (Owner->AvailableMoney() >= ComputerRepairReserve) {
        // Asked for again on each turn while the building is weak, which Repair ignores once it is
        // under way.
        Repair(Switch::On);
        return;
    }
    if (!Attacked || ScenarioBuildLevel <= LastLevelNeverSelling) return;
    // The span has 51 values, so at level 10 the chance is 10 in 51 on each turn. The draw comes
    // before the other tests and is used up even for a building that can't be sold; moving it
    // would shift all later draws.
    const bool givesUp = RandomInSpan(0, 50) < ScenarioBuildLevel;
    if (givesUp && !Trigger && !Is(StructureId::Tmpl)) Sell(Switch::On);
}

void Structure::BecomeIdle(bool initial) {
    // Buildings placed during setup stand finished at once; only those placed in play go through
    // ConstructionStep.
    const bool goesUp = initial && SetupNesting == 0;
    SetAnimState(goesUp ? StructureAnim::BuildUp : StructureAnim::Idle);
    QueueMission(goesUp ? MissionId::Construction : MissionId::Guard);
}

int Structure::ConstructionStep() {
    enum class State : uint8_t { Begin, GoingUp };

    if (Status<State>() == State::Begin) {
        SetAnimState(StructureAnim::BuildUp);
        SendRadioTo(Radio::StartingConstruction);
        if (PlayerOwned) PlayEffectAt(SoundId::Construction, Coord);
        SetStatus(State::GoingUp);
    } else if (Status<State>() == State::GoingUp && AnimDone) {
        SendRadioTo(Radio::ConstructionFinished);
        // Ends the contact, so it has to follow the news that the work is finished.
        SendRadioTo(Radio::OverAndOut);
        SetAnimState(StructureAnim::Idle);
        // Only now do the power drain and the storage reach the house, not while the building is
        // going up.
        StartOperating(false);
        QueueMission(MissionId::Guard);
        BodyFacing.SetBoth(kind_->StartFacing);
    }
    return NextFrame;
}

bool Structure::RevealTo(PlayerHouse* house) {
    if (!CombatObject::RevealTo(house)) return false;

    // Linked machines disagree on which sighting is a new one, so there only the placing counts.
    if (!IsMultiplayer()) NoteDiscovery(house == Owner);
    return true;
}

void Structure::NoteDiscovery(bool startsWork) {
    if (SetupNesting == 0) Owner->JustBuilt = kind_->Type;
    Owner->BuildablesDirty = true;
    // A building still under construction is left out, since ConstructionStep starts it when it is
    // up. This path serves those that never went through that mission.
    if (startsWork && !Operating && !Contact && Mission != MissionId::Construction) StartOperating(false);
}

void Structure::RevealSurroundings(bool /*incremental*/) {
    if (PlayerOwned || SeenByPlayer) WorldMap.RevealAround(false, kind_->SightRadius, MidpointCoord().Cell());
}

void Structure::StartOperating(bool captured) {
    // The exchange keeps drain and storage from being counted twice. StopOperating takes the same
    // amounts back.
    if (!std::exchange(Operating, true)) {
        Owner->AdjustPowerDrain(kind_->PowerDrain);
        Owner->AdjustCapacity(false, kind_->Storage);
    }
    Owner->BuildablesDirty = true;

    // A human owner who paid no more than the raw cost gets no free unit. A price of 0 does not
    // count as such a purchase.
    const bool boughtBare = Owner->Human && PricePaid != 0 && PricePaid <= kind_->RawCost();
    if (captured || boughtBare) return;
    if (Is(StructureId::Proc) && SetupNesting == 0) GiveFreeHarvester();
    if (Is(StructureId::Hpad)) GiveFreeAircraft();
}

// Takes back all that the house was credited with. Gives the Xeronite that it can no longer store.
int Structure::StopOperating() {
    // Taken back even if the building never operated, because CreditPower does not wait for that.
    // With PowerStrength at 0, the next CreditPower credits the full output anew.
    Owner->AdjustPowerOutput(-PowerOutput());
    PowerStrength = 0;
    if (!std::exchange(Operating, false)) return 0;
    Owner->AdjustPowerDrain(-kind_->PowerDrain);
    return Owner->AdjustCapacity(true, -kind_->Storage);
}

void Structure::GiveFreeHarvester() {
    if (GroundVehicle* harvester = GroundVehiclePool.Allocate(VehicleId::Harv, OwningHouse())) {
        if (harvester->PutOnMap(CentreOfCell(FrontCell()), FacingSouthWest)) return;
        // The front cell comes first, then the nearest free one, where 0 or less counts as none.
        // If neither works, or the pool is full, the house gets the harvester's price instead.
        const CellNumber nearby = NearestFreeCell();
        if (nearby > 0 && harvester->PutOnMap(CentreOfCell(nearby), FacingSouthWest)) return;
        harvester->Destroy();
    }
    Owner->AddCredits(VehicleKinds[VehicleId::Harv].Cost());
}

void Structure::GiveFreeAircraft() {
    const SetupScope setup;
    // The owner's Side decides here, not the building's own.
    const AircraftId kind = Owner->Side == HouseId::GoodGuy ? AircraftId::Vtol : AircraftId::Heli;
    AirUnit* aircraft = AirUnitPool.Allocate(kind, OwningHouse());
    if (!aircraft) return;
    if (!aircraft->PutOnMap(ArrivalCoord(), FacingNorth)) {
        aircraft->Destroy();
        return;
    }
    aircraft->QueueMission(MissionId::Guard);
    aircraft->SendRadioTo(Radio::ComeIn, this);
    SendRadioTo(Radio::Tether);
}

void Structure::ForgetTarget(TargetRef gone, bool all) {
    CombatObject::ForgetTarget(gone, all);
    if (ChargeSource == gone) ChargeSource = TargetRef::None;
}

void Structure::ReleaseAllRefs(bool all) {
    DropJob();
    AbandonOrphanedProduction();
    CombatObject::ReleaseAllRefs(all);
}

void Structure::Fields(SavedRecord& record) {
    CombatObject::Fields(record);
    record.Kind32(kind_, StructureKindByIndex);
    record.Job32(Job);
    record.Enum8(Side);
    record.Bits32({&AnimDone, &Repairing, &RepairBlink, &ChargePlanted, &NoSurvivors, &LaserCharging,
                   &LaserCharged, &ForeignSide, &Operating});
    FuseTimer.Fields(record);
    record.Enum8OrNone(AnimState);
    record.Enum8OrNone(RequestedState);
    record.Enum8OrNone(LastAttacker);
    record.Ref16(ChargeSource);
    // Saved along with the rest so that a loaded building still knows how much power its house has
    // been credited with.
    record.I32(PowerStrength);
    ExitTimer.Fields(record);

    record.Require(PowerStrength >= 0 && PowerStrength <= UINT16_MAX);
    // A building on the map needs a kind and valid coordinates; one off the map is let through
    // without them.
    record.Require(OffMap || (kind_ && !Coord.IsOffMap() && !MidpointCoord().IsOffMap()));
}
