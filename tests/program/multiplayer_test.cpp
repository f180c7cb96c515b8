// Real programs against each other, on the real clock. The scripts leave seconds to spare between the
// steps of one program and those of the next.
#include <gmock/gmock.h>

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
const std::string ChatAndDeploy = R"(
wait 300
key f4
type Hello
key enter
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

class Multiplayer : public testing::Test {
protected:
    GameProgram& AddPlayer(Language language) {
        GameProgram& game = games_.emplace_back(language);
        game.Environment["KORVANE_CLOCK"] = "real";
        game.Folder.Write(
            "KORVANE.INI",
            Formatted("[Intro]\r\nPlayIntro=No\r\n[Options]\r\nGameSpeed=2\r\nPlayers=Fullhouse\r\n"
                      "[MultiPlayer]\r\nHandle=Player%zu\r\n"
                      "[SerialDefaults]\r\nPort=3f8\r\nIRQ=4\r\nBaud=19200\r\n",
                      games_.size()));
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

    // A box that reports a lost peer or a lost step would hide the mission and keep the side bar away.
    static void ExpectPlayedOn(GameProgram& game) {
        constexpr Rect SideBarArrows = {248, 187, 72, 13};
        constexpr Rect Middle = {120, 70, 80, 60};

        ASSERT_EQ(game.Finish(), 0) << game.Output();
        const Screenshot after = game.Shot("after.ppm");
        EXPECT_GT(after.PixelsUnlike(game.Shot("before.ppm"), SideBarArrows),
                  SideBarArrows.Width * SideBarArrows.Height / 2);
        EXPECT_GT(after.ColourCount(Middle), 12);
    }

    std::list<GameProgram> games_;
};

TEST_F(Multiplayer, SixMeetOverTheNetworkAndFivePlayOnWhenOneQuits) {
    const LoopbackNetwork network;
    const std::string join = ToTheNetwork + "wait 480\nclick 55 139\nwait 960\n";

    AddPlayer(Language::French)
        .Start(ToTheNetwork + "click 255 139\nwait 960\nclick 218 69\nclick 95 125\nwait 480\n" +
               ChatAndDeploy);
    for (int joiner = 0; joiner < 4; ++joiner) {
        AddPlayer(joiner % 2 ? Language::French : Language::German).Start(join + ChatAndDeploy);
    }
    GameProgram& quitter = AddPlayer(Language::German);
    ASSERT_EQ(quitter.Run(join + "shot game.ppm"), 0) << quitter.Output();
    EXPECT_GT(quitter.Shot("game.ppm").ColourCount({120, 70, 80, 60}), 12);

    games_.pop_back();
    for (GameProgram& game : games_) ExpectPlayedOn(game);
}

TEST_F(Multiplayer, TwoPlayOverACable) {
    NullModemCable cable;
    const std::string script = ToTheSerialMenu + "click 160 68\nwait 720\n" + StartSerialGame + ChatAndDeploy;
    AddPlayer(Language::French, cable.Ends[0]).Start(script);
    AddPlayer(Language::German, cable.Ends[1]).Start(script);

    const std::jthread wire = Serve([&cable] { cable.Service(); });
    for (GameProgram& game : games_) ExpectPlayedOn(game);
}

TEST_F(Multiplayer, OneDialsAndTheOtherAnswers) {
    ScriptedModem caller;
    ScriptedModem answerer;
    caller.WireTo(answerer);
    const std::string play = "wait 1200\n" + StartSerialGame + ChatAndDeploy;
    AddPlayer(Language::French, caller.Terminal)
        .Start(ToTheSerialMenu + "click 160 46\nwait 30\ntype 5551234\nclick 70 164\n" + play);
    AddPlayer(Language::German, answerer.Terminal).Start(ToTheSerialMenu + "click 160 57\nwait 60\n" + play);

    {
        const std::jthread exchange = Serve([&] {
            const ScriptedModem::Time now = std::chrono::steady_clock::now().time_since_epoch();
            caller.Service(now);
            answerer.Service(now);
        });
        for (GameProgram& game : games_) ExpectPlayedOn(game);
    }
    EXPECT_THAT(caller.Commands, Contains(EndsWith("5551234")));
    EXPECT_THAT(games_.front().Folder.ReadText("KORVANE.INI"), testing::HasSubstr("NONAME|5551234"));
}

}  // namespace
