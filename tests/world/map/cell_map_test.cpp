/*
 * Exercises the global WorldMap and its cells, from reading a scenario and saving records to
 * occupancy, threat, shroud, walls, xeronite, entry cells and drawing. Each test builds a
 * TestGame, whose scenario text sets up the map, then changes cells through the small helpers at
 * the top and checks what the map's own methods make of them. The map, the options and the
 * waypoints are globals, so the steps within a test build on one another and their order matters.
 * Cells go by number, row times 64 plus column, so column 20 of row 20 is cell 1300.
 */
#include "world/map/cell_map.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "graphics/drawing.h"
#include "tests/support/test_game.h"
#include "tools/formats/icon_set_writer.h"
#include "world/map/object_shape.h"
#include "world/saved_record.h"

namespace {

// The reference is to the live cell, so whatever a test writes through it is seen by the map's
// methods at once.
MapCell& At(int column, int row) {
    return WorldMap[CellAt(column, row)];
}

// RecomputeLand has to follow the change of template, or Land() could still answer for the old
// ground.
void SetGround(int column, int row, TileSetId ground) {
    At(column, row).Template = ground;
    At(column, row).RecomputeLand();
}

// Stores the overlay and its data as given and leaves the neighbours alone. A wall laid this way
// has no joins until UpdateWallConnections runs. The data is cut down to one byte.
void SetOverlay(int column, int row, OverlayId overlay, int data = 0) {
    At(column, row).Overlay = overlay;
    At(column, row).OverlayData = static_cast<uint8_t>(data);
    At(column, row).RecomputeLand();
}

// Walks all the cells of the map, also those outside the window, so a count of 1 proves that
// nothing else changed anywhere.
template <class Test> int CountCells(Test test) {
    int count = 0;
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) count += test(WorldMap[cell]) ? 1 : 0;
    return count;
}

int RevealedWithin(int radius, CellNumber centre) {
    return CountCells(
        [&](const MapCell& cell) { return cell.Revealed && CellDistance(centre, cell.Number()) <= radius; });
}

// The jeep exists in the pool but stands nowhere: no cell knows of it until a test links it by
// hand or puts it on the map.
GroundVehicle& NewJeep(HouseId house = HouseId::BadGuy) {
    return *GroundVehiclePool.Allocate(VehicleId::Jeep, house);
}

// The set-up scope covers only the placing and ends on return, so the test itself runs under
// ordinary rules. EXPECT is used because a fatal ASSERT can't stand in a function that returns a
// value.
GroundVehicle& JeepAt(int column, int row, HouseId house = HouseId::BadGuy) {
    const SetupScope setup;
    GroundVehicle& jeep = NewJeep(house);
    EXPECT_TRUE(jeep.PutOnMap(CentreOfCell(CellAt(column, row))));
    return jeep;
}

// This window takes in columns 10 to 21 and rows 20 to 25, that is, cells 1290 to 1301 in its
// first row and 1610 to 1621 in its last. Many of the numbers expected below follow from it.
constexpr std::string_view SmallMap = "[MAP]\nX=10\nY=20\nWidth=12\nHeight=6\nTheater=winter\n";

// Reading a scenario

TEST(MapReading, TakesWindowWaypointsAndCellTriggers) {
    TestGame game(std::string(SmallMap) + R"(
        [Waypoints]
        3=1300
        4=4096
        5=-7
        [Triggers]
        gate=Player Enters,Win,0,GoodGuy,None,0
        [CellTriggers]
        1301=gate
        01301=gate
        1302=nobody
        0=gate
        4096=gate
    )");
    EXPECT_EQ(WorldMap.CurrentTheater(), Theater::Winter);
    // These are the first cell, the end of the first row and the last cell. Those refused below
    // lie one step beyond: 1226 above, 1289 to the left, 1302 to the right and 1674 below. The
    // last, 4096 + 1290, would pass if the number were allowed to wrap round the map.
    for (const int cell : {1290, 1301, 1621}) EXPECT_TRUE(WorldMap.InMapWindow(cell)) << cell;
    for (const int cell : {-1, 1226, 1289, 1302, 1674, 4096 + 1290})
        EXPECT_FALSE(WorldMap.InMapWindow(cell)) << cell;

    EXPECT_EQ(WaypointTable[3], 1300);
    EXPECT_EQ(WaypointTable[4], NoCell);
    EXPECT_EQ(WaypointTable[5], NoCell);
    // The text gives no home waypoint, so it falls back to the window's first cell, 20 * 64 + 10.
    // That fallback doesn't mark its cell, which is why only waypoint 3 is counted below.
    EXPECT_EQ(WaypointTable[HomeWaypoint], 1290);
    EXPECT_EQ(ViewBookmarks[3], 1290);
    EXPECT_EQ(CountCells([](const MapCell& cell) { return cell.HasWaypoint; }), 1);

    // Both spellings of 1301 name one cell, which must take the trigger only once. The unknown
    // trigger, cell 0 and cell 4096 attach nothing.
    EXPECT_EQ(CountCells([](const MapCell& cell) { return cell.HasTrigger; }), 1);
    ASSERT_EQ(At(21, 20).CellTrigger(), TriggerFromName("gate"));
    EXPECT_EQ(TriggerFromName("gate")->AttachCount, 2) << "its house and one cell";
}

TEST(MapReading, RefusesAWindowOffTheMapAndAnUnknownTheater) {
    TestGame game("");
    // The height is the largest 32-bit integer, so a check that simply added it to Y could
    // overflow and let the window through.
    for (const std::string line : {"X=-1", "X=3", "Y=64", "Width=0", "Height=2147483647", "Theater=MOON"}) {
        EXPECT_FALSE(WorldMap.ReadMapIni("[MAP]\r\n" + line + "\r\n")) << line;
    }
    // A refused window leaves the one in force as it was.
    EXPECT_EQ(WorldMap.Window().EndX(), 63);
}

TEST(MapReading, TurnsUnknownGroundIntoClearGround) {
    TestGame game(SmallMap);
    // The layer holds two bytes for each cell, template and then icon. Template 2 has an icon 3
    // but no icon 4, and 216 is no known template, so the second and third cells become clear
    // ground.
    ByteBuffer layer = {2, 3, 2, 4, 216, 1, 0, 9};
    game.Folder.Write("SHORT.BIN", layer);
    uint32_t checksum = 0;
    EXPECT_FALSE(WorldMap.ReadTemplateLayer(checksum, "ABSENT"));
    // A short layer is reported as a failure, yet the cells that it does cover are still filled
    // in, as the next lines check.
    EXPECT_FALSE(WorldMap.ReadTemplateLayer(checksum, "SHORT"));
    EXPECT_EQ(At(0, 0).Land(), LandClass::Water);
    EXPECT_EQ(At(1, 0).Template, TileSetId::None);
    EXPECT_EQ(At(2, 0).Template, TileSetId::None);
    EXPECT_EQ(At(3, 0).Icon, 9);
    // The sum doubles before each byte is added, so the eight bytes weigh 128, 64, 32 and so on
    // down to 1. It is taken after the repair: a refused cell counts as 255 with icon 0, not as
    // the bytes in the file.
    EXPECT_EQ(checksum, 2 * 128 + 3 * 64 + 255 * 32 + 255 * 8 + 9u);

    // A full layer is 4096 cells of two bytes, 8192 in all, and one byte less is already too
    // short.
    for (const size_t size : {8191, 8192}) {
        layer.resize(size);
        game.Folder.Write("LONG.BIN", layer);
        EXPECT_EQ(WorldMap.ReadTemplateLayer(checksum, "LONG"), size == 8192);
    }
}

// Saved records

template <class Write> ByteBuffer Written(Write fields) {
    ByteWriter writer;
    SavedRecord record(writer);
    fields(record);
    return writer.Release();
}

template <class Read> bool IsAccepted(Bytes bytes, Read fields) {
    ByteReader reader(bytes);
    SavedRecord record(reader);
    fields(record);
    return record.Ok();
}

TEST(MapRecord, KeepsItsFieldsInTheirPlacesAndRefusesBadOnes) {
    TestGame game(SmallMap);
    SpecialOptions.Set(Special::ResourceGrows);
    // Row 0, column 5 is cell 5, low enough for the first growth step to come upon it, so the
    // record has some progress of the scan to keep.
    SetOverlay(5, 0, OverlayId::Xn1);
    WorldMap.GrowResource();

    // The qualified name calls CellMap's own Fields, even if a class derived from it has another.
    const auto fields = [](SavedRecord& record) { WorldMap.CellMap::Fields(record); };
    const ByteBuffer bytes = Written(fields);
    ASSERT_EQ(bytes.size(), 267u);
    // Offsets 0x14 to 0x20 hold the window of SmallMap: 10, 20, 12 and 6. A slip in the order or
    // width of a field would shift the values after it.
    const std::pair<int, int> expected[] = {{5, 16},   {0x14, 10},  {0x18, 20}, {0x1C, 12},
                                            {0x20, 6}, {0x28, 64},  {0x31, 16}, {0x34, 5},
                                            {0x98, 1}, {0x104, 30}, {0x106, 1}, {266, 3}};
    for (const auto& [offset, value] : expected) EXPECT_EQ(bytes[offset], value) << offset;

    EXPECT_TRUE(IsAccepted(bytes, fields));
    // The byte 60 spoils each field in turn. At 0x14 it makes the window end at column 60 + 12 =
    // 72, and at 0x1C at 10 + 60 = 70, both beyond 64. At 0x35 it is a high byte and turns cell 5
    // into 60 * 256 + 5, far off the map.
    for (const int offset : {0x14, 0x1C, 0x28, 0x35, 0x98, 0x100, 0x105, 266}) {
        ByteBuffer damaged = bytes;
        damaged[offset] = 60;
        EXPECT_FALSE(IsAccepted(damaged, fields)) << offset;
        // The record is read straight into WorldMap, so a refused one must leave the map exactly
        // as it was.
        EXPECT_EQ(Written(fields), bytes) << offset;
    }
}

TEST(CellRecord, KeepsItsFieldsInTheirPlacesAndRefusesBadOnes) {
    TestGame game("");
    MapCell& cell = At(5, 5);
    SetOverlay(5, 5, OverlayId::Xn2, 4);
    cell.Seen = cell.HasFlag = true;
    cell.Owner = HouseId::BadGuy;
    GroundVehicle& jeep = NewJeep();
    cell.AddOccupier(jeep);
    cell.AddOverlapper(jeep);

    const ByteBuffer bytes = Written([&](SavedRecord& record) { cell.Fields(record); });
    // Bytes 6 and 7 are the overlay and its data, and byte 10 is the owner. The jeep is written as
    // a reference, not as a pointer, so the record means the same wherever the pool lies in
    // memory.
    EXPECT_EQ(bytes, (ByteBuffer{0x88, 0, 0, 0, 255, 0, 7, 4, 255,  0, 1, 255,  0, 0x20, 0, 0, 0,
                                 0,    0, 0, 0, 0,   0, 0, 0, 0x20, 0, 0, 0x20, 0, 0,    0, 5}));

    MapCell copy;
    const auto fields = [&](SavedRecord& record) { copy.Fields(record); };
    EXPECT_TRUE(IsAccepted(bytes, fields));
    // Reading turns the reference back into the very same jeep in the pool.
    EXPECT_EQ(copy.FirstOccupier(), &jeep);
    for (const int offset : {4, 6, 8, 10, 11, 13, 32}) {
        ByteBuffer damaged = bytes;
        damaged[offset] = 230;
        EXPECT_FALSE(IsAccepted(damaged, fields)) << offset;
    }
}

// Who stands where

TEST(Occupiers, AreLinkedOnceAndAFreedHeadIsDropped) {
    TestGame game("");
    MapCell& cell = At(5, 5);
    GroundVehicle& first = NewJeep();
    GroundVehicle& second = NewJeep();
    // A newcomer goes to the head of the list, so after the first two the order is second, first.
    // Adding the first again must change nothing: linking it twice would make the list run in a
    // circle.
    for (GroundVehicle* jeep : {&first, &second, &first}) cell.AddOccupier(*jeep);
    EXPECT_EQ(cell.FirstOccupier(), &second);
    EXPECT_EQ(first.NextInCell, nullptr);
    EXPECT_FALSE(cell.IsClearToPlace());

    GroundVehiclePool.Free(second);
    EXPECT_EQ(cell.FindVehicle(), &first);
    // The pool hands the freed slot out again, so the new jeep has the address of the old one. An
    // address alone therefore can't show who stands in a cell.
    EXPECT_EQ(&NewJeep(), &second);
    EXPECT_EQ(cell.FirstOccupier(), &first) << "the slot's next object is a stranger here";

    cell.RemoveOccupier(first);
    EXPECT_TRUE(cell.IsClearToPlace());
}

TEST(Overlappers, GiveWayOnlyToBuildings) {
    TestGame game("");
    MapCell& cell = At(5, 5);
    MapEntity* jeeps[] = {&NewJeep(), &NewJeep(), &NewJeep(), &NewJeep()};
    for (MapEntity* jeep : jeeps) cell.AddOverlapper(*jeep);
    // There are three places. The first three jeeps fill them, the latest in front, and the fourth
    // finds no room and is left out.
    EXPECT_EQ(cell.Overlappers, (std::array{jeeps[2], jeeps[1], jeeps[0]}));

    MapEntity* silos[] = {StructurePool.Allocate(StructureId::Silo, HouseId::BadGuy),
                          StructurePool.Allocate(StructureId::Silo, HouseId::BadGuy)};
    for (MapEntity* silo : silos) cell.AddOverlapper(*silo);
    // A building takes the place of the foremost overlapper that isn't one: the first silo puts
    // out jeep 2, and the second passes over that silo and puts out jeep 1.
    EXPECT_EQ(cell.Overlappers, (std::array{silos[0], silos[1], jeeps[0]}));
}

TEST(NearestObject, ReachesHalfADiagonalAndPassesOverCloakedEnemies) {
    TestGame game("");
    GroundVehicle& west = JeepAt(10, 10);
    GroundVehicle& east = JeepAt(11, 10);
    // A cell is 256 units wide, so 128 east of the centre is the border with column 11. Both jeeps
    // are 128 away, and the point counts as part of the eastern cell.
    EXPECT_EQ(WorldMap.NearestObject(west.Coord.Moved(128, 0)), &east)
        << "a tie goes to the point's own cell";
    // Half the diagonal of a cell is the root of 128² + 128², about 181.02, so 181 is still within
    // reach and 182 is not.
    EXPECT_EQ(WorldMap.NearestObject(west.Coord.Moved(-181, 0)), &west);
    EXPECT_EQ(WorldMap.NearestObject(west.Coord.Moved(-182, 0)), nullptr);
    east.CloakState = Cloaking::Cloaked;
    EXPECT_EQ(WorldMap.NearestObject(west.Coord.Moved(128, 0)), &west);
}

TEST(Spots, AreTriedInTheirOrder) {
    TestGame game("");
    const Coordinate corner = CornerOfCell(CellAt(5, 5));
    // The centre spot reaches 59 units from the middle at 128, so 187 is inside and 188 is not.
    // Beyond it the quarter decides, and a point level with the middle counts as north.
    EXPECT_EQ(MapCell::SpotOfCoord(corner.Moved(187, 128)), Spot::Centre);
    EXPECT_EQ(MapCell::SpotOfCoord(corner.Moved(188, 128)), Spot::NorthEast);

    const Coordinate southEast = corner.Moved(250, 250);
    // Seen from the south-east corner, the distances are about 82, 173, 195, 195 and 263.
    // North-east comes before south-west although they tie. Each spot found is then taken, which
    // forces the next choice.
    for (const auto& [x, y] : {std::pair{192, 192}, {128, 128}, {192, 64}, {64, 192}, {64, 64}}) {
        const Coordinate spot = WorldMap.ClosestFreeSpot(southEast);
        ASSERT_EQ(spot, corner.Moved(x, y));
        At(5, 5).Occupancy.Set(OccupantOf(MapCell::SpotOfCoord(spot)));
    }
    EXPECT_TRUE(WorldMap.ClosestFreeSpot(southEast).IsNone());

    // A vehicle bars all the spots of its cell, but the second argument makes the search answer
    // regardless, with the spot it would try first.
    At(5, 5).Occupancy = Occupant::Vehicle;
    EXPECT_TRUE(WorldMap.ClosestFreeSpot(southEast).IsNone());
    EXPECT_EQ(WorldMap.ClosestFreeSpot(southEast, true), corner.Moved(192, 192));
    // A point off the map is answered with the middle of cell 0, not with row 1, in which its 300
    // would lie.
    EXPECT_EQ(WorldMap.ClosestFreeSpot(Coordinate::At(-5, 300)), Coordinate::At(128, 128));
}

TEST(Threat, ReachesAllButTheOwnerAndItsHumanAllies) {
    TestGame game("");
    const CellNumber cell = CellAt(9, 5);
    ASSERT_EQ(CellMap::ZoneOfCell(cell), 2 + 18 + 19);
    // The alliance must come first, because the threat is shared out at the moment when it is
    // spread.
    game.House(HouseId::GoodGuy).FormAlliance(HouseId::BadGuy);
    WorldMap[cell].SpreadThreat(40, HouseId::BadGuy);
    EXPECT_EQ(WorldMap.HouseZoneValue(HouseId::Neutral, cell), 40);
    EXPECT_EQ(WorldMap.HouseZoneValue(HouseId::GoodGuy, cell), 0);
    EXPECT_EQ(WorldMap.HouseZoneValue(HouseId::BadGuy, cell), 0);

    // In a game for one, a seen cell gives its zone a value of at least 1, even for the house that
    // spread no threat to itself. In a linked game it doesn't.
    WorldMap[cell].Seen = true;
    EXPECT_EQ(WorldMap.HouseZoneValue(HouseId::BadGuy, cell), 1);
    const ScopedValue linked(GameType, GameMode::Network);
    EXPECT_EQ(WorldMap.HouseZoneValue(HouseId::BadGuy, cell), 0);
}

TEST(ValidateCells, NoticesAnObjectThatIsNotReallyThere) {
    TestGame game("");
    JeepAt(10, 10);
    EXPECT_TRUE(WorldMap.ValidateCells());
    // This jeep was never put on the map, so a cell that refers to it contradicts the object
    // itself.
    At(5, 5).AddOverlapper(NewJeep());
    EXPECT_FALSE(WorldMap.ValidateCells());
}

// The shroud

TEST(Shroud, LiftsRingByRing) {
    TestGame game("");
    // Entry r is the number of cells within radius r. Radius 0 and radius 11 reveal nothing at
    // all, so 1 to 10 are the radii that work.
    const int cellsWithin[] = {0, 9, 21, 37, 61, 89, 121, 161, 205, 253, 309, 0};
    for (int radius = 0; radius <= 11; ++radius) {
        WorldMap.ClearCells();
        WorldMap.RevealAround(false, radius, CellAt(30, 30));
        EXPECT_EQ(RevealedWithin(radius, CellAt(30, 30)), cellsWithin[radius]) << radius;

        // On the way, a few cells of the next ring give way because no edge fits them.
        EXPECT_LE(RevealedWithin(MapSide, CellAt(30, 30)), cellsWithin[radius] + 3) << radius;
    }
    // The last round of the loop left the map fully shrouded. With true only the outer rings are
    // lifted, here distances 5 and 6, while the centre stays unseen.
    WorldMap.RevealAround(true, 6, CellAt(30, 30));
    EXPECT_TRUE(At(35, 30).Revealed && At(36, 30).Revealed);
    EXPECT_FALSE(At(30, 30).Seen);

    // Radius 3 reaches past the map's left side. Counting back from cell 641 by number alone would
    // come out at the right-hand end of row 9, in columns 63 and 62, which must stay dark.
    WorldMap.RevealAround(false, 3, CellAt(1, 10));
    EXPECT_TRUE(At(0, 10).Revealed);
    EXPECT_FALSE(At(63, 9).Revealed || At(62, 9).Revealed);
}

TEST(Shroud, HasEdgesAndGivesWayWhereNoEdgeFits) {
    TestGame game("");
    // RevealCell answers whether it newly revealed something for the local player. Another house's
    // sight doesn't count, nor does a second look.
    EXPECT_FALSE(WorldMap.RevealCell(CellAt(10, 10), &game.House(HouseId::BadGuy)));
    EXPECT_TRUE(WorldMap.RevealCell(CellAt(10, 10), LocalHouse));
    EXPECT_FALSE(WorldMap.RevealCell(CellAt(10, 10), LocalHouse));

    // The frames run clockwise from north. Each neighbour of the one revealed cell is seen but not
    // revealed, and its frame depends on the side on which the light lies.
    const int framesFromNorth[] = {3, 10, 5, 11, 0, 8, 1, 9};
    for (const CompassDirection direction : AllOf<CompassDirection>) {
        const MapCell& edge = At(10, 10).Adjacent(direction);
        EXPECT_TRUE(edge.Seen && !edge.Revealed);
        EXPECT_EQ(WorldMap.ShroudEdgeFrame(edge.Number()), framesFromNorth[ToInt(direction)]);
    }
    EXPECT_EQ(WorldMap.ShroudEdgeFrame(CellAt(12, 10)), std::nullopt);

    // Cell (11, 10) now has revealed cells to its west and its east. No edge frame fits that, so
    // it is revealed too.
    WorldMap.RevealCell(CellAt(12, 10), LocalHouse);
    EXPECT_TRUE(At(11, 10).Revealed);
}

TEST(Shroud, StopsAtTheMapsEnds) {
    TestGame game("");
    for (const CellNumber cell : {-1, 4096}) EXPECT_FALSE(WorldMap.RevealCell(cell, LocalHouse));
    WorldMap.RevealCell(CellAt(10, 1), LocalHouse);
    WorldMap.RevealCell(CellAt(10, 62), LocalHouse);
    EXPECT_FALSE(At(10, 0).Seen);
    // Frame 0 is what a cell just south of a revealed one shows, as in the list above, so the last
    // row gets its edge without any row below it.
    EXPECT_EQ(WorldMap.ShroudEdgeFrame(CellAt(10, 63)), 0);
}

// Walls and concrete

TEST(Walls, JoinTheirOwnKindAndPartWhenOneFalls) {
    TestGame game("");
    for (const int row : {9, 10, 11}) SetOverlay(10, row, OverlayId::Cycl);
    SetOverlay(11, 10, OverlayId::Brik);
    MapCell& middle = At(10, 10);
    middle.Owner = HouseId::GoodGuy;
    middle.UpdateWallConnections();
    // The low four bits hold the joins: 1 for the north and 4 for the south. The upper piece is
    // joined only to the one below it.
    EXPECT_EQ(At(10, 9).OverlayData, 4);

    EXPECT_FALSE(middle.DamageWall(0));
    // This is 1 + 4, north and south. The brick wall to the east is of another kind and adds no
    // bit. Damage of 0 changes nothing.
    EXPECT_EQ(middle.OverlayData, 0x05);
    EXPECT_FALSE(middle.DamageWall(10));
    // The high four bits count the stage of damage, so 0x15 is stage 1 with the same joins.
    EXPECT_EQ(middle.OverlayData, 0x15);

    // Makes the lower piece stage 2 and joined to the north. When the middle falls it loses that
    // join and goes as well, while the undamaged upper piece merely drops to 0.
    At(10, 11).OverlayData = 0x21;
    EXPECT_TRUE(middle.DamageWall(10));
    EXPECT_TRUE(middle.IsClearToPlace());
    EXPECT_EQ(middle.Owner, HouseId::None);
    EXPECT_EQ(At(10, 9).OverlayData, 0);
    EXPECT_EQ(At(10, 11).Land(), LandClass::Open) << "a broken piece can't stand alone";
}

TEST(Concrete, TakesItsShapeFromItsHalfOfThePairAndFillsNotches) {
    TestGame game("");
    using enum CompassDirection;
    const struct {
        int Column;
        std::vector<CompassDirection> Around;
        // Columns 10 and 11 are the two halves of a pair. The same neighbours mean different
        // things to each half, so North and South give shape 1 in the odd column.
        int Shape;
    } cases[] = {{11, {North, South}, 1}, {11, {North, East}, 10},
                 {11, {East, South}, 8},  {11, {North, East, South}, 2},
                 {10, {East}, 0},         {10, {South, West}, 9},
                 {10, {North, West}, 11}, {10, {North, South, West}, 3}};
    for (const auto& test : cases) {
        WorldMap.ClearCells();
        MapCell& cell = At(test.Column, 10);
        for (const CompassDirection side : test.Around) cell.Adjacent(side).Overlay = OverlayId::Conc;
        cell.Overlay = OverlayId::Conc;
        cell.JoinConcrete();
        EXPECT_EQ(cell.OverlayData, test.Shape);

        // With its own concrete gone, the cell is judged again by its neighbours alone. Where the
        // shape was above 1 the gap counts as a notch and is filled; for shapes 0 and 1 it stays
        // open.
        cell.ClearOverlay();
        cell.JoinConcrete();
        EXPECT_EQ(cell.Overlay == OverlayId::Conc, test.Shape > 1) << test.Shape;
    }
}

// Xeronite

void ScanWholeMap() {
    for (int step = 0; step < 137; ++step) WorldMap.GrowResource();
}

int ResourceCells() {
    return CountCells([](const MapCell& cell) { return cell.Land() == LandClass::Xeronite; });
}

TEST(Xeronite, IsAsDenseAsItsNeighboursAndIsHarvestedAway) {
    TestGame game(SmallMap);
    for (const int row : {21, 22, 23}) {
        for (const int column : {11, 12, 13}) SetOverlay(column, row, OverlayId::Xn1);
    }
    SetOverlay(18, 22, OverlayId::Xn1, 5);
    SetOverlay(18, 25, OverlayId::Xn1, 5);
    // Each cell is worth 25 for its density plus one. The middle of the block has eight neighbours
    // and density 11, so 300; the sides have five and give 200, the corners three and give 125.
    // The lone cell drops from 5 to 0 and gives 25. The window's last row isn't counted.
    EXPECT_EQ(WorldMap.InitResourceField(), 300 + 4 * 200 + 4 * 125 + 25);

    MapCell& lastRow = At(18, 25);
    EXPECT_EQ(lastRow.HarvestResource(3), 3);
    // The last row also kept its density of 5 through the count above, so taking 3 leaves 2.
    EXPECT_EQ(lastRow.OverlayData, 2);
    EXPECT_EQ(lastRow.HarvestResource(2), 2);
    EXPECT_EQ(lastRow.Land(), LandClass::Open);
    EXPECT_EQ(lastRow.HarvestResource(2), 0);
}

TEST(Xeronite, GrowsAtTheEndOfEachPassUntilItIsFull) {
    TestGame game("");
    SetOverlay(10, 10, OverlayId::Xn1, 7);
    // With no option on, a whole pass must leave the cell at 7. It also brings the scan back to
    // the start, so that the 136 steps below end just short of a full pass.
    SpecialOptions = {};
    ScanWholeMap();
    SpecialOptions = Special::ResourceGrows;
    for (int step = 0; step < 136; ++step) WorldMap.GrowResource();
    EXPECT_EQ(At(10, 10).OverlayData, 7);
    WorldMap.GrowResource();
    EXPECT_EQ(At(10, 10).OverlayData, 8);

    SpecialOptions.Set(Special::FastResource);
    // The fast option adds two in a pass, 8 to 10, and stops at the top density of 11. Without the
    // spreading option even a full cell makes no new ones.
    for (const int density : {10, 11, 11}) {
        ScanWholeMap();
        EXPECT_EQ(At(10, 10).OverlayData, density);
    }
    EXPECT_EQ(ResourceCells(), 1);
}

TEST(Xeronite, GrowsByOneAPassHoweverLargeTheField) {
    TestGame game("");
    SpecialOptions = Special::ResourceGrows;
    for (int i = 0; i < 200; ++i) SetOverlay(1 + i % 50, 10 + i / 50, OverlayId::Xn1);
    ScanWholeMap();
    // The 200 cells fill four rows of 50. However many could grow, one pass picks a single one.
    EXPECT_EQ(CountCells([](const MapCell& cell) { return cell.OverlayData == 1; }), 1);
}

TEST(Xeronite, SpreadsFromADenseCellOntoFreeOpenGround) {
    TestGame game(SmallMap);
    SpecialOptions = Special::ResourceSpreads;
    // Density 6 is one short of what spreading needs; 7 is enough.
    SetOverlay(12, 22, OverlayId::Xn1, 6);
    ScanWholeMap();
    EXPECT_EQ(ResourceCells(), 1);

    At(12, 22).OverlayData = 7;
    for (const int column : {11, 12, 13}) SetGround(column, 21, TileSetId::W1);
    JeepAt(11, 22);
    SetOverlay(13, 22, OverlayId::Wcrate);
    // The icons are set before SetGround, so that the land is worked out from the finished cell.
    At(11, 23).Icon = At(12, 23).Icon = 2;
    SetGround(11, 23, TileSetId::Bridge1);
    SetGround(12, 23, TileSetId::Bridge1d);
    for (int pass = 0; pass < 4; ++pass) ScanWholeMap();
    // The row above is water, and a jeep and a crate bar the sides. Bridge1 refuses xeronite and
    // Bridge1d takes it, so besides the source only (12, 23) and (13, 23) are left. New cells
    // begin at density 1 and don't spread any further.
    EXPECT_EQ(ResourceCells(), 3);
    for (const int column : {12, 13}) EXPECT_EQ(At(column, 23).OverlayData, 1);
}

TEST(Xeronite, IsSeededByABlossomTreeEvenWhereItDoesNotSpread) {
    TestGame game(std::string(SmallMap) + "[TERRAIN]\n1359=SPLIT2,None\n");
    SpecialOptions = Special::ResourceGrows;
    ScanWholeMap();
    EXPECT_EQ(ResourceCells(), 1);
}

// Where arrivals enter

std::set<CellNumber> EntryCells(SourceEdge edge) {
    std::set<CellNumber> cells;
    for (int i = 0; i < 1500; ++i) cells.insert(WorldMap.FindEdgeCell(edge, HouseId::GoodGuy));
    return cells;
}

TEST(EdgeCell, LiesJustOutsideTheNamedSide) {
    TestGame game(SmallMap);
    const struct {
        const char* Name;
        CellNumber First, Last;
    } cases[] = {{"north", CellAt(10, 19), CellAt(21, 19)},
                 {"East", CellAt(22, 20), CellAt(22, 25)},
                 {"SOUTH", CellAt(10, 26), CellAt(21, 26)},
                 {"West", CellAt(9, 20), CellAt(9, 25)},
                 {"Ocean", CellAt(10, 26), CellAt(20, 26)},
                 {"HomeBase", 0, 0},
                 {"Shipping", 0, 0},
                 {"Beach", 0, 0},
                 {"Nowhere", 0, 0}};
    for (const auto& test : cases) {
        const std::set<CellNumber> cells = EntryCells(SourceEdgeFromName(test.Name));
        EXPECT_EQ(*cells.begin(), test.First) << test.Name;
        EXPECT_EQ(*cells.rbegin(), test.Last) << test.Name;
    }

    // Puts water by turns in column 9, just outside, and column 10, just inside. Either one spoils
    // its row, which shows that both cells have to be passable, and only row 25 is left.
    for (int row = 20; row < 25; ++row) SetGround(9 + row % 2, row, TileSetId::W1);
    EXPECT_EQ(EntryCells(SourceEdge::West), std::set{CellAt(9, 25)});
}

TEST(EdgeCell, IsNoneWhereAllIsTakenOrOffTheMap) {
    // The window lies in the map's lower left corner. Its south side would be row 64 and its west
    // side column -1, neither of which exists, and the two cells to the north are taken. The
    // answer for no cell is 0.
    TestGame game("[MAP]\nX=0\nY=62\nWidth=2\nHeight=2\n");
    JeepAt(0, 61);
    JeepAt(1, 61);
    const SetupScope anythingGoes;
    for (const SourceEdge edge :
         {SourceEdge::North, SourceEdge::South, SourceEdge::West, SourceEdge::Ocean}) {
        EXPECT_EQ(WorldMap.FindEdgeCell(edge, HouseId::GoodGuy), 0) << ToInt(edge);
    }
}

TEST(EdgeCell, GivesUpWhenEveryCellThatItMayDrawIsTaken) {
    TestGame game("[MAP]\nX=0\nY=62\nWidth=2\nHeight=2\n");
    for (const int row : {62, 63}) {
        for (const int column : {0, 1}) JeepAt(column, row);
    }
    WaypointTable[ReinforcementWaypoint] = CellAt(0, 62);
    // The view and the waypoint allow only the four cells where jeeps stand. The search must come
    // to an end and answer 0, not go on drawing for ever.
    ShellStandIn.View = {.TopLeft = CellAt(0, 62), .Columns = 2, .Rows = 2};
    for (const GameMode mode : {GameMode::SinglePlayer, GameMode::Network}) {
        const ScopedValue linked(GameType, mode);
        for (const SourceEdge edge : {SourceEdge::Air, SourceEdge::Visible}) {
            EXPECT_EQ(WorldMap.FindEdgeCell(edge, HouseId::GoodGuy), 0) << ToInt(edge);
        }
    }
}

TEST(EdgeCell, BySeaIsTheFirstLaneOrTheBeachThreeQuartersEast) {
    TestGame game(SmallMap);
    for (int row = 24; row <= 26; ++row) {
        for (int column = 10; column < 22; ++column) SetGround(column, row, TileSetId::W1);
    }
    EXPECT_EQ(WorldMap.FindEdgeCell(SourceEdge::Shipping, HouseId::GoodGuy), CellAt(22, 24));

    // Columns 11 to 20 have room on both sides; then 11 to 17 only.
    EXPECT_EQ(WorldMap.FindEdgeCell(SourceEdge::Beach, HouseId::GoodGuy), CellAt(19, 23));
    JeepAt(19, 21);
    EXPECT_EQ(WorldMap.FindEdgeCell(SourceEdge::Beach, HouseId::GoodGuy), CellAt(17, 23));
    WorldMap.LoadTheater(Theater::Desert);
    EXPECT_EQ(WorldMap.FindEdgeCell(SourceEdge::Beach, HouseId::GoodGuy), CellAt(17, 24));
}

TEST(EdgeCell, FollowsTheViewOnlyInAGameForOne) {
    TestGame game(SmallMap);
    ShellStandIn.View = {.TopLeft = CellAt(20, 25), .Columns = 4, .Rows = 4};
    // Only the part of the view that lies inside the window counts: columns 20 and 21 of row 25.
    EXPECT_EQ(EntryCells(SourceEdge::Visible), (std::set{CellAt(20, 25), CellAt(21, 25)}));
    EXPECT_EQ(EntryCells(SourceEdge::Air), std::set{CellAt(20, 25)});

    const ScopedValue linked(GameType, GameMode::Network);
    EXPECT_EQ(EntryCells(SourceEdge::Visible).size(), 12u * 6);
    EXPECT_EQ(EntryCells(SourceEdge::Air), std::set{CellAt(10, 20)});

    WaypointTable[ReinforcementWaypoint] = CellAt(15, 22);
    JeepAt(15, 22);
    // The waypoint's own cell is taken, so arrivals come down on the cells next to it.
    for (const CellNumber cell : EntryCells(SourceEdge::Air))
        EXPECT_EQ(CellDistance(cell, CellAt(15, 22)), 1);
}

// Drawing

TEST(CellDrawing, PutsTheMarkerOverTheOverlayOverTheGround) {
    TestGame game("");
    const auto tile = [](uint8_t colour) { return ByteBuffer(CellPixels * CellPixels, colour); };
    formats::IconSetSource ground;
    for (uint8_t icon = 0; icon < 16; ++icon) ground.Icons.push_back(tile(100 + icon));
    const ByteBuffer groundIcons = formats::WriteIconSet(ground);
    const ByteBuffer markers = formats::WriteIconSet({.Icons = {tile(50), tile(51), tile(52)}});
    // The tile set then refers to bytes that groundIcons owns, so that buffer has to outlive this
    // value. Being declared later, the scoped value is put back first.
    const ScopedValue<Bytes> clear(TileSetKinds[TileSetId::Clear1].Image, groundIcons);
    const ScopedValue<Bytes> placement(PlacementIcons, markers);
    const ScopedValue window(TextWindowTable[WindowId::Tactical], {.X = 1, .Y = 8, .Width = 4, .Height = 32});
    // Makes every colour opaque, so that no pixel of the crate is taken for a shadow.
    TheaterTables.UnitShadow.fill(OpaqueClass);

    MemoryCanvas page(48, 48);
    const DrawingOn drawing(page);
    MapCell& cell = At(6, 5);
    const auto cornerAndCentre = [&] {
        cell.Draw(2, 2);
        return std::pair<int, int>(ReadPixel(page, 10, 10), ReadPixel(page, 22, 22));
    };
    SetOverlay(6, 5, OverlayId::Wcrate);
    // Clear ground repeats a pattern of four by four icons: column 6 and row 5 give 2 + 1 * 4 = 6,
    // hence colour 106. The corner shows bare ground and the centre the crate.
    EXPECT_EQ(cornerAndCentre(), std::pair(106, 1));
    // The window begins at pixel 8 and the cell at 8 + 2, so pixel 9 must stay untouched.
    EXPECT_EQ(ReadPixel(page, 9, 9), 0);
    cell.UnderPlacement = true;
    EXPECT_EQ(cornerAndCentre(), std::pair(50, 50));
    EXPECT_TRUE(cell.PlaceFlag(HouseId::GoodGuy));
    // A flag makes the cell unfit for building, so the marker changes from the first icon to the
    // third.
    EXPECT_EQ(cornerAndCentre().first, 52);
}

}  // namespace
