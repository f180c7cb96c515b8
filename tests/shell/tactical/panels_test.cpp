/*
 * Checks the panels round the map view: the power gauge, credits, tabs, radar, player list and
 * build strips. Most tests send clicks through Play, which runs a game frame for each tick, and
 * then read the state of MapDisplay and LocalHouse or the pixels of BackPage. Others call
 * HandleInput directly, to see a key's effect before a frame has passed. The redraw tests compare
 * what a partial redraw left on the page with a complete one. The fixture's base, with its 5000
 * credits and its buildings, fixes many of the expected numbers.
 */
#include "graphics/drawing.h"
#include "simulation/saves/saved_game.h"
#include "simulation/scenario/multiplayer_game.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "world/kinds/tile_set_kind.h"
#include "world/saved_record.h"

namespace {

class PanelsTest : public MapScreenTest {
protected:
    static BuildStrip& Buildings() { return MapDisplay.StripFor(ClassId::StructureKind); }
    // Soldiers, vehicles and special weapons share this strip, so asking for the infantry's class
    // is enough to get it.
    static BuildStrip& Units() { return MapDisplay.StripFor(ClassId::InfantryKind); }

    // Outside the view.
    static std::string StalePanelPixels() {
        MapDisplay.Input();
        return StalePixels([](int x, int y) { return !MapDisplay.ViewArea().Contains(x, y); });
    }

    // The game frame comes first and the drawing after it, unlike in Run, so that each comparison
    // sees the changes of that very frame. The complete redraw inside StalePixels also gives the
    // next frame a correct page to start from. A failed ASSERT leaves only this helper, and the
    // test goes on with its next step.
    void ExpectNothingStale(int frames, std::string_view during) {
        for (int frame = 0; frame < frames; ++frame) {
            game_.RunFrame();
            MapDisplay.Animate();
            ASSERT_EQ(StalePanelPixels(), "") << during << ", frame " << frame;
        }
    }

    // The radar is switched on without its opening animation, and a full redraw is asked for
    // before rendering, so that the list is on BackPage when the pixels are counted.
    static void ShowPlayerList() {
        MapDisplay.Activate(Switch::On);
        MapDisplay.SetActivation(RadarRequest::OnAtOnce);
        MapDisplay.FlagFullRedraw(true);
        MapDisplay.Render();
    }

    // How many pixels of a line of the radar's player list are of the colour.
    static int PixelsOnListLine(int line, uint8_t colour) {
        int count = 0;
        for (int y = 17 + 7 * line; y < 24 + 7 * line; ++y) {
            for (int x = 244; x < 316; ++x) count += ReadPixel(BackPage, x, y) == colour;
        }
        return count;
    }
};

TEST(PowerGauge, EachHundredTakesASixthOfWhatIsLeft) {
    // The heights fit a gauge of 108: 100 takes 18 and leaves 90, 200 takes 15 more for 33, and
    // 300 takes 12 more for 45. Part of a hundred counts in proportion, so 250 gives 39. In whole
    // numbers a sixth of the last 5 is nothing, which is why even the largest power stops at 103.
    // Negative power gives 0.
    for (const auto& [power, height] :
         {std::pair{-50, 0}, {0, 0}, {50, 9}, {100, 18}, {200, 33}, {250, 39}, {300, 45}, {INT32_MAX, 103}}) {
        EXPECT_EQ(PowerGaugeLayer::PowerToHeight(power), height) << power;
    }
}

TEST(PowerGauge, GlidesAndThenBounces) {
    PowerReading reading;
    std::vector<int> heights;
    while (reading.Follow(200)) heights.push_back(reading.DrawnHeight());
    // The gauge settles at 33, the height for 200. It climbs past that to 35, falls to 31, rises
    // to 34, drops to 32 and then rests, and Follow returns false.
    ASSERT_EQ(heights.size(), 45u);
    EXPECT_EQ(std::vector(heights.begin() + 31, heights.end()),
              (std::vector{32, 33, 34, 35, 34, 33, 32, 31, 32, 33, 34, 33, 32, 33}));
}

TEST_F(PanelsTest, CreditsCountTowardTheMoney) {
    CreditsCounter counter;
    const auto shownAfter = [&](int credits, bool atOnce = false) {
        LocalHouse->Credits = credits;
        counter.Step(atOnce);
        return counter.Shown();
    };
    // Each step covers a thirty-second of what is left: 1000 / 32 gives 31, then 969 / 32 gives 30
    // more, and from 61 toward 124 it is 63 / 32, or 1.
    EXPECT_EQ(shownAfter(1000), 31);
    EXPECT_EQ(shownAfter(1000), 61);
    EXPECT_EQ(shownAfter(124), 62);
    EXPECT_EQ(shownAfter(10'000, true), 10'000);
    // A thirty-second of 10,000 would be 312, but a step is held to 143. Below, a debt is shown as
    // 0.
    EXPECT_EQ(shownAfter(0), 9857);
    EXPECT_EQ(shownAfter(-5, true), 0);
}

TEST_F(PanelsTest, TabsOpenTheOptionsAndToggleTheSidebar) {
    Play("click 280 3");
    EXPECT_EQ(MapDisplay.ViewArea().Width, 320);
    Play("click 160 3\nkey tab");
    EXPECT_EQ(MapDisplay.ViewArea().Width, 240);

    // Handled directly, so that no game frame comes between the press and the look at the queue.
    // The key is passed by reference and comes back empty once the tab has used it.
    KeyCode key = LeftPress;
    MapDisplay.HandleInput(key, 40, 3);
    EXPECT_FALSE(key);
    ASSERT_EQ(OutgoingEventQueue.Count(), 1);
    EXPECT_EQ(OutgoingEventQueue[0].Type, CommandEventType::Options);
}

TEST_F(PanelsTest, RadarMapsPixelsToCellsAndMovesTheView) {
    ASSERT_TRUE(MapDisplay.IsRadarOn());
    EXPECT_EQ(MapDisplay.PixelToCell(315, 76), CellAt(25, 25));
    EXPECT_TRUE(MapDisplay.IsCellOnRadar(CellAt(25, 25)));
    // The first two cells lie one column and one row past the last visible one; the others are
    // just outside the map's range of cell numbers.
    for (const int cell : {int{CellAt(26, 25)}, int{CellAt(25, 26)}, MapCellCount, -1}) {
        EXPECT_FALSE(MapDisplay.IsCellOnRadar(cell)) << cell;
    }

    Play("click 305 83");
    // Zoomed out, a cell is one pixel and the map's corner, cell 2,3, is at pixel 260,17. Pixel
    // 259 is still on the radar but beside the map, giving NoCell, while 243 is off the radar and
    // gives no value at all.
    EXPECT_EQ(MapDisplay.Geometry().MapArea(), (Rect{16, 9, 40, 50}));
    EXPECT_EQ(MapDisplay.PixelToCell(259, 17), NoCell);
    EXPECT_EQ(MapDisplay.PixelToCell(243, 17), std::nullopt);
    EXPECT_EQ(ReadPixel(BackPage, 260 + 3, 17 + 2), LocalHouse->Kind->StructureRadarColour);
    EXPECT_EQ(ReadPixel(BackPage, 260 + 27, 17 + 45), BlackColour) << "the enemy is under the shroud";

    // 280 - 260 is 20 columns and 47 - 17 is 30 rows, which from 2,3 leads to cell 22,33.
    Play("click 280 47");
    EXPECT_EQ(MapDisplay.ViewPosition().Cell(), CellAt(22, 33));

    GroundVehicle& jeep = *game_.Find(VehicleId::Jeep);
    // With a unit selected, the same kind of click is an order instead: pixel 275,27 is cell
    // 17,13, where the jeep must arrive while the view stays put.
    jeep.AddToSelection();
    Play("click 275 27");
    EXPECT_TRUE(game_.RunUntil([&] { return jeep.Coord.Cell() == CellAt(17, 13); }));
    EXPECT_EQ(MapDisplay.ViewPosition().Cell(), CellAt(22, 33));
}

TEST_F(PanelsTest, TheZoomedRadarSamplesOnlyTilesThatTheSetHas) {
    const Bytes clear = TileSetKinds[TileSetId::Clear1].Image;
    ASSERT_TRUE(SampleRadarIconPixels(clear, 0));
    for (const int icon : {-1, 256, 100'000}) EXPECT_FALSE(SampleRadarIconPixels(clear, icon)) << icon;
    EXPECT_FALSE(SampleRadarIconPixels({}, 0)) << "no pictures";
    // Half of the data still has a valid start, so the lengths must be checked against the data
    // and not just the icon's number.
    EXPECT_FALSE(SampleRadarIconPixels(clear.first(clear.size() / 2), 0)) << "cut short";
}

TEST_F(PanelsTest, PartialRedrawsMatchCompleteOnes) {
    game_.OrderMove(*game_.Find(VehicleId::Jeep), CellAt(20, 20));
    game_.OrderMove(*game_.Find(InfantryId::E1), CellAt(4, 12));
    Play("click 260 100\nclick 300 100\nmove 120 150");
    ExpectNothingStale(80, "driving and building");

    // The view jumps far across the map and back. The zoom is toggled at both stops, so it ends as
    // it began.
    for (const CellNumber corner : {CellAt(32, 45), CellAt(2, 3)}) {
        MapDisplay.SetViewPosition(CornerOfCell(corner));
        MapDisplay.StartPulse();
        ExpectNothingStale(6, "the pulse");
        MapDisplay.ToggleZoom(corner);
        ExpectNothingStale(2, "zooming");
    }
    Buildings().RequestScroll(2);
    ExpectNothingStale(8, "scrolling");

    LocalHouse->AdjustPowerDrain(1000);
    ExpectNothingStale(30, "a power cut");
    EXPECT_FALSE(MapDisplay.IsRadarOn());
    // Takes back exactly the drain added above; otherwise the power would stay short and the radar
    // dark.
    LocalHouse->AdjustPowerDrain(-1000);
    ExpectNothingStale(30, "the power's return");
    EXPECT_TRUE(MapDisplay.IsRadarOn());
}

TEST_F(PanelsTest, CellsThatOverflowTheReplotListFollowLater) {
    MapDisplay.ToggleZoom(0);
    Run(1);
    // 250 cells, 25 columns by 10 rows, are revealed with no frame between them. That is more than
    // the list holds, and the cells left over must be plotted during the frames that follow.
    for (int i = 0; i < 250; ++i) MapDisplay.RevealCell(CellAt(10 + i % 25, 30 + i / 25), LocalHouse);
    Run(8);
    EXPECT_EQ(StalePanelPixels(), "");
}

TEST_F(PanelsTest, MapButtonGoesRoundThePagesOfALinkedGame) {
    const ScopedValue linked(GameType, GameMode::Network);
    // From the zoomed radar the button leads to the whole map, then to the player list, then back
    // to the zoomed radar. The list is a page only in a linked game, hence the mode set above.
    for (const auto& [zoomed, list] : {std::pair{false, false}, {false, true}, {true, false}}) {
        KeyCode key = ButtonCode(105);
        MapDisplay.HandleInput(key, 120, 150);
        MapDisplay.Render();
        EXPECT_EQ(MapDisplay.Geometry().Zoomed, zoomed);
        EXPECT_EQ(MapDisplay.IsPlayerListShown(), list);
    }
}

TEST_F(PanelsTest, APlayersColourFromAnotherMachineIsNotTrusted) {
    ASSERT_TRUE(game_.Start("", LinkedGame()));
    std::vector<PlayerHouse*> listed;
    for (int seat = 0; seat < MultiplayerHouseCount; ++seat) {
        if (PlayerHouse* house = PlayerHouseById(HouseOfSeat(seat))) listed.push_back(house);
    }
    ASSERT_EQ(listed.size(), 2u);
    // Only the second player's colour is spoiled, so the first line serves as the comparison: it
    // must have no dark grey at all.
    listed[1]->ColourIndex = 200;
    ShowPlayerList();
    EXPECT_EQ(PixelsOnListLine(0, DarkGreyColour), 0);
    EXPECT_GT(PixelsOnListLine(1, DarkGreyColour), 0)
        << "a colour out of range is shown as a defeated player's";
}

// The players are seated at random among the houses, so the list must not stop at the count of players.
TEST_F(PanelsTest, ThePlayerListHasALineForEachPlayerWhateverHouseHeHas) {
    GameSetup setup = LinkedGame();
    // True when the seats before the last PlayerCount are all empty, the arrangement in which a
    // list that stopped at the count of players would show nobody.
    const auto seatedLast = [] {
        for (int seat = 0; seat < MultiplayerHouseCount - PlayerCount; ++seat) {
            if (PlayerHouseById(HouseOfSeat(seat))) return false;
        }
        return true;
    };
    for (setup.Seed = 1; setup.Seed < 100; ++setup.Seed) {
        ASSERT_TRUE(game_.Start("", setup));
        if (seatedLast()) break;
    }
    // The loop also ends when the seeds run out, so the seating is checked once more.
    ASSERT_TRUE(seatedLast()) << "no seed seats both players in the last houses";

    ShowPlayerList();
    constexpr int Blank = 72 * 7;  // a line with nothing on it is all black
    for (int line = 0; line < PlayerCount; ++line) {
        EXPECT_LT(PixelsOnListLine(line, BlackColour), Blank) << "line " << line;
    }
    // The line after the last player must be wholly black, so the empty seats get no lines of
    // their own.
    EXPECT_EQ(PixelsOnListLine(PlayerCount, BlackColour), Blank);
}

TEST_F(PanelsTest, TabTogglesTheSidebarWhateverModifierIsHeld) {
    // Compares the sidebar before and after, so each press can start from whatever state the last
    // one left.
    const auto press = [](KeyCode key) {
        const bool before = MapDisplay.IsSidebarShown();
        MapDisplay.HandleInput(key, 120, 150);
        return MapDisplay.IsSidebarShown() != before;
    };
    EXPECT_TRUE(press(Key::Tab));
    EXPECT_TRUE(press({Key::Tab, KeyBit::Shift}));
    EXPECT_TRUE(press({Key::Tab, KeyBit::Ctrl}));
    // Letting go of Tab must do nothing, or each tap would toggle the sidebar twice.
    EXPECT_FALSE(press({Key::Tab, KeyBit::Release}));
}

TEST_F(PanelsTest, IconsStartHoldCancelAndPlace) {
    const auto job = [] { return LocalHouse->JobFor(ClassId::StructureKind); };
    Play("click 260 100");
    ASSERT_TRUE(job() && job()->IsRunning());
    Play("click 260 124");
    EXPECT_EQ(Buildings().Entries()[0].Job(), job()) << "the factory is busy";
    // The first right click only holds the job and the second cancels it, with all the money spent
    // so far returned.
    Play("click 260 100 right");
    ASSERT_TRUE(job() && !job()->IsRunning());
    Play("click 260 100 right");
    EXPECT_EQ(job(), nullptr);
    EXPECT_EQ(LocalHouse->AvailableMoney(), 5000);

    Play("click 260 100\nclick 300 100");
    Run(1500);
    // The soldier of the base and the new one. A finished building, by contrast, waits for a click
    // on its icon and then becomes the object to place.
    EXPECT_EQ(InfantryPool.Count(), 2);
    EXPECT_EQ(LocalHouse->JobFor(ClassId::InfantryKind), nullptr) << "a soldier comes out by himself";
    Play("click 260 100");
    ASSERT_NE(job(), nullptr);
    EXPECT_EQ(MapDisplay.PendingObject(), job()->ObjectInProduction());
}

TEST_F(PanelsTest, AJobWhoseIconGoesIsRefunded) {
    const int id = ToInt(StructureId::Gtwr);
    game_.Send(CommandEvent::MakeWithKind(CommandEventType::Produce, ClassId::StructureKind, id));
    Run(10);
    ASSERT_NE(LocalHouse->JobFor(ClassId::StructureKind), nullptr);
    // Without this building the tower may no longer be built, and Recalc takes its icon away. The
    // job has to go with the icon, or it would run on with nothing to hold or cancel it by.
    game_.Find(StructureId::Pyle)->Destroy();
    Run(3);
    MapDisplay.Recalc();
    Run(3);
    EXPECT_TRUE(Units().Entries().empty());
    EXPECT_EQ(LocalHouse->JobFor(ClassId::StructureKind), nullptr);
    EXPECT_EQ(LocalHouse->AvailableMoney(), 5000);
}

TEST_F(PanelsTest, AStripHolds25EntriesAndScrollsNoFurtherThanTheLast) {
    BuildStrip strip(StripSide::Buildings);
    for (int id = 0; id < 6; ++id) strip.AddEntry(ClassId::StructureKind, id);
    strip.RequestScroll(5);
    int frames = 0;
    while (strip.Scroll()) ++frames;
    // The request for 5 is cut to 2, since with 6 entries and 4 in sight the top can be no lower
    // than entry 2. Each entry takes 3 frames to pass.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(strip.TopEntry(), 2);

    // Ids 0 to 5 are refused as already listed, 6 to 24 fill the strip to 25, and 25 to 29 find it
    // full.
    for (int id = 0; id < 30; ++id) EXPECT_EQ(strip.AddEntry(ClassId::StructureKind, id), id >= 6 && id < 25);
}

TEST_F(PanelsTest, ASpecialWeaponIsAimedOnlyWhenReady) {
    // Clears the strip so that the airstrike's icon is the first one, where the clicks below land.
    Units().Reset();
    LocalHouse->Airstrike.Enable({.OneShot = true});
    LocalHouse->OfferSpecialWeapon(SpecialWeapon::Airstrike);
    Play("click 300 100");
    EXPECT_EQ(MapDisplay.Targeting(), SpecialWeapon::None);
    LocalHouse->Airstrike.MakeReady(false);
    Play("click 300 100");
    EXPECT_EQ(MapDisplay.Targeting(), SpecialWeapon::Airstrike);
    Play("click 300 100 right");
    EXPECT_EQ(MapDisplay.Targeting(), SpecialWeapon::None);
}

TEST_F(PanelsTest, SavedFieldsComeBackAndBadOnesAreRefused) {
    Play("click 260 100\nkey down\nmove 120 150");
    Run(5);
    ByteWriter writer;
    SavedRecord saving(writer);
    MapDisplay.Fields(saving);
    const ByteBuffer image(writer.Data().begin(), writer.Data().end());
    // The offsets below are positions in this image, so a field added or resized moves them. This
    // check fails first when the length changes.
    ASSERT_EQ(image.size(), 1432u);
    ASSERT_TRUE(WriteSavedGame(0, "panels"));

    const struct {
        size_t Offset;
        uint8_t Value;
        const char* Field;
    } damages[] = {
        {333, 0x3F, "radar frame"},
        {334, 0, "pixels a cell"},
        {336, 64, "radar x"},
        {360, 70, "radar columns"},
        {372, 201, "replot count"},
        {796, 109, "shown drain"},
        {808, 13, "output bounce"},
        {840, 30, "top entry"},
        {852, 26, "entry count"},
        {856, 200, "entry's id"},
        {860, 9, "entry's class"},
        {862, 1, "entry's job"},
        {1357, 0x80, "shown credits"},
        {270, 0xC0, "view position"},
        {272, 0x7F, "view width"},
        {301, 0x7F, "view x"},
        {311, 0xC0, "desired view"},
        {1426, 200, "shown cursor"},
        {1427, 200, "cursor to return to"},
        {1428, 99, "cursor step"},
    };
    // Every case spoils one byte of a fresh copy, so a refusal can come only from the field named.
    // Some values are just past the limit, such as 26 entries in a strip of 25.
    for (const auto& [offset, value, field] : damages) {
        ByteBuffer damaged = image;
        damaged[offset] = value;
        ByteReader reader(damaged);
        SavedRecord loading(reader);
        MapDisplay.Fields(loading);
        EXPECT_FALSE(loading.Ok()) << field;
    }

    // The cases above were loaded into the live MapDisplay, so the whole game is read back before
    // its fields are checked.
    ASSERT_TRUE(ReadSavedGame(0));
    EXPECT_TRUE(MapDisplay.IsRadarOn());
    EXPECT_EQ(Buildings().TopEntry(), 1);
    EXPECT_NE(Buildings().Entries()[0].Job(), nullptr);
    Play("click 256 190");
    Run(5);
    EXPECT_EQ(Buildings().TopEntry(), 0) << "the buttons work again";
}

}  // namespace
