// Real programs against each other, on the real clock. The scripts leave seconds to spare between the
// steps of one program and those of the next.
#include <gmock/gmock.h>

#include <atomic>
#include <list>
#include <thread>

#include "core/text.h"
#include "tests/program/game_program.h"
#include "tests/support/loopback_network.h"
#include "tests/support/scripted_modem.h"

namespace {

using testing::Contains;
using testing::EndsWith;

const std::string ToTheKindsOfGame =
    "wait 240\nkey escape\nwait 240\nkey escape\nwait 120\nclick 160 85\nwait 30\n";
const std::string ToTheNetwork = ToTheKindsOfGame + "click 160 65\nwait 30\n";
const std::string ToTheSerialMenu = ToTheKindsOfGame + "click 160 54\nwait 30\n";

// With no starting units, nothing stands in the construction vehicle's way. A joiner has no controls there.
const std::string StartSerialGame = "click 112 100\nclick 95 135\nwait 480\n";

// The order is carried out only when every machine has it, and it brings up the side bar.
const std::string Deploy = R"(
key h
move 160 103  # the cursor settles on its order before the click
wait 60
shot before.ppm
wait 60
press 160 103
wait 40
lift 160 103
wait 60
press 160 103  # once more, since a starved program can miss a click
wait 40
lift 160 103
wait 600
move 120 190
wait 30
shot after.ppm
wait 300
)";

// To a player of a network game, by the key that names him.
const std::string ChatAndDeploy = "wait 300\nkey f4\ntype Hello\nkey enter" + Deploy;

// The hidden key for six players in a network game.
constexpr std::string_view SixHouses = "Players=Fullhouse\r\n";

class Multiplayer : public testing::Test {
protected:
    GameProgram& AddPlayer(Language language) {
        GameProgram& game = games_.emplace_back(language);
        game.Environment["KORVANE_CLOCK"] = "real";
        game.Folder.Write("KORVANE.INI", Formatted("[Intro]\r\nPlayIntro=No\r\n[Options]\r\nGameSpeed=2\r\n%s"
                                                   "[MultiPlayer]\r\nHandle=Player%zu\r\n"
                                                   "[SerialDefaults]\r\nPort=3f8\r\nIRQ=4\r\nBaud=19200\r\n",
                                                   SixHouses.data(), games_.size()));
        return game;
    }

    GameProgram& AddPlayer(Language language, const PseudoTerminal& port) {
        GameProgram& game = AddPlayer(language);
        game.Environment["KORVANE_COM1"] = port.Path();
        return game;
    }

    // Keeps the hardware between the programs going while it lives.
    template <class Service> static std::jthread Serve(Service service) {
        return std::jthread([service](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(2)))
                service();
        });
    }

    // The caller hosts, with computer players, and both go on with `play` in the host dialog. The time of
    // day, when given, seeds the caller's game.
    void StartModemGame(ScriptedModem& caller, ScriptedModem& answerer, std::string_view timeOfDay,
                        const std::string& play) {
        caller.WireTo(answerer);
        const std::string withComputerPlayers = "click 222 121\nwait 30\n";
        GameProgram& host = AddPlayer(Language::French, caller.Terminal);
        if (!timeOfDay.empty()) host.Environment["KORVANE_TIME_OF_DAY"] = timeOfDay;
        host.Start(ToTheSerialMenu + "click 160 46\nwait 30\ntype 5551234\nclick 70 164\nwait 1200\n" +
                   withComputerPlayers + play);
        const std::string asLongAsTheSwitch = "wait 48\n";
        AddPlayer(Language::German, answerer.Terminal)
            .Start(ToTheSerialMenu + "click 160 57\nwait 60\nwait 1200\n" + asLongAsTheSwitch + play);
    }

    static void ServeModems(ScriptedModem& caller, ScriptedModem& answerer) {
        const ScriptedModem::Time now = std::chrono::steady_clock::now().time_since_epoch();
        caller.Service(now);
        answerer.Service(now);
    }

    // Where a box stands over the mission.
    static constexpr Rect Middle = {120, 70, 80, 60};

    // A box that reports a lost peer or a lost step would hide the mission and keep the side bar away.
    static void ExpectPlayedOn(GameProgram& game) {
        constexpr Rect SideBarArrows = {248, 187, 72, 13};

        ASSERT_EQ(game.Finish(), 0) << game.Output();
        const Screenshot after = game.Shot("after.ppm");
        EXPECT_GT(after.PixelsUnlike(game.Shot("before.ppm"), SideBarArrows),
                  SideBarArrows.Width * SideBarArrows.Height / 2);
        EXPECT_GT(after.ColourCount(Middle), 12);
    }

    // Whether a line of chat or news shows at the top of the view.
    static bool ShowsAMessage(const Screenshot& shot) {
        constexpr Rect MessageLines = {0, 8, 160, 14};
        return shot.ColourCount(MessageLines) > 1;
    }

    std::list<GameProgram> games_;
};

// The others wait for a player that was killed until he is given up, and only then go on.
TEST_F(Multiplayer, SixMeetOverTheNetworkAndFourPlayOnWhenOneQuitsAndOneIsKilled) {
    const LoopbackNetwork network;
    const std::string join = ToTheNetwork + "wait 480\nclick 55 139\nwait 960\n";
    const std::string playOn = "wait 1200\n" + ChatAndDeploy;

    AddPlayer(Language::French)
        .Start(ToTheNetwork + "click 255 139\nwait 960\nclick 218 69\nclick 95 125\nwait 480\n" + playOn);
    for (int joiner = 0; joiner < 3; ++joiner) {
        AddPlayer(joiner % 2 ? Language::French : Language::German).Start(join + playOn);
    }
    GameProgram& killed = AddPlayer(Language::French);
    killed.Start(join + "wait 3600\n");
    GameProgram& quitter = AddPlayer(Language::German);
    ASSERT_EQ(quitter.Run(join + "shot game.ppm"), 0) << quitter.Output();
    EXPECT_GT(quitter.Shot("game.ppm").ColourCount(Middle), 12);
    games_.pop_back();

    killed.Kill();
    games_.pop_back();
    for (GameProgram& game : games_) ExpectPlayedOn(game);
}

// A line goes to the other player alone. When the wire is cut for longer than they wait for each other,
// both look for the other until it is mended, and the game goes on.
TEST_F(Multiplayer, TwoOverACableChatAndGetBackInTouchAfterTheWireWasCut) {
    NullModemCable cable;
    std::atomic<bool> cut = false;
    cable.Noise = [&cut](std::string& bytes) {
        if (cut) bytes.clear();
    };
    const std::string toGame = ToTheSerialMenu + "click 160 68\nwait 720\n" + StartSerialGame + "wait 300\n";
    // The wire is cut once both have taken their picture of the chat. A quarter of a minute later they look
    // for each other; the wire is mended before they have looked for as long again.
    const std::string afterChat = "wait 120\nshot chat.ppm\nwait 1200\nshot apart.ppm\nwait 900\n" + Deploy;
    GameProgram& talker = AddPlayer(Language::French, cable.Ends[0]);
    talker.Start(toGame + "key f1\ntype Hello\nkey enter\n" + afterChat);
    GameProgram& listener = AddPlayer(Language::German, cable.Ends[1]);
    listener.Start(toGame + "wait 16\n" + afterChat);

    const std::jthread wire = Serve([&cable] { cable.Service(); });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!(talker.Folder.Has("chat.ppm") && listener.Folder.Has("chat.ppm")) &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    cut = true;
    std::this_thread::sleep_for(std::chrono::seconds(26));
    cut = false;
    for (GameProgram& game : games_) {
        ExpectPlayedOn(game);
        EXPECT_LE(game.Shot("apart.ppm").ColourCount(Middle), 12);
    }
    EXPECT_FALSE(ShowsAMessage(talker.Shot("chat.ppm")));
    EXPECT_TRUE(ShowsAMessage(listener.Shot("chat.ppm")));
}

// Without the hidden key, a machine seats the players among four houses, and so differently from a
// machine with six: the game is out of step from its start. One player goes on alone, the other stops.
TEST_F(Multiplayer, TwoThatSeatThePlayersDifferentlyAreToldTheyAreOutOfStep) {
    constexpr Point GoOnAlone = {85, 123};
    constexpr Point Stop = {232, 123};

    NullModemCable cable;
    const std::string toGame = ToTheSerialMenu + "click 160 68\nwait 720\n" + StartSerialGame + "wait 120\n";
    GameProgram& alone = AddPlayer(Language::French, cable.Ends[0]);
    alone.Start(
        Formatted("%sshot apart.ppm\nclick %d %d\nwait 60", toGame.c_str(), GoOnAlone.X, GoOnAlone.Y) +
        Deploy);
    GameProgram& fourHouses = AddPlayer(Language::German, cable.Ends[1]);
    std::string settings = fourHouses.Folder.ReadText("KORVANE.INI");
    settings.erase(settings.find(SixHouses), SixHouses.size());
    fourHouses.Folder.Write("KORVANE.INI", settings);
    fourHouses.Start(Formatted("%sshot apart.ppm\nclick %d %d\nwait 300\n", toGame.c_str(), Stop.X, Stop.Y));

    const std::jthread wire = Serve([&cable] { cable.Service(); });
    ExpectPlayedOn(alone);
    ASSERT_EQ(fourHouses.Finish(), 0) << fourHouses.Output();
    for (GameProgram& game : games_) EXPECT_LE(game.Shot("apart.ppm").ColourCount(Middle), 12);
}

// The caller hosts, with computer players. The line drops: the caller dials again, the other answers again,
// and the game goes on. Both hang up as they leave.
TEST_F(Multiplayer, OneDialsAndTheOtherAnswersAndTheyPlayWithComputerPlayersThroughALostLine) {
    ScriptedModem caller;
    ScriptedModem answerer;
    std::atomic<bool> dropLine = false;
    // A quarter of a minute after the line dropped both find it lost, and call again.
    StartModemGame(caller, answerer, {}, StartSerialGame + "shot online.ppm\nwait 2700" + Deploy);
    {
        const std::jthread exchange = Serve([&] {
            if (dropLine.exchange(false)) caller.DropLine();
            ServeModems(caller, answerer);
        });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!std::ranges::all_of(games_, [](const GameProgram& game) {
            return game.Folder.Has("online.ppm");
        }) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        dropLine = true;
        for (GameProgram& game : games_) ExpectPlayedOn(game);
    }
    // Below the lines of the two players, the list beside the map names the computer players.
    constexpr Rect FurtherPlayers = {245, 40, 70, 18};
    for (GameProgram& game : games_) EXPECT_GT(game.Shot("after.ppm").ColourCount(FurtherPlayers), 1);
    const auto dials = [](const std::string& command) { return command.ends_with("5551234"); };
    EXPECT_EQ(std::ranges::count_if(caller.Commands, dials), 2) << testing::PrintToString(caller.Commands);
    EXPECT_EQ(std::ranges::count(answerer.Commands, "ATA"), 2) << testing::PrintToString(answerer.Commands);
    for (const ScriptedModem* modem : {&caller, &answerer}) {
        EXPECT_FALSE(modem->IsInCall());
        EXPECT_THAT(modem->Commands, Contains("ATH"));
    }
    EXPECT_THAT(games_.front().Folder.ReadText("KORVANE.INI"), testing::HasSubstr("NONAME|5551234"));
}

// Computer players without a unit are beaten at once, and never taunt: here each house has two. The game
// is seeded from the clock of the day, and at this second the first computer player taunts the players a
// few seconds in. Both see it.
TEST_F(Multiplayer, AComputerPlayerTauntsThePlayers) {
    constexpr std::string_view EarlyTaunt = "510";
    constexpr int TauntShots = 15;

    ScriptedModem caller;
    ScriptedModem answerer;
    std::string play = "click 115 100\nclick 95 135\nwait 480\n";
    for (int shot = 0; shot < TauntShots; ++shot) play += Formatted("shot taunt%d.ppm\nwait 120\n", shot);
    StartModemGame(caller, answerer, EarlyTaunt, play);
    {
        const std::jthread exchange = Serve([&] { ServeModems(caller, answerer); });
        for (GameProgram& game : games_) ASSERT_EQ(game.Finish(), 0) << game.Output();
    }
    for (GameProgram& game : games_) {
        bool taunted = false;
        for (int shot = 0; shot < TauntShots; ++shot)
            taunted = taunted || ShowsAMessage(game.Shot(Formatted("taunt%d.ppm", shot)));
        EXPECT_TRUE(taunted);
    }
}

}  // namespace
