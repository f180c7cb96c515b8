/*
 * Tests what objects on the map have in common: drawing order, missions, radio contact, cargo,
 * references, placing and lifting, damage, selection and the saved record. The first tests use
 * Dummy objects on the stack, which need no map or pool. The later ones run on the OpenField
 * fixture with real vehicles and soldiers, because there the cells, the lists and the threat kept
 * by each house must agree with the object. Several call a base class's version by its qualified
 * name, so that an override cannot change the result.
 */
#include <gmock/gmock.h>

#include "tests/world/entities/open_field.h"
#include "world/saved_record.h"
#include "world/selection.h"

namespace {

using testing::ElementsAre;

// A combat object with none of a real class's ways, which counts its guard steps.
class Dummy final : public CombatObject {
public:
    // Writes the key straight into the packed coordinate, by which SortedLayer orders its objects.
    explicit Dummy(uint32_t sortKey = 0) { Coord.Bits = sortKey; }

    // Does nothing, since a Dummy lives on the stack and has no pool slot to give back.
    void Destroy() override {}
    const CombatKind& Kind() const override { return VehicleKinds[VehicleId::Mtnk]; }

    int GuardSteps = 0;

private:
    // The result is the number of frames until the next step.
    int GuardStep() override {
        ++GuardSteps;
        return 3;
    }
};

// Copies the game's own list into a vector, which gmock can compare and print.
template <class Element> std::vector<Element> Listed(const GrowableVector<Element>& list) {
    return {list.begin(), list.end()};
}

TEST(SortedLayer, InsertsBehindEqualKeysAndComparesUnsigned) {
    // As a signed number, 0x80000000 would be the smallest key and come first; unsigned, it is the
    // largest. The two equal fives must keep the order in which they were inserted.
    Dummy high(0x80000000), five(5), three(3), secondFive(5), four(4);
    SortedLayer layer;
    for (Dummy* object : {&high, &five, &three, &secondFive, &four}) layer.InsertSorted(object);
    EXPECT_THAT(Listed(layer), ElementsAre(&three, &four, &five, &secondFive, &high));
}

TEST(SortedLayer, OnePassCarriesAnObjectToTheEndButOnlyOnePlaceForward) {
    Dummy one(1), two(2), three(3), nine(9);
    const auto afterPass = [](std::initializer_list<MapEntity*> objects) {
        SortedLayer layer;
        for (MapEntity* object : objects) layer.Add(object);
        layer.SortPass();
        return Listed(layer);
    };
    // A pass goes from front to back and swaps neighbours that are out of order. The 9 at the
    // front is swapped on past 1, 2 and 3. In the next case the 1 at the back is met only once, by
    // the pair (9, 1), and so gains a single place.
    EXPECT_THAT(afterPass({&nine, &one, &two, &three}), ElementsAre(&one, &two, &three, &nine));
    EXPECT_THAT(afterPass({&two, &three, &nine, &one}), ElementsAre(&two, &three, &one, &nine));
    EXPECT_THAT(afterPass({}), ElementsAre());
}

TEST(MissionObject, RunsItsStepWhenTheTimerIsOutAndOnlyWhileAlive) {
    // The loops below move the global frame on; the scoped value puts it back for later tests.
    const ScopedValue<int32_t> frame(GameFrame, 100);
    Dummy object;
    object.QueueMission(MissionId::Guard);
    EXPECT_EQ(object.CurrentMission(), MissionId::Guard);
    ASSERT_TRUE(object.StartQueuedMission());
    // Starting uses up the queued mission, so a second call has nothing to start.
    EXPECT_FALSE(object.StartQueuedMission());

    // With a delay of 3, the step runs in frames 100, 103 and 106, and the other four calls do
    // nothing.
    for (; GameFrame <= 106; ++GameFrame) object.MissionObject::Think();
    EXPECT_EQ(object.GuardSteps, 3);

    // The frame is then 117, long after the timer ran out, so the strength of 0 is what holds the
    // step back.
    object.Strength = 0;
    GameFrame += 10;
    object.MissionObject::Think();
    EXPECT_EQ(object.GuardSteps, 3);
}

TEST(MissionObject, SuspendsTheQueuedMissionRatherThanTheCurrentOne) {
    Dummy object;
    object.ForceMission(MissionId::Guard);
    // Guard is already the current mission and None is no order, so neither may push Move out of
    // the queue.
    for (const MissionId mission : {MissionId::Move, MissionId::Guard, MissionId::None}) {
        object.QueueMission(mission);
        EXPECT_EQ(object.QueuedMission, MissionId::Move);
    }

    // Pushing saves the queued mission together with the target, so the target must be set first
    // to have something to come back.
    object.Target = CellRef(7);
    object.PushMission(MissionId::Attack, CellRef(8), TargetRef::None);
    EXPECT_EQ(object.QueuedMission, MissionId::Attack);
    EXPECT_EQ(object.Target, CellRef(8));

    EXPECT_TRUE(object.PopMission());
    EXPECT_EQ(object.QueuedMission, MissionId::Move);
    EXPECT_EQ(object.Target, CellRef(7));
    // One mission can be suspended at a time, and the first call has used it up.
    EXPECT_FALSE(object.PopMission());
}

TEST(RadioEntity, HoldsOneContactThatOnlyItsOtherEndCanBreak) {
    Dummy caller, host, stranger, wreck;
    wreck.Strength = 0;
    // Without a receiver the message goes to the present contact, and there is none yet.
    EXPECT_EQ(caller.SendRadioTo(Radio::Bumped), Radio::Static);

    ASSERT_EQ(caller.SendRadioTo(Radio::ComeIn, &host), Radio::Roger);
    EXPECT_EQ(stranger.SendRadioTo(Radio::ComeIn, &host), Radio::Unable);
    EXPECT_EQ(stranger.SendRadioTo(Radio::ComeIn, &wreck), Radio::Unable);
    // The host is in contact with the caller, so a sign-off from anyone else must change nothing
    // at either end.
    stranger.SendRadioTo(Radio::OverAndOut, &host);
    EXPECT_EQ(stranger.Contact, nullptr);
    EXPECT_EQ(host.Contact, &caller);
    EXPECT_EQ(caller.Contact, &host);

    caller.SendRadioTo(Radio::Manoeuvring);
    EXPECT_TRUE(caller.Tethered && host.Tethered);

    // Calling another signs off first.
    ASSERT_EQ(caller.SendRadioTo(Radio::ComeIn, &stranger), Radio::Roger);
    // Taking up the new contact has to release the old one at both ends, tethers included.
    EXPECT_EQ(host.Contact, nullptr);
    EXPECT_FALSE(caller.Tethered || host.Tethered);
}

TEST(CargoHold, PutsTheNewestLoadFirstAndKeepsAChainInOrder) {
    Dummy a, x, y;
    x.NextInCell = &y;
    CargoHold hold;
    // Attaching puts a load in front: first a, then the chain x, y before it. Nothing happens for
    // null, nor for an object already aboard. A second a in front of x would close a ring, as y
    // already leads to a.
    for (CombatObject* object : std::initializer_list<CombatObject*>{&a, nullptr, &x, &a})
        hold.Attach(object);
    EXPECT_EQ(hold.Count(), 3);

    for (const Dummy* expected : {&x, &y, &a}) {
        EXPECT_EQ(hold.DetachFirst(), expected);
        // An object taken out must not keep its link to the rest of the cargo.
        EXPECT_EQ(expected->NextInCell, nullptr);
    }
    EXPECT_EQ(hold.DetachFirst(), nullptr);
    EXPECT_EQ(hold.Count(), 0);
}

using MapEntities = OpenField;

TEST_F(MapEntities, ReferencesDecodeOnlyAsWhatTheyName) {
    // Takes slot 0, so that the soldier under test has an index other than zero.
    Put(InfantryId::E1, Player, 9, 9);
    Infantry& soldier = Put(InfantryId::E1, Player, 10, 10);
    // The top four bits give the kind, the lower twelve the index: here kind 3 and index 1, the
    // second soldier.
    const TargetRef ref{0x3001};
    EXPECT_EQ(soldier.ToTargetRef(), ref);
    EXPECT_EQ(TargetRefToObject(ref), &soldier);
    EXPECT_EQ(TargetRefToCombatObject(ref), &soldier);
    EXPECT_EQ(TargetRefToInfantry(ref), &soldier);
    EXPECT_EQ(TargetRefToVehicle(ref), nullptr);
    EXPECT_EQ(TargetRefToCell(ref), CellAt(10, 10));
    // Kind 1 names a cell. 0x085 is 133, or 2 * 64 + 5, which makes column 5 and row 2; the
    // coordinate is that cell's centre.
    EXPECT_EQ(TargetRefToCoord(TargetRef{0x1085}), Coordinate::At(5 * 256 + 128, 2 * 256 + 128));

    // Beyond every pool, whatever the kind.
    for (int kind = 2; kind < 16; ++kind) {
        const auto wild = static_cast<TargetRef>(kind << 12 | 0xFFF);
        EXPECT_EQ(TargetRefToObject(wild), nullptr) << kind;
        EXPECT_FALSE(TargetRefToTrigger(wild) || TargetRefToTeam(wild) || TargetRefToTeamKind(wild)) << kind;
        EXPECT_TRUE(TargetRefToCoord(wild).IsNone()) << kind;
    }
}

TEST_F(MapEntities, PlacingIsRefusedOnATakenCellOffTheMapAndTwice) {
    GroundVehicle& first = Put(VehicleId::Mtnk, Player, 10, 10);
    GroundVehicle& second = *GroundVehiclePool.Allocate(VehicleId::Mtnk, Player);
    EXPECT_FALSE(first.PutOnMap(CentreOfCell(CellAt(12, 10))));
    EXPECT_FALSE(second.PutOnMap(first.Coord));

    // During setup a taken cell is no obstacle, but a place off the map still is.
    const SetupScope setup;
    EXPECT_FALSE(second.MobileUnit::PutOnMap(Coordinate::At(-128, 640)));
    EXPECT_TRUE(second.PutOnMap(first.Coord));
}

TEST_F(MapEntities, LiftingLeavesNoTraceInListsCellsOrOtherObjects) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    GroundVehicle& other = Put(VehicleId::Mtnk, Computer, 20, 10);
    const PlayerHouse& enemy = game.House(Computer);
    const int zone = CellMap::ZoneOfCell(CellAt(10, 10));
    // A house keeps, for each region, the threat of its enemies there. The player's tank is the
    // only one, so the region holds exactly its value.
    EXPECT_EQ(enemy.RegionThreat[zone], tank.ThreatValue());

    tank.AddToSelection();
    ASSERT_EQ(other.SendRadioTo(Radio::ComeIn, &tank), Radio::Roger);
    // The three fields, the radio contact and the selection each name the tank, so that the lift
    // has something to clear in every place.
    other.Target = other.NavTarget = other.HomeRef = tank.ToTargetRef();
    ASSERT_TRUE(tank.LiftFromMap());
    EXPECT_FALSE(tank.LiftFromMap());

    EXPECT_THAT(Listed(LogicList), ElementsAre(&other));
    EXPECT_THAT(Listed(RenderLayers[LayerId::Ground]), ElementsAre(&other));
    EXPECT_TRUE(SelectionList.IsEmpty());
    EXPECT_EQ(WorldMap[CellAt(10, 10)].FirstOccupier(), nullptr);
    EXPECT_EQ(enemy.RegionThreat[zone], 0);
    EXPECT_FALSE(other.Contact || tank.Contact);
    EXPECT_THAT((std::array{other.Target, other.NavTarget, other.HomeRef}), testing::Each(TargetRef::None));
}

// A lift that keeps the threat must leave the regions as a plain lift and put-down would.
TEST_F(MapEntities, ALiftThatKeepsTheThreatEndsWithTheThreatOfAPlainOne) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    const PlayerHouse& enemy = game.House(Computer);
    // Takes the whole footprint off and puts it down again, threat included, and so gives the
    // result to compare with.
    const auto plainMove = [&](Coordinate to) {
        tank.FlagFootprint(Footprint::Lift);
        tank.Coord = to;
        tank.FlagFootprint(Footprint::PutDown);
    };
    const Coordinate home = tank.Coord;
    for (const CellNumber to : {CellAt(10, 10), CellAt(11, 10), CellAt(12, 10), CellAt(10, 13)}) {
        plainMove(CentreOfCell(to));
        // This is a copy; a reference would follow the moves below and be equal in any case.
        const auto expected = enemy.RegionThreat;
        plainMove(home);
        {
            // The lift begins with this object and ends with its scope, which puts the tank down
            // wherever its coordinate then is. The position must therefore be changed inside the
            // block.
            const MapEntity::ThreatKeepingLift lift(tank);
            EXPECT_FALSE(tank.Marked);
            tank.Coord = CentreOfCell(to);
        }
        EXPECT_TRUE(tank.Marked);
        EXPECT_EQ(WorldMap[to].FirstOccupier(), &tank);
        EXPECT_EQ(enemy.RegionThreat, expected) << to;
        plainMove(home);
    }

    // Taken off the map meanwhile, it takes its threat along.
    {
        // When this lift ends, it must neither put the tank back nor leave its threat behind. No
        // other vehicle is on the map, so every region has to be 0.
        const MapEntity::ThreatKeepingLift lift(tank);
        tank.LiftFromMap();
    }
    EXPECT_EQ(enemy.RegionThreat, decltype(enemy.RegionThreat){});
}

// An order may name any object, a shot or an effect too; once that ends, its slot serves another.
TEST_F(MapEntities, EveryoneForgetsAShotOrAnEffectThatEnds) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    Projectile& shot = *ProjectilePool.Allocate(ProjectileId::TankShell);
    ASSERT_TRUE(shot.PutOnMap(CentreOfCell(CellAt(12, 10)), FacingEast));
    EffectAnim& smoke = *StartEffect(EffectId::SmokeM, CentreOfCell(CellAt(14, 10)));

    tank.Target = shot.ToTargetRef();
    tank.NavTarget = smoke.ToTargetRef();
    shot.Destroy();
    smoke.Destroy();
    EXPECT_EQ(tank.Target, TargetRef::None);
    EXPECT_EQ(tank.NavTarget, TargetRef::None);
}

TEST_F(MapEntities, StepsOnlyIntoAFreeCell) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    Put(VehicleId::Mtnk, Player, 11, 10);
    // The cell to the east is taken, so the tank must keep its place, and its mark on the old
    // cell.
    tank.StepOneCell(CompassDirection::East);
    EXPECT_EQ(WorldMap[CellAt(10, 10)].FirstOccupier(), &tank);
    tank.StepOneCell(CompassDirection::SouthWest);
    EXPECT_EQ(WorldMap[CellAt(9, 11)].FirstOccupier(), &tank);
}

TEST_F(MapEntities, DamageReportsTheThresholdThatItCrosses) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    const int half = tank.Kind().FullStrength / 2;
    // The name done stands for the amount that ApplyDamage writes back. Falling to exactly half is
    // still Hurt, one point less is BelowHalf, and further damage from there is Hurt again. From
    // 5, a damage of 4 leaves the last point, while 9 is cut to the 5 that were left. An object at
    // 0 is not hit at all, and its 9 stays as it was.
    const struct {
        int strength, damage, done;
        DamageResult result;
    } cases[] = {
        {half + 20, 20, 20, DamageResult::Hurt}, {half, 1, 1, DamageResult::BelowHalf},
        {half - 1, 50, 50, DamageResult::Hurt},  {5, 0, 0, DamageResult::None},
        {5, 4, 4, DamageResult::LastPoint},      {5, 9, 5, DamageResult::Destroyed},
        {0, 9, 9, DamageResult::None},
    };
    // Copies the row, because ApplyDamage changes its damage argument and the table is constant.
    for (auto [strength, damage, done, result] : cases) {
        tank.Strength = static_cast<uint16_t>(strength);
        EXPECT_EQ(tank.MapEntity::ApplyDamage(damage, 0, WarheadId::Laser, nullptr), result) << strength;
        EXPECT_EQ(damage, done) << strength;
    }
}

TEST_F(MapEntities, OnlyThePlayersOwnObjectsAreSelectedTogether) {
    GroundVehicle& own = Put(VehicleId::Harv, Player, 10, 10);
    GroundVehicle& leader = Put(VehicleId::Mtnk, Player, 11, 10);
    GroundVehicle& enemy = Put(VehicleId::Ltnk, Computer, 40, 40);
    GroundVehicle& second = Put(VehicleId::Ltnk, Computer, 41, 40);

    EXPECT_TRUE(own.AddToSelection() && leader.AddToSelection());
    EXPECT_FALSE(enemy.AddToSelection()) << "not seen yet";
    // The tank was added second but stands first in the list.
    EXPECT_THAT(Listed(SelectionList), ElementsAre(&leader, &own));

    enemy.SeenByPlayer = second.SeenByPlayer = true;
    EXPECT_TRUE(enemy.AddToSelection() && second.AddToSelection());
    // An enemy's object drives out the player's own and also the other enemy, so one is left.
    EXPECT_THAT(Listed(SelectionList), ElementsAre(&second));
    EXPECT_FALSE(own.Selected || enemy.Selected);

    own.Delivering = true;
    EXPECT_FALSE(own.AddToSelection());
}

TEST_F(MapEntities, AUnitsRecordHasItsStoredSizeAndRefusesNonsense) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    ByteWriter writer;
    SavedRecord out(writer);
    // Fields goes through the same list of members for writing and for reading; the record's
    // stream decides which.
    tank.MobileUnit::Fields(out);
    const ByteBuffer stored(writer.Data().begin(), writer.Data().end());
    ASSERT_EQ(stored.size(), 149u);

    const auto loads = [](const ByteBuffer& bytes) {
        ByteReader reader(bytes);
        SavedRecord in(reader);
        // Reads into a vehicle made for this call, so that damaged bytes do not reach the tank on
        // the map.
        GroundVehicle().MobileUnit::Fields(in);
        return in.Ok();
    };
    // The unharmed record must load, or the failures below would prove nothing.
    EXPECT_TRUE(loads(stored));

    const struct {
        const char* field;
        // Byte positions in the stored record, the last being 148 of 149 bytes. A change to the
        // order or size of the fields moves them.
        size_t offset;
    } cases[] = {{"position", 7}, {"active", 8}, {"mission", 26},   {"owner", 72},
                 {"cloak", 76},   {"path", 116}, {"step goal", 148}};
    for (const auto& [field, offset] : cases) {
        // Starts from the good record each time, so that a single wrong byte must be enough to
        // have it refused.
        ByteBuffer damaged = stored;
        damaged[offset] = 0x7E;
        EXPECT_FALSE(loads(damaged)) << field;
    }
}

}  // namespace
