// The player's orders that concern the house rather than one object: producing, placing, selling walls.
#include "media/effects.h"
#include "media/speech.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/production_job.h"
#include "simulation/structures/structure.h"
#include "world/kinds/overlay_kind.h"
#include "world/needs.h"
#include "world/selection.h"

namespace {

using JobSlot = int32_t PlayerHouse::*;

// Null for a class that is not produced.
JobSlot JobSlotOf(ClassId type) {
    // An object class and its kind class share one slot, so callers may pass either. The result is
    // a pointer to member, which does nothing until it is applied to a house.
    switch (type) {
        case ClassId::Infantry:
        case ClassId::InfantryKind: return &PlayerHouse::InfantryJob;
        case ClassId::GroundVehicle:
        case ClassId::VehicleKind: return &PlayerHouse::VehicleJob;
        case ClassId::AirUnit:
        case ClassId::AircraftKind: return &PlayerHouse::AircraftJob;
        case ClassId::Structure:
        case ClassId::StructureKind: return &PlayerHouse::BuildingJob;
        case ClassId::SpecialWeapon: return &PlayerHouse::SpecialJob;
        default: return nullptr;
    }
}

// Null when the kind is unknown or not buildable, the pool is full, or the setup refuses. The
// house does not know of the new job yet: StartProduction stores its number.
ProductionJob* NewJob(PlayerHouse& house, int index, ClassId type) {
    const CombatKind* kind = KindFromIdAndIndex(type, index);
    // A special weapon has no CombatKind, so for that class alone a null kind is no error, and the
    // index then goes to SetupForSpecial.
    if (!kind && type != ClassId::SpecialWeapon) return nullptr;

    // Only a forged event asks for these. A gunboat on land would tear the chains of the cells that it
    // crosses.
    if (kind && !kind->Buildable) return nullptr;
    ProductionJob* job = ProductionJobPool.Allocate();
    if (!job) return nullptr;
    if (kind ? job->SetupForObject(house, *kind) : job->SetupForSpecial(house, index)) return job;
    // A job whose setup failed goes back to the pool, for nothing else refers to it.
    job->Destroy();
    return nullptr;
}

// Only a building has to be near its own base. For other products it is enough that the cell is on
// the map and that PutOnMap accepts it.
bool PlaceAt(const PlayerHouse& house, CombatObject& product, Structure& factory, CellNumber cell) {
    if (!IsCellOnMap(cell)) return false;
    const Structure* building = As<Structure>(&product);
    if (building && !building->IsNearOwnBase(cell)) return false;

    // Factory and product are put in contact before the product goes down. Only a refusal breaks
    // the contact again, so a new early return after this point must do so too.
    factory.SendRadioTo(Radio::ComeIn, &product);
    if (product.PutOnMap(CentreOfCell(cell))) return true;
    if (house.IsLocal()) RequestSpeech(SpeechId::CannotDeploy);
    factory.SendRadioTo(Radio::OverAndOut);
    return false;
}

// The full price, or 0 for an overlay that is not in the table, so that selling such a wall pays
// nothing.
int WallPrice(OverlayId wall) {
    constexpr struct {
        OverlayId Wall;
        StructureId BoughtAs;
    } Walls[] = {{OverlayId::Sbag, StructureId::Sbag},
                 {OverlayId::Cycl, StructureId::Cycl},
                 {OverlayId::Brik, StructureId::Brik},
                 {OverlayId::Barb, StructureId::Barb},
                 {OverlayId::Wood, StructureId::Wood}};
    for (const auto& row : Walls) {
        if (row.Wall == wall) return StructureKinds[row.BoughtAs].Cost();
    }
    return 0;
}

}  // namespace

// Unlike JobSlotOf, this knows the kind classes only, so an object class such as GroundVehicle
// gives null. The pointer lets the caller change the count itself.
int32_t* PlayerHouse::FactoryCountOf(ClassId kindClass) {
    switch (kindClass) {
        case ClassId::InfantryKind: return &InfantryFactories;
        case ClassId::VehicleKind: return &VehicleFactories;
        case ClassId::AircraftKind: return &AircraftFactories;
        case ClassId::StructureKind: return &BuildingFactories;
        default: return nullptr;
    }
}

// A number in the slot does not prove that there is a job: the pool entry must also be active.
// Other orders look up their job here instead of reading the slot.
ProductionJob* PlayerHouse::JobFor(ClassId type) const {
    const JobSlot slot = JobSlotOf(type);
    ProductionJob* job = slot ? ProductionJobPool.SlotPointer(this->*slot) : nullptr;
    return job && job->Active ? job : nullptr;
}

// Starts a new job or resumes the one in the slot. When resuming, the index has no say in what is
// made, since the job already has its product.
ProductionResult PlayerHouse::StartProduction(int index, ClassId type) {
    const JobSlot slot = JobSlotOf(type);
    if (!slot) return ProductionResult::NoSuchClass;
    ProductionJob* job = JobFor(type);
    if (!job) job = NewJob(*this, index, type);
    if (!job || job->IsRunning()) return ProductionResult::Failed;

    // Stored before the sidebar is told, because AttachSidebarJob is given the number from the
    // slot.
    this->*slot = ProductionJobPool.IndexOf(job);
    job->Start();
    if (IsLocal()) AttachSidebarJob(type, index, this->*slot);
    return ProductionResult::Ok;
}

// The job stays in its slot, which is how a later StartProduction finds it and carries on.
ProductionResult PlayerHouse::SuspendProduction(ClassId type) {
    if (!JobSlotOf(type)) return ProductionResult::NoSuchClass;
    ProductionJob* job = JobFor(type);
    if (!job) return ProductionResult::Failed;

    job->Suspend();
    if (IsLocal()) {
        FlagSidebarRedraw();
        WorldMap.RequestRedraw(Redraw::Partial);
    }
    return ProductionResult::Ok;
}

ProductionResult PlayerHouse::AbandonProduction(ClassId type) {
    const JobSlot slot = JobSlotOf(type);
    if (!slot) return ProductionResult::NoSuchClass;
    ProductionJob* job = JobFor(type);
    if (!job) return ProductionResult::Failed;

    if (IsLocal()) {
        // The sidebar needs the job's number, so this comes before the slot is set to NoJob.
        AbandonSidebarJob(type, this->*slot);
        if (slot == &PlayerHouse::BuildingJob) ClearPlacement();
    }
    job->Destroy();
    this->*slot = NoJob;
    return ProductionResult::Ok;
}

// True also when there is nothing to place: no job, an unfinished one, or a special weapon. False
// leaves the finished job in its slot, so the order can be given again.
bool PlayerHouse::PlaceProduced(CellNumber cell, ClassId type) {
    ProductionJob* job = type == ClassId::SpecialWeapon ? nullptr : JobFor(type);
    if (!job || !job->IsComplete()) return true;
    CombatObject* product = job->ObjectInProduction();
    Structure* factory = product ? product->FindFactory(false, false) : nullptr;
    if (!factory) return false;

    // Without a cell the factory lets the product out by itself. With one, the product is put down
    // exactly there or not at all.
    const bool placed = cell == NoCell ? factory->ReleaseObject(*product) == ReleaseResult::Done
                                       : PlaceAt(*this, *product, *factory, cell);
    if (!placed) return false;

    // The job has let go of the product, so abandoning it refunds nothing.
    job->ReleaseCompleted();
    AbandonProduction(type);
    if (cell != NoCell && IsLocal()) {
        PlayEffect(SoundId::StructurePlaced);
        ClearPlacement();
    }
    return true;
}

// Does nothing while another building waits to be placed, so a pending placement is not replaced
// by a second one.
bool PlayerHouse::BeginPlacement(Structure* building, Structure* factory) {
    if (!IsLocal() || PendingPlacement() || !building || !factory) return false;
    DeselectAll();
    SetSellMode(Switch::Off);
    SetRepairMode(Switch::Off);
    StartPlacement(*building, Id(), factory->Coord.Cell());
    factory->FlagFootprint(Footprint::Redraw);
    return true;
}

void PlayerHouse::SellWall(CellNumber cell) {
    // Cell 0 counts as no cell here, even if it should lie on the map.
    if (cell == 0 || !IsCellOnMap(cell)) return;
    MapCell& ground = WorldMap[cell];
    if (!ground.HasWall() || ground.Owner != Id()) return;

    // Must come before the overlay is cleared, since the price is looked up from it. The half is
    // rounded down: a price of 75 would give 37.
    AddCredits(WallPrice(ground.Overlay) / 2);
    ground.Overlay = OverlayId::None;
    ground.OverlayData = 0;
    ground.Owner = HouseId::None;
    ground.UpdateWallConnections();
    ground.RecomputeLand();
    ground.Redraw();
    DetachTargetEverywhere(CellRef(cell));
}
