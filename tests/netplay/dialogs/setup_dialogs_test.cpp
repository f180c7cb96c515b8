// The real set-up dialogs, played by script, and the network game that follows them, against other machines
// that the tests play packet by packet.
#include <gmock/gmock.h>

#include <functional>
#include <list>
#include <map>
#include <random>

#include "core/record.h"
#include "graphics/drawing.h"
#include "netplay/dialogs/network_dialogs.h"
#include "netplay/dialogs/option_controls.h"
#include "netplay/dialogs/serial_dialogs.h"
#include "netplay/session/chat.h"
#include "netplay/session/network_session.h"
#include "netplay/session/serial_session.h"
#include "shell/ui/styled_text.h"
#include "simulation/events/event_queue.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "tests/support/loopback_network.h"
#include "tests/support/pseudo_terminal.h"
#include "world/game_state.h"
#include "world/needs.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Kind = GlobalPacketKind;

// A player id holds the colour in its high hex digit and the house in its low one. These two
// houses count as 0 and 1 there, so colour 5 with First is 0x50 and colour 4 with Second is 0x41.
constexpr HouseId First = HouseId::GoodGuy;
constexpr HouseId Second = HouseId::BadGuy;

// Ends any dialog that is still open, and any box on top of it.
constexpr std::string_view GiveUp = "\nwait 200\nkey escape\nwait 100\nkey escape\nwait 100\nkey escape\n";

// Scenario 7 is one that the fixture lists for this machine. Tests pass 8 for a scenario that it
// lacks.
GameOptions OptionsWith(int credits, int scenario = 7) {
    return {.Scenario = scenario, .Credits = credits};
}

// Reads only the seats in use, in seat order, so a test can check the order as well as the names.
std::vector<std::string> SeatedNames() {
    return {PlayerNames.begin(), PlayerNames.begin() + PlayerCount};
}

// What a machine that waits in the present frame says.
ByteBuffer FrameSyncOf(PlayerId sender, HouseId house) {
    // The report carries this machine's own checksum, so the other one appears to be in step with
    // it whatever the world holds.
    CommandEvent sync = CommandEvent::MakeFrameReport(
        CommandEventType::FrameSync,
        {.Checksum = ScenarioChecksum, .Delay = static_cast<uint8_t>(FrameDelay)});
    // Reports are stamped ahead by the delay. In frame 10 with a delay of 3, the report is for
    // frame 13.
    sync.Frame = static_cast<uint32_t>(GameFrame + FrameDelay);
    sync.Sender = sender;
    sync.SenderHouse = house;
    ByteWriter writer;
    Record record(writer);
    sync.Fields(record);
    return writer.Release();
}

// Base of every fixture here. A dialog or a lock-step frame blocks the test until it is done, so
// the other machines and the timed steps run from the timer underneath it. Tests therefore lay out
// their steps with At and their input with Feed before they make the blocking call.
class SetupTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        PlayerHandle = "Me";
        PlayerColour = MultiplayerColour = 0;
        MultiplayerSide = First;
        MultiplayerHouseCount = 4;
        // The other machines are served before the step of the same tick, so what a step sends is
        // pumped by them on the next tick at the earliest. The step is taken out of the map before
        // it runs, so it runs once and may itself add steps. The first tick is 1.
        platform::StartTimer(TicksPerSecond, [this] {
            ServeOthers();
            if (const auto step = steps_.extract(++tick_)) step.mapped()();
        });
    }

    // Plays the other machines for one tick. It runs inside the timer's callback, so it must
    // return promptly and not wait for anything.
    virtual void ServeOthers() = 0;

    // Ticks count from SetUp, not from the opening of a dialog. A tick holds one step: a second
    // one for the same tick replaces the first, and one for a tick already past is not run.
    void At(int tick, std::function<void()> step) { steps_[tick] = std::move(step); }
    // The added escapes close a dialog that would otherwise stay open, so a failing test ends
    // instead of hanging. They also set a deadline, 200 ticks after the script's end, and their
    // leading line break finishes a script's last line.
    void Feed(const std::string& script) { game_.Machine.Feed(script + std::string(GiveUp)); }

    // Goes on while GameFrame stands still, so the tests measure with it how long a wait took.
    int tick_ = 0;

private:
    std::map<int, std::function<void()>> steps_;
    // This machine has scenarios 3 and 7 and no others.
    ScopedValue<std::vector<int>> numbers_{ScenarioNumberList, {3, 7}};
    ScopedValue<std::vector<std::string>> names_{ScenarioNameList, {"Three", "Seven"}};
};

// Another machine on the loopback network, with a manager of its own. Its flags make it a host
// that answers for its game, a player seated in one, or an asker. It sends reliable packets only
// when a test says so, apart from the answers in Serve, and keeps all that it hears for the test
// to look at.
struct Machine {
    // Goes to the machine under test alone, not as a broadcast, and is sent again until it is
    // acknowledged or times out.
    void Send(const GlobalPacket& packet) {
        Network.SendGlobal(packet.Encode(), Delivery::Reliable, IpxNetwork.GetOwnAddress());
    }

    // Asking also starts the regular questions in Serve, which are the sign of life that a host
    // has from a joiner. They stop when Running is cleared.
    void AskToJoin(int colour = 0) {
        Send({.Kind = Kind::QueryJoin, .Name = Name, .Colour = colour});
        Asked = true;
    }

    void Serve() {
        // As a joiner keeps asking after the players of its game.
        if (Asked && ++sinceQuery_ > PlayerQueryTicks) {
            // "Me" is the game's name, since Host names the game after the player. The counter is
            // raised before it is compared, so the question goes out on every 36th tick. It is
            // repeated anyway, so one that is lost does no harm.
            Network.SendGlobal(GlobalPacket{.Kind = Kind::QueryPlayer, .Name = "Me"}.Encode(),
                               Delivery::Unreliable, IpxNetwork.GetOwnAddress());
            sinceQuery_ = 0;
        }
        std::array<uint8_t, GlobalPacket::Size> buffer;
        // Pumps before each read, and once more after each packet, so that answers leave at once
        // and whatever they set off is read in the same tick. The loop ends at the first read that
        // finds nothing.
        for (Network.Pump(); const auto arrival = Network.ReceiveGlobal(buffer); Network.Pump()) {
            // A packet that does not decode throws here and fails the test. The reference holds
            // for this pass only, since the next packet may move the vector's contents.
            const GlobalPacket& packet = Heard.emplace_back(GlobalPacket::Decode(arrival->Data).value());
            if (packet.Kind == Kind::QueryGame && Hosts) {
                Send({.Kind = Kind::AnswerGame, .Name = Name, .Version = 2, .Open = true});
            } else if (packet.Kind == Kind::QueryPlayer && packet.Name == Game) {
                // Hosts and seated players alike answer for the game they belong to. The hash of
                // its name tells the asker which game the answer is about.
                Send({.Kind = Kind::AnswerPlayer,
                      .Name = Name,
                      .Colour = Colour,
                      .GameHash = HashPlayerName(Game)});
            }
        }
    }

    // Returns a copy in order of arrival, so back() is the latest packet of that kind. Calling
    // back() needs at least one to have been heard.
    std::vector<GlobalPacket> HeardOf(Kind kind) const {
        std::vector<GlobalPacket> packets = Heard;
        std::erase_if(packets, [kind](const GlobalPacket& packet) { return packet.Kind != kind; });
        return packets;
    }

    std::string Name;
    // The host's name stands for the game. Emptying this makes the machine stop answering
    // "Player?" for it.
    std::string Game;
    int Colour = 0;
    bool Hosts = false;
    bool Asked = false;
    // When false the machine is not served at all: it neither reads, answers nor acknowledges, as
    // if it had been switched off, but its connection to the network is not closed.
    bool Running = true;
    IpxManager Network;
    std::vector<GlobalPacket> Heard;

private:
    static constexpr int PlayerQueryTicks = 35;
    int sinceQuery_ = 0;
};

// The machine under test on a loopback network, with any number of scripted machines beside it.
// Join and Host feed the script and then block in the dialog, while the timer serves the others.
class NetworkSetup : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        GameType = GameMode::Network;
        NetworkGameOpen = true;
        NetworkGameName.clear();
        // Tests build on these numbers. A packet that nobody acknowledges is sent again after 30
        // ticks and holds its place in the queue for 600.
        IpxNetwork.SetTiming({.RetryDelay = 30, .TimeOut = 600});
        // A fatal failure in SetUp keeps the test's body from running, so no dialog is opened
        // without a session.
        ASSERT_TRUE(StartNetworkSession());
    }

    void TearDown() override {
        GameType = GameMode::SinglePlayer;
        NetworkGameOpen = false;
        SetupTest::TearDown();
    }

    void ServeOthers() override {
        for (Machine& machine : machines_) {
            if (machine.Running) machine.Serve();
        }
    }

    // A machine whose name equals its game hosts it, so Add("Ann", "Ann") is a host, Add("P1",
    // "Ann") a player in her game and Add("Ann") a machine without a game. The reference stays
    // good when more machines are added.
    Machine& Add(const std::string& name, const std::string& game = "", int colour = 0) {
        Machine& machine = machines_.emplace_back();
        machine.Name = name;
        machine.Game = game;
        machine.Colour = colour;
        machine.Hosts = name == game;
        EXPECT_TRUE(machine.Network.Start());
        return machine;
    }

    // The player asks at tick 60, and is let in at tick 100.
    JoinOutcome Join(Machine& host, const std::string& script = "") {
        // Colour 5 is the host's to give, whatever the player asked for. With First as the side,
        // it makes the player's id 0x50.
        At(100, [&host] { host.Send({.Kind = Kind::ConfirmJoin, .Name = host.Name, .Colour = 5}); });
        Feed("wait 60\nclick 50 139\n" + script);
        return NetJoinDialog();
    }

    // Options and start leave in the same tick, options first, as the joiner needs both.
    void StartAt(int tick, Machine& host, int scenario = 7) {
        At(tick, [&host, scenario] {
            host.Send({.Kind = Kind::GameOptions, .Options = OptionsWith(500, scenario)});
            host.Send({.Kind = Kind::Go, .FrameDelay = 4});
        });
    }

    // Names the game after the player, which is the name that the other machines ask about. The
    // last click starts the game, so whatever the script does before it happens in the open
    // dialog.
    bool Host(const std::string& script) {
        NetworkGameName = PlayerHandle;
        Feed(script + "\nclick 95 125");
        return NetHostDialog();
    }

private:
    // Declared before the machines, so that it is destroyed after them and their managers still
    // have a network while they close.
    LoopbackNetwork network_;
    // A list, since tests, steps and peers hold references and pointers to machines while others
    // are added.
    std::list<Machine> machines_;
};

// The stranger bears the host's name, so only its address tells the two apart. Were its packets
// heeded, the player would get colour 3 and so id 0x30, scenario 3, 9 credits and a delay of 9, or
// leave the game by the refusal or the sign-off.
TEST_F(NetworkSetup, JoinerHeedsOnlyTheHostThatWasAsked) {
    Machine& host = Add("Ann", "Ann", 1);
    Machine& stranger = Add("Ann");
    At(80, [&] { stranger.Send({.Kind = Kind::ConfirmJoin, .Name = "Ann", .Colour = 3}); });
    At(120, [&] { host.Send({.Kind = Kind::GameOptions, .Options = OptionsWith(500)}); });
    At(140, [&] {
        // Scenario 3 is one that this machine has, so a joiner that heeded the stranger would not
        // be stopped by a missing scenario.
        stranger.Send({.Kind = Kind::GameOptions, .Options = OptionsWith(9, 3)});
        stranger.Send({.Kind = Kind::Go, .FrameDelay = 9});
        stranger.Send({.Kind = Kind::Reject});
        stranger.Send({.Kind = Kind::SignOff, .Name = "Ann"});
    });
    At(180, [&] { host.Send({.Kind = Kind::Go, .FrameDelay = 4}); });

    ASSERT_EQ(Join(host), JoinOutcome::GameStarts);
    EXPECT_THAT(SeatedNames(), ElementsAre("Ann", "Me"));
    EXPECT_EQ(OwnPlayerId, PlayerId{0x50});
    EXPECT_EQ(IpxNetwork.GetConnectionCount(), 1);
    EXPECT_EQ(MultiplayerCredits, 500);
    EXPECT_EQ(ScenarioNumber, 7);
    EXPECT_EQ(FrameDelay, 4);
}

// The start comes at tick 120 and the options at 230. Without a further start, the joiner must
// remember the first one. The options still arrive before the script's escape at about tick 260.
TEST_F(NetworkSetup, StartThatOvertakesTheOptionsWaitsForThem) {
    Machine& host = Add("Ann", "Ann");
    At(120, [&] { host.Send({.Kind = Kind::Go, .FrameDelay = 4}); });
    At(230, [&] { host.Send({.Kind = Kind::GameOptions, .Options = OptionsWith(1234)}); });
    ASSERT_EQ(Join(host), JoinOutcome::GameStarts);
    EXPECT_EQ(MultiplayerCredits, 1234);
}

// The second start follows the first by 6 ticks, with another machine's packet in between. If the
// joiner stopped listening on the first, the second would still be in the host's queue, waiting
// for its time-out of 600.
TEST_F(NetworkSetup, JoinerAcknowledgesAStartSentAgain) {
    Machine &host = Add("Ann", "Ann"), &other = Add("Bob");
    StartAt(150, host);
    At(153, [&] { other.Send({.Kind = Kind::Ping}); });
    At(156, [&] { host.Send({.Kind = Kind::Go, .FrameDelay = 4}); });
    ASSERT_EQ(Join(host), JoinOutcome::GameStarts);
    EXPECT_EQ(host.Network.GlobalSendQueueCount(), 0);
}

TEST_F(NetworkSetup, JoinerWithoutTheScenarioSignsOff) {
    Machine& host = Add("Ann", "Ann");
    StartAt(150, host, 8);
    EXPECT_EQ(Join(host), JoinOutcome::Cancelled);
    EXPECT_FALSE(host.HeardOf(Kind::SignOff).empty());
    EXPECT_EQ(IpxNetwork.GetConnectionCount(), 0);
}

// Ann, her eight players and the one who joins make ten, more than there are houses. The colours
// repeat, as 1, 2, 3, 4, 0, 1, 2, 3, so the count alone has to be what stops the start.
TEST_F(NetworkSetup, JoinerRefusesMorePlayersThanHouses) {
    Machine& host = Add("Ann", "Ann");
    for (int other = 1; other < 9; ++other) Add("P" + std::to_string(other), "Ann", other % 5);
    StartAt(150, host);
    EXPECT_EQ(Join(host), JoinOutcome::Cancelled);
    EXPECT_FALSE(host.HeardOf(Kind::SignOff).empty());
    EXPECT_EQ(IpxNetwork.GetConnectionCount(), 0);
}

// Bob's game is found first and Ann's second, and the player picks Ann's. When Bob's entry goes,
// hers moves up a place, and a choice kept only as a row number would then point to the wrong game
// or to none.
TEST_F(NetworkSetup, JoinerStaysWithItsGameWhenOneAheadOfItExpires) {
    Machine& silent = Add("Bob", "Bob");
    Machine& host = Add("Ann", "Ann");
    host.Running = false;
    // Clears Bob's flag and gives Ann's its opposite, so from this tick on she is served and he is
    // not.
    At(10, [&] { host.Running = !(silent.Running = false); });
    At(120, [&] { host.Send({.Kind = Kind::ConfirmJoin, .Name = "Ann", .Colour = 5}); });
    StartAt(520, host);
    Feed("wait 30\nclick 60 75\nwait 30\nclick 50 139\nwait 400");
    ASSERT_EQ(NetJoinDialog(), JoinOutcome::GameStarts);
    EXPECT_THAT(SeatedNames(), ElementsAre("Ann", "Me"));
}

// The host still acknowledges packets but answers no question. The script's first escape comes at
// about tick 660, that is 60 + 400 + 200, so a sign-off heard by tick 600 is the dialog's own
// doing.
TEST_F(NetworkSetup, JoinerSignsOffFromAGameThatHasFallenSilent) {
    Machine& host = Add("Ann", "Ann");
    At(110, [&] {
        host.Hosts = false;
        host.Game.clear();
    });
    At(600, [&] { EXPECT_FALSE(host.HeardOf(Kind::SignOff).empty()); });
    EXPECT_EQ(Join(host, "wait 400"), JoinOutcome::Cancelled);
    // Shows that the step at tick 600 did run. Had the dialog ended earlier, its check would have
    // been passed over in silence.
    EXPECT_GT(tick_, 600);
}

// The start at tick 700 falls long after the last answer about the game, and before the first
// escape at about tick 960. Only the answers about players keep the joiner there.
TEST_F(NetworkSetup, JoinerTakesAnyWordFromItsHostForASignOfLife) {
    Machine& host = Add("Ann", "Ann");
    At(110, [&] { host.Hosts = false; });  // its answers to "Game?" go missing, those to "Player?" not
    StartAt(700, host);
    EXPECT_EQ(Join(host, "wait 700"), JoinOutcome::GameStarts);
}

// The escape is pressed at about tick 157, 60 + 97, so the pings of ticks 158 and 165 arrive while
// the player is leaving and must be acknowledged. Leaving has to end before tick 400, well short
// of a time-out of 600 counted from there.
TEST_F(NetworkSetup, LeavingAGameDoesNotWaitForOnesOwnAcknowledgement) {
    Machine& host = Add("Ann", "Ann");
    At(158, [&] {
        for (int count = 0; count < 9; ++count) host.Send({.Kind = Kind::Ping});
    });
    At(165, [&] { host.Send({.Kind = Kind::Ping}); });
    EXPECT_EQ(Join(host, "wait 97\nkey escape"), JoinOutcome::Cancelled);
    EXPECT_LT(tick_, 400);
}

// Four houses leave three seats beside the host's. Ann takes one, and asking twice gives her no
// second. Her twin and the second "Me" are refused for their names. "Old" asks again as "Bob" and
// keeps one seat under the new name. The twin's sign-off as "Ann" must not unseat her, since it
// comes from another address. Cy takes the last seat, so Di is refused.
TEST_F(NetworkSetup, HostSeatsEachMachineOnceUntilTheGameIsFull) {
    Machine &ann = Add("Ann"), &twin = Add("Ann"), &me = Add("Me"), &bob = Add("Old"), &cy = Add("Cy"),
            &late = Add("Di");
    At(10, [&] { ann.AskToJoin(2); });
    At(20, [&] { ann.AskToJoin(2); });
    At(30, [&] { twin.AskToJoin(); });
    At(40, [&] { me.AskToJoin(); });
    At(50, [&] { bob.AskToJoin(2); });
    At(55, [&] { bob.Send({.Kind = Kind::QueryJoin, .Name = "Bob"}); });
    At(60, [&] { twin.Send({.Kind = Kind::SignOff, .Name = "Ann"}); });
    At(70, [&] { cy.AskToJoin(); });
    At(80, [&] { late.AskToJoin(); });

    ASSERT_TRUE(Host("wait 100"));
    // Seats do not follow the order of asking: Bob asked after Ann and sits before her.
    EXPECT_THAT(SeatedNames(), ElementsAre("Me", "Bob", "Ann", "Cy"));
    EXPECT_EQ(ann.HeardOf(Kind::ConfirmJoin).size(), 1u);
    for (const Machine* refused : {&twin, &me, &late}) {
        EXPECT_EQ(refused->HeardOf(Kind::Reject).size(), 1u) << refused->Name;
        EXPECT_TRUE(refused->HeardOf(Kind::Go).empty()) << refused->Name;
    }
}

// Machines that never acknowledge their refusals fill the host's queue until their packets time out. The
// refusal of one more asker waits for that, since his "Join?" was acknowledged and he will not ask again.
TEST_F(NetworkSetup, HostRefusesAnAskerWhenItsQueueHasRoomAgain) {
    std::vector<Machine*> gone;
    // Each of them bears the host's own name and so is certain to be refused. There are as many as
    // the queue has slots, so their refusals fill it.
    for (int count = 0; count < IpxManager::GlobalSendSlots; ++count) gone.push_back(&Add(PlayerHandle));
    Machine& refused = Add(PlayerHandle);
    At(10, [&] {
        for (Machine* machine : gone) machine->AskToJoin();
    });
    // They are served once more at the start of this tick, which pumps their questions out, and
    // are then cut off before they read a refusal.
    At(11, [&] {
        for (Machine* machine : gone) machine->Running = false;
    });
    At(20, [&] { refused.AskToJoin(); });
    // The refusals of tick 10 hold their slots until about tick 610, so there can be no room yet.
    At(500, [&] { EXPECT_TRUE(refused.HeardOf(Kind::Reject).empty()); });

    // The wait of 900 outlasts the time-out. Nobody is seated, so what the dialog returns does not
    // matter here.
    Host("wait 900");
    EXPECT_EQ(refused.HeardOf(Kind::Reject).size(), 1u);
    for (const Machine* machine : gone) EXPECT_TRUE(machine->Heard.empty());
}

// Bob has been silent for about 270 ticks when the host starts, too short for his packets to have
// timed out. The last digits are typed just before the click, without a wait, so Ann hears 1200
// only if the host sends its latest options before the start and does not let Bob's queue hold
// them up.
TEST_F(NetworkSetup, FinalOptionsPrecedeTheStartThoughAMachineHasDied) {
    Machine &dead = Add("Bob"), &ann = Add("Ann");
    At(10, [&] { dead.AskToJoin(); });
    At(20, [&] { ann.AskToJoin(); });
    At(30, [&] { dead.Running = false; });
    MultiplayerDefaultsPending = true;

    ASSERT_TRUE(
        Host("wait 300\nclick 80 100\nclick 170 89\nkey backspace\nkey backspace\nkey backspace\n"
             "key backspace\ntype 1200"));
    ASSERT_EQ(ann.Heard.back().Kind, Kind::Go);
    const GameOptions options = ann.HeardOf(Kind::GameOptions).back().Options;
    EXPECT_FALSE(options.Bases);
    EXPECT_EQ(options.UnitCount, 26);
    EXPECT_EQ(options.Credits, 1200);
}

// Here the silence lasts about 570 ticks before the click, twice as long as in the test above, and
// Bob must be gone by then. Ann asks throughout and stays.
TEST_F(NetworkSetup, HostDropsAJoinerThatFellSilent) {
    Machine &dead = Add("Bob"), &ann = Add("Ann");
    At(10, [&] { dead.AskToJoin(); });
    At(20, [&] { ann.AskToJoin(); });
    At(30, [&] { dead.Running = false; });

    ASSERT_TRUE(Host("wait 600"));
    EXPECT_EQ(PlayerCount, 2);
    EXPECT_EQ(IpxNetwork.GetConnectionCount(), 1);
    EXPECT_THAT(SeatedNames(), UnorderedElementsAre("Ann", "Me"));
    EXPECT_EQ(ann.HeardOf(Kind::Go).size(), 1u);
}

// The box stays up for 600 ticks, as long as the wait that loses a silent joiner in the test
// above. Bob and Ann keep talking, so the host must go on taking note of them under the box.
TEST_F(NetworkSetup, HostKeepsThePlayersWhileItsOwnBoxIsUp) {
    Machine &bob = Add("Bob"), &ann = Add("Ann");
    At(10, [&] { bob.AskToJoin(); });
    At(20, [&] { ann.AskToJoin(); });

    ASSERT_TRUE(Host("wait 100\nclick 60 69\nwait 600\nkey enter\nwait 30"));
    EXPECT_THAT(SeatedNames(), UnorderedElementsAre("Ann", "Bob", "Me"));
}

// The field holds four characters, so a fifth digit is refused as it is typed.
struct TypedCredits {
    std::string Typed;
    int Credits;
};

class CreditsField : public NetworkSetup, public testing::WithParamInterface<TypedCredits> {};

// Four backspaces empty the field. For the empty case no type command is fed at all, so the field
// is blank when the host starts. Ann is there because a start needs someone to hear the options.
TEST_P(CreditsField, HoldsTypedCreditsToTheirRange) {
    Machine& ann = Add("Ann");
    At(10, [&] { ann.AskToJoin(); });
    MultiplayerDefaultsPending = true;
    std::string script = "wait 100\nclick 170 89\n";
    for (int character = 0; character < 4; ++character) script += "key backspace\n";
    if (!GetParam().Typed.empty()) script += "type " + GetParam().Typed;

    ASSERT_TRUE(Host(script));
    EXPECT_EQ(ann.HeardOf(Kind::GameOptions).back().Options.Credits, GetParam().Credits);
    EXPECT_EQ(MultiplayerCredits, GetParam().Credits);
}

// 9999 is the most that the field can hold. 12000 loses its last digit and becomes 1200, and both
// -5 and an empty field end as 0.
INSTANTIATE_TEST_SUITE_P(Typed, CreditsField,
                         testing::Values(TypedCredits{"9999", 9999}, TypedCredits{"12000", 1200},
                                         TypedCredits{"-5", 0}, TypedCredits{"", 0}));

// Ann is seated, so the empty lists are all that stands in the way. The click leaves the dialog
// open, and the escapes after the script end it.
TEST_F(NetworkSetup, HostCannotStartWithoutAScenario) {
    Machine& ann = Add("Ann");
    ScenarioNumberList = {};
    ScenarioNameList = {};
    At(10, [&] { ann.AskToJoin(); });
    EXPECT_FALSE(Host("wait 100"));
    EXPECT_TRUE(ann.HeardOf(Kind::Go).empty());
}

// Carries the datagrams among the machines of a test late, or not at all. Each machine broadcasts to a
// port of its own, and every machine is known to the others by a stand-in port, so that all that one
// machine sends to another passes through here.
class FaultyLoopback {
public:
    struct Faults {
        uint32_t Delay = 0;  // ticks
        int LostPercent = 0;
    };

    explicit FaultyLoopback(Faults faults) : faults_(faults) {}
    // Managers started by later tests would otherwise still be given this line's broadcast port.
    ~FaultyLoopback() { unsetenv("KORVANE_IPX"); }

    // Starts the manager on a broadcast port of its own.
    bool Start(IpxManager& network) {
        Stop& stop = stops_.emplace_back();
        stop.Broadcasts.Share();
        // Must be set before the manager starts, since that is when it takes up its broadcast
        // port. Each call sets it anew, so every manager gets a different one.
        setenv("KORVANE_IPX", ("127.255.255.255:" + std::to_string(stop.Broadcasts.Number())).c_str(), 1);
        if (!network.Start()) return false;
        stop.Own = UdpPortOf(network.GetOwnAddress()->Node);
        return true;
    }

    void Carry() {
        for (Stop& from : stops_) {
            while (const auto datagram = from.Broadcasts.Receive()) {
                for (Stop& to : stops_) {
                    if (&to != &from) Put(from, to.Own, datagram->Data);
                }
            }
        }
        for (Stop& to : stops_) {
            while (const auto datagram = to.StandIn.Receive()) {
                const auto from = std::ranges::find(stops_, datagram->SenderPort, &Stop::Own);
                if (from != stops_.end()) Put(*from, to.Own, datagram->Data);
            }
        }
        // The map is ordered by due tick, and datagrams due in the same tick keep the order in
        // which they were put in.
        for (; !onTheWay_.empty() && onTheWay_.begin()->first <= SystemTicks();
             onTheWay_.erase(onTheWay_.begin())) {
            const Datagram& datagram = onTheWay_.begin()->second;
            datagram.From->StandIn.Send(datagram.To, datagram.Data);
        }
    }

private:
    struct Stop {
        UdpPort Broadcasts;
        UdpPort StandIn;
        // The port that the manager itself got, known only once it has started.
        uint16_t Own = 0;
    };
    struct Datagram {
        Stop* From;
        uint16_t To;
        ByteBuffer Data;
    };

    // Called once for each receiver, so a broadcast may reach some machines and be lost to others.
    void Put(Stop& from, uint16_t to, ByteBuffer data) {
        // The remainder runs from 0 to 99. At 20 percent, 0 to 19 are lost, and at 0 percent
        // nothing is.
        if (static_cast<int>(random_() % 100) < faults_.LostPercent) return;
        onTheWay_.emplace(SystemTicks() + faults_.Delay, Datagram{&from, to, std::move(data)});
    }

    Faults faults_;
    // A list, since datagrams on the way keep pointers to their stops.
    std::list<Stop> stops_;
    std::multimap<uint32_t, Datagram> onTheWay_;
    // The fixed seed gives the same series of draws in each run.
    std::mt19937 random_{2};
};

// A joiner as the join dialog behaves once it has picked its game: it asks for the game and its players,
// answers for itself once it is in, and gives the game up when the host falls silent.
struct Joiner {
    static constexpr uint32_t GameQueryTicks = 120;
    static constexpr uint32_t PlayerQueryTicks = 35;
    static constexpr uint32_t GameLifetime = 400;

    // Plays one tick, in one of three states: withdrawn, when it does nothing more, started, or
    // still in the dialog. It reads at most one packet a tick, so a burst from the host takes it
    // several ticks.
    void Serve(uint32_t now) {
        if (Withdrew) return;
        if (Started) {
            // As the game reads the channel.
            std::array<uint8_t, GlobalPacket::Size> buffer;
            // What arrives is thrown away, but reading and pumping go on, so that the host's
            // reliable packets are still acknowledged. A joiner that has started can no longer
            // withdraw.
            Network.ReceiveGlobal(buffer);
            Network.Pump();
            return;
        }
        if (now - lastGameQuery_ > GameQueryTicks) {
            Broadcast({.Kind = Kind::QueryGame});
            lastGameQuery_ = now;
        }
        if (now - lastPlayerQuery_ > PlayerQueryTicks) {
            Broadcast({.Kind = Kind::QueryPlayer, .Name = Game});
            lastPlayerQuery_ = now;
        }
        std::array<uint8_t, GlobalPacket::Size> buffer;
        if (const auto arrival = Network.ReceiveGlobal(buffer)) Take(*arrival, now);
        Network.Pump();
        // Counts only once it is in the game. More than 400 ticks without word from the host, or
        // without an answer about the game, make it leave.
        if (Joined && now - lastHeard_ > GameLifetime) {
            Broadcast({.Kind = Kind::SignOff, .Name = Name});
            Withdrew = true;
        }
    }

    void Broadcast(const GlobalPacket& packet) { Network.SendGlobal(packet.Encode(), Delivery::Unreliable); }
    void Send(const GlobalPacket& packet, const IpxAddress& to) {
        Network.SendGlobal(packet.Encode(), Delivery::Reliable, to);
    }

    void Take(const GlobalArrival& arrival, uint32_t now) {
        const GlobalPacket packet = GlobalPacket::Decode(arrival.Data).value();
        // False until an answer about the game has settled who the host is. Confirmation, options,
        // start and refusal count from that address alone.
        const bool fromHost = host_ && host_->Equals(arrival.Sender);
        if (fromHost) lastHeard_ = now;
        if (packet.Kind == Kind::AnswerGame && packet.Name == Game) {
            lastHeard_ = now;
            // Asks to join a single time, and trusts reliable delivery to bring the question
            // through a lossy line.
            if (!host_) {
                host_ = arrival.Sender;
                Send({.Kind = Kind::QueryJoin, .Name = Name, .Colour = Colour}, *host_);
            }
        } else if (packet.Kind == Kind::QueryPlayer && packet.Name == Game && Joined) {
            Send({.Kind = Kind::AnswerPlayer,
                  .Name = Name,
                  .Colour = Colour,
                  .GameHash = HashPlayerName(Game)},
                 arrival.Sender);
        } else if (fromHost && packet.Kind == Kind::ConfirmJoin) {
            Joined = true;
        } else if (fromHost && packet.Kind == Kind::GameOptions) {
            OptionsHeard = true;
        } else if (fromHost && packet.Kind == Kind::Go) {
            // Stricter than the dialog, which remembers an early start. A start that overtakes the
            // confirmation or the options is lost on this joiner, so the host has to send them in
            // order.
            Started = Joined && OptionsHeard;
        } else if (fromHost && packet.Kind == Kind::Reject) {
            Withdrew = true;
        }
    }

    // Machines are started at different times.
    void StartAt(uint32_t tick) { lastGameQuery_ = lastPlayerQuery_ = tick; }

    std::string Name;
    std::string Game;
    int Colour = 0;
    IpxManager Network;
    bool Joined = false;
    bool OptionsHeard = false;
    bool Started = false;
    bool Withdrew = false;

private:
    std::optional<IpxAddress> host_;
    uint32_t lastHeard_ = 0;
    uint32_t lastGameQuery_ = 0;
    uint32_t lastPlayerQuery_ = 0;
};

struct LineFaults {
    const char* Name;
    FaultyLoopback::Faults Faults;
};

// A host and five joiners on a slow or lossy network.
class CrowdedSetup : public SetupTest, public testing::WithParamInterface<LineFaults> {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        GameType = GameMode::Network;
        NetworkGameOpen = true;
        MultiplayerHouseCount = MaxPlayerCount;
        IpxNetwork.SetTiming({.RetryDelay = 30, .TimeOut = 600});
        // Starts the manager through the faulty line, in place of the network session that the
        // other fixture opens.
        ASSERT_TRUE(line_.Start(IpxNetwork));
        for (const char* name : {"Ann", "Bob", "Cy", "Di", "Ed"}) {
            Joiner& joiner = joiners_.emplace_back();
            joiner.Name = name;
            joiner.Game = PlayerHandle;
            // The list has already grown, so the colours run from 1 to 5 and leave 0 to the host.
            joiner.Colour = static_cast<int>(joiners_.size());
            joiner.StartAt(joiner.Colour * 23);
            ASSERT_TRUE(line_.Start(joiner.Network));
            joiner.Network.SetTiming({.RetryDelay = 30, .TimeOut = 600});
        }
    }

    void TearDown() override {
        GameType = GameMode::SinglePlayer;
        NetworkGameOpen = false;
        MultiplayerHouseCount = 4;
        SetupTest::TearDown();
    }

    // The first round brings the joiners what is due, and the second takes away what they have
    // just sent, so that a line without delay costs them no extra tick.
    void ServeOthers() override {
        line_.Carry();
        for (Joiner& joiner : joiners_) joiner.Serve(SystemTicks());
        line_.Carry();
    }

    FaultyLoopback line_{GetParam().Faults};
    std::list<Joiner> joiners_;
};

// 1200 ticks leave room for questions and packets that have to be sent again. The host may come
// out of its dialog before the last joiner has its start, so time runs on for up to 600 more
// ticks, and the loop ends early when all have started.
TEST_P(CrowdedSetup, HostStartsWithEveryJoiner) {
    NetworkGameName = PlayerHandle;
    Feed("wait 1200\nclick 95 125");
    ASSERT_TRUE(NetHostDialog());
    EXPECT_EQ(PlayerCount, MaxPlayerCount);
    // The joiners may still be reading the start.
    for (int tick = 0; tick < 600 && !std::ranges::all_of(joiners_, &Joiner::Started); ++tick)
        game_.Machine.RunTicks(1);
    for (const Joiner& joiner : joiners_) {
        EXPECT_FALSE(joiner.Withdrew) << joiner.Name;
        EXPECT_TRUE(joiner.Started) << joiner.Name;
    }
}

// A delay of 12 makes a round trip of about 24 ticks, just under the retry delay of 30. The third
// case adds losses to it.
INSTANTIATE_TEST_SUITE_P(Faults, CrowdedSetup,
                         testing::Values(LineFaults{"Delayed", {.Delay = 12}},
                                         LineFaults{"Lossy", {.LostPercent = 20}},
                                         LineFaults{"DelayedAndLossy", {.Delay = 12, .LostPercent = 20}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The network's lock-step against machines that only ever report the frame that this one is in.
class NetworkGame : public NetworkSetup {
protected:
    struct Peer {
        Machine* Host = nullptr;  // of its program
        PlayerId Id{};
        HouseId House = HouseId::None;
        bool Talking = true;
    };

    // Skips the dialogs and writes the state that they would leave behind: this player in seat 0,
    // Ann in seat 1 and Bob in seat 2, with connections between them.
    void SetUp() override {
        NetworkSetup::SetUp();
        NetworkGameOpen = false;
        FrameDelay = 3;
        GameFrame = 0;
        PlayerCount = 1;
        PlayerIds[0] = OwnPlayerId = MakePlayerId(0, First);
        PlayerHouseIds[0] = LocalHouse->Id();
        PlayerNames[0] = PlayerHandle;
        Seat("Ann", MakePlayerId(1, Second), Second);
        Seat("Bob", MakePlayerId(2, First), HouseId::Multi1);
    }

    // The connections go before the base puts the game mode back to single player.
    void TearDown() override {
        CloseNetworkConnections();
        NetworkSetup::TearDown();
    }

    void ServeOthers() override {
        NetworkSetup::ServeOthers();
        for (Peer& peer : peers_) {
            std::array<uint8_t, MaxPrivateDataSize> buffer;
            // The commands are read only to empty the queue, as the others do not act on them.
            while (peer.Host->Network.ReceivePrivate(buffer)) {
            }
            // The report is made anew each tick, so a lost one needs no resending. Clearing
            // Talking silences the machine in the game, though it still acknowledges packets.
            if (peer.Talking)
                peer.Host->Network.SendPrivate(FrameSyncOf(peer.Id, peer.House), Delivery::Unreliable);
        }
    }

    // The engine's share of frames. The world stands still: it has no players' houses.
    void RunUntil(const std::function<bool()>& condition) {
        // At most 100 frames, so a condition that is not met leads to a failed check instead of an
        // endless test. One frame can take many ticks, since the lock-step waits inside it for the
        // others' reports.
        for (int frame = 0; frame < 100 && GameInProgress && !condition(); ++frame, ++GameFrame) {
            RunNetworkLockStepFrame();
        }
    }

    Peer& Ann() { return peers_[0]; }
    Peer& Bob() { return peers_[1]; }

private:
    void Seat(const std::string& name, PlayerId id, HouseId house) {
        Machine& machine = Add(name);
        // Each side names the connection by the other's player id, so both must be made before
        // private packets can pass.
        IpxNetwork.CreateConnection(ToInt(id), name, *machine.Network.GetOwnAddress());
        machine.Network.CreateConnection(ToInt(OwnPlayerId), PlayerHandle, *IpxNetwork.GetOwnAddress());
        PlayerIds[PlayerCount] = id;
        PlayerHouseIds[PlayerCount] = house;
        // Only this last line moves the count on, so that id, house and name land in the same
        // seat.
        PlayerNames[PlayerCount++] = name;
        peers_.push_back({&machine, id, house});
    }

    std::vector<Peer> peers_;
};

// Ann falls silent at frame 10, and the game must wait for more than 15 seconds before it drops
// her. Ten further frames then show that Bob alone is enough to keep it going.
TEST_F(NetworkGame, DropsASilentPlayerAndPlaysOnWithTheOthers) {
    RunUntil([] { return GameFrame == 10; });
    Ann().Talking = false;
    const int silent = tick_;
    RunUntil([] { return PlayerCount < 3; });
    EXPECT_GT(tick_ - silent, 15 * TicksPerSecond);
    EXPECT_FALSE(IpxNetwork.IndexOfConnection(ToInt(Ann().Id)));
    EXPECT_TRUE(IpxNetwork.IndexOfConnection(ToInt(Bob().Id)));

    const int frame = GameFrame;
    RunUntil([frame] { return GameFrame == frame + 10; });
    EXPECT_EQ(GameFrame, frame + 10);
    EXPECT_EQ(PlayerCount, 2);
}

// The background poll takes the player out in the middle of the wait.
TEST_F(NetworkGame, DoesNotWaitForAPlayerWhoHasSignedOff) {
    RunUntil([] { return GameFrame == 10; });
    Ann().Talking = false;
    Ann().Host->Send({.Kind = Kind::SignOff, .Name = "Ann"});
    const int silent = tick_;
    RunUntil([] { return PlayerCount < 3; });
    // Far below the 15 seconds that plain silence takes, so it was the sign-off that ended the
    // wait.
    EXPECT_LT(tick_ - silent, 3 * TicksPerSecond);

    const int frame = GameFrame;
    RunUntil([frame] { return GameFrame == frame + 10; });
    EXPECT_EQ(GameFrame, frame + 10);
    // Bob has moved down from seat 2 into the one that Ann left.
    EXPECT_EQ(PlayerIds[1], Bob().Id);
}

// Two machines joined by a null-modem cable. The game's own link has one end, and the other link,
// played by the test, has the second.
class SerialSetup : public SetupTest {
protected:
    using SerialKind = SerialPacketKind;

    void SetUp() override {
        SetupTest::SetUp();
        // The ends are plugged in before the links open. The addresses and interrupts are the
        // usual ones of the first and second serial ports.
        cable_.Ends[0].PlugInto(1);
        cable_.Ends[1].PlugInto(2);
        ASSERT_TRUE(SerialLink.Open(0x3F8, 4, 38400));
        ASSERT_TRUE(other_.Open(0x2F8, 3, 38400));
    }

    void TearDown() override {
        SerialLink.Close();
        SetupTest::TearDown();
    }

    void ServeOthers() override {
        cable_.Service();
        other_.Pump();
        std::array<uint8_t, MaxSerialDataSize> buffer;
        if (const auto data = other_.ReceivePacket(buffer)) {
            heard_.push_back(SerialPacket::Decode(*data).value());
            // Runs in the very tick that the start is read, so what it sends crosses the start on
            // the cable.
            if (heard_.back().Kind == SerialKind::Go && onStart_) onStart_();
        }
    }

    void Send(SerialPacket packet) {
        // The other machine takes the role opposite to this one's, so SerialMode must be set
        // before anything is sent.
        packet.Role = IsHost(SerialMode) ? SerialRole::NullModemJoin : SerialRole::NullModemHost;
        other_.SendPacket(packet.Encode(), Delivery::Reliable);
    }

    void Introduce(int colour, HouseId side = First, int scenario = 7) {
        Send({.Kind = SerialKind::GameOptions,
              .Name = "Ann",
              .Version = 2,
              .Side = side,
              .Colour = colour,
              .Options = OptionsWith(500, scenario)});
    }

    bool Host() {
        SerialMode = SerialRole::NullModemHost;
        At(10, [this] { Introduce(1); });
        Feed("wait 100\nclick 95 135");
        return SerialHostDialog();
    }

    // The start comes at tick 100, so whatever a test has the host say must be planned for an
    // earlier tick. The empty script leaves only the escapes, the first at about tick 200.
    bool Join() {
        SerialMode = SerialRole::NullModemJoin;
        At(100, [this] { Send({.Kind = SerialKind::Go, .ResponseTime = 40}); });
        Feed("");
        return SerialJoinDialog();
    }

    NullModemCable cable_;
    SerialLinkManager other_;
    std::vector<SerialPacket> heard_;
    std::function<void()> onStart_;
};

TEST_F(SerialSetup, JoinerGivesWayInColourAndPassesOverOtherData) {
    At(10, [&] { other_.SendPacket(ByteBuffer(MaxSerialDataSize, 1), Delivery::Reliable); });
    // Three bytes that each hold the number of a start, too few for a packet. Taken for one, they
    // would come before any options.
    At(20, [&] { other_.SendPacket(ByteBuffer(3, ToInt(SerialKind::Go)), Delivery::Reliable); });
    // Colour 0 is also the player's own, so the player moves on to colour 1 and ends with id 0x10.
    At(30, [&] { Introduce(0); });
    // This one is passed over whole, side included: the host is still expected as 0x00, colour 0
    // with First, and not as 0x61.
    At(40, [&] { Introduce(6, Second); });
    ASSERT_TRUE(Join());
    EXPECT_EQ(PlayerIds[0], PlayerId{0x00});
    EXPECT_EQ(OwnPlayerId, PlayerId{0x10});
    EXPECT_EQ(ScenarioNumber, 7);
    EXPECT_EQ(FrameDelay, 5);
}

TEST_F(SerialSetup, JoinerWithoutTheScenarioSignsOff) {
    At(10, [&] { Introduce(1, First, 8); });
    EXPECT_FALSE(Join());
    EXPECT_EQ(heard_.back().Kind, SerialKind::SignOff);
    EXPECT_FALSE(SerialLink.IsOpen());
}

// What the joiner's panel of the host's options names the last row, by the host's special options.
struct LastRow {
    std::string_view Name;
    Flags<Special> SpecialOptions;
    Text Label;
    std::string_view After;  // the label's text

    // Without this, the test framework would print the parameter as raw bytes.
    friend void PrintTo(const LastRow& row, std::ostream* out) { *out << row.Name; }
};

class SerialJoinPanel : public SerialSetup, public testing::WithParamInterface<LastRow> {
protected:
    // The row of the computer players, from the panel's left edge to where its label ends.
    static constexpr int PanelLeft = 9;
    static constexpr int LabelEnd = 157;
    static constexpr Rect LabelArea = {PanelLeft, 117, LabelEnd - PanelLeft, 7};

    // Which pixels of the label area differ from its top left corner, where no letter reaches.
    static std::string LettersIn(const MemoryView& view) {
        // Only the difference from the background counts, so text on the dialog's panel can be
        // compared with the same text on a blank box.
        const uint8_t background = ReadPixel(view, LabelArea.X, LabelArea.Y);
        std::string letters;
        for (int y = LabelArea.Y; y < LabelArea.Bottom(); ++y) {
            for (int x = LabelArea.X; x < LabelArea.Right(); ++x) {
                letters += ReadPixel(view, x, y) == background ? '.' : '#';
            }
            letters += '\n';
        }
        return letters;
    }

    ScopedValue<Flags<Special>> specialOptions_{SpecialOptions, {}};
};

TEST_P(SerialJoinPanel, NamesTheLastRowAsTheHostChoseIt) {
    At(10, [&] {
        GameOptions options = OptionsWith(500);
        options.SpecialOptions = GetParam().SpecialOptions;
        Send({.Kind = SerialKind::GameOptions, .Name = "Ann", .Version = 2, .Colour = 1, .Options = options});
    });
    std::string shown;
    // Taken between the options at tick 10 and the start at tick 100, while the panel is on the
    // screen.
    At(60, [&] { shown = LettersIn(VideoPage); });
    ASSERT_TRUE(Join());

    constexpr uint8_t Blank = 0;
    FillBox(VideoPage, LabelArea, Blank);
    // Prints the expected label in the same place and style, right-aligned to the same edge, so
    // that equal text gives equal pictures.
    PrintLabel(std::string(TextFor(GetParam().Label)) + std::string(GetParam().After), LabelEnd, LabelArea.Y,
               TextStyle::DialogRight);
    const std::string expected = LettersIn(VideoPage);
    // Two blank pictures would be equal as well, so the label must have left some marks.
    ASSERT_NE(expected.find('#'), std::string::npos);
    EXPECT_EQ(shown, expected);
}

// Capture the flag has no computer players, and the joiner reads the setting as the host's button names it.
INSTANTIATE_TEST_SUITE_P(Options, SerialJoinPanel,
                         testing::Values(LastRow{"ComputerPlayers", {}, Text::ComputerPlayersLabel, ""},
                                         LastRow{"CaptureTheFlag", Special::CaptureTheFlag,
                                                 Text::CaptureTheFlag, ":"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The joiner turns to colour 4 and Second just as the start reaches it. The host must still take
// that in, which makes the id 0x41.
TEST_F(SerialSetup, HostTakesAChangeOfSideThatCrossesTheStart) {
    onStart_ = [&] { Introduce(4, Second); };
    ASSERT_TRUE(Host());
    EXPECT_EQ(PlayerIds[1], PlayerId{0x41});
}

TEST_F(SerialSetup, HostDoesNotStartWhenASignOffCrossesTheStart) {
    onStart_ = [&] { Send({.Kind = SerialKind::SignOff}); };
    EXPECT_FALSE(Host());
}

TEST_F(SerialSetup, NegotiationMakesTheLaterCallerJoin) {
    constexpr std::optional<uint32_t> Silent;
    const struct {
        int Tick;
        std::optional<uint32_t> Stamp;  // of the other's call
        Negotiation Outcome;
    } cases[] = {
        {10, 0, Negotiation::Join},  // the other called first
        {10, Silent, Negotiation::Host},
        {100, UINT32_MAX, Negotiation::Join},
        {100, 0, Negotiation::Host},
    };
    // At tick 10 the other's call comes before this machine has made its own, and this one joins
    // whatever the stamp. At tick 100 both have called and the stamps decide: the largest makes
    // this machine join, and 0 makes it host. With no call at all, it hosts.
    for (const auto& [tick, stamp, outcome] : cases) {
        // A copy, since Clang 14 lets no lambda capture a structured binding.
        if (stamp) {
            // Counted from the present tick, since time runs on from one case to the next.
            At(tick_ + tick,
               [this, timeStamp = *stamp] { Send({.Kind = SerialKind::Connect, .TimeStamp = timeStamp}); });
        }
        heard_.clear();
        EXPECT_EQ(NullModemNegotiate(), outcome) << tick;
        // This machine's call is heard once, except where the other's came first and it had no
        // need to make one.
        EXPECT_EQ(heard_.size(), tick < 80 && stamp ? 0u : 1u) << tick;
    }
}

// A cable game against a machine that only ever reports the frame that this one is in.
class SerialGame : public SerialSetup {
protected:
    static constexpr PlayerId Other = MakePlayerId(1, Second);

    void SetUp() override {
        SerialSetup::SetUp();
        GameType = GameMode::NullModem;
        SerialMode = SerialRole::NullModemHost;
    }

    void TearDown() override {
        GameType = GameMode::SinglePlayer;
        SerialSetup::TearDown();
    }

    // Can be called again within a test, after the other has left: it seats both players afresh,
    // starts from frame 0 and lets the other talk. Playing 10 frames shows that the lock-step
    // works before the test disturbs it.
    void Begin() {
        FrameDelay = 5;
        GameFrame = 0;
        PlayerCount = 2;
        PlayerIds[0] = OwnPlayerId = MakePlayerId(0, First);
        PlayerIds[1] = Other;
        PlayerHouseIds[0] = LocalHouse->Id();
        PlayerHouseIds[1] = Second;
        PlayerNames[0] = PlayerHandle;
        PlayerNames[1] = "Ann";
        Talking = true;
        RunUntil([] { return GameFrame == 10; });
        EXPECT_EQ(GameFrame, 10);
    }

    void ServeOthers() override {
        cable_.Service();
        other_.Pump();
        std::array<uint8_t, MaxSerialDataSize> buffer;
        while (const auto data = other_.ReceivePacket(buffer)) {
            // The game's own records come over the same cable and need not decode as set-up
            // packets, so a failure to decode is simply passed over here.
            const std::optional<SerialPacket> packet = SerialPacket::Decode(*data);
            if (packet && packet->Kind == SerialKind::Connect && AnswersCalls) {
                other_.SendPacket(SerialPacket{.Kind = SerialKind::Connect, .Id = Other}.Encode(),
                                  Delivery::Reliable);
                // Set before the report below, so the other machine answers the call and reports
                // its frame in the same tick.
                Talking = true;
            }
        }
        if (Talking) other_.SendPacket(FrameSyncOf(Other, Second), Delivery::Unreliable);
    }

    // The engine's share of frames.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 100 && GameInProgress && !condition(); ++frame, ++GameFrame) {
            RunSerialLockStepFrame();
        }
    }

    void GoesOnAlone() {
        const int frame = GameFrame;
        RunUntil([frame] { return GameFrame == frame + 10; });
        EXPECT_EQ(GameFrame, frame + 10);
        EXPECT_EQ(PlayerCount, 1);
    }

    bool Talking = true;
    bool AnswersCalls = false;
};

// Its set-up dialog's timing packet shows as well that it has left the game.
TEST_F(SerialGame, TheOtherLeavesBySignOffByTheBareExitRecordOrForItsDialog) {
    // The event's number and twelve zeros, thirteen bytes in all, without the wrapping of a set-up
    // packet.
    const ByteBuffer exit = {ToInt(CommandEventType::Exit), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto packet = [](SerialKind kind) {
        return SerialPacket{.Kind = kind, .Role = SerialRole::NullModemJoin}.Encode();
    };
    for (const ByteBuffer& farewell : {packet(SerialKind::SignOff), exit, packet(SerialKind::Timing)}) {
        Begin();
        Talking = false;
        other_.SendPacket(farewell, Delivery::Unreliable);
        const int silent = tick_;
        RunUntil([] { return PlayerCount == 1; });
        // Well below the 15 seconds of silence after which the game calls the other again, so the
        // farewell itself was understood.
        EXPECT_LT(tick_ - silent, 3 * TicksPerSecond) << farewell.size();
        GoesOnAlone();
    }
}

TEST_F(SerialGame, ShowsWhatTheOtherSaysWhileItWaits) {
    Begin();
    Talking = false;
    other_.SendPacket(
        SerialPacket{.Kind = SerialKind::Message, .Name = "Ann", .Message = "Hello", .Id = Other}.Encode(),
        Delivery::Reliable);
    // Emptied so that only the message just sent can meet the condition.
    LastChatLine.clear();
    RunUntil([] { return !LastChatLine.empty(); });
    EXPECT_EQ(LastChatLine, "Hello");
}

// The game stands still for more than 15 seconds and then calls. The answer sets the reports going
// again, so 20 more frames are played with both players still seated.
TEST_F(SerialGame, CallsTheOtherAgainWhenItFallsSilent) {
    Begin();
    Talking = false;
    AnswersCalls = true;
    const int silent = tick_;
    RunUntil([] { return GameFrame == 30; });
    EXPECT_GT(tick_ - silent, 15 * TicksPerSecond);
    EXPECT_EQ(GameFrame, 30);
    EXPECT_EQ(PlayerCount, 2);
    EXPECT_TRUE(GameInProgress);
}

}  // namespace
