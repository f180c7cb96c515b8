/*
 * Checks what CollectCrate gives, and to whom, when a jeep takes a crate, and where DropCrate puts
 * a new one. In a game for one, Collect alone is enough: it lays the crate and takes it. For a
 * linked game Rig goes first and picks a seed that makes the coming draw land on the wanted prize,
 * so a random draw between the two would spoil the choice. The scenario has a damaged jeep for
 * each of three houses, one, two and three cells from the crate.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "simulation/scenario/scenario.h"
#include "tests/support/test_game.h"

namespace {

constexpr CellNumber CrateCell = CellAt(21, 20);

// Where each prize first stands among the 34 chances.
enum Chance {
    Darkness = 0,
    Revelation = 2,
    NuclearBlast = 4,
    NuclearMissile = 5,
    IonCannon = 6,
    Airstrike = 8,
    Healing = 12,
    Cloak = 14,
    Explosions = 16,
    Firestorm = 20,
    Squad = 23,
    Vehicle = 28,
    Creature = 33,
};

class Crates : public testing::Test {
protected:
    GroundVehicle& Jeep(HouseId house) { return *game_.Find(VehicleId::Jeep, house); }

    // The jeep is merely named as the collector and needn't drive anywhere. The crate must be gone
    // whatever it held. The result tells whether the jeep may still enter the cell.
    bool Collect(HouseId house = HouseId::GoodGuy, OverlayId crate = OverlayId::Wcrate) {
        WorldMap[CrateCell].Overlay = crate;
        const bool mayEnter = CollectCrate(WorldMap[CrateCell], &Jeep(house));
        EXPECT_EQ(WorldMap[CrateCell].Overlay, OverlayId::None);
        return mayEnter;
    }

    // Goes over to a linked game, with a seed whose two tosses and one draw come out as given.
    void Rig(Chance chance, int firstToss = 1, int secondToss = 1) {
        GameType = GameMode::Network;
        uint32_t seed = 0;
        // Tries seed after seed, about 2 * 2 * 34 = 136 on average. A wrong toss ends the test
        // early, which does no harm because the next round seeds afresh.
        do {
            SeedRandomNumber(++seed);
        } while (RandomInSpan(1, 2) != firstToss || RandomInSpan(0, 1) != secondToss ||
                 RandomInSpan(0, 33) != chance);
        // The trial used up the three numbers, so the seed is set again for CollectCrate to draw
        // the same ones in the same order.
        SeedRandomNumber(seed);
    }

    TestGame game_{R"(
        [UNITS]
        000=GoodGuy,JEEP,128,1300,0,Guard,None
        001=BadGuy,JEEP,128,1303,0,Guard,None
        002=Neutral,JEEP,128,1304,0,Guard,None
    )"};
    // Declared after game_, because members are built in that order and the house belongs to the
    // started game.
    PlayerHouse& house_ = TestGame::House(HouseId::GoodGuy);
};

TEST_F(Crates, HoldMoneyInAGameForOne) {
    CrateCount = 1;
    CrateTimerOn = false;
    EXPECT_TRUE(Collect());
    EXPECT_EQ(house_.Credits, 2000);
    EXPECT_TRUE(game_.FindEffect(EffectId::Dollar));
    EXPECT_EQ(CrateCount, 0);
    // In a game for one, taking the last crate doesn't start the timer; in a linked game it does.
    EXPECT_FALSE(CrateTimerOn);
}

TEST_F(Crates, AreCollectedByDrivingIn) {
    WorldMap[CellAt(20, 23)].Overlay = OverlayId::Wcrate;
    // Takes away the enemy jeep, which could otherwise disturb the drive. The crate lies on the
    // straight way down column 20.
    Jeep(HouseId::BadGuy).Destroy();
    game_.OrderMove(Jeep(HouseId::GoodGuy), CellAt(20, 25));
    EXPECT_TRUE(game_.RunUntil([&] { return house_.Credits == 2000; }, 300));
}

TEST_F(Crates, OfSteelServeOnlyTheSecondSide) {
    PlayerHouse& second = game_.House(HouseId::BadGuy);
    second.MissileParts = {};
    CrateCount = 1;
    // The first side uses the crate up but gets nothing, not even an effect. The second side gets
    // exactly one missile part. Neither lowers the count of crates.
    Collect(HouseId::GoodGuy, OverlayId::Scrate);
    EXPECT_EQ(EffectAnimPool.Count(), 0);
    Collect(HouseId::BadGuy, OverlayId::Scrate);
    EXPECT_EQ(std::count(second.MissileParts.begin(), second.MissileParts.end(), true), 1);
    EXPECT_TRUE(game_.FindEffect(EffectId::Empulse));
    EXPECT_EQ(CrateCount, 1);
}

TEST_F(Crates, StartTheTimerWhenTheLastIsTaken) {
    CrateCount = 2;
    CrateTimerOn = false;
    // Two crates are counted, so the first taking leaves one and no timer, and the second leaves
    // none and starts it.
    for (const bool timerOn : {false, true}) {
        Rig(NuclearBlast);
        Collect();
        EXPECT_EQ(CrateTimerOn, timerOn);
    }
    EXPECT_EQ(CrateTimer.Remaining(), 1);
    EXPECT_TRUE(game_.FindEffect(EffectId::AtomSfx));
}

TEST_F(Crates, GiveEachSpecialWeaponOnlyOnce) {
    const struct {
        Chance Drawn;
        SpecialWeapon Weapon;
        EffectId Sign;
    } cases[] = {{NuclearMissile, SpecialWeapon::NuclearMissile, EffectId::Missile2},
                 {IonCannon, SpecialWeapon::IonCannon, EffectId::Earth},
                 {Airstrike, SpecialWeapon::Airstrike, EffectId::Deviator}};
    for (const auto& test : cases) {
        Rig(test.Drawn);
        Collect();
        EXPECT_TRUE(house_.ChargeOf(test.Weapon).Present && house_.ChargeOf(test.Weapon).OneShot);
        EXPECT_TRUE(ShellStandIn.Offers(ClassId::SpecialWeapon, ToInt(test.Weapon)));
        ASSERT_TRUE(game_.FindEffect(test.Sign));
    }
    // The first sign has to go, or the search after the second airstrike would find the old one. A
    // house that already has the weapon gets no new sign.
    game_.FindEffect(EffectId::Deviator)->Destroy();
    Rig(Airstrike);
    Collect();
    EXPECT_FALSE(game_.FindEffect(EffectId::Deviator));
}

TEST_F(Crates, HealTheHouseAndCloakTheNeighbours) {
    Rig(Healing);
    Collect();
    EXPECT_EQ(Jeep(HouseId::GoodGuy).Strength, VehicleKinds[VehicleId::Jeep].FullStrength);
    // Healing goes by house, however near another's jeep may be.
    EXPECT_LT(Jeep(HouseId::BadGuy).Strength, VehicleKinds[VehicleId::Jeep].FullStrength);

    Rig(Cloak);
    Collect();
    // Cloaking goes by distance, not by house: the jeeps one and two cells away are reached, the
    // one three cells away is not.
    EXPECT_TRUE(Jeep(HouseId::GoodGuy).Cloakable && Jeep(HouseId::BadGuy).Cloakable);
    EXPECT_FALSE(Jeep(HouseId::Neutral).Cloakable);
}

TEST_F(Crates, RevealAndHideOnlyTheLocalPlayersMap) {
    const MapCell& farAway = WorldMap[CellAt(50, 50)];
    Rig(Revelation);
    Collect(HouseId::BadGuy);
    EXPECT_TRUE(game_.House(HouseId::BadGuy).MapRevealed);
    EXPECT_FALSE(farAway.Seen);
    Rig(Revelation);
    Collect();
    Rig(Darkness);
    Collect(HouseId::BadGuy);
    // Darkness taken by the other house leaves the local map as the second revelation made it.
    EXPECT_TRUE(farAway.Revealed);
    Rig(Darkness);
    Collect();
    EXPECT_FALSE(farAway.Seen);
    // After the darkness, the surroundings of the local player's own jeep are visible again.
    EXPECT_TRUE(WorldMap[CrateCell].Revealed);
}

TEST_F(Crates, CanBlowUpTheirCollectorAsItDrivesIn) {
    for (const Chance blast : {Explosions, Firestorm}) {
        // Starts afresh for each blast, since the one before destroyed the jeep. A strength of 16
        // is little enough for either to kill it.
        ASSERT_TRUE(game_.Start("[UNITS]\n000=GoodGuy,JEEP,16,1300,64,Guard,None\n"));
        GroundVehicle& jeep = Jeep(HouseId::GoodGuy);
        WorldMap[CrateCell].Overlay = OverlayId::Wcrate;
        Rig(blast);
        jeep.SetDestination(CellRef(CellAt(25, 20)));
        // The crate may already go off while the destination is being set, so the jeep thinks only
        // if it is still there.
        if (jeep.Active) jeep.Think();
        EXPECT_FALSE(jeep.Active);
        EXPECT_TRUE(WorldMap.ValidateCells());
        // A jeep that dies on its way in must also give back the cell that it had claimed.
        EXPECT_FALSE(WorldMap[CrateCell].Occupancy.Has(Occupant::Vehicle));
    }
}

TEST_F(Crates, BarTheCellWhenUnitsComeOut) {
    for (const Chance chance : {Vehicle, Creature, Squad}) {
        Rig(chance);
        EXPECT_FALSE(Collect());
        MapEntity* gift = WorldMap[CrateCell].FirstOccupier();
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->OwningHouse(), chance == Creature ? HouseId::Special : HouseId::GoodGuy);
        // Clears the cell for the next prize. The squad comes last and loses one man here, so the
        // four counted below mean that it had five.
        gift->Destroy();
    }
    EXPECT_EQ(InfantryPool.Count(), 4);

    const int vehicles = GroundVehiclePool.Count();
    WorldMap[CrateCell].Template = TileSetId::W1;
    WorldMap[CrateCell].RecomputeLand();
    Rig(Vehicle);
    // No vehicle can be put on water, so none is made and the cell stays open to the collector.
    EXPECT_TRUE(Collect());
    EXPECT_EQ(GroundVehiclePool.Count(), vehicles);
}

TEST_F(Crates, GiveWhatTheHouseLacks) {
    MultiplayerBases = true;
    house_.Buildings.Owned = {StructureId::Fact};
    Rig(Squad);
    Collect();
    EXPECT_GE(house_.Credits, 100);

    house_.Buildings.Owned = {StructureId::Proc};
    Rig(Vehicle);
    Collect();
    ASSERT_TRUE(game_.Find(VehicleId::Harv));
    game_.Find(VehicleId::Harv)->Destroy();

    house_.Credits = 10000;
    Rig(Squad, 2);
    Collect();
    EXPECT_GT(house_.Credits, 10000);

    house_.Buildings.Owned = {};
    Rig(Squad, 2, 0);
    Collect();
    EXPECT_TRUE(game_.Find(VehicleId::Mcv));
    // Three of these draws were for a squad, yet no soldier ever appeared: what the house owned
    // decided each time.
    EXPECT_EQ(InfantryPool.Count(), 0);
}

TEST_F(Crates, GiveMoneyWhereNoVehicleSuitsTheHouse) {
    MultiplayerBases = false;
    Rig(Vehicle);
    EXPECT_TRUE(Collect(HouseId::Neutral));
    EXPECT_GE(game_.House(HouseId::Neutral).Credits, 100);
}

TEST_F(Crates, DropOnlyOnClearGroundEvenDuringSetUp) {
    // The window has just two cells and a jeep stands on the first, so CrateCell is the only place
    // for a crate, and a second crate finds none.
    WorldMap.SetMapWindow({.X = 20, .Y = 20, .Width = 2, .Height = 1});
    const SetupScope setup;
    EXPECT_TRUE(WorldMap.DropCrate());
    EXPECT_EQ(WorldMap[CrateCell].Overlay, OverlayId::Wcrate);
    EXPECT_FALSE(WorldMap.DropCrate());
    // DropCrate must leave the set-up count as it found it, at the one level that this test's own
    // scope holds.
    EXPECT_EQ(SetupNesting, 1);
}

}  // namespace
