// A saved game of the first mission, damaged in one field or another, on the real map screen: the load
// refuses it, and the running game goes on as it was.
#include <gmock/gmock.h>

#include <functional>

#include "core/bytes.h"
#include "simulation/saves/saved_game.h"
#include "simulation/scenario/scenario.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "world/selection.h"

namespace {

// Where the parts of a saved game lie, found by walking their counts and lengths.
struct SavedLayout {
    // Numbers a pool by its place in the file, and so picks its entry in Pools.
    enum Pool { Houses, Structures = 6, Infantry = 8, PoolCount = 15 };

    // Reads the parts in file order, since the place of each hangs on the counts and lengths
    // before it. It needs an undamaged file; the offsets then fit a copy as long as the parts
    // ahead of them keep their length.
    explicit SavedLayout(Bytes file) {
        constexpr size_t TitleSize = 53;
        constexpr size_t DisplaySize = 1432;
        constexpr size_t CellSize = 33;
        constexpr uint8_t CellTriggerFlag = 0x10;
        constexpr size_t ScoreSize = 48;
        constexpr size_t PlanNodeSize = 5;
        constexpr size_t AheadOfWinMovie = 12;

        ByteReader reader(file);
        reader.Skip(TitleSize + 1 + 4);
        Display = reader.Position();
        reader.Skip(DisplaySize);
        for (uint32_t cells = reader.U32(); cells > 0; --cells) {
            reader.Skip(2 + 4);
            // 0 stands for not yet found; the title ahead of the cells rules it out as a real
            // place.
            if (FirstCell == 0) FirstCell = reader.Position();
            const bool hasTrigger = (reader.U8() & CellTriggerFlag) != 0;
            // One byte of the record was already read for its flag, so 32 remain, and four more
            // follow when the cell has a trigger.
            reader.Skip(CellSize - 1 + (hasTrigger ? 4 : 0));
        }
        for (size_t& pool : Pools) {
            pool = reader.Position();
            for (uint32_t objects = reader.U32(); objects > 0; --objects) {
                reader.Skip(4);
                reader.Skip(reader.U32());
            }
        }
        LogicList = reader.Position();
        for (int list = 0; list < 4; ++list) reader.Skip(reader.U32() * 4);
        Score = reader.Position();
        reader.Skip(4 + ScoreSize);
        Plan = reader.Position();
        reader.Skip(4 + 1);
        reader.Skip(reader.U32() * PlanNodeSize);
        // From here on places are reckoned and the reader stays where it is, so the check at the
        // end covers the walk only as far as the plan.
        WinMovie = reader.Position() + AheadOfWinMovie;
        Selection = WinMovie + 2 * MovieNameSize;
        ActionMovie = file.size() - MovieNameSize;
        EXPECT_TRUE(reader.Ok());
    }

    // The slot number, the length and the record of a pool's first object lie behind its count.
    size_t FirstSlotOf(Pool pool) const { return Pools[pool] + 4; }
    size_t FirstLengthOf(Pool pool) const { return Pools[pool] + 8; }
    // Count, slot number and length take four bytes each, hence 12. The pool must hold an object,
    // or this points past its end.
    size_t FirstRecordOf(Pool pool) const { return Pools[pool] + 12; }

    size_t Display = 0;
    size_t FirstCell = 0;  // its record
    std::array<size_t, PoolCount> Pools{};
    size_t LogicList = 0;
    size_t Score = 0;
    size_t Plan = 0;
    size_t WinMovie = 0;
    size_t Selection = 0;
    size_t ActionMovie = 0;
};

void Put32(ByteBuffer& file, size_t at, uint32_t value) {
    // Lowest byte first: 0x012C becomes 2C 01 00 00. All four bytes must already be in the file.
    for (size_t i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

class DamagedSave : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        ScenarioNumber = 1;
        ScenarioName = "SCG01EA";
        ASSERT_TRUE(LoadMission(ScenarioName));
        SetupNesting = 0;
        game_.Order(*game_.Find(VehicleId::Mcv), MissionId::Unload);
        // Gives the unloading time to take effect before a building is ordered.
        Run(120);
        game_.Send(CommandEvent::MakeWithKind(CommandEventType::Produce, ClassId::StructureKind,
                                              ToInt(StructureId::Nuke)));
        // The save needs selected objects and a running production; the first test makes sure of
        // both before it damages anything.
        for (Infantry* soldier : game_.All(InfantryId::E1, HouseId::GoodGuy)) soldier->AddToSelection();
        game_.OrderMove(*game_.Find(VehicleId::Jeep), CellAt(14, 12));
        Run(60);
    }

    // Nothing when the game could not be saved.
    ByteBuffer Save() {
        // Each call overwrites slot 1. Damaged copies go to slot 2, so the two never mix.
        return WriteSavedGame(1, "First") ? game_.Folder.Read("SAVEGAME.001") : ByteBuffer{};
    }
};

TEST_F(DamagedSave, IsRefusedWhicheverFieldIsBadAndTheGameGoesOnAsItWas) {
    const ByteBuffer saved = Save();
    const SavedLayout at(saved);
    ASSERT_GE(SelectionList.Count(), 2);
    ASSERT_GT(ProductionJobPool.Count(), 0);

    const struct {
        const char* damage;
        std::function<void(ByteBuffer&)> make;
    } cases[] = {
        {"the win movie's name has a /", [&](ByteBuffer& file) { file[at.WinMovie + 1] = '/'; }},
        {"the last field, the action movie's name, has a /",
         [&](ByteBuffer& file) { file[at.ActionMovie] = '/'; }},
        {"the cursor shown is of no kind", [&](ByteBuffer& file) { file[at.Display + 1426] = 0xFF; }},
        {"a cell's land is of no class", [&](ByteBuffer& file) { file[at.FirstCell + 32] ^= 0xF0; }},
        {"a house is of no kind",
         [&](ByteBuffer& file) { file[at.FirstRecordOf(SavedLayout::Houses)] ^= 0x40; }},
        {"a building's record is a byte short",
         [&](ByteBuffer& file) { --file[at.FirstLengthOf(SavedLayout::Structures)]; }},
        {"a soldier lies in a slot beyond his pool",
         [&](ByteBuffer& file) { file[at.FirstSlotOf(SavedLayout::Infantry) + 1] ^= 0x13; }},
        {"the logic list names its first object twice",
         [&](ByteBuffer& file) {
             // The list's count takes four bytes, so its first entry is at 4 and its second at 8.
             std::copy_n(saved.begin() + at.LogicList + 4, 4, file.begin() + at.LogicList + 8);
         }},
        {"a selected object is not in the file",
         [&](ByteBuffer& file) {
             // Overwrites the first entry behind the count, which exists because at least two
             // objects are selected.
             Put32(file, at.Selection + 4, ToInt(MakeTargetRef(TargetKind::GroundVehicle, 299)));
         }},
        {"the score's record has another length", [&](ByteBuffer& file) { file[at.Score] ^= 0x01; }},
        {"the base plan's check value", [&](ByteBuffer& file) { file[at.Plan + 2] ^= 0x08; }},
        {"it is cut among the soldiers",
         [&](ByteBuffer& file) { file.resize(at.FirstRecordOf(SavedLayout::Infantry) + 50); }},
        {"it is cut in the briefing", [&](ByteBuffer& file) { file.resize(file.size() - 20); }},
    };
    for (const auto& [damage, make] : cases) {
        ByteBuffer damaged = saved;
        make(damaged);
        // Damage that happened to write the same bytes would prove nothing.
        ASSERT_TRUE(damaged != saved) << damage;
        game_.Folder.Write("SAVEGAME.002", damaged);
        EXPECT_FALSE(ReadSavedGame(2)) << damage;
        EXPECT_TRUE(GameInProgress) << damage;
        // The strictest check: the game has not run on since the first save, so saving again must
        // give the same bytes, and any saved state that the refused load had touched would show.
        EXPECT_TRUE(Save() == saved) << damage;
    }

    // And the game goes on from there.
    Run(30);
    EXPECT_GT(Save().size(), 0u);
    // The undamaged file must load, or a reader that refused everything would have passed.
    EXPECT_TRUE(ReadSavedGame(1));
}

// The file is tried on a display of its own, whose view must not reach the screen.
TEST_F(DamagedSave, LeavesTheViewWhereItWas) {
    ASSERT_TRUE(MapDisplay.IsSidebarShown());
    ByteBuffer damaged = Save();
    // This name lies behind the display's record, so the file goes bad only after the display's
    // part.
    damaged[SavedLayout(damaged).WinMovie] = '/';
    game_.Folder.Write("SAVEGAME.002", damaged);
    // The file was saved with the sidebar shown. The running display is switched after that, so a
    // view taken over from the file would differ from this one.
    MapDisplay.Activate(Switch::Off);
    const Rect view = MapDisplay.ViewArea();
    ASSERT_EQ(TextWindowTable[WindowId::Tactical].Area(), view);

    EXPECT_FALSE(ReadSavedGame(2));
    EXPECT_EQ(TextWindowTable[WindowId::Tactical].Area(), view);
}

}  // namespace
