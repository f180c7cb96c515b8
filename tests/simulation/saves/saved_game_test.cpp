/*
 * Writes running games to numbered slots, reads them back and checks that the same game returns,
 * or that a bad file changes nothing. Save writes slot 1 and returns its bytes, while Load puts
 * given bytes into slot 2 and reads that, so damaged contents do not overwrite the saved slot.
 * Worlds are compared by saving again and comparing the bytes. That works because an unchanged
 * game must give the same file twice.
 */
#include "simulation/saves/saved_game.h"

#include <gmock/gmock.h>

#include <random>

#include "core/random.h"
#include "tests/support/test_battle.h"
#include "tests/support/test_game.h"
#include "world/selection.h"

namespace {

class SavedGame : public testing::Test {
protected:
    // Sets the battle up so that a save has more to hold: a building in production, a soldier told
    // to board the APC, and a selected unit.
    SavedGame() {
        game.Send(CommandEvent::MakeWithKind(CommandEventType::Produce, ClassId::StructureKind,
                                             ToInt(StructureId::Nuke)));
        game.Order(*game.Find(InfantryId::E1), MissionId::Enter, {},
                   game.Find(VehicleId::Apc)->ToTargetRef());
        game.Find(VehicleId::Harv)->AddToSelection();
    }

    ByteBuffer Save() {
        EXPECT_TRUE(WriteSavedGame(1, "Test")) << "frame " << GameFrame;
        return game.Folder.Read("SAVEGAME.001");
    }

    bool Load(Bytes contents) {
        game.Folder.Write("SAVEGAME.002", contents);
        return ReadSavedGame(2);
    }

    TestGame game{BattleScenario};
};

TEST_F(SavedGame, HasItsLayout) {
    game.Start("[Basic]\nPlayer=BadGuy\nAction=ACT\n[OVERLAY]\n130=WCRATE");
    const std::string description(40, 'd');
    ASSERT_TRUE(WriteSavedGame(7, description + "cut"));
    const ByteBuffer file = game.Folder.Read("SAVEGAME.007");

    ByteReader reader(file);
    // The description takes 40 bytes and the rest is cut off, then four closing bytes fill the 44.
    // The length 4 is given because the text holds a zero byte.
    EXPECT_EQ(TextOf(reader.Take(44)), description + std::string("\r\n\0\x1A", 4));
    EXPECT_EQ(reader.U32(), 16u);
    EXPECT_EQ(reader.U8(), 1);
    EXPECT_EQ(reader.U32(), 0x0100176Du);
    EXPECT_EQ(reader.U8(), 0);
    // Blocks are written as a length followed by that many bytes; the inner call reads the length
    // first.
    EXPECT_EQ(reader.Take(reader.U32()).size(), 1432u);
    // One cell is saved, number 130, the one with the crate.
    EXPECT_EQ(reader.U32(), 1u);
    EXPECT_EQ(reader.U16(), 130);
    EXPECT_EQ(reader.Take(reader.U32()).size(), 33u);
    EXPECT_EQ(reader.U32(), 10u);
    for (uint32_t house = 0; house < 10; ++house) {
        EXPECT_EQ(reader.U32(), house);
        EXPECT_EQ(reader.Take(reader.U32()).size(), 1751u);
    }
    for (int block = 0; block < 14 + 4; ++block) EXPECT_EQ(reader.U32(), 0u);
    EXPECT_EQ(reader.Take(reader.U32()).size(), 48u);
    EXPECT_EQ(reader.U32(), 29u);
    reader.Skip(5);
    EXPECT_EQ(reader.U32(), 1u);
    reader.Skip(648);
    EXPECT_EQ(reader.FixedText(14), "ACT");
    // Being at the end proves that the fields above account for the whole file.
    EXPECT_TRUE(reader.Ok() && reader.AtEnd());

    const SavedGameTitle title = ReadSavedGameTitle(7).value();
    EXPECT_EQ(title.Description, description);
    EXPECT_EQ(title.ScenarioNumber, 16);
    EXPECT_EQ(title.House, HouseId::BadGuy);
    EXPECT_FALSE(ReadSavedGameTitle(8));
}

TEST_F(SavedGame, ComesBackByteForByteThroughoutABattle) {
    bool sawShot = false, sawTeam = false, sawJob = false, sawCargo = false;
    for (int round = 0; round < 40; ++round) {
        game.Run(37);
        sawShot |= ProjectilePool.Count() > 0;
        sawTeam |= TeamPool.Count() > 0;
        sawJob |= ProductionJobPool.Count() > 0;
        for (const GroundVehicle& vehicle : GroundVehiclePool) sawCargo |= !vehicle.Cargo.IsEmpty();

        const ByteBuffer saved = Save();
        ASSERT_TRUE(Load(saved)) << GameFrame;
        // The save after the load must equal the one before it, so whatever a load drops or alters
        // in the saved state shows up here.
        ASSERT_TRUE(Save() == saved) << GameFrame;
    }
    // These four make sure that the battle did produce shots, teams, jobs and cargo at moments
    // when it was saved.
    EXPECT_TRUE(sawShot);
    EXPECT_TRUE(sawTeam);
    EXPECT_TRUE(sawJob);
    EXPECT_TRUE(sawCargo);
}

TEST_F(SavedGame, GoesOnAsTheGameItWasTakenFrom) {
    // A cell that holds nothing but a waypoint's mark is not saved.
    for (const CellNumber waypoint : {650, 660}) WorldMap[waypoint].Seen = true;
    game.Run(200);
    const ByteBuffer saved = Save();
    // The random generators are kept apart from the save and put back before the second run.
    // Otherwise the two runs would draw different numbers and part ways.
    const RandomState generators = RandomGenerators;
    game.Run(600);
    const ByteBuffer later = Save();

    // A different mission, theatre and side run in between, so anything the load fails to replace
    // would spoil the comparison.
    game.Start("[MAP]\nTheater=WINTER", {.ScenarioNumber = 2, .ScenarioPlayer = Campaign::BadGuy});
    QueueExitEvent();
    ASSERT_TRUE(Load(saved));
    EXPECT_EQ(ScenarioName, "SCG16EA");
    EXPECT_EQ(BriefingText, "Hold the line. ");
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_FALSE(LocalHouse->RemapTable.empty());
    EXPECT_FALSE(HouseTriggers[HouseId::BadGuy].IsEmpty());

    RandomGenerators = generators;
    game.Run(600);
    EXPECT_TRUE(Save() == later);
}

TEST_F(SavedGame, ThatIsCutShortOrForeignLeavesTheRunningGameAlone) {
    game.Run(100);
    const ByteBuffer saved = Save();
    // The last 14 bytes are the action movie's name. A file that lacks exactly this field still
    // loads and keeps the current movie, as the end of the test shows.
    const size_t withoutActionMovie = saved.size() - 14;
    // Cuts are tried every 97 bytes, then at each single byte over the last stretch.
    for (size_t size = 0; size < saved.size(); size += size < withoutActionMovie - 200 ? 97 : 1) {
        if (size == withoutActionMovie) continue;
        ASSERT_FALSE(Load(Bytes(saved).first(size))) << size;
    }
    ByteBuffer foreign = saved;
    // Offset 49 follows the 44 bytes of description, 4 of scenario number and 1 of house, so this
    // alters the version number.
    ++foreign[49];
    EXPECT_FALSE(Load(foreign));
    EXPECT_FALSE(ReadSavedGameTitle(2).value().OfThisVersion);
    EXPECT_FALSE(ReadSavedGame(99));
    EXPECT_TRUE(GameInProgress);
    EXPECT_TRUE(Save() == saved);

    ActionMovie = "KEPT";
    EXPECT_TRUE(Load(Bytes(saved).first(withoutActionMovie)));
    EXPECT_EQ(ActionMovie, "KEPT");
}

TEST_F(SavedGame, KeepsATitleThatHasNoLineEnd) {
    ByteBuffer saved = Save();
    saved[1] = 0;
    game.Folder.Write("SAVEGAME.002", saved);
    EXPECT_EQ(ReadSavedGameTitle(2).value().Description, "T");
}

TEST_F(SavedGame, WithAFaultInItsLastFieldLeavesTheRunningGameAlone) {
    const ByteBuffer saved = Save();
    ByteBuffer damaged = saved;
    // The fault sits in the very last field, when all before it has been read, so nothing may be
    // applied to the running game before the whole file is checked.
    std::fill(damaged.end() - 14, damaged.end(), 'x');
    EXPECT_FALSE(Load(damaged));
    EXPECT_TRUE(GameInProgress);
    EXPECT_TRUE(Save() == saved);
}

TEST_F(SavedGame, IsNotMadeOfATangledWorldAndTheSlotKeepsItsOwn) {
    game.Run(200);
    const ByteBuffer saved = Save();
    // Looked up on each call, because loading a game sets its objects up anew.
    const auto harvester = [] { return TestGame::Find(VehicleId::Harv); };
    const std::function<void()> tangles[] = {
        [&] { harvester()->NextInCell = harvester(); },
        [&] { harvester()->NextTeamMember = harvester(); },
        [&] { harvester()->Cargo.Attach(harvester()); },
        [&] { LogicList.Add(harvester()); },
        [&] { harvester()->OffMap = true; },
        [] { LocalHouse->VehicleJob = 19; },
    };
    for (const auto& tangle : tangles) {
        // Loading the good save undoes the previous tangle, so each one is tested alone.
        ASSERT_TRUE(ReadSavedGame(1));
        tangle();
        EXPECT_FALSE(WriteSavedGame(1, "Tangled")) << &tangle - tangles;
        EXPECT_TRUE(game.Folder.Read("SAVEGAME.001") == saved);
    }
}

TEST_F(SavedGame, WithAnyDamageIsRefusedOrPlays) {
    game.Run(250);
    const ByteBuffer saved = Save();

    // Most of the file is cells and threat tables; the objects lie ahead of the lists and the globals.
    std::mt19937 random(11);
    int refused = 0;
    for (int round = 0; round < 600; ++round) {
        ByteBuffer damaged = saved;
        // One round in three may hit any byte; the others aim at the last 5500.
        const size_t reach = round % 3 == 0 ? saved.size() : 5500;
        const size_t place = saved.size() - 1 - random() % reach;
        // Odd rounds write a random byte, even rounds flip a single bit.
        damaged[place] = static_cast<uint8_t>(round % 2 ? random() : damaged[place] ^ 1u << random() % 8);
        const ByteBuffer before = Save();
        if (Load(damaged)) {
            // Damage that passes the checks must still give a game that can run.
            game.Run(15);
        } else {
            ++refused;
            ASSERT_TRUE(GameInProgress && Save() == before) << "damage at " << place << " in round " << round;
        }
    }
    EXPECT_GT(refused, 50);
}

}  // namespace
