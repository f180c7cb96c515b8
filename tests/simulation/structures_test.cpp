// Buildings and production, played through: building a base, losing it, defending it and rebuilding it.
#include <gtest/gtest.h>

#include <set>

#include "core/text.h"
#include "simulation/houses/base_plan.h"
#include "tests/support/test_game.h"
#include "world/saved_record.h"
#include "world/selection.h"

namespace {

using Event = CommandEventType;
constexpr HouseId GoodGuy = HouseId::GoodGuy;
constexpr HouseId BadGuy = HouseId::BadGuy;
using enum StructureId;

// One line of [STRUCTURES].
std::string Building(const char* house, const char* kind, int column, int row, int strength = 256) {
    // The key joins kind and cell, so two buildings of one kind in a scenario stay distinct lines.
    // Strength is in 256ths of full strength: 128 for a NUKE, whose full strength is 200, gives
    // 100 points.
    return Formatted("%s%d=%s,%s,%d,%d,0,None\n", kind, CellAt(column, row), house, kind, strength,
                     CellAt(column, row));
}

// Both sides have 10,000 credits.
std::string Scenario(const std::string& structures, const std::string& rest = "") {
    // The Credits entry counts in hundreds, so 100 becomes 10,000. Whatever is passed as `rest`
    // comes straight after the structure lines and must open with a section header of its own, or
    // it would be read as more of [STRUCTURES].
    return "[GoodGuy]\nCredits=100\n[BadGuy]\nCredits=100\n[STRUCTURES]\n" + structures + rest;
}

// Fixture that plays a scenario text frame by frame. Commands go in through `game` and take effect
// once a frame has run, which is why the helpers below step the game after sending. Several tests
// call Start more than once on the same `game`; references taken from the earlier run must not be
// used after that.
class Structures : public testing::Test {
protected:
    // The player has seen all his own buildings, so they are at work.
    void Start(const std::string& structures, const std::string& rest = "") {
        // A failed ASSERT in a helper leaves only that helper; the test that called it carries on.
        ASSERT_TRUE(game.Start(Scenario(structures, rest)));
        for (Structure& building : StructurePool) {
            const SetupScope setup;
            // Only the local house's buildings are revealed. Enemy buildings stay unseen, which
            // the capture test relies on for its "never seen" case.
            if (building.Owner->IsLocal()) building.RevealTo(LocalHouse);
        }
        game.Run(2);
    }

    static PlayerHouse& Player() { return TestGame::House(GoodGuy); }
    static PlayerHouse& Computer() { return TestGame::House(BadGuy); }

    // Sends the order, runs the frame that carries it out, then looks up the job. The result of
    // JobFor is dereferenced unchecked, so the order must be one the house can accept. The
    // reference is good only while the job exists; placing the product or losing the factory ends
    // it.
    ProductionJob& Order(ClassId type, int index) {
        game.Send(CommandEvent::MakeWithKind(Event::Produce, type, index));
        game.RunFrame();
        return *Player().JobFor(type);
    }

    // Waits for completion before sending Place, allowing up to 10,000 frames. Units take the
    // default NoCell, since they come out of a factory; a structure needs a real cell. A refused
    // placement is not reported: the building then stays off the map.
    void Produce(ClassId type, int index, CellNumber cell = NoCell) {
        const ProductionJob& job = Order(type, index);
        ASSERT_TRUE(game.RunUntil([&] { return job.IsComplete(); }, 10000));
        game.Send(CommandEvent::MakeWithKind(Event::Place, type, cell));
        game.RunFrame();
    }

    // Adds 100 frames to Produce so the build-up can end. Tests that want a building still under
    // construction call Produce directly.
    void Build(StructureId kind, int column, int row) {
        Produce(ClassId::StructureKind, ToInt(kind), CellAt(column, row));
        game.Run(100);
    }

    // ApplyDamage takes the damage by reference and may change it, hence the local variable. 5000
    // is far beyond a building's strength (a NUKE has 200), and the null source means no attacker
    // is credited.
    static void Wreck(Structure& building) {
        int damage = 5000;
        building.ApplyDamage(damage, 0, WarheadId::Laser, nullptr);
    }

    // Recounts from StructurePool what each house keeps as running totals, and compares the two. A
    // total that is added twice, or not taken back on loss, sale or capture, shows up here.
    static void ExpectBooksToBalance(const char* when) {
        for (const PlayerHouse& house : PlayerHousePool) {
            int drain = 0, storage = 0, power = 0, count = 0, barracks = 0;
            for (const Structure& building : StructurePool) {
                if (building.Owner != &house) continue;
                ++count;
                // A building off the map, such as one finished but not yet placed, belongs to the
                // building count but to none of the other totals.
                if (building.OffMap) continue;
                const StructureKind& kind = building.Kind();
                // Output falls with strength. The multiplication must come first: 100 * 100 / 200
                // is 50, while 100 / 200 alone would round to 0.
                power += kind.PowerOutput * building.Strength / kind.FullStrength;
                barracks += kind.FactoryClass == ClassId::InfantryKind;
                // Power output and barracks count from the moment a building is on the map; drain
                // and storage count only once its construction is over. The order of these lines
                // expresses that rule.
                if (building.Mission == MissionId::Construction) continue;
                drain += kind.PowerDrain;
                storage += kind.Storage;
            }
            SCOPED_TRACE(std::string(house.Kind->Name) + " " + when);
            EXPECT_EQ(house.PowerDrain, drain);
            EXPECT_EQ(house.Capacity, storage);
            EXPECT_EQ(house.PowerOutput, power);
            EXPECT_EQ(house.BuildingCount, count);
            EXPECT_EQ(house.InfantryFactories, barracks);
        }
    }

    TestGame game;
};

// Plays an opening from a lone yard to the first units, checking money, power, the sidebar and the
// state everything is left in.
TEST_F(Structures, ABaseIsBuiltAndPaidFor) {
    Start(Building("GoodGuy", "FACT", 20, 20));
    Build(Nuke, 23, 20);
    Build(Pyle, 25, 20);
    Build(Proc, 17, 20);
    Build(Weap, 20, 23);
    // Read before any unit is ordered, so the bill holds only the four buildings.
    EXPECT_EQ(Player().AvailableMoney(), 10000 - 300 - 300 - 2000 - 2000);
    EXPECT_EQ(Player().PowerOutput, 30 + 100 + 10);
    EXPECT_EQ(Player().PowerDrain, 15 + 20 + 40 + 30);
    // Nobody ordered this harvester and the bill above does not show it: it comes with the
    // refinery that was built.
    EXPECT_EQ(game.Count(VehicleId::Harv), 1);
    EXPECT_TRUE(ShellStandIn.Offers(ClassId::VehicleKind, ToInt(VehicleId::Jeep)));

    Produce(ClassId::InfantryKind, ToInt(InfantryId::E1));
    Produce(ClassId::VehicleKind, ToInt(VehicleId::Jeep));
    game.Run(200);
    for (const CombatObject* unit :
         std::initializer_list<CombatObject*>{game.Find(InfantryId::E1), game.Find(VehicleId::Jeep)}) {
        ASSERT_TRUE(unit && !unit->OffMap);
        // After 200 frames the new units must have left their factories entirely: no building in
        // their cell and no contact still open.
        EXPECT_FALSE(WorldMap[unit->Coord].FindBuilding());
        EXPECT_FALSE(unit->Contact);
    }
    // A factory stuck in its delivery, or a building stuck in construction, would show another
    // mission here.
    for (const Structure& building : StructurePool) EXPECT_EQ(building.Mission, MissionId::Guard);
    EXPECT_TRUE(game.Find(Weap)->Door.Is(DoorAnimator::State::Closed));
    EXPECT_EQ(ProductionJobPool.Count(), 0);
}

TEST_F(Structures, APlayerBuildsOnlyOnClearGroundBesideHisBaseAndInsideTheWindow) {
    Start(Building("GoodGuy", "FACT", 2, 20));
    // The cell is too far from the base, so the placement is refused and the finished plant stays
    // off the map. That leaves a real building on which to try other cells.
    Produce(ClassId::StructureKind, ToInt(Nuke), CellAt(30, 30));
    const Structure& plant = *game.Find(Nuke);
    EXPECT_TRUE(plant.OffMap);
    // The yard covers columns 2 to 4 and rows 20 to 22. Column 5 therefore touches it and column 6
    // leaves a gap; column 0 is refused because it lies outside the window.
    EXPECT_TRUE(plant.IsNearOwnBase(CellAt(5, 20)));
    EXPECT_FALSE(plant.IsNearOwnBase(CellAt(6, 20)));
    EXPECT_FALSE(plant.IsNearOwnBase(CellAt(0, 20)));
    EXPECT_FALSE(plant.Kind().CanPlaceAt(CellAt(2, 22))) << "the yard's foundation";
    // Row 23 is the first below the foundation, so it is clear where row 22 was not.
    EXPECT_TRUE(plant.Kind().CanPlaceAt(CellAt(2, 23)));
    EXPECT_FALSE(plant.Kind().CanPlaceAt(NoCell));
}

TEST_F(Structures, AWallBecomesAnOverlayOfItsBuilder) {
    Start(Building("GoodGuy", "FACT", 20, 20));
    Build(Sbag, 23, 20);
    // The wall lives on only as the cell's overlay and owner. Its structure object is gone, and
    // the house's building count must have dropped it too.
    EXPECT_EQ(WorldMap[CellAt(23, 20)].Overlay, OverlayId::Sbag);
    EXPECT_EQ(WorldMap[CellAt(23, 20)].Owner, GoodGuy);
    EXPECT_EQ(game.Count(Sbag), 0);
    ExpectBooksToBalance("after a wall");
}

TEST_F(Structures, AJobPaysByStagesWaitsForMoneyAndRefundsWhatItPaid) {
    Start(Building("GoodGuy", "FACT", 20, 20) + Building("GoodGuy", "NUKE", 23, 20) +
          Building("GoodGuy", "PROC", 16, 20));
    const ProductionJob& job = Order(ClassId::StructureKind, ToInt(Hq));
    // The HQ costs 1000 and is built in 108 stages. Integer division gives 9, which is both the
    // frames run here and the credits paid for the first stage.
    game.Run(1000 / 108);
    EXPECT_EQ(job.Stage(), 1);
    EXPECT_EQ(Player().AvailableMoney(), 10000 - 9);

    // With 20 credits the job can pay two more instalments of 9, reaching stage 3 with 2 left. It
    // then waits, still running, instead of being cancelled.
    Player().Credits = 20;
    game.Run(200);
    EXPECT_EQ(job.Stage(), 3);
    EXPECT_TRUE(job.IsRunning());

    // The order lapses with the only yard.
    Wreck(*game.Find(Fact));
    // The 2 credits left plus the 27 paid over three stages make 29. The refund covers what was
    // paid, not the full price of 1000.
    EXPECT_EQ(Player().AvailableMoney(), 20 + 9);
    EXPECT_EQ(game.Count(Hq), 0);
}

// Times one E1 from order to completion under three bases. One powered barracks takes 108 frames
// and a second one halves that to 54. Without a plant, 100 * 16 / 108 is 14 whole frames a stage,
// and 14 * 108 is 1512.
TEST_F(Structures, PowerAtTheStartAndFurtherFactoriesSetThePace) {
    const std::string barracks = Building("GoodGuy", "PYLE", 20, 20);
    const std::string plant = Building("GoodGuy", "NUKE", 30, 20);
    const struct {
        std::string base;
        int frames;
    } cases[] = {{barracks + plant, 108},
                 {barracks + Building("GoodGuy", "PYLE", 24, 20) + plant, 54},
                 {barracks, 100 * 16 / 108 * 108}};
    for (const auto& [base, frames] : cases) {
        Start(base);
        const ProductionJob& job = Order(ClassId::InfantryKind, ToInt(InfantryId::E1));
        const int start = GameFrame;
        // The extra power arrives after the order and must change nothing, because the pace is
        // fixed when the job starts.
        Player().AdjustPowerOutput(1000);
        game.RunUntil([&] { return job.IsComplete(); });
        EXPECT_EQ(GameFrame - start, frames) << base;
    }
}

TEST_F(Structures, DrainAndStorageEqualARecountThroughBuildingCaptureSaleAndDestruction) {
    Start(Building("GoodGuy", "FACT", 20, 20) + Building("GoodGuy", "NUKE", 23, 20) +
          Building("GoodGuy", "PROC", 16, 20) + Building("BadGuy", "SILO", 40, 40) +
          Building("BadGuy", "HAND", 44, 40) + Building("BadGuy", "PROC", 48, 40));
    ExpectBooksToBalance("at the start");

    // Ten frames after placement the silo is still going up, so its drain and storage must not be
    // counted yet.
    Produce(ClassId::StructureKind, ToInt(Silo), CellAt(20, 23));
    game.Run(10);
    ExpectBooksToBalance("while a silo goes up");
    // The owner is named because the computer has a silo as well.
    Wreck(*game.Find(Silo, GoodGuy));
    game.Run(10);
    ExpectBooksToBalance("after losing it unfinished");

    Produce(ClassId::StructureKind, ToInt(Pyle), CellAt(25, 20));
    game.Run(10);
    // The barracks changes hands in mid-construction. Its drain has not been charged to the
    // player, and must reach the computer's books when the build-up ends.
    ASSERT_TRUE(game.Find(Pyle)->Capture(Computer()));
    game.Run(100);
    ExpectBooksToBalance("after a capture during the build-up");

    for (const StructureId kind : {Hand, Proc}) {
        Structure& prize = *game.Find(kind, BadGuy);
        ASSERT_TRUE(prize.Capture(Player()));
        // Revealing these after the capture must not enter them a second time in the player's
        // totals.
        prize.RevealTo(LocalHouse);
    }
    game.RunFrame();
    ExpectBooksToBalance("after capturing what was never seen");
    // Refineries placed by the scenario bring no harvester, and neither does capturing or
    // revealing one.
    EXPECT_EQ(game.Count(VehicleId::Harv), 0);

    game.SendFor(Event::Sell, *game.Find(Hand));
    Wreck(*game.Find(Silo, BadGuy));
    Wreck(*game.Find(Nuke));
    game.Run(200);
    // Six at the start, plus the silo and the barracks, less that silo, the sold HAND, the
    // computer's silo and the NUKE: four remain.
    EXPECT_EQ(StructurePool.Count(), 4);
    ExpectBooksToBalance("after a sale and two losses");
}

TEST_F(Structures, ALinkedGameCreditsEachBuildingOnceWhoeverLooks) {
    // This scenario has no [STRUCTURES]; the linked game supplies its own houses, so the owner is
    // looked up in PlayerHouseIds.
    ASSERT_TRUE(game.Start("[Waypoints]\n0=650\n1=3250\n", LinkedGame()));
    const HouseId owner = PlayerHouseIds[1];
    {
        const SetupScope setup;
        ASSERT_TRUE(StructureKinds[Silo].CreateAt(owner, CellAt(30, 30)));
    }
    game.Find(Silo)->RevealTo(&game.House(owner));
    // The building is already on the map. Showing it to its owner must neither report it as newly
    // built nor add its storage again.
    EXPECT_EQ(game.House(owner).JustBuilt, StructureId::None);
    ExpectBooksToBalance("after a second sighting");
}

TEST_F(Structures, AnEngineerCapturesASiloWithItsXeronite) {
    Start(Building("BadGuy", "SILO", 24, 20), "[INFANTRY]\n0=GoodGuy,E6,256,1300,0,Guard,0,None\n");
    Computer().AddHarvest(700);
    Structure& silo = *game.Find(Silo);
    game.Order(*game.Find(InfantryId::E6), MissionId::Capture, TargetRef::None, silo.ToTargetRef());
    ASSERT_TRUE(game.RunUntil([&] { return silo.Owner == &Player(); }));
    // The silo is the computer's only storage, so the whole 700 moves with it.
    EXPECT_EQ(Player().StoredXeronite, 700);
    EXPECT_EQ(Computer().StoredXeronite, 0);
    // A cell other than the building's own corner is checked, since ownership has to change over
    // the whole foundation.
    EXPECT_EQ(WorldMap[CellAt(24, 21)].Owner, GoodGuy) << "the foundation";
    // A house cannot capture what it already owns.
    EXPECT_FALSE(silo.Capture(Player()));
    ExpectBooksToBalance("after the capture");
}

TEST_F(Structures, ASaleRefundsHalfAndLetsTheCrewOut) {
    Start(Building("GoodGuy", "FACT", 20, 20, 100));
    game.SendFor(Event::Sell, *game.Find(Fact));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Find(Fact); }));
    // The refund is 2500 although the yard stood at only 100/256 of its strength: damage does not
    // lower it.
    EXPECT_EQ(Player().AvailableMoney(), 10000 + 2500);
    EXPECT_EQ(InfantryPool.Count(), 5);
    EXPECT_LE(game.Count(InfantryId::E6), 1);
    // A sale is not a loss, and unlike destruction it must leave no mark on the ground.
    EXPECT_EQ(Player().BuildingsLost, 0);
    EXPECT_EQ(WorldMap[CellAt(20, 22)].Smudge, SmudgeId::None);
}

TEST_F(Structures, UnderItsOptionASoldYardPacksUp) {
    Start(Building("GoodGuy", "FACT", 20, 20, 128));
    SpecialOptions.Set(Special::YardPacksUp);
    game.SendFor(Event::Sell, *game.Find(Fact));
    ASSERT_TRUE(game.RunUntil([&] { return game.Find(VehicleId::Mcv); }));
    // The yard covers three cells by three from (20, 20), so the vehicle appears at its centre,
    // (21, 21), and keeps the yard's half strength.
    EXPECT_EQ(game.Find(VehicleId::Mcv)->Coord.Cell(), CellAt(21, 21));
    EXPECT_EQ(game.Find(VehicleId::Mcv)->StrengthFraction(), 128);
    // Packing up replaces the sale altogether: no refund is paid and no crew comes out. The sum
    // below is zero only if both pools are empty.
    EXPECT_EQ(Player().AvailableMoney(), 10000);
    EXPECT_EQ(StructurePool.Count() + InfantryPool.Count(), 0);
}

TEST_F(Structures, ADockedHarvesterSharesItsRefinerysFateUnlessThatIsSold) {
    // Restarts the game and runs it until a full harvester has begun unloading, which proves that
    // it is docked. Being docked, it is off the map. The reference returned is valid only until
    // the next call.
    const auto dock = [this]() -> GroundVehicle& {
        Start(Building("GoodGuy", "PROC", 20, 20),
              "[UNITS]\n0=GoodGuy,HARV,256,1620,0,Harvest,None\n[OVERLAY]\n1620=XN1\n");
        GroundVehicle& harvester = *game.Find(VehicleId::Harv);
        harvester.Load = TrackedDrive::FullLoad;
        EXPECT_TRUE(game.RunUntil([&] { return Player().StoredXeronite > 0; }));
        return harvester;
    };

    const GroundVehicle& sold = dock();
    // The ordinary permission to sell is withheld while a harvester is docked, so the test calls
    // Sell directly to reach that case.
    EXPECT_FALSE(game.Find(Proc)->AllowsSale());
    game.Find(Proc)->Sell(Switch::On);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Find(Proc); }));
    EXPECT_TRUE(sold.Active && !sold.OffMap);

    const GroundVehicle& captured = dock();
    game.Find(Proc)->Capture(Computer());
    // No frame runs in between: the harvester changes owner within the capture itself, and in the
    // last case dies within the damage call.
    EXPECT_EQ(captured.Owner, &Computer());
    EXPECT_TRUE(game.RunUntil([&] { return !captured.OffMap; }));

    const GroundVehicle& wrecked = dock();
    Wreck(*game.Find(Proc));
    EXPECT_FALSE(wrecked.Active);
}

TEST_F(Structures, ARefineryWithNothingDockedUnloadsNothingAndGoesBackToGuard) {
    Start(Building("GoodGuy", "PROC", 20, 20));
    Structure& refinery = *game.Find(Proc);
    const int credits = Player().AvailableMoney();
    refinery.QueueMission(MissionId::Harvest);
    // The refinery begins in Guard, so waiting for Guard alone would succeed at once. It must
    // first be seen to enter Harvest.
    ASSERT_TRUE(game.RunUntil([&] { return refinery.Mission == MissionId::Harvest; }, 100));
    ASSERT_TRUE(game.RunUntil([&] { return refinery.Mission == MissionId::Guard; }, 300));
    EXPECT_EQ(Player().AvailableMoney(), credits);
    EXPECT_EQ(game.Count(VehicleId::Harv), 0);
}

TEST_F(Structures, AChargeGoesOffAfterTwentyFramesAndTheRuinStandsForEight) {
    Start(Building("BadGuy", "AFLD", 30, 30), "[INFANTRY]\n0=GoodGuy,ZEVO,256,1300,0,Sleep,0,None\n");
    Structure& airfield = *game.Find(Afld);
    airfield.PlantCharge(*game.Find(InfantryId::Zevo));
    // The building outlasts 20 frames and falls on the 21st. It is then still active after 7 more
    // frames at zero strength, and is gone after the 8th.
    game.Run(20);
    EXPECT_GT(airfield.Strength, 0);
    game.Run(1);
    EXPECT_EQ(airfield.Strength, 0);
    EXPECT_EQ(LastDemolishedKind, Afld);
    game.Run(7);
    EXPECT_TRUE(airfield.Active);
    game.Run(1);
    EXPECT_FALSE(airfield.Active);
}

TEST_F(Structures, DefencesFireOnWhatTheyCanHitWhenTheyHaveThePower) {
    // GTWR and GUN fire without power, while ATWR and LASR need it. The powered SAM must hold its
    // fire because the target is a ground vehicle.
    const struct {
        const char* kind;
        bool powered;
        bool fires;
    } cases[] = {{"GTWR", false, true},  {"GUN", false, true}, {"ATWR", false, false}, {"ATWR", true, true},
                 {"LASR", false, false}, {"LASR", true, true}, {"SAM", true, false}};
    for (const auto& [kind, powered, fires] : cases) {
        Start(Building("GoodGuy", kind, 20, 20) + (powered ? Building("GoodGuy", "NUK2", 10, 10) : ""),
              "[UNITS]\n0=BadGuy,MCV,256,1367,0,Sleep,None\n");
        const GroundVehicle& victim = *game.Find(VehicleId::Mcv);
        game.Run(200);
        // Firing is judged by its result: the sleeping MCV has lost strength or it has not.
        EXPECT_EQ(victim.StrengthFraction() < 256, fires) << kind << (powered ? " with power" : "");
    }
}

TEST_F(Structures, ASamSiteRisesFiresTwiceAndSinks) {
    Start(Building("BadGuy", "SAM", 20, 20));
    Structure& site = *game.Find(Sam);
    int damage = 20;
    site.ApplyDamage(damage, 0, WarheadId::Laser, nullptr);
    // ApplyDamage writes back what was really dealt: a lowered site takes 11 of 20 points.
    EXPECT_EQ(damage, 11) << "while lowered";

    AirUnit& aircraft = *AirUnitPool.Allocate(AircraftId::Tran, GoodGuy);
    {
        const SetupScope setup;
        ASSERT_TRUE(aircraft.PutOnMap(CentreOfCell(CellAt(19, 14))));
    }
    // Enough strength to survive both shots, so that the site does not lose its target early.
    aircraft.Strength = 5000;
    int shots = 0;
    std::set<int> stages;
    ASSERT_TRUE(game.RunUntil([&] {
        // Set again at every check so that the aircraft stays at flying height and remains a
        // target.
        aircraft.Altitude = AirUnit::FlyingHeight;
        // A countdown above zero means a shot was just fired. Exchanging it for 0 counts that shot
        // once and also removes the wait before the next.
        shots += std::exchange(site.ReloadCountdown, 0) != 0;
        stages.insert(site.AnimCounter.Stage);
        // Stage 0 is also where the site starts, so a return to it counts only after stage 62 has
        // been seen.
        return stages.contains(62) && site.AnimCounter.Stage == 0;
    }));
    EXPECT_EQ(shots, 2);
    EXPECT_TRUE(stages.contains(15));
}

TEST_F(Structures, ASamSitesFlashPointsTheWayItsTurretFaces) {
    // The limits fit eight sectors of 32 steps, each centred on its direction: (47 + 16) / 32 is
    // 1, north-east, while (48 + 16) / 32 is 2, east. 250 + 16 passes 256 and wraps round to
    // north.
    const struct {
        Facing facing;
        EffectId flash;
    } cases[] = {{0, EffectId::SamfireNorth},
                 {250, EffectId::SamfireNorth},
                 {47, EffectId::SamfireNorthEast},
                 {48, EffectId::SamfireEast},
                 {239, EffectId::SamfireNorthWest}};
    for (const auto& [facing, flash] : cases) {
        Start(Building("BadGuy", "SAM", 20, 20));
        Structure& site = *game.Find(Sam);
        AirUnit& aircraft = *AirUnitPool.Allocate(AircraftId::Tran, GoodGuy);
        {
            const SetupScope setup;
            ASSERT_TRUE(aircraft.PutOnMap(CentreOfCell(CellAt(20, 14))));
        }
        site.BodyFacing.SetBoth(facing);
        ASSERT_TRUE(site.Fire(aircraft.ToTargetRef(), WeaponSlot::Primary));
        const EffectAnim* shown = TestGame::FindEffect(flash);
        ASSERT_TRUE(shown) << int{facing};
        EXPECT_EQ(shown->Attached, &site);
        EXPECT_FALSE(TestGame::FindEffect(EffectId::MinigunNorth)) << int{facing};
    }
}

TEST_F(Structures, RepairRestoresStrengthAndPowerWhileTheMoneyLasts) {
    Start(Building("GoodGuy", "NUKE", 20, 20, 128));
    Structure& plant = *game.Find(Nuke);
    EXPECT_EQ(Player().PowerOutput, 50);

    Player().Credits = 4;  // a step of 5 points costs 1
    game.SendFor(Event::Repair, plant);
    game.Run(200);
    // Four credits buy four steps of 5 points, from 100 to 120. Then the money is gone and the
    // repair switches itself off.
    EXPECT_EQ(plant.Strength, 120);
    EXPECT_FALSE(plant.Repairing);

    Player().Credits = 100;
    game.SendFor(Event::Repair, plant);
    // 80 points need 16 steps and so 16 credits. The 17 periods of 15 frames leave one spare,
    // which shows that nothing is charged beyond full strength.
    game.Run(17 * 15);
    EXPECT_EQ(plant.Strength, 200);
    EXPECT_EQ(Player().Credits, 100 - 16);
    EXPECT_EQ(Player().PowerOutput, 100);
}

TEST_F(Structures, TheRepairBayMendsAVehicleAndSellsItInItsOwnPlace) {
    Start(Building("GoodGuy", "FIX", 20, 20), "[UNITS]\n0=GoodGuy,MTNK,200,1620,0,Guard,None\n");
    const GroundVehicle& tank = *game.Find(VehicleId::Mtnk);
    const Structure& bay = *game.Find(Fix);
    game.Order(tank, MissionId::Enter, TargetRef::None, bay.ToTargetRef());
    ASSERT_TRUE(game.RunUntil([&] { return tank.StrengthFraction() >= 256; }));
    EXPECT_LT(Player().AvailableMoney(), 10000);

    // The order names the bay, but with a vehicle on it the vehicle is sold. The bay stays and
    // returns to Guard.
    game.SendFor(Event::Sell, bay);
    game.Run(200);
    EXPECT_FALSE(tank.Active);
    EXPECT_TRUE(bay.Active);
    EXPECT_EQ(bay.Mission, MissionId::Guard);
}

TEST_F(Structures, AHelipadComesWithAnAircraftAndRearmsItFasterWithPower) {
    const std::pair<std::string, int> cases[] = {{Building("GoodGuy", "NUKE", 30, 20), 30}, {"", 45}};
    for (const auto& [plant, framesPerRound] : cases) {
        Start(Building("GoodGuy", "HPAD", 20, 20) + plant);
        // The scenario lists no aircraft; this one came with the helipad.
        AirUnit& aircraft = *game.Find(AircraftId::Vtol);
        game.Run(100);
        game.OrderMove(aircraft, CellAt(24, 24));
        ASSERT_TRUE(game.RunUntil([&] { return aircraft.Coord.Cell() == CellAt(24, 24); }));
        // The aircraft is sent away and emptied so that it has to dock again. Timing from the
        // first round to the second leaves flight and landing out of the measurement.
        aircraft.AmmoLeft = 0;
        game.Order(aircraft, MissionId::Enter, TargetRef::None, game.Find(Hpad)->ToTargetRef());
        ASSERT_TRUE(game.RunUntil([&] { return aircraft.AmmoLeft == 1; }));
        const int start = GameFrame;
        ASSERT_TRUE(game.RunUntil([&] { return aircraft.AmmoLeft == 2; }));
        EXPECT_EQ(GameFrame - start, framesPerRound);
    }
}

TEST_F(Structures, OnlyOneOfSeveralFactoriesIsPrimary) {
    Start(Building("GoodGuy", "WEAP", 20, 20) + Building("GoodGuy", "WEAP", 24, 20) +
          Building("GoodGuy", "PYLE", 30, 20));
    // Imitates a player clicking on a factory he has already selected: the action is asked of the
    // factory with itself as target, then ordered. The flag is read after the frame that carries
    // the command out.
    const auto click = [this](Structure& factory) {
        DeselectAll();
        factory.AddToSelection();
        factory.OrderOnObject(factory.ActionOnObject(factory), factory);
        game.RunFrame();
        return factory.Primary;
    };
    const auto factories = game.All(Weap);
    // A factory that is the only one of its type cannot be made primary. With two, the last one
    // clicked takes the flag from the other.
    EXPECT_FALSE(click(*game.Find(Pyle)));
    EXPECT_TRUE(click(*factories[0]));
    EXPECT_TRUE(click(*factories[1]));
    EXPECT_FALSE(factories[0]->Primary);
}

TEST_F(Structures, AnAirfieldHasItsVehicleFlownIn) {
    Start(Building("GoodGuy", "AFLD", 20, 20) + Building("GoodGuy", "NUKE", 30, 20));
    Produce(ClassId::VehicleKind, ToInt(VehicleId::Bggy));
    // The buggy exists as soon as it is placed, but stays off the map until it has been delivered.
    ASSERT_EQ(game.Count(VehicleId::Bggy), 1);
    const GroundVehicle& buggy = *game.Find(VehicleId::Bggy);
    ASSERT_TRUE(game.RunUntil([&] { return !buggy.OffMap; }));
    EXPECT_LE(CellDistance(buggy.Coord.Cell(), CellAt(21, 20)), 4);
}

TEST_F(Structures, TheComputerRepairsWithMoneyAndSellsWithout) {
    Start(Building("BadGuy", "NUKE", 20, 20, 60));
    Structure& plant = *game.Find(Nuke);
    // No repair command is sent; the computer starts the repair itself.
    EXPECT_TRUE(game.RunUntil([&] { return plant.StrengthFraction() == 256; }));

    Computer().Credits = 999;
    plant.Strength = 40;
    game.Run(200);
    // Low strength and little money are not enough for a sale: the building must also have been
    // attacked.
    EXPECT_TRUE(plant.Active) << "nobody has attacked it";
    plant.Attacked = true;
    EXPECT_TRUE(game.RunUntil([&] { return !plant.Active; }));
    // The computer gets 300, the plant's whole price, where a player's sale pays half.
    EXPECT_EQ(Computer().Credits, 999 + 300);
}

TEST_F(Structures, AComputerHouseRebuildsItsPlanInOrderAndClearsTheSite) {
    // Plan entries hold a cell as the packed coordinate of its corner, not as a cell number.
    const auto node = [](int column, int row) { return CornerOfCell(CellAt(column, row)).Bits; };
    Start(Building("BadGuy", "FACT", 40, 40) + Building("BadGuy", "NUKE", 44, 40),
          Formatted("[UNITS]\n0=BadGuy,LTNK,256,%d,0,Guard,None\n"
                    "[Base]\nCount=2000000000\n000=NUKE,%u\n001=NOPE,%u\n002=HAND,%u\n003=GUN,-1\n",
                    CellAt(48, 41), node(44, 40), node(30, 30), node(48, 40)));
    // Only the NUKE and the HAND count. The unknown kind and the bad position are dropped, and the
    // huge Count does no harm. The remaining nodes close up, so HAND is node 1.
    ASSERT_EQ(ComputerBasePlan.Nodes.Count(), 2);
    Computer().EnableProduction();
    ASSERT_TRUE(game.RunUntil([&] { return !ComputerBasePlan.NextToBuild(); }));
    // The tank was parked at (48, 41), on the ground the HAND needs, and had to be moved off
    // first.
    EXPECT_EQ(game.Find(Hand)->Coord.Cell(), CellAt(48, 40));

    Wreck(*game.Find(Hand));
    Wreck(*game.Find(Nuke));
    // The wrecked buildings are still in the pool at this point, so the flag reaches them before
    // they disappear. The 20 frames that follow let the ruins go.
    for (Structure& building : StructurePool) building.NoSurvivors = true;
    game.Run(20);
    ASSERT_TRUE(game.RunUntil([&] { return ComputerBasePlan.IsBuilt(0); }));
    EXPECT_FALSE(ComputerBasePlan.IsBuilt(1));
    ASSERT_TRUE(game.RunUntil([&] { return ComputerBasePlan.IsBuilt(1); }));
    game.Run(100);
    // Three buildings were paid for at 300 each: the first HAND, then the NUKE and the HAND again.
    EXPECT_EQ(Computer().AvailableMoney(), 10000 - 3 * 300);
    ExpectBooksToBalance("after rebuilding");
}

TEST_F(Structures, TheComputerChoosesAmongTheMostWantedKindAndThoseAfterIt) {
    Start(Building("BadGuy", "HAND", 40, 40) + Building("BadGuy", "AFLD", 44, 40) +
          Building("BadGuy", "HQ", 50, 40) + Building("BadGuy", "NUKE", 54, 40));
    // The choice is random, so 50 draws are gathered into a set to show every kind that can come
    // up. A null choice adds nothing, and an empty set means that no draw chose anything.
    const auto choices = [](ClassId type) {
        std::set<std::string_view> names;
        for (int draw = 0; draw < 50; ++draw) {
            if (const CombatKind* kind = Computer().ChooseProduction(type)) names.insert(kind->Name);
        }
        return names;
    };
    using Names = std::set<std::string_view>;
    EXPECT_EQ(choices(ClassId::InfantryKind), Names{});

    TeamKind& team = *TeamKindPool.Allocate();
    team.House = BadGuy;
    team.AddMembers(InfantryKinds[InfantryId::E1], 3);
    team.AddMembers(InfantryKinds[InfantryId::E3], 4);
    team.AddMembers(InfantryKinds[InfantryId::E4], 1);
    // E3 is wanted most, with 4, so the draw covers it and E4 after it, but not E1 before it.
    EXPECT_EQ(choices(ClassId::InfantryKind), (Names{"E3", "E4"}));

    InfantryKinds[InfantryId::E3].CreateAt(BadGuy, CellAt(10, 10));
    InfantryKinds[InfantryId::E4].CreateAt(BadGuy, CellAt(12, 10));
    // One E3 and one E4 now exist, leaving 3 E1, 3 E3 and 0 E4 wanted. The tie goes to the earlier
    // kind, E1, so E3 follows it in the draw and E4 drops out.
    EXPECT_EQ(choices(ClassId::InfantryKind), (Names{"E1", "E3"}));

    EXPECT_EQ(choices(ClassId::VehicleKind), Names{});
    // Only the record of owned kinds is changed, with no refinery built; that alone makes the
    // computer want a harvester.
    Computer().Buildings.OnMap.Add(Proc);
    EXPECT_EQ(choices(ClassId::VehicleKind), Names{"HARV"});
    Computer().MaxUnit = 2;
    EXPECT_EQ(choices(ClassId::VehicleKind), Names{});
}

TEST_F(Structures, BadLinesAreSkippedAndLeaveNoTrace) {
    Start(
        "0=Nobody,PYLE,256,1300,0,None\n1=GoodGuy,NOPE,256,1300,0,None\n2=GoodGuy,PYLE,256,5000,0,None\n"
        "3=GoodGuy,PYLE,256,-70,0,None\n4=GoodGuy,PYLE\n5=GoodGuy,PYLE,256,4094,0,T\n"
        "6=GoodGuy,SBAG,256,1400,0,T\n7=GoodGuy,NUKE,300,1300,0,T\n",
        "[Triggers]\nT=Destroyed,Lose,0,None,None,1\n");
    ASSERT_EQ(StructurePool.Count(), 1);
    // 300/256 would give 234 points, so strength is capped at the full 200.
    EXPECT_EQ(game.Find(Nuke)->Strength, 200);
    // Three lines name trigger T, but only the surviving building may hold on to it.
    EXPECT_EQ(TriggerFromName("T")->AttachCount, 1);
    ExpectBooksToBalance("after bad lines");
}

TEST_F(Structures, ThePictureFollowsDamageStoreAndTurret) {
    Start(Building("GoodGuy", "SILO", 20, 20, 100) + Building("GoodGuy", "PROC", 24, 20, 100) +
          Building("GoodGuy", "GUN", 30, 20, 100));
    Player().AddHarvest(1000);  // of 2,500
    // Damage adds 5 to the silo's frame, and a store of 1000 in 2,500 adds 1000 * 5 / 2500 = 2.
    EXPECT_EQ(game.Find(Silo)->BodyFrame(), 5 + 2);
    EXPECT_EQ(game.Find(Proc)->BodyFrame(), 30 + game.Find(Proc)->AnimCounter.Stage);
    game.Find(Gun)->BodyFacing.SetBoth(FacingEast);
    // Damage adds 64 to the gun's frame, and 24 is the turret's frame for east.
    EXPECT_EQ(game.Find(Gun)->BodyFrame(), 64 + 24);
}

TEST_F(Structures, RecordsHaveTheirStatedSizes) {
    Start(Building("GoodGuy", "FACT", 20, 20), "[Base]\nCount=1\n000=NUKE,1280\n");
    // Writes an object through its own Fields method and measures the bytes. A field added,
    // removed or resized changes the saved layout and fails here.
    const auto sizeOf = [](auto& thing) {
        ByteWriter writer;
        SavedRecord record(writer);
        thing.Fields(record);
        return writer.Size();
    };
    EXPECT_EQ(sizeOf(*game.Find(Fact)), 134u);
    EXPECT_EQ(sizeOf(Order(ClassId::StructureKind, ToInt(Nuke))), 28u);
    // Nine bytes for the plan itself and five for its single node.
    EXPECT_EQ(sizeOf(ComputerBasePlan), 9u + 5);
}

}  // namespace
