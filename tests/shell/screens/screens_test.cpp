/*
 * Checks the screens around a mission in two ways. Plain functions for ratings, hall of fame
 * places and endings are called with tables of cases. Whole screens are run with a script of
 * waits, clicks and keys fed in beforehand, and the tests then read the globals and files that
 * they left. For the falling soldiers the end result is not enough, so a timer samples video
 * memory while the screen runs. The globals outlive each call, so a test sets what it needs before
 * the next one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "core/picture.h"
#include "core/text.h"
#include "core/ticks.h"
#include "platform/clock.h"
#include "shell/screens/country_facts.h"
#include "shell/screens/endings.h"
#include "shell/screens/hall_of_fame.h"
#include "shell/screens/ratings.h"
#include "shell/screens/side_screen.h"
#include "simulation/houses/player_scores.h"
#include "simulation/scenario/campaign_map.h"
#include "simulation/scenario/mission_score.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "tools/formats/delta_anim_writer.h"

namespace {

using testing::ElementsAre;

// With 10 and 10 as the first two numbers the first rating is half, 50; with 0 and 300 it is 0.
// 499 is 24.96 per cent of 1999, and the second rating expected is 25. The total may pass 100, as
// 207 does.
TEST(Ratings, FollowLossesMoneyAndBuildLevel) {
    const struct {
        MissionOutcome Outcome;
        MissionRatings Expected;
    } cases[] = {
        {{10, 0, 5000, 1000, 0}, {100, 100, 100}},
        {{10, 10, 499, 1999, 2}, {50, 25, 207}},
        {{0, 300, 0, 9999, 0}, {0, 0, 46}},
        {{1, -1, -1, -1, -5}, {100, 100, 100}},  // from a damaged saved game
    };
    for (const auto& each : cases) EXPECT_EQ(RateMission(each.Outcome), each.Expected) << each.Expected.Total;
}

// Whole hundredths a step, so a small total stays at 0 until the screen prints it whole.
TEST(Ratings, CountTheTotalUpByHundredths) {
    // A total of 250 gives 2 a step, so 101 steps reach 202 and not 250. A total of 1000 gives 10
    // a step, and 101 steps, which would make 1010, are held at 1000.
    const struct {
        int Steps;
        int Total;
        int Shown;
    } cases[] = {{1, 250, 2},  {50, 250, 100}, {101, 250, 202},
                 {101, 46, 0}, {1, 1000, 10},  {101, 1000, 1000}};
    for (const auto& each : cases) EXPECT_EQ(CountedTotal(each.Steps, each.Total), each.Shown) << each.Steps;
}

// The table starts as 700, 600 and so on down to 100. A 500 goes behind the old 500, into row 3,
// which pushes 200 into the last row and 100 off the end. A total of 100 or less finds no row
// behind its betters and equals, so it takes row 6 and replaces the 100.
TEST(HallOfFameTable, GivesEveryTotalAPlaceBehindItsEquals) {
    for (const auto& [total, row] : {std::pair{800, 0u}, {500, 3u}, {100, 6u}, {1, 6u}, {0, 6u}}) {
        HallOfFame hall;
        for (int index = 0; index < 7; ++index) hall[index] = {"OLD", 700 - 100 * index, 1};
        EXPECT_EQ(EnterTotal(hall, total, 9), row) << total;
        EXPECT_EQ(hall[row], (HallOfFameEntry{"", total, 9}));
        EXPECT_EQ(hall[6].Score, row == 6 ? total : 200);
    }
}

TEST(HallOfFameTable, IsCreatedWhenMissingAndMendedWhenDamaged) {
    const GameFolder folder;
    EXPECT_EQ(ReadHallOfFame(), HallOfFame{});
    EXPECT_EQ(folder.Read("HALLFAME.DAT"), ByteBuffer(140));

    using namespace std::string_view_literals;
    // An entry is 20 bytes: 12 of name, then score and mission in four bytes each, lowest first,
    // so 2C 01 is 300. The name fills all 12 with no end mark and gives up its last letter. The
    // second entry breaks off after nine bytes and is read as blank. The sv suffix keeps the zero
    // bytes in the text.
    folder.Write("HALLFAME.DAT", "UNTERMINATED\x2C\x01\0\0\x03\0\0\0CUT SHORT"sv);
    EXPECT_EQ(ReadHallOfFame(), (HallOfFame{{{"UNTERMINATE", 300, 3}}}));
}

TEST(Endings, AreChosenByQuadrant) {
    // The points sit on the borders: columns part at 160 and rows at 100, and rows 22 to 177
    // count. Rows 21 and 178 just miss.
    const std::pair<Point, std::optional<int>> cases[] = {{{160, 22}, 1},  {{159, 99}, 2}, {{159, 100}, 3},
                                                          {{160, 177}, 4}, {{10, 21}, {}}, {{10, 178}, {}}};
    for (const auto& [click, ending] : cases) EXPECT_EQ(EndingAt(click), ending) << click.X << "," << click.Y;
}

class Screens : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        Fonts.Score = CachedFileData("SCOREFNT.FNT");
    }

    static void PlayAs(HouseId side) { LocalHouse = PlayerHouseById(side); }

    // A point in the middle of the rows where a click picks the choice.
    static std::optional<Point> PointIn(const Crossroads& crossroads, const RegionChoice& choice) {
        const char* names[2][2] = {{"CLICK_E.CPS", "CLICK_EB.CPS"}, {"CLICK_A.CPS", "CLICK_SA.CPS"}};
        ByteBuffer map(ScreenWidth * ScreenHeight);
        LoadPackedPicture(names[ToInt(crossroads.Side)][crossroads.IsFinalMap()], map);
        std::vector<Point> points;
        for (int index = 0; index < std::ssize(map); ++index) {
            if (choice.Accepts(map[index])) points.push_back({index % ScreenWidth, index / ScreenWidth});
        }
        constexpr size_t BigEnoughToClick = 60;
        if (points.size() < BigEnoughToClick) return std::nullopt;
        // An accepted pixel itself, not an average of places, so the click lands on the choice
        // whatever its shape.
        return points[points.size() / 2];
    }
};

TEST_F(Screens, TheSideIsChosenByTheFirstClickOnAnEmblem) {
    // Two clicks miss, between the emblems and above them; the third decides, and the last comes
    // too late to change it.
    game_.Machine.Feed("wait 90\nclick 155 100\nclick 80 20\nclick 200 100\nclick 80 100");
    ChooseSide();
    EXPECT_EQ(PlayerSide, HouseId::BadGuy);
    EXPECT_EQ(ScenarioPlayer, Campaign::BadGuy);

    game_.Folder.Write("CHOOSE.DLT", "no animation");
    game_.Machine.Feed("wait 90\nclick 19 149");
    ChooseSide();
    EXPECT_EQ(PlayerSide, HouseId::GoodGuy);
    EXPECT_EQ(ScenarioPlayer, Campaign::GoodGuy);

    // The second side's emblem rests on a frame that this animation does not reach.
    formats::DeltaAnimSource shortOne{.Width = 8, .Height = 8};
    for (const uint8_t colour : {1, 2, 3}) shortOne.Frames.emplace_back(64, colour);
    game_.Folder.Write("CHOOSE.DLT", formats::WriteDeltaAnim(shortOne));
    game_.Machine.Feed("wait 90\nclick 299 149");
    ChooseSide();
    EXPECT_EQ(PlayerSide, HouseId::BadGuy);
}

TEST_F(Screens, EachSidesScoreEntersTheHallOfFameUnderTheTypedName) {
    const int hidden = CursorHideCount();
    const Bytes font = CurrentFont;
    ScenarioNumber = 3;

    // Nobody has lost anything.
    game_.Machine.Feed(
        "wait 2000\ntype a%\nwait 30\ntype x\nwait 30\nkey backspace\ntype s\nwait 30\nkey enter");
    ShowMissionScore();

    PlayAs(HouseId::BadGuy);
    TestGame::House(HouseId::GoodGuy).UnitsLost = 70;
    std::string script = "wait 2500\n";
    // Twelve letters for a name that holds eleven: the l takes the place of the k, which gives
    // ABCDEFGHIJL.
    for (const char letter : std::string_view("abcdefghijkl"))
        script += Formatted("key %c\nwait 10\n", letter);
    game_.Machine.Feed(script + "key enter");
    ShowMissionScore();

    const HallOfFame hall = ReadHallOfFame();
    EXPECT_EQ(hall[0].Name, "A%S");
    EXPECT_EQ(hall[0].Mission, 3);
    EXPECT_EQ(hall[1].Name, "ABCDEFGHIJL");
    EXPECT_EQ(MissionScore.Units.GoodGuy, 70);
    EXPECT_EQ(CursorHideCount(), hidden);
    EXPECT_EQ(CurrentFont.data(), font.data());
}

// The corner of the second side's losses box where its soldiers run, as video memory held it at every tick
// of the score screen, but for the blank screen before and after.
class LossesBoxWatch {
public:
    // From the dark gap above the box down to the buildings' heading, and right to the box's border.
    static constexpr Rect Watched = {254, 83, 66, 45};
    // Inside the box's top and right borders, right of the counts and above the buildings' heading.
    static constexpr Rect SoldiersRoom = {266, 85, 53, 42};

    using Sample = std::vector<uint8_t>;

    // The timer's function holds this object's address, so the watch must stay where it was built
    // until the destructor stops the timer.
    LossesBoxWatch()
        : timer_(platform::StartTimer(TicksPerSecond, [this] {
              Sample sample;
              for (int y = Watched.Y; y < Watched.Bottom(); ++y) {
                  const uint8_t* row = VideoPage.At(Watched.X, y);
                  sample.insert(sample.end(), row, row + Watched.Width);
              }
              // A blank screen has one colour too, and would otherwise pass for an empty room.
              if (std::ranges::any_of(sample, [](uint8_t colour) { return colour != 0; }))
                  samples_.push_back(std::move(sample));
          })) {}
    ~LossesBoxWatch() { platform::StopTimer(timer_); }

    // From the last sample with the room empty, just before the soldiers came, to the end of the screen.
    std::span<const Sample> FromTheSoldiersOn() const {
        const auto empty = [](const Sample& sample) { return RoomColourCount(sample) == 1; };
        // The search for soldiers begins at an empty room, so there is a sample before them for
        // std::prev to step back to. If the room never was empty, or never filled, the second
        // search runs to the end and the span is empty. The span views samples_ and must not
        // outlive the watch.
        const auto background = std::ranges::find_if(samples_, empty);
        const auto soldiers = std::find_if_not(background, samples_.end(), empty);
        if (soldiers == samples_.end()) return {};
        return {std::prev(soldiers), samples_.end()};
    }

    // Where a sample from the soldiers on differs from the one before them, outside their room.
    std::string ChangesOutsideTheRoom() const {
        const auto samples = FromTheSoldiersOn();
        std::set<std::pair<int, int>> changed;
        for (const Sample& sample : samples) {
            for (int y = Watched.Y; y < Watched.Bottom(); ++y) {
                for (int x = Watched.X; x < Watched.Right(); ++x) {
                    if (!SoldiersRoom.Contains(x, y) && At(sample, x, y) != At(samples.front(), x, y))
                        changed.insert({x, y});
                }
            }
        }
        std::string listed;
        for (const auto& [x, y] : changed) listed += Formatted("%d,%d ", x, y);
        return listed;
    }

    static int RoomColourCount(const Sample& sample) {
        std::set<uint8_t> colours;
        for (int y = SoldiersRoom.Y; y < SoldiersRoom.Bottom(); ++y) {
            for (int x = SoldiersRoom.X; x < SoldiersRoom.Right(); ++x) colours.insert(At(sample, x, y));
        }
        return static_cast<int>(colours.size());
    }

private:
    static uint8_t At(const Sample& sample, int x, int y) {
        // The point must lie inside Watched. (266, 85) is two rows down and 12 across: 2 * 66 + 12
        // = 144.
        return sample[static_cast<size_t>((y - Watched.Y) * Watched.Width + x - Watched.X)];
    }

    // Declared ahead of the timer, so that it exists before the first tick can add to it.
    std::vector<Sample> samples_;
    platform::TimerId timer_;
};

TEST_F(Screens, TheSecondSidesFallingSoldiersStayInsideTheLossesBox) {
    PlayAs(HouseId::BadGuy);
    TestGame::House(HouseId::GoodGuy).UnitsLost = 3;
    TestGame::House(HouseId::BadGuy).UnitsLost = 2;
    TestGame::House(HouseId::Neutral).UnitsLost = 1;
    const LossesBoxWatch watch;
    // No initials: the letters that grow as they are typed would pass over the box.
    game_.Machine.Feed("wait 2500\nkey enter");
    ShowMissionScore();

    const auto samples = watch.FromTheSoldiersOn();
    // The empty room and at least one sample with soldiers; without them the next check would pass
    // on nothing.
    ASSERT_GT(samples.size(), 1u) << "no soldiers came";
    EXPECT_EQ(watch.ChangesOutsideTheRoom(), "");
    // The room was one colour before them; the soldiers and civilians who lie there now bring dozens.
    constexpr int DozensOfColours = 24;
    EXPECT_GT(LossesBoxWatch::RoomColourCount(samples.back()), DozensOfColours);
}

TEST_F(Screens, TheMultiplayerScoreMakesRoomForAnotherRound) {
    // The name would come out wrong if it were used as a format. All four rounds are taken, so the
    // oldest count, 1, must drop out and the last place become free.
    PlayerScoreTable[0] = {"%s%n", 2, {1, 2, 3, 4}, 99};
    CurrentScoreRound = 3;
    game_.Machine.Feed("wait 300\nkey space");
    ShowMultiplayerScore();
    EXPECT_THAT(PlayerScoreTable[0].Kills, ElementsAre(2, 3, 4, PlayerScore::NotPlayed));
    ClearPlayerScores();
}

TEST_F(Screens, EveryChoiceCanBeClickedAndHasItsCountrysFacts) {
    for (const Crossroads& crossroads : RegionChoiceTable()) {
        const TextRun& names =
            crossroads.Side == HouseId::GoodGuy ? FirstSideCountryTexts : SecondSideCountryTexts;
        for (const RegionChoice& choice : crossroads.Choices()) {
            SCOPED_TRACE(Formatted("side %d, colour %d", ToInt(crossroads.Side), choice.ClickColour));
            EXPECT_TRUE(PointIn(crossroads, choice));
            if (crossroads.IsFinalMap()) continue;
            EXPECT_EQ(FactsOfSector(crossroads.Side, SectorRowOf(choice.ClickColour)).Name,
                      names[choice.Country]);
        }
    }
}

TEST_F(Screens, AClickOnTheWorldMapPicksTheNextScenario) {
    const struct {
        HouseId Side;
        int Won;
        uint8_t Colour;
        Direction Heading;
        Variant Version;
    } cases[] = {{HouseId::GoodGuy, 3, 130, Direction::West, Variant::B},
                 {HouseId::BadGuy, 8, 129, Direction::East, Variant::A},
                 {HouseId::BadGuy, 12, 131, Direction::East, Variant::C}};
    for (const auto& each : cases) {
        PlayAs(each.Side);
        ScenarioNumber = each.Won;
        ScenarioDirection = Direction::East;
        // None of the cases expects D, so a choice that was never made shows.
        ScenarioVariant = Variant::D;
        const Point at =
            PointIn(*FindCrossroads(each.Side, each.Won, Direction::East), {each.Colour}).value();
        // The click at 2, 100 comes first and must pick nothing.
        game_.Machine.Feed(Formatted("wait 1800\nclick 2 100\nclick %d %d\nwait 400\nkey space", at.X, at.Y));
        ChooseWorldRegion();
        EXPECT_EQ(ScenarioDirection, each.Heading) << each.Won;
        EXPECT_EQ(ScenarioVariant, each.Version) << each.Won;
    }
}

TEST_F(Screens, NoMapFollowsAMissionOutsideTheTable) {
    const std::pair<int, Direction> missions[] = {
        {15, Direction::East}, {999, Direction::East}, {-1, Direction::East}, {3, static_cast<Direction>(7)}};
    for (const auto& [number, direction] : missions) {
        ScenarioNumber = number;
        ScenarioDirection = direction;
        ScenarioVariant = Variant::D;
        // No input is fed, so the call must come back by itself and leave variant and direction
        // alone.
        ChooseWorldRegion();
        EXPECT_EQ(ScenarioVariant, Variant::D);
        EXPECT_EQ(ScenarioDirection, direction);
    }
    // The last case left a direction out of range in the global.
    ScenarioDirection = Direction::East;
}

}  // namespace
