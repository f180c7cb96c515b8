// How a campaign ends and goes on: settings kept over a restart, a loss and its retry, both endings, an
// add-on mission and the show that the title menu plays when left alone. Short loose missions stand in
// for the long ones.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <map>

#include "core/archive.h"
#include "core/archive_file.h"
#include "core/game_disc.h"
#include "graphics/delta_anim.h"
#include "graphics/drawing.h"
#include "simulation/scenario/campaign_map.h"
#include "tests/program/game_program.h"
#include "world/game_state.h"

namespace {

using testing::HasSubstr;

const std::string ToTheMenu = "wait 900\n";
const std::string ToTheSides = ToTheMenu + "key down\nkey enter\nwait 400\n";
const std::string AsTheAlliance = ToTheSides + "click 80 100\nwait 1000\n";
const std::string AsTheOrder = ToTheSides + "click 240 100\nwait 1000\n";
const std::string SaveTheGame =
    "key escape\nwait 30\nclick 160 87\nwait 30\ntype Here\nkey enter\nwait 200\n";
const std::string LoadTheGame = ToTheMenu + "key down\nkey down\nkey enter\nwait 30\nkey enter\nwait 120\n";
const std::string MouseAside = "move 160 100\nwait 10\n";

// Long after the program should have ended by itself.
const std::string StillRunning = "wait 3000\nshot running.ppm\n";

struct Side {
    bool IsAlliance;
    std::string Player;
    std::string Enemy;
    std::string Theater;
    std::string Movies;
    std::string FirstMission;
};

const Side Alliance = {true, "GoodGuy", "BadGuy", "TEMPERATE", "TAV", "SCG01EA.INI"};
const Side Order = {false, "BadGuy", "GoodGuy", "DESERT", "VEK", "SCB01EA.INI"};

// One soldier and one enemy building, on the first mission's map. After so many time steps of the
// triggers, the mission is won or lost as the action says.
std::string LooseMission(const Side& side, std::string_view action, int steps) {
    const std::string lines[] = {
        "[Basic]",
        "Name=Avant-poste",
        "Player=" + side.Player,
        "Win=" + side.Movies + "WIN",
        "Lose=" + side.Movies + "LOSE",
        "",
        "[MAP]",
        "Theater=" + side.Theater,
        "X=18",
        "Y=23",
        "Width=28",
        "Height=18",
        "",
        "[STRUCTURES]",
        "000=" + side.Enemy + ",NUKE,256,1831,0,None",
        "",
        "[INFANTRY]",
        "000=" + side.Player + ",E1,256,2007,0,Guard,64,None",
        "",
        "[Triggers]",
        "END=Time," + std::string(action) + "," + std::to_string(steps) + "," + side.Player + ",None,0",
    };
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void WriteLE32(ByteBuffer& bytes, size_t at, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes[at++] = static_cast<uint8_t>(value >> shift);
}

int32_t ReadLE32(const ByteBuffer& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
}

// The mission of the player's entry, or 0.
int32_t MissionInTheHallOfFame(const GameProgram& game, std::string_view name) {
    constexpr size_t EntrySize = 20;
    constexpr size_t NameSize = 12;
    constexpr size_t MissionAt = 16;
    const ByteBuffer table = game.Folder.Read("HALLFAME.DAT");
    for (size_t entry = 0; entry + EntrySize <= table.size(); entry += EntrySize) {
        const std::string_view entryName = TextBeforeNul(Bytes(table).subspan(entry, NameSize));
        if (entryName == name) return ReadLE32(table, entry + MissionAt);
    }
    return 0;
}

// Makes the first mission's saved game one of a later mission. The title holds the number behind the
// description; the world's globals hold it ahead of the frame count and the win movie's name.
void MoveSavedGameTo(const GameProgram& game, int mission, const Side& side) {
    constexpr size_t TitleNumber = 44;
    constexpr size_t AheadOfTheWinMovie = 8;
    ByteBuffer saved = game.Folder.Read("SAVEGAME.000");
    const std::string movie = side.Movies + "WIN";
    const auto found = std::search(saved.begin(), saved.end(), movie.begin(), movie.end());
    ASSERT_NE(found, saved.end());
    const size_t globals = static_cast<size_t>(found - saved.begin()) - AheadOfTheWinMovie;
    ASSERT_EQ(ReadLE32(saved, TitleNumber), 1);
    ASSERT_EQ(ReadLE32(saved, globals), 1);
    WriteLE32(saved, TitleNumber, mission);
    WriteLE32(saved, globals, mission);
    game.Folder.Write("SAVEGAME.000", saved);
}

// A game of the side's last mission, saved a little before it is won.
void SaveTheLastMission(GameProgram& game, const Side& side, int mission) {
    game.Folder.Write(side.FirstMission, LooseMission(side, "Win", 8));
    ASSERT_EQ(game.Run((side.IsAlliance ? AsTheAlliance : AsTheOrder) + SaveTheGame), 0) << game.Output();
    MoveSavedGameTo(game, mission, side);
}

TEST(CampaignEnds, ChangedSettingsOutlastARestart) {
    const std::string toTheGameControls = AsTheAlliance + "key escape\nwait 30\nclick 160 109\nwait 30\n";
    const std::string look = "move 160 180\nwait 10\nshot controls.ppm\n";
    const std::string faster = "click 268 72\nwait 10\n";
    const std::string backToTheGame = "click 160 159\nwait 30\nclick 100 141\nwait 30\n";
    constexpr Rect SpeedGauge = {48, 68, 224, 8};
    GameProgram game;
    game.Folder.Write(Alliance.FirstMission, LooseMission(Alliance, "Lose", 80));
    ASSERT_EQ(game.Run(toTheGameControls + look), 0) << game.Output();
    const Screenshot before = game.Shot("controls.ppm");

    const std::string change = toTheGameControls + faster + faster + faster + faster + look + backToTheGame;
    ASSERT_EQ(game.Run(change), 0) << game.Output();
    const Screenshot changed = game.Shot("controls.ppm");
    EXPECT_GT(changed.PixelsUnlike(before, SpeedGauge), 20);
    EXPECT_THAT(game.Folder.ReadText("KORVANE.INI"), HasSubstr("GameSpeed=0"));

    ASSERT_EQ(game.Run(toTheGameControls + look), 0) << game.Output();
    EXPECT_EQ(game.Shot("controls.ppm").PixelsUnlike(changed, SpeedGauge), 0);
}

TEST(CampaignEnds, ALostMissionIsPlayedAgainOrLeftForTheMenu) {
    constexpr Rect Box = {64, 64, 192, 72};
    const std::string mouseOutOfTheBox = "move 300 180\nwait 10\n";
    const std::string toTheLoss = "wait 150\nshot helped.ppm\nwait 120\nshot lost.ppm\nwait 430\n";
    const std::string again = "click 88 124\nwait 1200\n";
    const std::string noMore = "click 232 124\nwait 300\n";
    GameProgram game(Language::German);
    game.Folder.Write(Alliance.FirstMission, LooseMission(Alliance, "Lose", 3));
    const std::string script = ToTheMenu + MouseAside + "shot menu.ppm\n" +
                               AsTheAlliance.substr(ToTheMenu.size()) + toTheLoss + mouseOutOfTheBox +
                               "shot asked.ppm\n" + again + mouseOutOfTheBox + "shot asked-again.ppm\n" +
                               noMore + MouseAside + "shot back.ppm\n";
    ASSERT_EQ(game.Run(script), 0) << game.Output();

    // The mouse rests over unexplored land, which brings a help popup. The words of the loss replace it.
    constexpr Rect Popup = {88, 98, 90, 11};
    const Screenshot helped = game.Shot("helped.ppm");
    const uint32_t popupFrame = helped.At(89, 103);
    ASSERT_NE(popupFrame, 0u);
    const Screenshot lost = game.Shot("lost.ppm");
    EXPECT_GT(lost.PixelsUnlike(helped), 200);
    int framePixels = 0;
    for (int y = Popup.Y; y < Popup.Y + Popup.Height; ++y) {
        for (int x = Popup.X; x < Popup.X + Popup.Width; ++x) framePixels += lost.At(x, y) == popupFrame;
    }
    EXPECT_EQ(framePixels, 0);

    // Played again, the mission is lost again.
    const Screenshot asked = game.Shot("asked.ppm");
    EXPECT_GT(asked.ColourCount(Box), 3);
    EXPECT_EQ(game.Shot("asked-again.ppm").PixelsUnlike(asked, Box), 0);
    EXPECT_EQ(game.Shot("back.ppm").PixelsUnlike(game.Shot("menu.ppm")), 0);
}

TEST(CampaignEnds, TheAlliancesLastWinEndsTheProgramAfterItsEnding) {
    GameProgram game;
    SaveTheLastMission(game, Alliance, 15);
    const std::string toTheScore = "wait 4500\n";
    ASSERT_EQ(game.Run(LoadTheGame + toTheScore + "type Ada\nkey enter\n" + StillRunning), 0)
        << game.Output();
    EXPECT_FALSE(game.Folder.Has("running.ppm"));
    EXPECT_EQ(MissionInTheHallOfFame(game, "ADA"), 15);
}

TEST(CampaignEnds, TheOrdersLastWinEndsWithTheEndingThatIsChosen) {
    GameProgram game(Language::German);
    SaveTheLastMission(game, Order, 13);
    const std::string toTheSatellite = "wait 4500\ntype Bo\nkey enter\nwait 600\n";
    const std::string aboveThePicture = "click 80 10\nwait 300\nshot waiting.ppm\n";
    const std::string northWest = "click 80 60\n";
    ASSERT_EQ(game.Run(LoadTheGame + toTheSatellite + aboveThePicture + northWest + StillRunning), 0)
        << game.Output();
    EXPECT_TRUE(game.Folder.Has("waiting.ppm"));
    EXPECT_FALSE(game.Folder.Has("running.ppm"));
    EXPECT_EQ(MissionInTheHallOfFame(game, "BO"), 13);
}

TEST(CampaignEnds, AnAddOnMissionWonGoesBackToTheMenu) {
    GameProgram game(Language::German);
    game.Folder.Write("SCG20EA.INI", LooseMission(Alliance, "Win", 3));
    const std::string script = ToTheMenu + MouseAside +
                               "shot menu.ppm\n"
                               "key enter  # the add-on missions\n"
                               "wait 60\nkey enter\n"
                               "wait 300\nkey enter  # the briefing\n"
                               "wait 2000\ntype Cy\nkey enter\n"
                               "wait 400\n" +
                               MouseAside + "shot back.ppm\n";
    ASSERT_EQ(game.Run(script), 0) << game.Output();
    EXPECT_EQ(MissionInTheHallOfFame(game, "CY"), 20);
    EXPECT_EQ(game.Shot("back.ppm").PixelsUnlike(game.Shot("menu.ppm")), 0);
}

TEST(CampaignEnds, TheTitleMenuLeftAloneShowsARecordedBattleUntilAKey) {
    const std::string script = ToTheMenu + MouseAside +
                               "shot menu.ppm\n"
                               "wait 3700\nshot show.ppm\n"
                               "key space\nwait 300\nshot back.ppm\n";
    for (const bool attract : {true, false}) {
        SCOPED_TRACE(attract ? "-ATTRACT" : "plain");
        GameProgram game;
        if (attract) game.Arguments.push_back("-ATTRACT");
        ASSERT_EQ(game.Run(script), 0) << game.Output();
        const Screenshot menu = game.Shot("menu.ppm");
        const int unlike = game.Shot("show.ppm").PixelsUnlike(menu);
        if (attract) {
            EXPECT_GT(unlike, Screenshot::Width * Screenshot::Height / 2);
        } else {
            EXPECT_EQ(unlike, 0);
        }
        EXPECT_EQ(game.Shot("back.ppm").PixelsUnlike(menu), 0);
    }
}

// The archives of an edition, as installed, open in a folder of their own.
class InstalledArchives {
public:
    InstalledArchives(const std::string& edition, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            std::filesystem::copy(std::filesystem::path(KORVANE_BUILD_FOLDER) / "data" / edition / name,
                                  folder_.Path());
            archives_.emplace_back(name);
        }
    }

private:
    ScopedValue<GameDisc> noDisc_{RequiredDisc, GameDisc::NoCheck};
    GameFolder folder_;
    std::list<MixArchive> archives_;
};

const std::string Editions[] = {"french", "german"};

TEST(CampaignEnds, EveryMovieOfTheEndingsIsInstalled) {
    for (const std::string& edition : Editions) {
        const InstalledArchives installed(edition, {"MOVIES.MIX"});
        for (const char* movie : {"TAVFINA", "TAVFINB", "TAVEND1", "TAVEND2", "VEKFINAL", "VEKEND1",
                                  "VEKEND2", "VEKEND3", "VEKEND4", "QV2TEASE"}) {
            EXPECT_TRUE(FileExists(std::string(movie) + ".KFM")) << edition << " " << movie;
        }
    }
}

TEST(CampaignEnds, EveryChoiceOnBothWorldMapsLeadsToAnInstalledScenario) {
    for (const std::string& edition : Editions) {
        const InstalledArchives installed(edition, {"GENERAL.MIX"});
        for (const Crossroads& crossroads : RegionChoiceTable()) {
            const Campaign campaign =
                crossroads.Side == HouseId::GoodGuy ? Campaign::GoodGuy : Campaign::BadGuy;
            for (const RegionChoice& choice : crossroads.Choices()) {
                const std::string name = ScenarioFileName(crossroads.Mission + 1, campaign,
                                                          choice.NextDirection, choice.NextVariant);
                EXPECT_TRUE(FileExists(name + ".INI")) << edition << " " << name;
                EXPECT_TRUE(FileExists(name + ".BIN")) << edition << " " << name;
            }
        }
    }
}

// While the player chooses, BackPage holds the click map; the final map's last frame is still made from the
// frame shown before it. Above the readout the map is that frame, in the dark colours.
TEST(CampaignEnds, TheAlliancesFinalMapEndsOnItsLastFrame) {
    GameProgram game;
    SaveTheLastMission(game, Alliance, 14);
    const std::string toTheMap = "wait 4500\ntype Ada\nkey enter\nwait 2500\n";
    const std::string toTheReadout = "click 130 70\nwait 1200\nshot readout.ppm\nquit\n";
    ASSERT_EQ(game.Run(LoadTheGame + toTheMap + toTheReadout), 0) << game.Output();

    const InstalledArchives installed("french", {"GENERAL.MIX"});
    const DeltaAnimHandle animation = OpenFrameDeltaFile("FBOSNI.DLT", {});
    MemoryCanvas lastFrame(Screenshot::Width, Screenshot::Height);
    ASSERT_TRUE(DrawDeltaAnimFrame(animation, lastFrame, DeltaAnimFrameCount(animation) - 1));

    // The readout is typed below this.
    constexpr Rect AboveTheReadout = {0, 0, Screenshot::Width, 100};
    const Screenshot readout = game.Shot("readout.ppm");
    std::map<uint8_t, uint32_t> shownAs;
    int unlike = 0;
    for (int y = AboveTheReadout.Y; y < AboveTheReadout.Bottom(); ++y) {
        for (int x = AboveTheReadout.X; x < AboveTheReadout.Right(); ++x) {
            const uint32_t shown =
                shownAs.try_emplace(ReadPixel(lastFrame, x, y), readout.At(x, y)).first->second;
            unlike += shown != readout.At(x, y);
        }
    }
    EXPECT_GT(shownAs.size(), 8u);
    EXPECT_EQ(unlike, 0);
}

}  // namespace
