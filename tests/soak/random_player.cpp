/*
 * Plays a turn for each undefeated human house every few frames: it may hand out a windfall, then
 * sees to production, the base, a special weapon and at times one unit. Play sets house_ before
 * anything else, and the other methods read it, so they are of use only within a turn. Choices are
 * drawn from one row of dice, which makes the number and order of the rolls part of the result: an
 * added roll changes all that follow. Orders leave as events through the test game, while a
 * windfall changes the house directly.
 */
#include "tests/soak/random_player.h"

#include <algorithm>

namespace {

constexpr int FramesPerTurn = 4;
// One chance in 300 at each turn; with a turn every 4 frames that is about one windfall in 1200
// frames for a house.
constexpr int WindfallOdds = 300;
constexpr int WindfallCredits = 6000;
constexpr int Neighbourhood = 4;  // cells each way

template <class Test> std::vector<CombatObject*> Combatants(Test test) {
    return OnMap<CombatObject>(test, GroundVehiclePool, InfantryPool, AirUnitPool, StructurePool);
}

bool Any(const MapEntity&) {
    return true;
}

auto OwnedBy(const PlayerHouse* house) {
    return [house](const CombatObject& object) { return object.Owner == house; };
}

// Says only whether the kinds fit; room, damage and owner are not looked at. The last line is for
// vehicles, as soldiers and aircraft have returned by then.
bool CanHost(const CombatObject& host, const MobileUnit& guest) {
    if (guest.ClassIdOf() == ClassId::Infantry) return host.Is(VehicleId::Apc) || host.Is(AircraftId::Tran);
    if (guest.ClassIdOf() == ClassId::AirUnit) return host.Is(StructureId::Hpad) || host.Is(StructureId::Fix);
    return host.Is(StructureId::Fix) || (guest.Is(VehicleId::Harv) && host.Is(StructureId::Proc));
}

}  // namespace

void RandomPlayer::Play() {
    if (GameFrame % FramesPerTurn != 0) return;
    for (PlayerHouse& house : PlayerHousePool) {
        if (!house.Human || house.Defeated) continue;
        house_ = &house;
        if (Roll(WindfallOdds) == 0) GiveWindfall();
        Produce(ClassId::StructureKind, &PlayerHouse::CanBuildStructure);
        Produce(ClassId::VehicleKind, &PlayerHouse::CanBuildVehicle);
        Produce(ClassId::InfantryKind, &PlayerHouse::CanBuildInfantry);
        Produce(ClassId::AircraftKind, &PlayerHouse::CanBuildAircraft);
        ManageBase();
        FireSpecialWeapon();
        const auto units = OnMap<MobileUnit>(OwnedBy(house_), GroundVehiclePool, InfantryPool, AirUnitPool);

        // A small force is left time to carry out its orders.
        if (Roll(30) < static_cast<int>(units.size())) Command(*Pick(units));
    }
}

CellNumber RandomPlayer::AnyCell() {
    const MapWindow& window = WorldMap.Window();
    // The column is rolled in a statement of its own, because C++ does not fix the order in which
    // arguments are evaluated. Two rolls within one call could change places under another
    // compiler.
    const int column = window.X + Roll(window.Width);
    return CellAt(column, window.Y + Roll(window.Height));
}

CellNumber RandomPlayer::CellNear(const MapEntity& object) {
    if (object.Coord.IsOffMap()) return AnyCell();
    const auto near = [this](int at) {
        // Roll(9) - 4 gives -4 to 4. From column 1 a roll of 0 leads to -3, which is clamped to 0.
        // The limit is the whole map, so unlike AnyCell this can give a cell outside the window.
        return std::clamp(at + Roll(2 * Neighbourhood + 1) - Neighbourhood, 0, MapSide - 1);
    };
    const int column = near(ColumnOf(object.Coord.Cell()));
    return CellAt(column, near(RowOf(object.Coord.Cell())));
}

// He plays too badly to earn what he needs to try everything.
void RandomPlayer::GiveWindfall() {
    // This is no order and does not travel as an event, so linked machines stay equal only because
    // each rolls the same windfall in the same frame.
    house_->AddCredits(WindfallCredits);
    SpecialWeaponCharge& charge = house_->ChargeOf(static_cast<SpecialWeapon>(1 + Roll(3)));
    charge.Enable({.OneShot = true});
    charge.MakeReady(false);
}

// Id is deduced from the member function, so kindClass has to be passed to match it; the compiler
// does not compare the two.
template <class Id> void RandomPlayer::Produce(ClassId kindClass, CanBuild<Id> canBuild) {
    const ProductionJob* job = house_->JobFor(kindClass);
    // Without a job the roll is skipped and a kind is tried at once. With one, a turn in 20 still
    // asks for a random kind, so orders for a busy line are tried too.
    if (!job || Roll(20) == 0) {
        const int kind = Roll(CountOf<Id>);
        const HouseId side = Roll(2) == 0 ? HouseId::GoodGuy : HouseId::BadGuy;
        // A kind that the house cannot build ends the attempt, and the next try is in a later
        // turn.
        if (!(house_->*canBuild)(side, static_cast<Id>(kind))) return;
        Send(CommandEvent::MakeWithKind(CommandEventType::Produce, kindClass, kind));
    } else if (Roll(400) == 0) {
        const auto type = Roll(2) == 0 ? CommandEventType::Suspend : CommandEventType::Abandon;
        Send(CommandEvent::MakeWithKind(type, kindClass, 0));
    } else if (job->IsComplete()) {
        PutOut(kindClass);
    }
}

void RandomPlayer::PutOut(ClassId kindClass) {
    // Only a building is given a cell; the other classes are sent with NoCell.
    CellNumber cell = NoCell;
    if (kindClass == ClassId::StructureKind) {
        const Structure* neighbour = Pick(OnMap<Structure>(OwnedBy(house_), StructurePool));
        cell = neighbour ? CellNear(*neighbour) : AnyCell();
    }
    Send(CommandEvent::MakeWithKind(CommandEventType::Place, kindClass, cell));
}

void RandomPlayer::ManageBase() {
    const Structure* building = Pick(OnMap<Structure>(OwnedBy(house_), StructurePool));
    if (!building) return;
    // One roll shares out the turn: of 400 values, 0 sells the building, 1 to 9 sell at a cell
    // near it, 10 to 39 repair, 40 to 49 make it primary, 50 to 69 attack if it is armed and 70
    // changes an alliance in multiplayer. The rest do nothing, which keeps a base from being sold
    // off quickly.
    const int choice = Roll(400);
    if (choice == 0) {
        game_.SendFor(CommandEventType::Sell, *building);
    } else if (choice < 10) {
        Send(CommandEvent::MakeForObject(CommandEventType::Sell, CellRef(CellNear(*building))));
    } else if (choice < 40) {
        game_.SendFor(CommandEventType::Repair, *building);
    } else if (choice < 50) {
        game_.SendFor(CommandEventType::Primary, *building);
    } else if (choice < 70 && building->IsArmed()) {
        // The list holds at least this building, which is on the map, so Pick does not return
        // null. The target may be a friend or the building itself.
        game_.OrderAttack(*building, *Pick(Combatants(Any)));
    } else if (choice == 70 && IsMultiplayer()) {
        Send(CommandEvent::MakeWithValue(CommandEventType::Ally, Roll(CountOf<HouseId>)));
    }
}

void RandomPlayer::FireSpecialWeapon() {
    // The cast does not check its value, so 1 to 3 must remain the numbers of the weapons. One is
    // looked at in a turn, ready or not.
    const auto weapon = static_cast<SpecialWeapon>(1 + Roll(3));
    if (house_->ChargeOf(weapon).Ready) Send(CommandEvent::MakeSpecialPlace(weapon, AnyCell()));
}

void RandomPlayer::Command(const MobileUnit& unit) {
    // The dice are rolled only for these two kinds. They go on a raid 7 times in 8 and otherwise
    // take an order like the rest.
    if ((unit.Is(InfantryId::E6) || unit.Is(InfantryId::Zevo)) && Roll(8) != 0) return SendRaider(unit);
    const CombatObject& other = *Pick(Combatants(Any));
    switch (Roll(16)) {
        case 0: game_.OrderMove(unit, AnyCell()); break;
        case 1:
        case 2: game_.OrderMove(unit, CellNear(unit)); break;
        case 3: game_.Order(unit, MissionId::Move, TargetRef::None, other.ToTargetRef()); break;
        case 4: game_.OrderAttack(unit, other); break;
        case 5: game_.Order(unit, MissionId::Attack, CellRef(CellNear(unit))); break;
        case 6: game_.Order(unit, MissionId::AreaGuard, other.ToTargetRef()); break;
        case 7: game_.SendFor(CommandEventType::Idle, unit); break;
        case 8: game_.SendFor(CommandEventType::Scatter, unit); break;
        case 9:
            if (unit.AllowsSale()) game_.SendFor(CommandEventType::Sell, unit);
            break;
        case 10:
        case 11: SendInside(unit); break;
        // Values 12 to 15 end here, so a quarter of the rolls go to what the unit is made for.
        default: UseSpeciality(unit); break;
    }
}

void RandomPlayer::SendInside(const MobileUnit& unit) {
    const CombatObject* host = Pick(Combatants(
        [&](const CombatObject& object) { return object.Owner == house_ && CanHost(object, unit); }));
    if (host) game_.Order(unit, MissionId::Enter, TargetRef::None, host->ToTargetRef());
}

void RandomPlayer::UseSpeciality(const MobileUnit& unit) {
    const auto isForeign = [this](const CombatObject& object) { return object.Owner != house_; };
    // Cargo is asked about before the other cases, so a loaded carrier unloads instead of
    // attacking.
    if (unit.Is(VehicleId::Mcv) || !unit.Cargo.IsEmpty()) {
        game_.Order(unit, MissionId::Unload);
    } else if (unit.Is(VehicleId::Harv)) {
        game_.Order(unit, MissionId::Harvest, TargetRef::None, CellRef(CellNear(unit)));
    } else if (const CombatObject* enemy = Pick(Combatants(isForeign))) {
        game_.OrderAttack(unit, *enemy);
    }
}

// They rarely live through a long walk, so they go for the nearest building and are left to it.
void RandomPlayer::SendRaider(const MobileUnit& unit) {
    const auto isForeign = [this](const Structure& building) { return !house_->IsAlliedWith(&building); };
    const auto prizes = OnMap<Structure>(isForeign, StructurePool);
    // std::ranges::min must not be given an empty range.
    if (prizes.empty()) return;
    const Structure* nearest = std::ranges::min(prizes, {}, [&unit](const Structure* prize) {
        return CoordinateDistance(unit.Coord, prize->MidpointCoord());
    });
    const MissionId mission = unit.Is(InfantryId::E6) ? MissionId::Capture : MissionId::Sabotage;
    game_.Order(unit, mission, TargetRef::None, nearest->ToTargetRef());
}
