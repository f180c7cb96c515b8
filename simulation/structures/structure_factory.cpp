// Factories: what they offer, what they build for the computer, and how their products come out.
#include <algorithm>

#include "core/random.h"
#include "media/speech.h"
#include "simulation/events/event_queue.h"
#include "simulation/houses/base_plan.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/production_job.h"
#include "simulation/paths/path_search.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/reinforcements.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/ground_vehicle.h"
#include "world/needs.h"

namespace {

// Runs a factory from the choice of a product to its exit. For a computer house,
// ProduceForComputer starts a job and ReleaseProductWhenDone hands the finished product to
// ReleaseObject, which picks the way out by the product's class and the building's kind. Job and
// ExitTimer tie the two together: while the timer runs, a finished product is waiting for another
// try. For the player, the code fills the side bar and turns clicks into orders. UnloadStep works
// the weapons factory's door once a vehicle stands behind it.
constexpr int ExitRetryDelay = 45;
// Production is refused below this sum, so 11 is enough to start and 10 is not.
constexpr int LeastMoneyToBuild = 11;
constexpr int DoorFrames = 11;
constexpr int DoorRate = 2;

// The question goes to LocalHouse, so the caller has to make sure first that the factory is the
// local player's, as OfferBuildables does.
template <class Id>
void OfferKinds(ClassId type, HouseId side, bool (PlayerHouse::*canBuild)(HouseId, Id) const) {
    for (const Id kind : AllOf<Id>) {
        if ((LocalHouse->*canBuild)(side, kind)) AddToSidebar(type, ToInt(kind));
    }
}

// Just outside the map window, on the side nearer to the pad.
CellNumber PickFlyInCell(CellNumber pad) {
    const MapWindow& window = WorldMap.Window();
    // With a window at X 10 and 20 wide, a pad in column 15 is 5 cells in, less than 10, so the
    // aircraft comes from column 9. A pad in column 25 gets EndX() instead.
    const int column = ColumnOf(pad) - window.X < window.Width / 2 ? window.X - 1 : window.EndX();
    const int row = window.Y + RandomInSpan(0, window.Height - 1);
    // A window that starts at column 0 would give -1. The clamp keeps the cell on the map, though
    // then it is no longer outside the window.
    return CellAt(std::clamp(column, 0, MapSide - 1), row);
}

CursorAction WithoutImpossibleOrders(const Structure& building, CursorAction action) {
    if (action == CursorAction::Move) return CursorAction::None;
    if (action == CursorAction::Attack && building.Is(StructureId::Sam)) return CursorAction::None;
    return action;
}

bool HasChoiceOfPrimary(const Structure& factory) {
    const StructureKind& kind = factory.Kind();
    if (!kind.CanBePrimary || !factory.Owner->IsLocal() || kind.FactoryClass == ClassId::StructureKind)
        return false;
    // A class without a count gives null. With a single factory there is nothing to choose
    // between, so two are needed.
    const int32_t* count = factory.Owner->FactoryCountOf(kind.FactoryClass);
    return count && *count >= 2;
}

}  // namespace

CursorAction Structure::ActionOnObject(MapEntity& object) {
    const CursorAction action = CombatObject::ActionOnObject(object);
    if (action == CursorAction::SelfAct && !HasChoiceOfPrimary(*this)) return CursorAction::None;
    return WithoutImpossibleOrders(*this, action);
}

CursorAction Structure::ActionOnCell(CellNumber cell) {
    return WithoutImpossibleOrders(*this, CombatObject::ActionOnCell(cell));
}

void Structure::OrderOnObject(CursorAction action, MapEntity& object) {
    if (action == CursorAction::Attack)
        OrderFromPlayer(MissionId::Attack, object.ToTargetRef(), TargetRef::None);
    if (action == CursorAction::SelfAct && kind_->CanBePrimary) {
        // Primary is not changed here: the order leaves as a command event that carries the
        // building's reference.
        OutgoingEventQueue.Add(CommandEvent::MakeForObject(CommandEventType::Primary, ToTargetRef()));
    }
}

void Structure::OrderOnCell(CursorAction action, CellNumber cell) {
    if (action == CursorAction::Attack) OrderFromPlayer(MissionId::Attack, CellRef(cell), TargetRef::None);
}

// Turning it on clears the flag on the owner's other factories of the same class that are on the
// map, so at most one of them is primary. Turning it off names no successor, so there may be none.
bool Structure::TogglePrimary() {
    Primary = !Primary;
    if (Primary) {
        for (Structure& other : StructurePool) {
            const bool rival = other.Owner == Owner && other.kind_->FactoryClass == kind_->FactoryClass;
            if (&other != this && !other.OffMap && rival) other.Primary = false;
        }
        if (Owner->IsLocal()) RequestSpeech(SpeechId::PrimaryBuildingSelected);
    }
    Redraw();
    return Primary;
}

void Structure::OfferBuildables() {
    if (!Owner->IsLocal() || OffMap || !SeenByPlayer) return;
    // Side is passed rather than the owner, because the units a factory makes need not be those of
    // its owner's side.
    switch (const ClassId type = kind_->FactoryClass) {
        case ClassId::InfantryKind: OfferKinds(type, Side, &PlayerHouse::CanBuildInfantry); break;
        case ClassId::VehicleKind: OfferKinds(type, Side, &PlayerHouse::CanBuildVehicle); break;
        case ClassId::AircraftKind: OfferKinds(type, Side, &PlayerHouse::CanBuildAircraft); break;
        case ClassId::StructureKind: OfferKinds(type, Side, &PlayerHouse::CanBuildStructure); break;
        default: break;
    }
}

void Structure::ProduceForComputer() {
    if (kind_->FactoryClass == ClassId::None) return;
    if (Job) {
        // A running ExitTimer means that a finished product is waiting to get out, so its job is
        // kept. Once the timer has run out, ReleaseProductWhenDone needs its turn first, or a job
        // that has stopped is dropped here with its product.
        if (ExitTimer.Expired() && !Job->IsRunning()) DropJob();
        return;
    }

    if (!Owner->ProductionEnabled || Owner->AvailableMoney() < LeastMoneyToBuild) return;
    const CombatKind* choice = Owner->ChooseProduction(kind_->FactoryClass);
    Job = choice ? ProductionJobPool.Allocate() : nullptr;
    // Either nothing was chosen or the pool had no job left. Job is null in both cases, so a later
    // call tries again.
    if (!Job) return;
    if (Job->SetupForObject(*Owner, *choice)) {
        Job->Start();
    } else {
        DropJob();
    }
}

void Structure::ReleaseProductWhenDone() {
    if (!Job || !Job->IsComplete() || !ExitTimer.Expired()) return;
    CombatObject* product = Job->ObjectInProduction();
    const ReleaseResult result = product ? ReleaseObject(*product) : ReleaseResult::Failed;
    // This answer comes only from a blocked building site. The job keeps its product and the next
    // try waits 45 frames, whereas a unit that cannot get out fails outright and is given up.
    if (result == ReleaseResult::TryLater) {
        ExitTimer.Start(ExitRetryDelay);
        return;
    }
    // ReleaseCompleted has to come before DropJob: a job that still held the delivered product
    // would refund it.
    if (Job && result == ReleaseResult::Done) Job->ReleaseCompleted();
    DropJob();
}

// Whatever the job still holds is refunded.
void Structure::DropJob() {
    // Job is cleared before the job is destroyed, so nothing that runs during Destroy can find it
    // through this building, and a second call does nothing.
    if (ProductionJob* job = std::exchange(Job, nullptr)) job->Destroy();
}

// The player's order lapses with the last factory that could deliver it.
void Structure::AbandonOrphanedProduction() {
    const ProductionJob* job = Owner->JobFor(kind_->FactoryClass);
    const CombatObject* product = job ? job->ObjectInProduction() : nullptr;
    if (!product) return;

    // While OffMap is set, the search for a factory passes over this building, and the old value
    // returns at the end of the scope. If another factory can still make the product, the order
    // stands.
    const ScopedValue asIfGone(OffMap, true);
    if (!product->Kind().FindFactory(OwningHouse(), false, true))
        Owner->AbandonProduction(kind_->FactoryClass);
}

ReleaseResult Structure::ReleaseObject(CombatObject& object) {
    object.InsideMap = true;
    if (auto* building = As<Structure>(&object)) return PlaceByPlan(*building);
    auto* aircraft = As<AirUnit>(&object);
    const bool released = aircraft ? ReleaseAircraft(*aircraft) : ReleaseUnit(object);
    return released ? ReleaseResult::Done : ReleaseResult::Failed;
}

bool Structure::ReleaseUnit(CombatObject& unit) {
    switch (kind_->Type) {
        case StructureId::Weap: return RollOutOfFactory(unit);
        case StructureId::Proc: return DriveOutOfRefinery(unit);
        case StructureId::Afld: return DeliverByAir(unit);
        case StructureId::Pyle:
        case StructureId::Hand: return MarchOutOfBarracks(unit);
        // A building with no way out for units refuses, and ReleaseObject reports that as Failed.
        default: return false;
    }
}

bool Structure::RollOutOfFactory(CombatObject& unit) {
    const SetupScope setup;
    const Coordinate behindDoor = Coord + kind_->ExitOffset;
    if (!unit.PutOnMap(behindDoor, FacingSouthWest)) return false;

    // Placing has moved it to its cell's centre.
    unit.FlagFootprint(Footprint::Lift);
    // The footprint is lifted at the old place and put down at the new one. Changing Coord alone
    // would leave the wrong cells marked.
    unit.Coord = behindDoor;
    unit.FlagFootprint(Footprint::PutDown);
    TetherTo(unit);
    // UnloadStep relies on the tether made just before: it shows when the vehicle is out, and
    // whether another one is waiting.
    QueueMission(MissionId::Unload);
    return true;
}

// The transport brings a new unit of the same kind. The plane heads the team kind, and its load is
// named as the second member.
bool Structure::DeliverByAir(CombatObject& unit) {
    const CombatKind& transport = AircraftKinds[AircraftId::C17];
    if (!LaunchReinforcementTeam(*Owner, transport, &unit.Kind(), TeamMission::Unload,
                                 ToInt(ToTargetRef()))) {
        return false;
    }
    // The unit that was built only stood for the order, so it goes once its replacement is on the
    // way. When no team could be launched it is left to the caller.
    unit.Destroy();
    return true;
}

bool Structure::MarchOutOfBarracks(CombatObject& unit) {
    // The exit is chosen before anything is placed, so when all are blocked the unit stays off the
    // map and the release fails.
    const CellNumber exit = ArrivalCell(&unit);
    if (exit == 0) return false;

    const SetupScope setup;
    if (!unit.PutOnMap(Coord + kind_->ExitOffset, CellDirection(MidpointCoord().Cell(), exit))) return false;
    unit.QueueMission(MissionId::Move);
    unit.SetDestination(CellRef(exit));
    // A refused contact does not undo the release: the unit is already on the map with its order
    // to move, and only the second message is left out.
    if (SendRadioTo(Radio::ComeIn, &unit) == Radio::Roger) SendRadioTo(Radio::ClearToUnload);
    return true;
}

CellNumber Structure::ArrivalCell(const CombatObject* object) const {
    if (!object) return 0;
    // The order of ExitCells is the order of preference, since the first free cell wins. Cell 0
    // stands for none.
    for (const int offset : kind_->ExitCells) {
        const CellNumber cell = OffsetCell(Coord.Cell(), offset);
        if (WorldMap.InMapWindow(cell) && object->CheckCellEntry(cell) == EntryResult::Free) return cell;
    }
    return 0;
}

bool Structure::ReleaseAircraft(AirUnit& aircraft) {
    const SetupScope setup;
    // With the pad taken, the new aircraft flies in from the edge of the window and heads for a
    // free cell nearby, without a tether.
    if (Contact) {
        if (!aircraft.PutOnMap(CentreOfCell(PickFlyInCell(MidpointCoord().Cell())), FacingNorth))
            return false;
        aircraft.SetDestination(CellRef(NearestFreeCell()));
        aircraft.QueueMission(MissionId::Move);
        return true;
    }

    // It starts on the pad itself, so its altitude has to be zero before it is put on the map.
    aircraft.Altitude = 0;
    const Facing facing = aircraft.Is(AircraftId::Tran) ? FacingNorth : FacingNorthEast;
    if (!aircraft.PutOnMap(ArrivalCoord(), facing)) return false;
    TetherTo(aircraft);
    return true;
}

ReleaseResult Structure::PlaceByPlan(Structure& building) {
    // A human's building has no plan to follow, so node is null and the release fails.
    const BasePlanNode* node = Owner->Human ? nullptr : ComputerBasePlan.NextToBuild(building.kind_->Type);
    if (!node) return ReleaseResult::Failed;
    if (ClearPlacementArea(node->Position.Cell(), building)) return ReleaseResult::TryLater;
    return building.PutOnMap(node->Position) ? ReleaseResult::Done : ReleaseResult::Failed;
}

// True when something is in the way. Friends are asked to leave, and help is called against enemies.
bool Structure::ClearPlacementArea(CellNumber cell, const Structure& building) {
    // A position without a usable cell does not count as blocked. PlaceByPlan then goes on to
    // PutOnMap, whose result decides.
    if (cell <= 0) return false;
    bool blocked = false;
    for (const int offset : building.OccupiedCells(true)) {
        if (!WorldMap.InMapWindow(cell + offset)) continue;
        MapCell& site = WorldMap[OffsetCell(cell, offset)];
        CombatObject* obstacle = site.NearestObjectTo();
        if (!obstacle) continue;

        // The loop does not stop at the first obstacle, so one call deals with the whole site:
        // with a friend on one cell and an enemy on another, the friend is told to scatter, help
        // is called, and the answer is true.
        blocked = true;
        if (Owner->IsAlliedWith(obstacle)) {
            site.ScatterOccupants(true);
        } else {
            CallForHelp(*obstacle);
        }
    }
    return blocked;
}

// The weapons factory's door lets a new vehicle out.
int Structure::UnloadStep() {
    enum class State : uint8_t { Begin, Opening, VehicleLeaving, Closing };

    if (!Is(StructureId::Weap)) {
        QueueMission(MissionId::Guard);
        return UsualPause;
    }

    const auto closeDoor = [this] {
        Door.Close(DoorFrames, DoorRate);
        SetStatus(State::Closing);
    };
    switch (Status<State>()) {
        case State::Begin:
            if (Contact) {
                // The guard mission is started at once instead of staying queued, so the vehicle
                // has no other mission while the door opens.
                Contact->QueueMission(MissionId::Guard);
                Contact->StartQueuedMission();
            }
            Door.Open(DoorFrames, DoorRate);
            SetStatus(State::Opening);
            break;
        case State::Opening:
            if (!Door.Is(DoorAnimator::State::Open)) break;
            // If the vehicle was lost while the door opened, there is no contact to send out and
            // the door closes again.
            if (auto* vehicle = As<GroundVehicle>(Contact)) {
                vehicle->QueueMission(MissionId::Move);
                vehicle->BeginDrive(SpecialTrack::OutOfWeaponsFactory, CentreOfCell(FrontCell()));
                vehicle->SetSpeed(HalfSpeed);
                SetStatus(State::VehicleLeaving);
            } else {
                closeDoor();
            }
            break;
        case State::VehicleLeaving:
            // The door stays open for as long as the tether holds, so it does not shut on a
            // vehicle that is still driving out.
            if (!Tethered) closeDoor();
            break;
        case State::Closing:
            // The next vehicle can be ready before the door has shut behind the last.
            if (Tethered) {
                // Going back to Begin opens the door again for the waiting vehicle. The factory
                // becomes idle only when the door is shut and nobody is tethered.
                SetStatus(State::Begin);
            } else if (Door.Is(DoorAnimator::State::Closed)) {
                BecomeIdle(false);
            }
            break;
    }
    return ShortPause;
}
