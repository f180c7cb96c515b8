/*
 * Follows player commands from their packed bytes through the queues to their effect on the world,
 * and then through recording and playback. Events are either sent through the game and run in
 * their frame, or executed directly to see one command on its own. A saved copy of the whole world
 * serves as the measure for "nothing changed" and "the same end". The recording tests play a game
 * while it is written to a file, start again from that file alone, and compare the checksums frame
 * by frame. World, queues and playback flags are globals, so a comparison copy has to be taken
 * before playback resets them.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/random.h"
#include "core/record.h"
#include "graphics/keyboard.h"
#include "simulation/events/sync_checksum.h"
#include "simulation/game_frame.h"
#include "simulation/saves/saved_world.h"
#include "simulation/scenario/mission_flow.h"
#include "tests/support/test_battle.h"
#include "tests/support/test_game.h"
#include "tools/formats/game_recorder.h"
#include "world/selection.h"

namespace {

using testing::ElementsAre;
using Type = CommandEventType;

// The argument is taken by value because Fields, which also reads, works on an object it may
// change, while callers pass constant events.
template <class Stored> ByteBuffer BytesFrom(Stored stored) {
    ByteWriter writer;
    Record record(writer);
    stored.Fields(record);
    return writer.Release();
}

// Two snapshots are equal only if every saved byte is. The function returns a value, so it has to
// use EXPECT; gtest's ASSERT needs a void function.
ByteBuffer Snapshot() {
    ByteWriter writer;
    EXPECT_TRUE(WriteSavedWorld(writer));
    return writer.Release();
}

TEST(CommandEvent, IsThirteenPackedBytes) {
    const ScopedValue frame(GameFrame, 0x09020304);
    CommandEvent order = CommandEvent::MakeMegaMission(MakeTargetRef(TargetKind::Infantry, 7),
                                                       MissionId::Move, TargetRef::None, CellRef(0x123));
    order.SenderHouse = HouseId::Multi6;
    order.Executed = true;
    order.Sender = MakePlayerId(2, HouseId::BadGuy);
    const ByteBuffer bytes = BytesFrom(order);
    // One byte of type, four of frame and flags, one of sender and seven of payload. In 0xC9 the
    // low three bits are the top of the frame, the next four are house 9, and the highest is
    // Executed. A reference is two bytes, low byte first, with its kind in the top four bits: cell
    // 0x123 becomes 0x1123.
    EXPECT_THAT(bytes, ElementsAre(2, 0x04, 0x03, 0x02, 0xC9, 0x21, 0x07, 0x30, 2, 0, 0, 0x23, 0x11));

    ByteReader reader(bytes);
    Record record(reader);
    CommandEvent read;
    read.Fields(record);
    // Only 27 bits of the frame are stored, so the 0x09 at its top comes back as 0x01.
    EXPECT_EQ(read.Frame, 0x01020304u);
    EXPECT_EQ(BytesFrom(read), bytes);

    // Each payload fills all seven bytes, low byte first, with zeros after the last field it uses.
    // NoCell takes four bytes of 255 here, while the cell of a special weapon takes two.
    EXPECT_THAT(CommandEvent::MakeWithKind(Type::Place, ClassId::Structure, NoCell).Payload,
                ElementsAre(7, 255, 255, 255, 255, 0, 0));
    EXPECT_THAT(CommandEvent::MakeSpecialPlace(SpecialWeapon::Airstrike, 0x456).Payload,
                ElementsAre(3, 0, 0, 0, 0x56, 4, 0));
    EXPECT_THAT(CommandEvent::MakeAnimation(EffectId::MoveFlash, HouseId::None, {0x01020304}).Payload,
                ElementsAre(71, 255, 4, 3, 2, 1, 0));
    EXPECT_THAT(CommandEvent::MakeFrameReport(Type::FrameInfo, {0x01020304, 0x0506, 7}).Payload,
                ElementsAre(4, 3, 2, 1, 6, 5, 7));
}

TEST(EventQueues, RunEachEventOnceInItsFrameAndLoseTheOverflow) {
    TestGame game("");
    CommandEvent later = CommandEvent::MakeWithValue(Type::GameSpeed, 1);
    later.Frame = 2;
    game.Send(later);
    // With the later event these 63 make 64 and fill the queue, so the exit event that follows is
    // turned away.
    for (int i = 1; i < 64; ++i) game.Send(CommandEvent::MakeWithValue(Type::GameSpeed, 6));
    EXPECT_FALSE(QueueExitEvent());

    game.Run(2);
    EXPECT_EQ(CurrentPlaySettings().GameSpeed, 6);
    // The 63 events have run, but they stay queued behind the first one, which is still waiting
    // for frame 2.
    EXPECT_EQ(ScheduledEventQueue.Count(), 64);
    game.Run(1);
    // Had the 63 run a second time, the speed would be 6 again. Once the first event is done, the
    // whole queue empties.
    EXPECT_EQ(CurrentPlaySettings().GameSpeed, 1);
    EXPECT_TRUE(ScheduledEventQueue.IsEmpty());

    EXPECT_TRUE(QueueOptionsEvent() && QueueExitEvent());
    game.Run(1);
    EXPECT_EQ(DialogRequest, RequestedDialog::Options);
    EXPECT_FALSE(GameInProgress);
}

TEST(Events, OnlyTheOwnerCommandsAnObject) {
    TestGame game(R"(
        [UNITS]
        000=GoodGuy,MTNK,256,970,64,Guard,None
        [STRUCTURES]
        000=GoodGuy,PYLE,100,204,0,None
    )");
    GroundVehicle& tank = *game.Find(VehicleId::Mtnk);
    Structure& barracks = *game.Find(StructureId::Pyle);
    game.Run(2);
    const auto sendAll = [&](HouseId sender) {
        game.Send(CommandEvent::MakeMegaMission(tank.ToTargetRef(), MissionId::AreaGuard, CellRef(975), {}),
                  sender);
        game.Send(CommandEvent::MakeForObject(Type::Repair, barracks.ToTargetRef()), sender);
        game.Send(CommandEvent::MakeForObject(Type::Primary, barracks.ToTargetRef()), sender);
        // Running the queues without a frame keeps time and movement out of it, so whatever
        // differs in a snapshot was done by these events.
        ProcessEventQueues();
    };

    const ByteBuffer before = Snapshot();
    for (const Type type : {Type::Scatter, Type::Idle}) {
        game.Send(CommandEvent::MakeForObject(type, tank.ToTargetRef()), HouseId::BadGuy);
    }
    game.Send(CommandEvent::MakeForObject(Type::Sell, barracks.ToTargetRef()), HouseId::BadGuy);
    sendAll(HouseId::BadGuy);
    // Every order came from BadGuy, while both the tank and the barracks belong to GoodGuy. The
    // same three orders take effect below when the owner sends them.
    EXPECT_TRUE(Snapshot() == before);

    sendAll(HouseId::GoodGuy);
    EXPECT_EQ(tank.HomeRef, CellRef(975));
    EXPECT_EQ(tank.NavTarget, CellRef(975));
    EXPECT_EQ(tank.Target, TargetRef::None);
    EXPECT_TRUE(barracks.Repairing);
    EXPECT_TRUE(barracks.Primary);

    // The tank has somewhere to go now, so an Idle from the wrong house would show. The earlier
    // one found nothing to stop.
    game.Send(CommandEvent::MakeForObject(Type::Idle, tank.ToTargetRef()), HouseId::BadGuy);
    ProcessEventQueues();
    EXPECT_EQ(tank.NavTarget, CellRef(975));
    game.SendFor(Type::Idle, tank);
    ProcessEventQueues();
    EXPECT_EQ(tank.NavTarget, TargetRef::None);
}

TEST(Events, SetAlliancesOptionsAndPrivateMarkers) {
    TestGame game("");
    // The same event goes out twice: the first makes the alliance and the second breaks it.
    for (const bool allied : {true, false}) {
        game.Send(CommandEvent::MakeWithValue(Type::Ally, ToInt(HouseId::BadGuy)));
        game.Run(1);
        EXPECT_EQ(LocalHouse->IsAllyOfId(HouseId::BadGuy), allied);
    }

    // For any other ally this event would break the alliance, but a house stays allied with
    // itself.
    ExecuteCommandEvent(CommandEvent::MakeWithValue(Type::Ally, ToInt(HouseId::GoodGuy)));
    EXPECT_TRUE(LocalHouse->IsAllyOfId(HouseId::GoodGuy));

    const auto isHidden = [](HouseId viewer) {
        ExecuteCommandEvent(CommandEvent::MakeAnimation(EffectId::MoveFlash, viewer, CentreOfCell(700)));
        // The effect just started is the last in the active list.
        return EffectAnimPool.ActiveAt(EffectAnimPool.Count() - 1).Hidden;
    };
    EXPECT_FALSE(isHidden(HouseId::None));
    EXPECT_FALSE(isHidden(HouseId::GoodGuy));
    EXPECT_TRUE(isHidden(HouseId::BadGuy));

    // The name holds format specifiers and has to come out letter for letter, not be taken as a
    // format.
    LocalHouse->Name = "%s%n";
    ExecuteCommandEvent(CommandEvent::MakeSpecial(Special::ShowOthersOrders));
    EXPECT_EQ(ShellStandIn.Messages.back(), "<689> %s%n");
    // The marker was hidden from this player a moment ago. Showing the others' orders lifts that.
    EXPECT_FALSE(isHidden(HouseId::BadGuy));
}

TEST(Events, OutOfRangeChangeNothing) {
    TestGame game(BattleScenario);
    const TargetRef tank = game.Find(VehicleId::Mtnk)->ToTargetRef();
    const TargetRef yard = game.Find(StructureId::Fact)->ToTargetRef();
    const TargetRef nothing = MakeTargetRef(TargetKind::Structure, 4000);
    CommandEvent stranger = CommandEvent::Make(Type::Destruct);
    stranger.SenderHouse = static_cast<HouseId>(15);

    const ByteBuffer before = Snapshot();
    const int delay = FrameDelay;
    // Each entry has one part out of range. Some would pass if they were cut to a byte: 0x101
    // would become BadGuy, and 256 + 12 would become kind 12. Others sit just past the end, such
    // as cell 4096 on a map of 4096 cells.
    for (const CommandEvent& event : {
             stranger,
             CommandEvent::Make(static_cast<Type>(200)),
             CommandEvent::MakeWithValue(Type::Ally, 0x101),
             CommandEvent::MakeWithValue(Type::GameSpeed, 8),
             CommandEvent::MakeFrameReport(Type::ResponseTime, {}),
             CommandEvent::MakeMegaMission(nothing, MissionId::Move, {}, CellRef(700)),
             CommandEvent::MakeMegaMission(tank, MissionId::Count, {}, CellRef(700)),
             CommandEvent::MakeMegaMission(tank, MissionId::Attack, nothing, {}),
             CommandEvent::MakeMegaMission(yard, MissionId::Missile, {}, {}),
             CommandEvent::MakeWithKind(Type::Produce, ClassId::StructureKind, 256 + 12),
             CommandEvent::MakeWithKind(Type::Produce, static_cast<ClassId>(99), 0),
             CommandEvent::MakeWithKind(Type::Place, ClassId::Structure, 4096),
             CommandEvent::MakeSpecialPlace(SpecialWeapon::Count, 700),
             CommandEvent::MakeAnimation(EffectId::Count, HouseId::None, CentreOfCell(700)),
             CommandEvent::MakeAnimation(EffectId::Piff, HouseId::None, {0xFFFFFFFF}),
         }) {
        ExecuteCommandEvent(event);
        // This stops at the first event that changes the world, since every later comparison with
        // the same snapshot would fail as well. The message gives the bytes of that event.
        ASSERT_TRUE(Snapshot() == before) << testing::PrintToString(BytesFrom(event));
    }
    EXPECT_EQ(CurrentPlaySettings().GameSpeed, 4);
    EXPECT_EQ(FrameDelay, delay);
}

TEST(Events, AtRandomLeaveTheWorldSound) {
    TestGame game(BattleScenario);
    // The seed is fixed, and the standard defines the generator's output, so a failing frame can
    // be reached again.
    std::mt19937 random(7);
    const auto someRef = [&random] {
        const auto kind = static_cast<TargetKind>(random() % 10);
        // Indexes other than cells stay below 8, so that many references meet an object that
        // exists.
        return MakeTargetRef(kind, static_cast<int>(random() % (kind == TargetKind::Cell ? 4096 : 8)));
    };
    for (int frame = 0; frame < 1500; ++frame) {
        for (int i = 0; i < 4; ++i) {
            // The three references are drawn in separate statements because C++ leaves the order
            // in which arguments are evaluated open, and the sequence could differ between
            // compilers.
            const TargetRef object = someRef();
            const TargetRef target = someRef();
            const TargetRef destination = someRef();
            CommandEvent event = CommandEvent::MakeMegaMission(object, static_cast<MissionId>(random() % 23),
                                                               target, destination);
            // The first event of each frame keeps its mission payload but gets any type, so
            // handlers also see bytes that were meant for something else.
            if (i == 0) event.Type = static_cast<Type>(random() % 25);
            // An Exit event would end the game and cut the run short.
            if (event.Type == Type::Exit || event.Type == Type::Destruct) continue;
            game.Send(event, static_cast<HouseId>(random() % 2));
        }
        game.RunFrame();
        ASSERT_TRUE(IsWorldSound()) << frame;
    }
}

TEST(SyncChecksum, SumsPosesAndOneDraw) {
    TestGame game(R"(
        [UNITS]
        000=GoodGuy,MTNK,256,130,64,Guard,None
    )");
    GroundVehiclePool.ActiveAt(0).TurretFacing.SetBoth(3);
    SeedRandomNumber(5);
    // The checksum takes one random number itself. Drawing it here and seeding again makes that
    // number known in advance.
    const uint32_t draw = RandomNumber();
    SeedRandomNumber(5);
    GameFrame = 33;
    ComputeSyncChecksum();
    // Cell 130 is column 2, row 2, with its centre at 0x0280 on both axes. The hull facing 64 and
    // the turret facing 3 are added, and the expected sum counts the tank twice.
    EXPECT_EQ(SyncChecksum, (0x02800280u + 64 + 3) * 2 + draw);
    // The history wraps round after 32 frames, so frame 33 goes into slot 1.
    EXPECT_EQ(SyncChecksumHistory[1], SyncChecksum);
}

TEST(RecordingHeader, HasItsFieldsInPlaceAndRefusesNonsense) {
    RecordingHeader header = LinkedGame(2, 1);
    header.Seed = 0x11223344;
    header.Settings.GameSpeed = 2;
    const ByteBuffer bytes = BytesFrom(header);
    ASSERT_EQ(bytes.size(), 101u);
    // Pairs of an offset and the byte expected there. At 68 is the low byte of the seed, 0x44, and
    // at 83 the game speed set above.
    for (const auto& [offset, value] : {std::pair{0, 3},
                                        {2, 7},
                                        {6, 'P'},
                                        {27, 0x11},
                                        {28, 2},
                                        {57, 0x11},
                                        {68, 0x44},
                                        {72, 1},
                                        {76, 4},
                                        {83, 2},
                                        {97, 9}}) {
        EXPECT_EQ(bytes[offset], value) << offset;
    }

    const auto accepts = [](const ByteBuffer& stored) {
        ByteReader reader(stored);
        Record record(reader);
        RecordingHeader().Fields(record);
        return record.Ok();
    };
    EXPECT_TRUE(accepts(bytes));
    // A header that is one byte short is refused.
    EXPECT_FALSE(accepts(ByteBuffer(bytes.begin(), bytes.end() - 1)));
    for (const auto& [offset, value] : {std::pair{0, 4},
                                        {5, 0x80},
                                        {18, 6},
                                        {27, 0x20},
                                        {28, 7},
                                        {28, 0},
                                        {55, 1},
                                        {56, 0x60},
                                        {56, 2},
                                        {62, 10},
                                        {76, 5},
                                        {77, 2},
                                        {83, 8}}) {
        // Every round damages a fresh copy, so a refusal is due to that one byte alone. At 83, for
        // example, a game speed of 8 is too high, just as it is in an event.
        ByteBuffer damaged = bytes;
        damaged[offset] = static_cast<uint8_t>(value);
        EXPECT_FALSE(accepts(damaged)) << offset;
    }
}

// Make records a game, and PlayBack replays it from the file. Both stop after the same number of
// frames, so their lists of checksums can be compared whole.
class Recording : public testing::Test {
protected:
    static constexpr int Frames = 400;

    // Gives the checksum of each frame.
    template <class Play>
    std::vector<uint32_t> Make(const GameSetup& setup, std::string_view scenario, Play play) {
        // The scenario is written before the recorder is made, under the name that follows from
        // the setup, where the mission is looked up.
        game.WriteScenario(
            ScenarioFileName(setup.ScenarioNumber, setup.ScenarioPlayer, Direction::East, Variant::A),
            scenario);
        formats::GameRecorder recorder(setup);
        std::vector<uint32_t> checksums;
        while (GameInProgress && GameFrame < Frames) {
            // The callback acts before the frame runs, so what it sends at GameFrame 5 is recorded
            // with frame 5. If it clears GameInProgress, that frame is still run and recorded.
            play();
            recorder.RunFrame();
            checksums.push_back(SyncChecksum);
        }
        return checksums;
    }

    void StartPlayback() {
        ResetForNewGame();
        RecordFile.OpenNamed(RecordFileName);
        PlaybackActive = true;
        // The header stands at the front of the file, so it is read as soon as the file is open.
        // It has to be applied before the scenario is named and begun, since the name comes from
        // the settings it restores.
        ReadRecordingHeader().value().Apply();
        SeedAndNameScenario();
        // A failure here leaves only this function; the calling test goes on.
        ASSERT_TRUE(BeginMission(ScenarioName, true));
    }

    // No callback here: every order must come out of the file.
    std::vector<uint32_t> PlayBack() {
        StartPlayback();
        std::vector<uint32_t> checksums;
        while (GameInProgress && GameFrame < Frames) {
            game.RunFrame();
            checksums.push_back(SyncChecksum);
        }
        return checksums;
    }

    static GameSetup BusyLinkedGame() {
        GameSetup setup = LinkedGame();
        setup.UnitCount = 6;
        setup.ComputerPlayers = setup.Crates = true;
        return setup;
    }

    TestGame game;
};

TEST_F(Recording, OfOnePlayerPlaysBackToTheSameEnd) {
    // Selecting the harvester and moving the view are not events. They only come back in playback
    // because the file holds them for each frame as well.
    const auto recorded = Make(SoloGame(), BattleScenario, [this] {
        if (GameFrame == 0) game.Send(CommandEvent::MakeWithKind(Type::Produce, ClassId::InfantryKind, 0));
        if (GameFrame == 5) game.OrderMove(*game.Find(VehicleId::Apc), 1500);
        if (GameFrame == 9) game.Find(VehicleId::Harv)->AddToSelection();
        if (GameFrame == 20) MoveViewTo(CornerOfCell(900));
        if (GameFrame == 30) QueueOptionsEvent();
    });
    // Taken now because playback resets the world.
    const ByteBuffer end = Snapshot();

    EXPECT_EQ(PlayBack(), recorded);
    EXPECT_TRUE(Snapshot() == end);
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_EQ(ShellStandIn.View.TopLeft, 900);
    // The options event of frame 30 was recorded, but playback opens no dialog for it.
    EXPECT_EQ(DialogRequest, RequestedDialog::None);

    // All recorded frames are used up by now. One more ends the game quietly, without a message
    // box.
    game.RunFrame();
    EXPECT_FALSE(GameInProgress);
    EXPECT_TRUE(ShellStandIn.Boxes.empty());
}

TEST_F(Recording, OfALinkedGamePlaysBackToTheSameEnd) {
    const auto recorded = Make(BusyLinkedGame(), "", [this] {
        if (GameFrame != 3) return;
        // In one frame two players send a unit each to the same cell.
        game.OrderMove(*game.Find(VehicleId::Mcv, PlayerHouseIds[1]), 2080);
        game.OrderMove(*game.Find(VehicleId::Mtnk, PlayerHouseIds[0]), 2080);
    });
    const ByteBuffer end = Snapshot();
    EXPECT_EQ(PlayBack(), recorded);
    EXPECT_TRUE(Snapshot() == end);
}

TEST_F(Recording, ReportsAChecksumThatDiffers) {
    Make(BusyLinkedGame(), "", [this] {
        // A report gives the checksum of the frame that lies the given delay before its own: in
        // frame 5, a delay of 3 means frame 2.
        const auto report = [this](uint32_t checksum, uint8_t delay) {
            game.Send(CommandEvent::MakeFrameReport(Type::FrameInfo, {.Checksum = checksum, .Delay = delay}));
        };
        if (GameFrame == 5) report(SyncChecksumOfFrame(2), 3);
        // The checksum is wrong, but 32 frames back is beyond what the history can answer, so it
        // raises no alarm.
        if (GameFrame == 6) report(0, 32);
        // 7 - 3 = 4 is the right frame, and the sum is off by one.
        if (GameFrame == 7) report(SyncChecksumOfFrame(4) + 1, 3);
        if (GameFrame == 9) GameInProgress = false;
    });
    // Frames 0 to 7 were played, and the wrong report in frame 7 ended the game. Recording had
    // carried on past it.
    EXPECT_EQ(PlayBack().size(), 8u);
    EXPECT_THAT(ShellStandIn.Boxes, ElementsAre(Text::OutOfSync));
}

TEST_F(Recording, ShutsTheProgramDownAtAnEventOfAnEarlierFrame) {
    Make(LinkedGame(), "", [] { GameInProgress = GameFrame < 9; });
    StartPlayback();
    // The event takes the current frame, 0, when it is made. It is queued only after three frames,
    // when its time has passed.
    CommandEvent late = CommandEvent::Make(Type::Deploy);
    late.Sender = PlayerIds[1];
    game.Run(3);
    ScheduledEventQueue.Add(late);
    // EXPECT_EXIT runs the frame in a child process, so the exit does not end the test run. The
    // pattern is matched against what the child writes to stderr.
    EXPECT_EXIT(game.Run(1), testing::ExitedWithCode(0), Formatted("^<%d> ", ToInt(Text::PacketTooLate)));
}

TEST_F(Recording, EndsAtAKey) {
    // The recording goes on for all 400 frames, so the end seen below cannot be the end of the
    // file.
    Make(SoloGame(), "", [] {});
    StartPlayback();
    KeyboardStartup();
    game.Run(3);
    EXPECT_TRUE(GameInProgress);
    game.Machine.Play("key f1");
    game.Run(1);
    EXPECT_FALSE(GameInProgress);
    KeyboardShutdown();
}

}  // namespace

TEST_F(Recording, EndsAtACountThatNoFrameCouldHold) {
    // In the first frame nothing is selected: the view, the count, the sum, then the events' count.
    constexpr size_t SelectionCount = RecordingHeader::Size + 4;
    // With nothing selected, no entries stand between the two counts: four bytes of selection
    // count and four of checksum give the 8.
    constexpr size_t EventCount = SelectionCount + 8;
    const std::pair<size_t, uint32_t> damages[] = {{SelectionCount, 0x7FFFFFFF}, {EventCount, 0xFFFFFFFF}};
    for (const auto& [offset, value] : damages) {
        // The game is recorded afresh in each round, because the previous round left a damaged
        // file.
        Make(SoloGame(), BattleScenario, [] { GameInProgress = GameFrame < 9; });
        const ByteBuffer file = game.Folder.Read(RecordFileName);
        // Makes sure that the offset really points at an empty selection; otherwise the patch
        // would hit something else and prove nothing.
        ASSERT_EQ(ByteReader(Bytes(file).subspan(SelectionCount)).U32(), 0u);
        ByteWriter patched;
        patched.Append(file);
        patched.PatchU32(offset, value);
        game.Folder.Write(RecordFileName, patched.Data());

        StartPlayback();
        game.Run(1);
        EXPECT_FALSE(GameInProgress) << offset << " " << value;
        // The file and the flag are put back by hand so that the next round can record.
        RecordFile.Close();
        PlaybackActive = false;
    }
}

TEST(OrderUnderWay, ForgetsADestinationThatWasLostMeanwhile) {
    TestGame game(R"(
        [UNITS]
        000=GoodGuy,JEEP,256,1300,0,Guard,None
        001=GoodGuy,APC,256,1310,0,Guard,None
    )");
    const GroundVehicle& jeep = *game.Find(VehicleId::Jeep);
    game.Order(jeep, MissionId::Move, TargetRef::None, game.Find(VehicleId::Apc)->ToTargetRef());
    // The order is already on its way and names the APC only by number, so destroying the APC
    // cannot clear it there. The check has to come when the event runs.
    game.Find(VehicleId::Apc)->Destroy();
    game.RunFrame();
    EXPECT_EQ(jeep.NavTarget, TargetRef::None);
}

TEST(ForgedEvent, CannotProduceWhatNobodyBuilds) {
    TestGame game("");
    // Boat is a real kind in a valid class, so a range check alone would let this through.
    game.Send(
        CommandEvent::MakeWithKind(CommandEventType::Produce, ClassId::VehicleKind, ToInt(VehicleId::Boat)));
    game.RunFrame();
    EXPECT_EQ(game.Count(VehicleId::Boat), 0);
}

TEST(ForgedEvent, CannotDoHarmWithAnEffect) {
    TestGame game(R"(
        [UNITS]
        000=BadGuy,HARV,256,1300,0,Sleep,None
    )");
    const GroundVehicle& victim = *game.Find(VehicleId::Harv);
    for (const EffectId kind : AllOf<EffectId>) {
        // One cell holds the harvester, to show any damage. The other is empty ground, to show
        // scorching or revealing.
        for (const CellNumber cell : {1300, 2600}) {
            ExecuteCommandEvent(CommandEvent::MakeAnimation(kind, HouseId::None, CentreOfCell(cell)));
        }
        // One kind that must still appear, or the checks below would also pass if no effect were
        // ever started.
        if (kind == EffectId::Piff) {
            EXPECT_TRUE(game.FindEffect(kind));
        }
        game.Run(100);
        ASSERT_EQ(victim.Strength, victim.Kind().FullStrength) << ToInt(kind);
        ASSERT_EQ(WorldMap[CellNumber{2600}].Smudge, SmudgeId::None) << ToInt(kind);
        ASSERT_FALSE(WorldMap[CellNumber{2600}].Seen) << ToInt(kind);
    }
}
