/*
 * Holds the fixed tables of kinds to known figures: row order, lookup by name and number, house
 * colours, build times, prices, occupied cells and displayed names. Several answers depend on
 * global settings as well as on the columns: the special options, the game mode, the old version
 * flag and the scenario number. The fixture gives all four a known start and restores them, so a
 * test may assign them directly and need not undo it.
 */
#include <gmock/gmock.h>

#include "world/game_state.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/effect_anim_kind.h"
#include "world/kinds/house_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/projectile_kind.h"
#include "world/kinds/smudge_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/terrain_kind.h"
#include "world/kinds/theater.h"
#include "world/kinds/tile_set_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/options.h"

namespace {

using testing::ElementsAre;

std::vector<int> Listed(CellOffsets cells) {
    return {cells.begin(), cells.end()};
}

// The restoring is done by the members' destructors, so it also follows a failed ASSERT that
// leaves a test early.
class Kinds : public testing::Test {
    ScopedValue<Flags<Special>> options_{SpecialOptions, {}};
    ScopedValue<GameMode> mode_{GameType, GameMode::SinglePlayer};
    ScopedValue<bool> oldVersion_{OldVersionMode, false};
    ScopedValue<int32_t> scenario_{ScenarioNumber, 1};
};

// The tables are indexed by id, so a row in the wrong place would hand out another kind's data
// without any error. The member pointer picks the field in which a row states its own number.
template <class Id, class Row, class Member>
void ExpectInOrder(const EnumArray<Id, Row>& table, Member index) {
    for (const Id id : AllOf<Id>) EXPECT_EQ(ToInt(table[id].*index), ToInt(id));
}

TEST_F(Kinds, EveryRowStandsAtItsOwnNumber) {
    ExpectInOrder(HouseKinds, &HouseKind::Id);
    ExpectInOrder(VehicleKinds, &VehicleKind::Index);
    ExpectInOrder(AircraftKinds, &AircraftKind::Index);
    ExpectInOrder(InfantryKinds, &InfantryKind::Index);
    ExpectInOrder(StructureKinds, &StructureKind::Type);
    ExpectInOrder(OverlayKinds, &OverlayKind::Index);
    ExpectInOrder(SmudgeKinds, &SmudgeKind::Index);
    ExpectInOrder(TerrainKinds, &TerrainKind::Index);
    ExpectInOrder(TileSetKinds, &TileSetKind::Index);
    ExpectInOrder(EffectAnimKinds, &EffectAnimKind::Index);
    ExpectInOrder(ProjectileKinds, &ProjectileKind::Index);
    ExpectInOrder(WeaponTable, &Weapon::Index);
    ExpectInOrder(WarheadTable, &Warhead::Index);
}

TEST_F(Kinds, AreFoundByNameInAnyLetterCase) {
    EXPECT_EQ(ToInt(HouseKindFromName("goodguy")), 0);
    EXPECT_EQ(ToInt(HouseKindFromName("MULTI6")), 9);
    EXPECT_EQ(ToInt(HouseKindFromName("Multi7")), -1);
    EXPECT_EQ(ToInt(TileSetKindFromName("bridge1")), 165);
    EXPECT_EQ(ToInt(TileSetKindFromName("BRIDGE1D")), 166);
    // The whole name has to match. KindName cuts at eight letters, so searching for the cut name
    // would turn BRIDGE1DX into BRIDGE1D and find 166. For tile sets no match is 255, for houses
    // and vehicles it is -1.
    EXPECT_EQ(ToInt(TileSetKindFromName("BRIDGE1DX")), 255);
    EXPECT_EQ(ToInt(StructureKindByName("wood")), 64);
    EXPECT_EQ(ToInt(VehicleKindFromName("")), -1);
    EXPECT_EQ(ToInt(TheaterFromName("temperate")), 2);
    EXPECT_EQ(KindName("LONGERTHAN8").View(), "LONGERTH");
}

TEST_F(Kinds, NumbersOutOfRangeGiveNoKind) {
    EXPECT_EQ(HouseKindById(HouseId::None), nullptr);
    EXPECT_EQ(HouseKindById(HouseId::Count), nullptr);
    EXPECT_EQ(TileSetKindByIndex(static_cast<TileSetId>(216)), nullptr);
    // The class of an object and the class of its kind both lead to a row of a kind table.
    EXPECT_EQ(KindFromIdAndIndex(ClassId::GroundVehicle, 16)->Name.View(), "MCV");
    EXPECT_EQ(KindFromIdAndIndex(ClassId::InfantryKind, 6)->Name.View(), "ZEVO");
    // 256 would become 0 if it were narrowed to a byte before the range check, and so pass for the
    // first vehicle.
    for (const int index : {-1, 22, 256}) EXPECT_EQ(KindFromIdAndIndex(ClassId::VehicleKind, index), nullptr);
    for (const ClassId other : {ClassId::None, ClassId::TerrainFeature, ClassId::SpecialWeapon}) {
        EXPECT_EQ(KindFromIdAndIndex(other, 0), nullptr);
    }
}

TEST_F(Kinds, HouseSchemesChangeOnlyTheHouseColours) {
    for (const HouseKind& house : HouseKinds) {
        for (int colour = 0; colour < 256; ++colour) {
            // Just the 16 entries from 176 to 191 carry the house colour, and each of them must
            // change; a Plain house maps every colour to itself.
            const bool changes = colour >= 176 && colour <= 191 && house.ColourScheme != HouseScheme::Plain;
            EXPECT_EQ(house.RemapTable()[colour] != colour, changes) << house.Name << " " << colour;
        }
    }
}

TEST_F(Kinds, TheComputerBuildsStructuresAtItsOwnPaceInACampaign) {
    const StructureKind& radar = StructureKinds[StructureId::Hq];
    EXPECT_EQ(radar.BuildTime(true), 1000);
    EXPECT_EQ(radar.BuildTime(false), 1500);
    SpecialOptions = Special::Easy;
    EXPECT_EQ(radar.BuildTime(false), 2500);
    // Easy is still set, so this also shows that Hard wins where both are on: 1000 and not 2500.
    SpecialOptions.Set(Special::Hard);
    EXPECT_EQ(radar.BuildTime(false), 1000);
    // With the options cleared, a single-player game would give 1500 again; the 1000 below comes
    // from the game mode alone.
    SpecialOptions = {};
    GameType = GameMode::Network;
    EXPECT_EQ(radar.BuildTime(false), 1000);

    EXPECT_EQ(VehicleKinds[VehicleId::Arty].BuildTime(true), 338);
    EXPECT_EQ(VehicleKinds[VehicleId::Mtnk].BuildTime(true), 800);
}

TEST_F(Kinds, PricesAllowForFreeUnitsAndTheOldVersion) {
    const StructureKind& pad = StructureKinds[StructureId::Hpad];
    const StructureKind& turret = StructureKinds[StructureId::Gun];
    EXPECT_EQ(StructureKinds[StructureId::Proc].RawCost(), 600);
    // The raw cost leaves out the unit that comes with the pad. Cost adds 1200 for it, unless the
    // pad is sold alone.
    EXPECT_EQ(pad.RawCost(), 300);
    EXPECT_EQ(pad.Cost(), 1500);
    SpecialOptions = Special::HelipadSoldAlone;
    EXPECT_EQ(pad.Cost(), 300);

    OldVersionMode = true;
    EXPECT_EQ(turret.Cost(), 600);
    // The old version is still on, but its price of 600 doesn't hold in a modem game.
    GameType = GameMode::Modem;
    EXPECT_EQ(turret.Cost(), 250);
    EXPECT_EQ(turret.RawCost(), 250);
}

// The expected numbers are results and not columns, so a changed row can break this test as well
// as a changed formula.
TEST_F(Kinds, FiguresAreWorkedOutFromTheColumns) {
    EXPECT_EQ(VehicleKinds[VehicleId::Htnk].RepairStepCost(), 4);
    EXPECT_EQ(AircraftKinds[AircraftId::Tran].RepairStepCost(), 13);
    EXPECT_EQ(StructureKinds[StructureId::Weap].RepairStepCost(), 10);
    EXPECT_EQ(StructureKinds[StructureId::V01].RepairStepCost(), 1);

    EXPECT_EQ(VehicleKinds[VehicleId::Htnk].WeaponThreat, 38);
    EXPECT_EQ(VehicleKinds[VehicleId::Harv].WeaponThreat, 0);

    EXPECT_EQ(VehicleKinds[VehicleId::Harv].MaxPips(), 7);
    EXPECT_EQ(VehicleKinds[VehicleId::Apc].MaxPips(), 5);
    EXPECT_EQ(StructureKinds[StructureId::Silo].MaxPips(), 10);
    EXPECT_EQ(StructureKinds[StructureId::Hand].SelectBoxSize(), (SelectBox{39, 58}));

    EXPECT_EQ(WarheadTable[WarheadId::Blast].HalvingsAt(200), 3);
    EXPECT_EQ(WarheadTable[WarheadId::Bullet].HalvingsAt(200), 16);
    EXPECT_EQ(WarheadTable[WarheadId::Pollen].HalvingsAt(200), 0);

    const ActionControlTable& engineer = InfantryKinds[InfantryId::E6].ActionControls;
    EXPECT_EQ(engineer[InfantryAction::Walk].FrameAt(7, 2), 29);
    EXPECT_EQ(engineer[InfantryAction::FireStanding].FrameAt(7, 2), 0);
}

TEST_F(Kinds, AStructureClaimsItsFoundationOnlyWhileBeingPlaced) {
    const StructureKind& factory = StructureKinds[StructureId::Weap];
    // Cells count from the structure's origin, 64 to a row: rows 1 and 2 are taken and row 0 stays
    // free. While placing, the foundation's rows 2 and 3 come first, so 128 to 130 are listed
    // twice, and a caller mustn't take the list for a set.
    EXPECT_THAT(Listed(factory.OccupiedCells(false)), ElementsAre(64, 65, 66, 128, 129, 130));
    EXPECT_THAT(Listed(factory.OccupiedCells(true)),
                ElementsAre(128, 192, 129, 193, 130, 194, 64, 65, 66, 128, 129, 130));

    for (const StructureKind& kind : StructureKinds) {
        const auto bib = kind.BibSmudge();
        ASSERT_EQ(bib.has_value(), kind.HasBib) << kind.Name.View();
        std::vector<int> cells;
        if (bib) cells = Listed(SmudgeKinds[bib->Smudge].OccupiedCells());
        // Without a foundation the list is still empty, so the loop body never reads the empty
        // optional. Otherwise the offset moves the smudge's cells into place: a cell 1 with an
        // offset of 128 becomes 129.
        for (int& cell : cells) cell += bib->CellOffset;
        cells.insert(cells.end(), kind.OccupyList.begin(), kind.OccupyList.end());
        EXPECT_EQ(Listed(kind.OccupiedCells(true)), cells) << kind.Name.View();
    }
}

TEST_F(Kinds, WithoutFoundationsBarracksAndRefineryKeepTheirYards) {
    // The option takes away the smudge but not the yard: the refinery still claims six extra cells
    // while being placed, and the barracks list 0, 64, 1 and 65 whether being placed or not. The
    // silo is left with its own two cells.
    SpecialOptions = Special::NoBibs;
    const StructureKind& refinery = StructureKinds[StructureId::Proc];
    EXPECT_FALSE(refinery.BibSmudge());
    EXPECT_THAT(Listed(refinery.OccupiedCells(true)), ElementsAre(64, 128, 65, 129, 66, 130, 1, 64, 65, 66));
    EXPECT_THAT(Listed(refinery.OccupiedCells(false)), ElementsAre(1, 64, 65, 66));
    for (const bool placing : {false, true}) {
        EXPECT_THAT(Listed(StructureKinds[StructureId::Pyle].OccupiedCells(placing)),
                    ElementsAre(0, 64, 1, 65, 0, 1));
        EXPECT_THAT(Listed(StructureKinds[StructureId::Silo].OccupiedCells(placing)), ElementsAre(0, 1));
    }
}

TEST_F(Kinds, CiviliansGoByACommonNameUnlessTrueNamesAreOn) {
    // The columns are the text ids without and with true names. V01 and Arco share 651 until the
    // option is set, while kinds such as E1 and Sbag show the same text either way.
    const struct {
        const NamedKind& kind;
        int shown, own;
    } cases[] = {
        {InfantryKinds[InfantryId::C9], 36, 227},      {InfantryKinds[InfantryId::C10], 645, 645},
        {InfantryKinds[InfantryId::Tulm], 36, 675},    {InfantryKinds[InfantryId::E1], 102, 102},
        {StructureKinds[StructureId::V01], 651, 119},  {StructureKinds[StructureId::V23], 140, 140},
        {StructureKinds[StructureId::Arco], 651, 166}, {StructureKinds[StructureId::Sbag], 167, 167},
        {StructureKinds[StructureId::Miss], 155, 155},
    };
    for (const auto& test : cases) EXPECT_EQ(ToInt(test.kind.GetFullNameTextId()), test.shown);
    // The id is worked out at each call, so the same references give the other column as soon as
    // the option is set.
    SpecialOptions = Special::TrueNames;
    for (const auto& test : cases) EXPECT_EQ(ToInt(test.kind.GetFullNameTextId()), test.own);

    // Miss is named by scenario: 155 in scenario 1, which the fixture sets, and 701 in scenario 3.
    ScenarioNumber = 3;
    EXPECT_EQ(ToInt(StructureKinds[StructureId::Miss].GetFullNameTextId()), 701);
}

TEST_F(Kinds, SomeIconsOfATemplateTakeItsOtherLand) {
    const TileSetKind& shore = TileSetKinds[TileSetId::Sh1];
    // Icon 4 is one of the exceptions and gives the other land, Shore. Icon 7 is not, and a number
    // as high as 255 falls back to the main land too.
    EXPECT_EQ(shore.LandAt(4), LandClass::Shore);
    EXPECT_EQ(shore.LandAt(7), LandClass::Water);
    EXPECT_EQ(shore.LandAt(255), LandClass::Water);
}

}  // namespace
