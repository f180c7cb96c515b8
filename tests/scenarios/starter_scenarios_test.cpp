/*
 * Plays the generated scenarios in the running simulation and checks that they can be won, lost,
 * reached and held as intended. StarterGame::Begin resets the game, applies a setup and starts a
 * scenario by name; helpers then read the global pools, WaypointTable and LocalHouse, so Begin has
 * to come before them. Frames advance through TestGame until its Outcome is set or patience runs
 * out. The parameterised tests take one outline each and let its pattern decide what base to
 * expect and what wins. SiegeDefender plays a longer mission by command events, and the closing
 * test compares the built files of two editions without starting a game.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/profile.h"
#include "core/random.h"
#include "simulation/game_frame.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/production_job.h"
#include "simulation/scenario/campaign_map.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/trigger.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "tests/support/starter_pictures.h"
#include "tests/support/test_game.h"
#include "tools/datagen/scenarios/landscape.h"
#include "tools/datagen/scenarios/scenarios.h"
#include "tools/datagen/steps.h"
#include "world/kinds/kind_shapes.h"
#include "world/map/cell_map.h"

namespace datagen {

// Googletest finds this through the namespace of the argument's type, a lookup that does not see
// into unnamed namespaces, so it stands outside the one below. A failing case then shows the
// scenario's name.
void PrintTo(const Outline& outline, std::ostream* out) {
    *out << outline.Name;
}

namespace {

constexpr int PastTheGrace = 480;  // frames; no house counts as destroyed in the first 450
const std::filesystem::path DataFolder = KORVANE_BUILD_FOLDER "/data/french";

std::vector<Outline> Outlines(bool (*wanted)(const Outline&)) {
    Build build(KORVANE_DATA_SOURCES, FrenchEdition);
    std::vector<Outline> outlines = ReadOutlines(build);
    std::erase_if(outlines, std::not_fn(wanted));
    return outlines;
}

bool IsArena(const Outline& outline) {
    return outline.Kind == Pattern::Arena;
}

bool IsMission(const Outline& outline) {
    return !IsArena(outline) && outline.Name != "SCG19EA";
}

std::string TextOfFile(const std::string& name) {
    return std::string(TextOf(CachedFileData(name)));
}

// Where one can drive to, past trees and buildings.
CellSet ReachableFrom(CellNumber start) {
    // A flood fill with the rim used as a stack. A cell is marked before it is pushed, so the fill
    // ends; the start is marked only when an open neighbour looks back at it.
    CellSet reached;
    for (std::vector<CellNumber> rim = {start}; !rim.empty();) {
        const CellNumber cell = rim.back();
        rim.pop_back();
        for (const int offset : NeighbourOffsets) {
            const CellNumber next = OffsetCell(cell, offset);
            if (reached[next] || !WorldMap.InMapWindow(next)) continue;
            MapCell& there = WorldMap[next];
            if (there.Land() == LandClass::Water || there.Land() == LandClass::Stone) continue;
            reached[next] = true;
            // A cell under a building or a tree is marked but not driven on from. A row of trees
            // thus counts as reached from the near side, while the ground behind it needs another
            // way round.
            if (!there.FindBuilding() && !there.FindTerrainObject()) rim.push_back(next);
        }
    }
    return reached;
}

bool Ours(const CombatObject& object) {
    return object.OwningHouse() == LocalHouse->Id();
}

// Neutral objects are on neither side, so strikes on the enemy leave them alone.
bool Theirs(const CombatObject& object) {
    return !Ours(object) && object.OwningHouse() != HouseId::Neutral;
}

// Those on the map: units, then buildings.
std::vector<CombatObject*> Objects(bool (*wanted)(const CombatObject&)) {
    // The result points into the pools and tells only what was on the map at this moment, so it is
    // asked for anew after frames have run. Vehicles come first, then infantry, then buildings.
    std::vector<CombatObject*> found;
    const auto search = [&](auto& pool) {
        for (CombatObject& object : pool) {
            if (!object.OffMap && wanted(object)) found.push_back(&object);
        }
    };
    search(GroundVehiclePool);
    search(InfantryPool);
    search(StructurePool);
    return found;
}

struct PicturesOfEveryTheater : StarterPictures {
    PicturesOfEveryTheater() {
        for (const char* name : {"DESERT.MIX", "WINTER.MIX"}) {
            // The file has to be in the folder before the archive is opened, for that goes by the
            // bare name and knows nothing of DataFolder.
            std::filesystem::copy(DataFolder / name, Folder.Path());
            Archives.emplace_back(name).LoadCache();
        }
    }
};

class StarterGame : public testing::Test {
protected:
    // The members are made before this body runs, so the game's folder is there to take the
    // recording that the playback test opens.
    StarterGame() { std::filesystem::copy(DataFolder / RecordFileName, game.Folder.Path()); }

    // Starts a scenario from a clean state, as often as a test likes. The name steers the setup:
    // its third letter gives the side or the hidden mode, and the digits from the fourth on give
    // the number, so "SCB09EA" is number 9, played as BadGuy.
    void Begin(const std::string& name, GameSetup setup = {}) {
        // An outcome left from the mission before would end the next wait at once.
        game.Outcome.reset();
        ResetForNewGame();
        setup.ScenarioNumber = LeadingNumber(name.substr(3));
        if (name[2] == 'B') setup.PlayerSide = HouseId::BadGuy;
        // Written for each name, not just for J, so that a mission after a hidden one does not
        // inherit the mode. The kind shapes loaded below depend on it.
        HiddenModeFlag = name[2] == 'J';
        if (HiddenModeFlag) setup.SpecialOptions = Special::Creatures;
        setup.Apply();
        LoadKindShapes();  // the creatures have none outside their mode
        // A fixed seed, set just before the start, lets a mission draw the same random numbers in
        // each run.
        SeedGameRandom(Seed);
        ScenarioName = name;
        ASSERT_TRUE(BeginMission(name, true));
    }

    static bool Any(const CombatObject&) { return true; }

    // Any outcome stops the wait, so a wrong ending fails at once instead of using up the
    // patience. Running out of frames also gives false.
    bool EndsIn(MissionEnd end, int patience = PastTheGrace) {
        return game.RunUntil([&] { return game.Outcome.has_value(); }, patience) && game.Outcome == end;
    }

    // Waits for one yard more than before rather than for any yard, so a house that already has
    // one can deploy too. The house must own an Mcv, as the result of Find is dereferenced.
    void Deploy(HouseId house) {
        const int yards = game.Count(StructureId::Fact, house);
        game.Order(*game.Find(VehicleId::Mcv, house), MissionId::Unload);
        EXPECT_TRUE(game.RunUntil([&] { return game.Count(StructureId::Fact, house) > yards; }, 100));
    }

    // Declared before the game, so the archives are loaded before it is made and are destroyed
    // after it.
    PicturesOfEveryTheater pictures;
    TestGame game;
};

// SetUp begins the mission of the parameter, so each test body starts at a game in which no frame
// has been run by the test yet.
class EachMission : public StarterGame, public testing::WithParamInterface<Outline> {
protected:
    void SetUp() override { Begin(GetParam().Name); }

    bool Is(Pattern pattern) const { return GetParam().Kind == pattern; }

    // The first building tied to a trigger, or null without one. ReachTheGoal dereferences it for
    // Capture, Strike and Raid, so those patterns must place such a building.
    static Structure* Prize() {
        for (Structure& building : StructurePool) {
            if (building.Trigger) return &building;
        }
        return nullptr;
    }

    // Must run before any frames: later arrivals and losses would upset the comparison of objects
    // on the map with lines in the scenario's text. An entry that could not be placed shows up as
    // one object too few.
    void ExpectEverythingPlacedAndReachable() {
        const std::string text = TextOfFile(GetParam().Name + ".INI");
        size_t lines = 0;
        for (const char* section : {"UNITS", "INFANTRY", "STRUCTURES"})
            lines += ProfileKeys(section, text).size();
        EXPECT_EQ(Objects(Any).size(), lines);

        const CellSet reached = ReachableFrom(WaypointTable[ReinforcementWaypoint]);
        for (const CombatObject* object : Objects(Any)) {
            // An offset of MapSide is one row down, so an object passes if either its own cell or
            // the one below it can be reached.
            const auto isReached = [&](int offset) { return reached[object->Coord.Cell() + offset]; };
            EXPECT_FALSE(object->Kind().Image.empty()) << object->Kind().Name.View();
            EXPECT_TRUE(isReached(0) || isReached(MapSide)) << "at " << object->Coord.Cell();
        }
        for (const CellNumber waypoint : WaypointTable) {
            // Unset waypoints have no cell to test. The home waypoint need not be reachable, only
            // inside the map window, which is checked at the end.
            if (waypoint == NoCell || waypoint == WaypointTable[HomeWaypoint]) continue;
            EXPECT_TRUE(reached[waypoint]) << "waypoint at " << waypoint;
        }
        EXPECT_TRUE(WorldMap.InMapWindow(WaypointTable[HomeWaypoint]));
    }

    // Something to earn with and something to fight with: standing, or to be had by building a power plant.
    void ExpectMeansToFight() {
        const HouseId side = LocalHouse->Id();
        // Asks about the present state, so it is called only after the power plant stands and may
        // have opened further buildings.
        const auto comesBy = [&](StructureId id) {
            return game.Find(id, side) || LocalHouse->CanBuildStructure(side, id);
        };
        EXPECT_TRUE(ShellStandIn.Offers(ClassId::StructureKind, ToInt(StructureId::Nuke)));
        ASSERT_TRUE(game.Find(StructureId::Fact, side));
        // The search goes up by cell number from the yard, to the right and then on into the next
        // rows. The yard's own ground is taken, so the plant lands beyond it.
        CellNumber site = game.Find(StructureId::Fact, side)->Coord.Cell();
        while (!StructureKinds[StructureId::Nuke].CanPlaceAt(site)) ++site;
        ASSERT_TRUE(StructureKinds[StructureId::Nuke].CreateAt(side, site));
        // A few frames let the house take the new plant into account before it is asked what it
        // can build.
        game.Run(3);
        EXPECT_TRUE(comesBy(StructureId::Proc));
        EXPECT_TRUE(comesBy(side == HouseId::GoodGuy ? StructureId::Pyle : StructureId::Hand));
        // Without a standing Proc the player still has to pay for one, so 3000 is asked for
        // instead of 1000.
        EXPECT_GE(LocalHouse->AvailableMoney(), game.Find(StructureId::Proc, side) ? 1000 : 3000);
        if (Is(Pattern::Capture)) {
            // ReachTheGoal captures the prize by a direct call, which would not show whether a
            // player has the means. These two checks do.
            EXPECT_LE(InfantryKinds[InfantryId::E6].BuildLevel, ScenarioBuildLevel);
            EXPECT_TRUE(StructureKinds[StructureId::Miss].Capturable);
        }
    }

    // Brings about the winning event directly instead of fighting for it; the caller then waits
    // for the mission to notice. Patterns not named here are won by destroying the enemy house.
    void ReachTheGoal() {
        if (Is(Pattern::Capture)) {
            ASSERT_TRUE(Prize()->Capture(*LocalHouse));
        } else if (Is(Pattern::Strike) || Is(Pattern::Raid)) {
            int damage = 30000;
            // The blow names one of ours as its source. As Objects lists vehicles first, that is a
            // vehicle wherever the player has one.
            Prize()->ApplyDamage(damage, 0, WarheadId(1), Objects(Ours).front());
        } else if (Is(Pattern::Crossing)) {
            // The guards, buildings included, go first so that nothing shoots at the units on
            // their way to the drop zone.
            for (CombatObject* guard : Objects(Theirs)) {
                int damage = 30000;
                guard->ApplyDamage(damage, 0, WarheadId(1), nullptr);
            }
            for (const CombatObject* unit : Objects(Ours))
                game.OrderMove(*unit, WaypointTable[DropZoneWaypoint]);
        } else {
            // The enemy house is taken from the first hostile object, so at least one has to be on
            // the map.
            game.House(Objects(Theirs).front()->OwningHouse()).Explode();
        }
    }
};

TEST_P(EachMission, IsPlayableAndCanBeWon) {
    ExpectEverythingPlacedAndReachable();
    EXPECT_THAT(BriefingText, testing::Not(testing::IsEmpty()));
    const bool hasBase = !Is(Pattern::Raid) && !Is(Pattern::Crossing);
    // A siege starts with its yard standing, which ExpectMeansToFight insists on, so it gets no
    // deployment. Raids and crossings have no base at all.
    if (hasBase && !Is(Pattern::Siege)) Deploy(LocalHouse->Id());

    // After 480 frames the 450 of grace are over, so a mission whose player or enemy counted as
    // destroyed from the start would have ended by now.
    game.Run(PastTheGrace);
    ASSERT_FALSE(game.Outcome);
    if (hasBase) ExpectMeansToFight();

    ReachTheGoal();
    // The longer patience leaves time for a crossing, where the units still have to drive to their
    // goal.
    EXPECT_TRUE(EndsIn(MissionEnd::Won, TestGame::UsualPatience));
}

TEST_P(EachMission, CanBeLost) {
    EventGraceFrames = 0;
    // The house goes before a single frame has run, so no fight or script has had a part in the
    // defeat.
    LocalHouse->Explode();
    EXPECT_TRUE(EndsIn(MissionEnd::Lost));
}

// The outlines are read while tests are registered, before any fixture exists, so Outlines must
// not need a running game. Googletest wants names that are unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Starter, EachMission, testing::ValuesIn(Outlines(IsMission)),
                         [](const auto& test) { return test.param.Name; });

TEST_F(StarterGame, FirstMissionsAreWonByFollowingTheBriefing) {
    for (const char* name : {"SCG01EA", "SCB01EA"}) {
        SCOPED_TRACE(name);
        Begin(name);
        const HouseId side = LocalHouse->Id();
        Deploy(side);
        game.Run(200);
        for (const StructureId id : {StructureId::Nuke, StructureId::Pyle}) {
            if (id == StructureId::Pyle && side == HouseId::BadGuy) continue;
            // The building must be on offer before it is ordered, or the wait below would end with
            // nothing to place.
            ASSERT_TRUE(ShellStandIn.Offers(ClassId::StructureKind, ToInt(id)));
            game.Send(
                CommandEvent::MakeWithKind(CommandEventType::Produce, ClassId::StructureKind, ToInt(id)));
            game.Run(900);
            // Starts three rows above the yard and moves on by cell number to the first site that
            // fits.
            CellNumber site = OffsetCell(game.Find(StructureId::Fact, side)->Coord.Cell(), -3 * MapSide);
            while (!StructureKinds[id].CanPlaceAt(site)) ++site;
            // This event carries a cell where Produce carries an id: what is placed is the
            // building that the house has finished, so the 900 frames above must be enough for it.
            game.Send(CommandEvent::MakeWithKind(CommandEventType::Place, ClassId::StructureKind, site));
            game.Run(200);
            ASSERT_TRUE(game.Find(id, side));
        }
        game.Run(400);
        // The two kinds are added up so that one check serves both sides.
        EXPECT_EQ(game.Count(VehicleId::Mtnk, side) + game.Count(VehicleId::Ltnk, side), 2);
        EXPECT_GT(LocalHouse->StoredXeronite, 0);

        for (const StructureId id : {StructureId::Nuke, StructureId::Silo}) {
            const HouseId enemy = side == HouseId::GoodGuy ? HouseId::BadGuy : HouseId::GoodGuy;
            // The list is taken anew for each target, so losses from the first attack drop out.
            // Unarmed units stay behind.
            for (const CombatObject* unit : Objects(Ours)) {
                if (unit->Kind().PrimaryWeapon != WeaponId::None)
                    game.OrderAttack(*unit, *game.Find(id, enemy));
            }
            // Find has to come up empty, so every building of this kind that the enemy owns must
            // be gone before the next target is named.
            ASSERT_TRUE(game.RunUntil([&] { return !game.Find(id, enemy); }, 1500));
        }
        EXPECT_TRUE(EndsIn(MissionEnd::Won));
    }
}

TEST_F(StarterGame, HelpArrivesAndTheEnemyComes) {
    for (const char* name : {"SCG07EA", "SCB09EA"}) {
        SCOPED_TRACE(name);
        Begin(name);
        // Counted before any frame runs, so that early help is not taken for part of the starting
        // force.
        const size_t atFirst = Objects(Ours).size();
        EXPECT_TRUE(game.RunUntil([&] { return Objects(Ours).size() >= atFirst + 2; }, 2000));
        // Objects takes a plain function pointer, so this lambda can capture nothing and reads the
        // waypoint from the global table.
        const auto isNearHome = [](const CombatObject& object) {
            const Coordinate home = CentreOfCell(WaypointTable[ReinforcementWaypoint]);
            return Theirs(object) && CoordinateDistance(object.Coord, home) < 8 * CellUnits;
        };
        EXPECT_TRUE(game.RunUntil([&] { return !Objects(isNearHome).empty(); }, 6000));
    }
}

// With every attacker struck down as it comes, only the clock decides: the base is relieved after about
// ten minutes, as the briefing says, and not much sooner.
TEST_F(StarterGame, ASiegeIsWonByHoldingTheBaseUntilTheTimeIsUp) {
    constexpr int Minutes = 10;
    for (const char* name : {"SCG05WB", "SCB06EB"}) {
        SCOPED_TRACE(name);
        Begin(name);
        // Counts the units struck down, to show at the end that the waiting was done under attack.
        int struck = 0;
        const auto strikeDownAttackers = [&] {
            const auto strike = [&](auto& pool) {
                for (CombatObject& unit : pool) {
                    if (unit.OffMap || !Theirs(unit)) continue;
                    int damage = 30000;
                    unit.ApplyDamage(damage, 0, WarheadId(1), nullptr);
                    ++struck;
                }
            };
            // Enemy buildings are left alone, since only the units that can march on the base are
            // to be stopped.
            strike(GroundVehiclePool);
            strike(InfantryPool);
        };
        // Looks up every 30 frames, so it may overshoot the given frame by up to 29. A second call
        // goes on from where the first one stopped.
        const auto endsBy = [&](int frame) {
            while (GameFrame < frame && !game.Outcome) {
                game.Run(30);
                strikeDownAttackers();
            }
            return game.Outcome.has_value();
        };
        // The win has to fall between the ninth and the eleventh minute: no outcome at nine, one
        // at eleven.
        EXPECT_FALSE(endsBy((Minutes - 1) * FramesPerMinute));
        EXPECT_TRUE(endsBy((Minutes + 1) * FramesPerMinute));
        EXPECT_EQ(game.Outcome, MissionEnd::Won);
        EXPECT_GE(struck, Minutes) << "the enemy never came";
    }
}

// Holds a base as a player would, by command events alone: it raises towers on the side that faces the
// enemy's camp, with power plants enough to run them, trains soldiers, and sends everyone at home against
// whatever comes near.
class SiegeDefender {
public:
    explicit SiegeDefender(TestGame& game) : game_(game) {}

    // Nothing is remembered from one call to the next; each step reads the house and the map
    // afresh, so the caller is free to choose the pace.
    void Act() {
        Build();
        Train();
        Repel();
    }

private:
    static constexpr int Threat = 9 * CellUnits;  // from the middle of the base
    static constexpr int FrontDepth = 4;          // cells from the yard toward the camp
    static constexpr int SiteReach = 6;

    static bool Offered(StructureId id) { return ShellStandIn.Offers(ClassId::StructureKind, ToInt(id)); }

    static CellNumber Home() { return WaypointTable[ReinforcementWaypoint]; }

    // The best tower that is offered, of either side's, or the power plant that it needs first.
    static std::optional<StructureId> NextBuilding() {
        // The order is the preference, as the first one on offer is taken. No tower on offer means
        // nothing to build.
        constexpr StructureId Towers[] = {StructureId::Atwr, StructureId::Lasr, StructureId::Gtwr,
                                          StructureId::Gun};
        const auto tower = std::ranges::find_if(Towers, Offered);
        if (tower == std::end(Towers)) return std::nullopt;
        const int spare = LocalHouse->PowerOutput - LocalHouse->PowerDrain;
        // Take a tower that draws 20. At an output of 100 and a drain of 90 only 10 are spare, so
        // a plant comes first; at a drain of 80 the tower can be built.
        return spare < StructureKinds[*tower].PowerDrain ? StructureId::Nuke : *tower;
    }

    // Towers in front, plants behind.
    static CellNumber SiteFor(const Structure& building) {
        const bool armed = building.Kind().PrimaryWeapon != WeaponId::None;
        const CellNumber aim =
            CellToward(Home(), WaypointTable[EnemyCampWaypoint], armed ? FrontDepth : -FrontDepth);
        // Tries growing squares around the aim, up to 13 by 13 cells, so the first hit is among
        // the closest. Inner cells are tried again each time but have already failed.
        for (int reach = 0; reach <= SiteReach; ++reach) {
            for (int down = -reach; down <= reach; ++down) {
                for (int across = -reach; across <= reach; ++across) {
                    const CellNumber site = OffsetCell(aim, CellAt(0, down) + across);
                    // The map test comes first because cells near the edge can give sites outside
                    // the map, which the others should not be asked about.
                    if (IsCellOnMap(site) && building.Kind().CanPlaceAt(site) && building.IsNearOwnBase(site))
                        return site;
                }
            }
        }
        return NoCell;
    }

    // One step for each state of the job: none begins a building, an unfinished one waits, a
    // finished one is placed. If no site fits, the job stays and the next call tries again.
    void Build() {
        if (LocalHouse->BuildingJob == PlayerHouse::NoJob) {
            const std::optional<StructureId> next = NextBuilding();
            // NextBuilding has checked the tower against the offers but not the plant, hence this
            // second look.
            if (next && Offered(*next)) Produce(ClassId::StructureKind, ToInt(*next));
            return;
        }
        const ProductionJob& job = *ProductionJobPool.SlotPointer(LocalHouse->BuildingJob);
        const Structure* building = As<Structure>(job.ObjectInProduction());
        if (!job.IsComplete() || !building) return;
        if (const CellNumber site = SiteFor(*building); site != NoCell)
            game_.Send(CommandEvent::MakeWithKind(CommandEventType::Place, ClassId::StructureKind, site));
    }

    void Train() {
        if (LocalHouse->InfantryJob != PlayerHouse::NoJob) return;
        for (const InfantryId id : {InfantryId::E3, InfantryId::E1}) {
            if (ShellStandIn.Offers(ClassId::InfantryKind, ToInt(id)))
                return Produce(ClassId::InfantryKind, ToInt(id));
        }
    }

    // Sends every armed unit against the one enemy nearest to home, if it is less than 9 cells
    // away. With none that close, units that have strayed are called back.
    void Repel() {
        const Coordinate home = CentreOfCell(Home());
        const CombatObject* nearest = nullptr;
        for (const CombatObject* enemy : Objects(IsTheirUnit)) {
            const int distance = CoordinateDistance(enemy->Coord, home);
            if (distance < Threat && (!nearest || distance < CoordinateDistance(nearest->Coord, home)))
                nearest = enemy;
        }
        for (const CombatObject* unit : Objects(IsOurUnit)) {
            if (unit->Kind().PrimaryWeapon == WeaponId::None) continue;
            if (nearest) {
                // A unit that is already attacking keeps its target, so repeated calls do not
                // disturb a fight.
                if (unit->CurrentMission() != MissionId::Attack) game_.OrderAttack(*unit, *nearest);
            } else if (CoordinateDistance(unit->Coord, home) > Threat / 2 &&
                       unit->CurrentMission() == MissionId::Guard) {
                game_.OrderMove(*unit, Home());
            }
        }
    }

    void Produce(ClassId type, int index) {
        game_.Send(CommandEvent::MakeWithKind(CommandEventType::Produce, type, index));
    }

    // Static, because Objects takes plain function pointers. Of the three pools it searches, only
    // the structures are not units.
    static bool IsOurUnit(const CombatObject& object) { return IsUnit(object) && Ours(object); }
    static bool IsTheirUnit(const CombatObject& object) { return IsUnit(object) && Theirs(object); }
    static bool IsUnit(const CombatObject& object) { return object.ClassIdOf() != ClassId::Structure; }

    TestGame& game_;
};

// The two ways a siege goes: whoever gives no orders at all loses the base before the relief comes, and a
// player who defends it holds out to the end.
TEST_F(StarterGame, ASiegeIsLostWhenIdleAndHeldWhenDefended) {
    constexpr int Relief = 10 * FramesPerMinute;
    constexpr int Spare = FramesPerMinute;
    constexpr int Pace = 30;  // frames between a defender's looks round
    constexpr struct {
        const char* Siege;
        bool Defended;
        MissionEnd End;
    } Cases[] = {
        {"SCG08EA", false, MissionEnd::Lost},
        {"SCG08EA", true, MissionEnd::Won},
        {"SCG20EA", false, MissionEnd::Lost},
        {"SCG20EA", true, MissionEnd::Won},
    };
    for (const auto& each : Cases) {
        SCOPED_TRACE(std::string(each.Siege) + (each.Defended ? ", defended" : ", idle"));
        Begin(each.Siege);
        SiegeDefender defender(game);
        // The spare minute lets a relief that is a little late still count. If no outcome has come
        // by then, it stays empty and matches neither expected end.
        while (!game.Outcome && GameFrame < Relief + Spare) {
            if (each.Defended) defender.Act();
            game.Run(Pace);
        }
        EXPECT_EQ(game.Outcome, each.End);
    }
}

TEST_F(StarterGame, SixPlayersCanDeployAndMeetOnEachArena) {
    const std::vector<Outline> arenas = Outlines(IsArena);
    EXPECT_EQ(arenas.size(), 3u);
    for (const Outline& arena : arenas) {
        SCOPED_TRACE(arena.Name);
        MultiplayerHouseCount = MaxPlayerCount;
        Begin(arena.Name, LinkedGame(MaxPlayerCount));
        EXPECT_EQ(TriggerPool.Count(), 0);
        // One fill from the first start cell is enough: if it holds the other five, any two
        // players can meet. It is taken before anyone deploys, since buildings block the way.
        const CellSet reached = ReachableFrom(WaypointTable[0]);
        game.Run(2);
        for (int player = 0; player < MaxPlayerCount; ++player) {
            EXPECT_TRUE(reached[WaypointTable[player]]);
            Deploy(PlayerHouseIds[player]);
        }
    }
}

TEST_F(StarterGame, TheRecordingPlaysBackABattle) {
    ResetForNewGame();
    PlaybackActive = RecordFile.OpenNamed(RecordFileName);
    // The header sets up the game as it was recorded, so it is applied before the scenario is
    // seeded and named, and ScenarioName is read only after that.
    ReadRecordingHeader().value().Apply();
    SeedAndNameScenario();
    ASSERT_TRUE(BeginMission(ScenarioName, true));
    game.Run(TestGame::UsualPatience);

    EXPECT_FALSE(GameInProgress);
    EXPECT_GE(GameFrame, 450);
    // Losses on this scale show that a battle was really fought, not just that the playback came
    // to its end.
    EXPECT_GE(game.House(HouseId::BadGuy).UnitsLost, 5);
    EXPECT_GE(game.House(HouseId::BadGuy).BuildingsLost, 1);
}

TEST(StarterScenarios, CoverTheCampaignsInBothEditionsWithTheSameArenas) {
    Build french(KORVANE_DATA_SOURCES, FrenchEdition);
    Build german(KORVANE_DATA_SOURCES, GermanEdition);
    // Scenarios listed by hand join those found through the campaign lists below; the set keeps a
    // name that is in both just once.
    std::set<std::string> names = {"SCJ01EA", "SCJ02EA", "SCJ03EA", "SCJ04EA",
                                   "SCJ05EA", "SCG20EA", "SCB21EA"};
    for (const auto& [side, campaign] :
         {std::pair{HouseId::GoodGuy, Campaign::GoodGuy}, {HouseId::BadGuy, Campaign::BadGuy}}) {
        for (const CampaignScenario& each : CampaignScenarios(side)) {
            names.insert(ScenarioFileName(each.Number, campaign, each.Heading, each.Version));
        }
    }
    const auto textOf = [](const Build& build, std::string_view file) {
        return std::string(TextOf(build.Files().Find(Archive::General, file)));
    };
    for (Build* build : {&french, &german}) {
        // Fills the build's archives, so it must come before any file is looked up in them.
        AddScenarios(*build);
        EXPECT_THAT(build->Problems(), testing::IsEmpty());
        EXPECT_NE(textOf(*build, "EXPAND.DAT"), "");
        const std::string briefings = textOf(*build, build->TargetEdition().BriefingFile);
        for (const std::string& name : names) {
            EXPECT_NE(textOf(*build, name + ".INI"), "") << name;
            // Each scenario needs a first briefing line in the edition's own language file. A
            // missing entry gives the empty default and fails here.
            EXPECT_NE(ProfileGetString(name, "1", "", briefings), "") << name;
        }
    }
    for (const Outline& arena : Outlines(IsArena)) {
        for (const char* extension : {".INI", ".BIN"}) {
            EXPECT_EQ(textOf(french, arena.Name + extension), textOf(german, arena.Name + extension));
        }
    }
}

}  // namespace
}  // namespace datagen
