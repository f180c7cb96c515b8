/*
 * Plays a whole lockstep game on one machine: the tests make the packets of the absent peers, put
 * them into a fake link and run frames. Orders are stamped with the current frame plus FrameDelay,
 * and every machine must run them in that frame and in the same order. A report goes ahead of them
 * with a checksum and the running count of orders sent, from which the receiver knows what it
 * still has to wait for. Packets in Inbox arrive at once, those in Delayed only during a wait.
 * Results are read from the game's globals and from the boxes and messages that ShellStandIn
 * collects.
 */
#include "netplay/lockstep/lock_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <tuple>

#include "core/random.h"
#include "core/record.h"
#include "netplay/lockstep/event_packet.h"
#include "simulation/events/sync_checksum.h"
#include "simulation/game_frame.h"
#include "tests/support/test_game.h"

// Stands outside the unnamed namespace so that other translation units can link to it.
void ServeMapScreen() {}

namespace {

using Type = CommandEventType;
using Events = std::vector<CommandEvent>;
using Texts = std::vector<Text>;

// The test plays the peers. A wait that is overdue drops its laggard.
class FakeLink final : public LockStep {
public:
    struct Packet {
        PlayerId From{};
        ByteBuffer Data;
    };
    // One packet as the link was asked to send it: the orders in it without the report, the total
    // announced so far, and the delivery.
    struct Sending {
        size_t Events = 0;
        uint16_t Announced = 0;
        Delivery How = Delivery::Unreliable;

        bool operator==(const Sending&) const = default;
    };

    // A packet of 533 bytes holds the report and 40 orders, which is where a full queue is split.
    FakeLink() : LockStep({.PacketSize = 533, .ShortestFrameDelay = 2, .PacketsPerPass = 100}) {}

    std::deque<Packet> Inbox;
    std::deque<Packet> Delayed;  // arrives only when it is waited for
    std::vector<Sending> Sent;
    std::function<void()> Meanwhile;  // in each pass of a wait, as the background poll
    int Unacknowledged = 0;
    uint32_t Response = 0;
    std::vector<PlayerId> Connections;  // in the order they were made; by the players' order if empty

private:
    bool IsConnected(PlayerId player) const override { return IndexOfPlayer(player).has_value(); }
    int PlaceOf(PlayerId player) const override {
        // A player who is not in the list gets its size as his place. With an empty list the
        // places are equal, and the players' order decides.
        return static_cast<int>(std::ranges::find(Connections, player) - Connections.begin());
    }
    void Pump() override {}
    int SendQueueCount() const override { return Unacknowledged; }
    uint32_t ResponseTime() const override { return Response; }
    void ResetResponseTime() override {}
    void SetTiming(LinkTiming) override {}

    void SendToAll(Bytes packet, Delivery delivery) override {
        const CommandEvent first = *FirstRecordOf(packet);
        // FrameSync packets are left out, so that Sent holds only the packets of ordinary frames.
        if (first.Type == Type::FrameSync) return;
        Sent.push_back({packet.size() / CommandEvent::Size - 1, first.Report().EventsSent, delivery});
    }

    bool ReceiveOne(Wait&) override {
        if (Inbox.empty()) return false;
        // The packet is read where it lies in the queue, so it may be removed only afterwards.
        TakeEventPacket(Inbox.front().Data, Inbox.front().From);
        Inbox.pop_front();
        return true;
    }

    void RemovePlayer(PlayerId player, Departure departure) override {
        // A player who is already gone is passed over.
        if (const auto index = IndexOfPlayer(player)) UnseatPlayer(*index, departure);
    }

    void Endure(Wait& wait, PlayerId laggard) override {
        if (Meanwhile) Meanwhile();
        // Brings in the delayed packets once a wait has begun. What Meanwhile has just put into
        // Inbox moves to Delayed here and comes back in the next pass.
        std::swap(Inbox, Delayed);
        if (wait.IsOverdue()) DropLaggard(wait, laggard);
    }
};

// Player 0 sits here.
class LockStepTest : public testing::Test {
protected:
    LockStepTest() { FrameDelay = 3; }

    // Builds what a peer would send in the current frame. The default delay is read from
    // FrameDelay at each call, so it follows a change made during the test.
    ByteBuffer PacketOf(int player, Type type, uint32_t checksum, Events events = {},
                        int delay = FrameDelay) {
        // The count has 16 bits and wraps, and it includes the orders of this very packet.
        sent_[player] = static_cast<uint16_t>(sent_[player] + events.size());
        events.insert(events.begin(), CommandEvent::MakeFrameReport(
                                          type, {checksum, sent_[player], static_cast<uint8_t>(delay)}));
        ByteWriter writer;
        Record record(writer);
        for (CommandEvent& event : events) {
            // The report is stamped too, with the same frame as the orders behind it.
            event.Frame = static_cast<uint32_t>(GameFrame + delay);
            event.Sender = ids_[player];
            event.SenderHouse = houses_[player];
            event.Fields(record);
        }
        return writer.Release();
    }

    // What a machine with the same world would report in this frame.
    ByteBuffer InfoOf(int player, const Events& events = {}) {
        // Computing the checksum touches the random generators. They are put back, or this
        // machine's own checksum in the same frame would come out differently.
        const RandomState random = RandomGenerators;
        ComputeSyncChecksum();
        RandomGenerators = random;
        return PacketOf(player, Type::FrameInfo, SyncChecksum, events);
    }

    void Post(int player, ByteBuffer packet) { link_.Inbox.push_back({ids_[player], std::move(packet)}); }
    void Order(int player, const Events& events) { Post(player, InfoOf(player, events)); }

    void Run(int frames, std::set<int> talking = {1, 2}) {
        // Peers speak before the frame runs, and the loop stops as soon as the game ends. A test
        // that counts on a later frame must therefore check GameInProgress.
        for (; frames > 0 && GameInProgress; --frames, ++GameFrame) {
            for (const int player : talking) Order(player, {});
            link_.RunFrame();
        }
    }

    // A new game, with this machine in another seat.
    void Restart(int local) {
        ASSERT_TRUE(game_.Start("", LinkedGame(3, local)));
        // The link outlives the game, so packets of the last round would otherwise reach the new
        // one. The boxes and messages are cleared for the same reason.
        link_.Inbox.clear();
        link_.Delayed.clear();
        sent_ = {};
        ShellStandIn.Boxes.clear();
        ShellStandIn.Messages.clear();
    }

    static CommandEvent Speed(uint32_t speed) { return CommandEvent::MakeWithValue(Type::GameSpeed, speed); }
    static int GameSpeed() { return ShellStandIn.Settings.GameSpeed; }

    TestGame game_{"", LinkedGame(3, 0)};
    // Copies from the start of the game. When a player leaves, those behind him move up in
    // PlayerIds, but an index here keeps meaning the same player. They must be declared after
    // game_, which fills the arrays they copy.
    const std::array<PlayerId, MaxPlayerCount> ids_ = PlayerIds;
    const std::array<HouseId, MaxPlayerCount> houses_ = PlayerHouseIds;
    std::array<uint16_t, MaxPlayerCount> sent_{};
    FakeLink link_;
};

TEST_F(LockStepTest, RunsOrdersAfterTheDelayInThePlayersOrder) {
    // Frame 0 is over, so the orders below are given in frame 1 and due in frame 4. Run(3) goes
    // through frames 1 to 3 and must leave the speed at 4.
    Run(1);
    Order(2, {Speed(7), CommandEvent::Make(Type::Options)});
    Order(1, {Speed(6)});
    OutgoingEventQueue.Add(Speed(5));
    Run(3);
    EXPECT_EQ(GameSpeed(), 4);
    Run(1);
    // The orders run as 5, 6, 7 by player, though player 2's came in first. By arrival, 7 would
    // not be last. His Options order opens no dialog here.
    EXPECT_EQ(GameSpeed(), 7);
    EXPECT_EQ(DialogRequest, RequestedDialog::None);
}

TEST_F(LockStepTest, SplitsABurstAndHoldsBackUnderCongestion) {
    Run(1);
    const auto sendBurst = [this](int unacknowledged) {
        while (!OutgoingEventQueue.IsFull()) OutgoingEventQueue.Add(Speed(4));
        link_.Unacknowledged = unacknowledged;
        link_.Sent.clear();
        Run(1);
        return link_.Sent;
    };
    using Sendings = std::vector<FakeLink::Sending>;
    // Both halves of the burst announce 64, the total for the frame, so a receiver that has only
    // the first knows that 24 are still to come.
    EXPECT_EQ(sendBurst(1), (Sendings{{40, 64, Delivery::Reliable}, {24, 64, Delivery::Reliable}}));
    // With two packets unacknowledged only five orders leave, making 64 + 5 = 69. With four, none
    // do, and the report goes unreliably.
    EXPECT_EQ(sendBurst(2), (Sendings{{5, 69, Delivery::Reliable}}));
    EXPECT_EQ(sendBurst(4), (Sendings{{0, 69, Delivery::Unreliable}}));
}

TEST_F(LockStepTest, SendsOnlyWhatTheScheduledQueueHoldsAndEndsWhenItOverflows) {
    Run(1);
    while (ScheduledEventQueue.Room() > 2) ScheduledEventQueue.Add({.Frame = 50});
    for (int i = 0; i < 10; ++i) OutgoingEventQueue.Add(Speed(4));
    Run(1);
    // Ten orders wait, but a sent order also needs a slot here. Only two are sent, and only two
    // are announced, or the peers would wait for orders that do not come.
    EXPECT_EQ(link_.Sent.back(), (FakeLink::Sending{2, 2, Delivery::Reliable}));
    EXPECT_EQ(ShellStandIn.Boxes, Texts{Text::QueueFull});
    EXPECT_FALSE(GameInProgress);
}

TEST_F(LockStepTest, WaitsForAnnouncedOrdersWhenTheCountWraps) {
    Run(1);
    // Steps of 20 end at exactly 65500, and the 35 orders below bring the count to 65535.
    while (sent_[1] < 65'500) {
        Order(1, Events(20, CommandEvent::Make(Type::Empty)));
        Run(1);
    }
    Order(1, Events(35, CommandEvent::Make(Type::Empty)));
    Run(1);
    // This order brings the count to 65536, which wraps to 0. The empty packets from Run also
    // announce 0, and the game must see that as one more than 65535 and wait. A plain comparison
    // would find 0 smaller and run on without the order.
    link_.Delayed.push_back({ids_[1], InfoOf(1, {Speed(1)})});
    ASSERT_EQ(sent_[1], 0);
    Run(4);
    EXPECT_EQ(GameSpeed(), 1);
    EXPECT_EQ(PlayerCount, 3);
}

TEST_F(LockStepTest, WaitsForOrdersSentJustBeforeTheDelayRose) {
    link_.Response = 80;
    for (int i = 0; i < 6; ++i) OutgoingEventQueue.Add(Speed(4));
    Run(131);
    ASSERT_EQ(FrameDelay, 3);
    // Given in frame 131 with a delay of 3, so due in frame 134. In that same frame the delay
    // rises to 10.
    link_.Delayed.push_back({ids_[1], InfoOf(1, {Speed(1)})});
    Run(1, {2});
    ASSERT_EQ(FrameDelay, 10);

    for (int frame = 0; frame < 3; ++frame) {
        // These reports already carry the new delay. The last of the three frames is 134, so the
        // order has to be waited for by the delay it was sent with.
        link_.Delayed.push_back({ids_[1], InfoOf(1)});
        Run(1, {2});
    }
    EXPECT_EQ(GameSpeed(), 1);
    EXPECT_TRUE(GameInProgress);
}

TEST_F(LockStepTest, TakesTheFrameDelayFromTheFirstPlayerAlone) {
    for (const auto& [local, sender, delay] : {std::tuple{0, 1, 3}, {1, 0, 9}, {1, 2, 3}}) {
        Restart(local);
        // Set anew because a round can leave the delay at 9.
        FrameDelay = 3;
        std::set<int> others = {0, 1, 2};
        others.erase(local);

        Run(1, others);
        // Given in frame 1 and due in frame 4, the last of the four that follow. Only the round in
        // which player 0 sends it may change the delay.
        Order(sender, {CommandEvent::MakeFrameReport(Type::ResponseTime, {.Delay = 9})});
        Run(4, others);
        EXPECT_EQ(FrameDelay, delay) << local << sender;
        EXPECT_EQ(PlayerCount, 3);
    }
}

TEST_F(LockStepTest, APlayersExitDoesNotSkipTheNextPlayer) {
    Run(1);
    Order(1, {CommandEvent::Make(Type::Exit)});
    // Due in the same frame as the exit. When player 1 leaves, player 2 moves to his index, and a
    // loop that simply went on to the next index would miss this order.
    Order(2, {Speed(1)});
    Run(4);
    EXPECT_EQ(GameSpeed(), 1);
    EXPECT_EQ(ShellStandIn.Messages, std::vector<std::string>{"<298> Player1"});
    EXPECT_FALSE(TestGame::House(houses_[1]).Human);
    // Player 1 is silent from here on, and the game must no longer wait for him.
    Run(50, {2});
    EXPECT_TRUE(GameInProgress);
    EXPECT_EQ(PlayerCount, 2);
}

TEST_F(LockStepTest, APlayerWhoLeavesDuringAWaitLeavesTheOthersAsTheyWere) {
    Run(1);
    link_.Meanwhile = [] {
        // The check makes this happen once. A second call would unseat player 2, who has moved up
        // to index 1.
        if (PlayerCount == 3) UnseatPlayer(1, Departure::SignedOff);
    };
    // Due in frame 4. It must still be credited to player 2 after his index has changed in the
    // middle of the wait.
    link_.Delayed.push_back({ids_[2], InfoOf(2, {Speed(1)})});
    Run(1, {});
    Run(5, {2});
    EXPECT_EQ(GameSpeed(), 1);
    EXPECT_EQ(ShellStandIn.Messages, std::vector<std::string>{"<298> Player1"});
    EXPECT_EQ(PlayerCount, 2);
    EXPECT_TRUE(GameInProgress);
}

TEST_F(LockStepTest, DropsOnlyThePeerThatFellSilent) {
    Run(5);
    Run(20, {2});
    EXPECT_EQ(ShellStandIn.Messages, std::vector<std::string>{"<297> Player1"});
    // Player 2 has moved up into the free place.
    EXPECT_EQ(PlayerIds[1], ids_[2]);
    EXPECT_TRUE(GameInProgress);
}

TEST_F(LockStepTest, ADropGivesTheOthersTheirFullTimeAgain) {
    Run(1);
    Run(2, {});
    int passes = 0;
    link_.Meanwhile = [&] {
        // Counting starts when player 1 has been dropped. Player 2 answers only about a hundred
        // passes later, so he stays only if his time started afresh with that drop.
        if (PlayerCount == 2 && ++passes == 100) link_.Inbox.push_back({ids_[2], InfoOf(2)});
    };
    Run(1, {});
    EXPECT_EQ(ShellStandIn.Messages, std::vector<std::string>{"<297> Player1"});
    EXPECT_EQ(PlayerCount, 2);
    EXPECT_EQ(GameFrame, 4);
}

TEST_F(LockStepTest, OfTwoPeersEquallyFarBehindDropsTheFirstConnectionFirst) {
    // The reverse of the players' order, so that the two rules give different results.
    link_.Connections = {ids_[2], ids_[1]};
    Run(1);
    Run(3, {});
    const std::vector<std::string>& messages = ShellStandIn.Messages;
    // The range below needs two messages to exist.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(std::vector(messages.begin(), messages.begin() + 2),
              (std::vector<std::string>{"<297> Player2", "<297> Player1"}));
    EXPECT_EQ(PlayerCount, 1);
}

TEST_F(LockStepTest, DropsForgedAndMalformedRecords) {
    // The first record of a packet is the report, so these offsets point into the second one, the
    // order.
    constexpr size_t OrdersHouse = CommandEvent::Size + 4, OrdersSender = CommandEvent::Size + 5;

    Run(1);
    ByteBuffer otherSender = InfoOf(1, {Speed(1)});
    otherSender[OrdersSender] = ToInt(ids_[2]);
    // This order and the next are dropped, yet player 1's report has announced them. Three players
    // at the end show that the game did not wait in vain for them.
    Post(1, otherSender);
    ByteBuffer otherHouse = InfoOf(1, {Speed(2)});
    // The house is in the upper five bits of its byte.
    otherHouse[OrdersHouse] = static_cast<uint8_t>(ToInt(houses_[2]) << 3);
    Post(1, otherHouse);
    // A report in player 2's name sent by player 1. If it were believed, its checksum of 0 would
    // put the game out of step and open a box.
    Post(1, PacketOf(2, Type::FrameInfo, 0));
    Post(1, {});
    Post(1, ByteBuffer(12, 23));
    Post(1, ByteBuffer(533, 0xFF));
    Run(10);
    EXPECT_EQ(GameSpeed(), 4);
    EXPECT_EQ(PlayerCount, 3);
    EXPECT_EQ(ShellStandIn.Boxes, Texts{});
}

// A machine that seats the players otherwise stamps every record with another house. Its orders are
// dropped, but its frame records still count: it is found out of step, not waited for until dropped.
TEST_F(LockStepTest, APeerSeatedInAnotherHouseIsOutOfStep) {
    constexpr size_t HouseByte = 4;
    const auto seatedElsewhere = [this](ByteBuffer packet) {
        // Goes through the report as well as the order, unlike the forgeries above, where only the
        // order is changed.
        for (size_t at = HouseByte; at < packet.size(); at += CommandEvent::Size)
            packet[at] = static_cast<uint8_t>(ToInt(houses_[2]) << 3);
        return packet;
    };
    // Four frames with a delay of 3: the first report is stamped for frame 3, the last one that
    // runs.
    for (int frame = 0; frame <= FrameDelay; ++frame) {
        Post(1, seatedElsewhere(PacketOf(1, Type::FrameInfo, 0xBAD, {Speed(1)})));
        Run(1, {2});
    }
    EXPECT_EQ(ShellStandIn.Boxes, Texts{Text::OutOfSync});
    EXPECT_EQ(GameSpeed(), 4);
}

// Whatever a player may send in his own name, the game neither breaks nor hangs.
TEST_F(LockStepTest, BearsAnyOrdersInAPlayersName) {
    // A fixed seed, so a failure can be repeated.
    std::mt19937 bytes(7);
    Run(1);
    for (int frame = 0; frame < 200 && GameInProgress; ++frame) {
        // One to 40 orders, so that with the report they fit into one packet.
        Events orders(1 + bytes() % 40);
        for (CommandEvent& order : orders) {
            // Some are of no type at all. An exit, or a frame record among the orders, would rightly cost
            // the player his seat, and is left out.
            order.Type = static_cast<Type>(bytes() % 32);
            if (order.Type == Type::Exit || order.Type == Type::FrameSync || order.Type == Type::FrameInfo)
                order.Type = Type::Empty;
            for (uint8_t& byte : order.Payload) byte = static_cast<uint8_t>(bytes());
        }
        Order(1, orders);
        Run(1);
    }
    // One frame before the loop and 200 in it: the game went through them without a stop.
    EXPECT_EQ(GameFrame, 201);
    EXPECT_EQ(PlayerCount, 3);
}

TEST_F(LockStepTest, ReportsAnotherScenario) {
    // The wrong checksum is compared in frame 0 already, without waiting for the delay.
    Post(1, PacketOf(1, Type::FrameSync, ScenarioChecksum + 1));
    Run(1);
    EXPECT_EQ(ShellStandIn.Boxes, Texts{Text::ScenariosDiffer});
    EXPECT_FALSE(GameInProgress);
}

TEST_F(LockStepTest, ReportsALateOrderButNotAnOldChecksum) {
    Run(1);
    // Made in frame 1 and posted in frame 41. It has a report but no order, so its age does no
    // harm.
    const ByteBuffer oldInfo = InfoOf(1);
    Run(40);
    Post(1, oldInfo);
    Run(1);
    EXPECT_EQ(ShellStandIn.Boxes, Texts{});

    ByteBuffer late = InfoOf(1, {Speed(1)});
    // Changes the frame of the order but not of its report. The order would be due in frame 45,
    // and this puts it into the past, where it can no longer be run in step.
    late[CommandEvent::Size + 1] = 2;
    Post(1, late);
    Run(1, {});
    EXPECT_EQ(ShellStandIn.Boxes, Texts{Text::PacketTooLate});
}

// Whatever has not run in that frame is dropped with the others' orders, or it would be found late.
TEST_F(LockStepTest, APlayerOutOfSyncCanGoOnAlone) {
    // The peers come after this machine in the players' order in one round and before it in the
    // other.
    for (const int local : {0, 2}) {
        Restart(local);
        const std::set<int> others = local == 0 ? std::set{1, 2} : std::set{0, 1};
        const int reporter = *others.begin();

        Run(1, others);
        // Still unrun when the peers are dropped. If it stayed queued, a second box would follow.
        OutgoingEventQueue.Add(Speed(1));
        Post(reporter, PacketOf(reporter, Type::FrameInfo, 0xBAD));
        // The peers go on sending after they are dropped, and their packets must have no effect.
        Run(10, others);
        EXPECT_EQ(ShellStandIn.Boxes, Texts{Text::OutOfSync}) << local;
        EXPECT_EQ(PlayerCount, 1);
        EXPECT_TRUE(GameInProgress);
    }
}

}  // namespace
