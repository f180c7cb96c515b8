// Generates a mission from its outline: two camps on either side of a divide, and a script that suits the
// pattern. The level decides how large the map is, what both sides field, and how soon the enemy comes.
#include "core/text.h"
#include "tools/datagen/scenarios/outline.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/vehicle_kind.h"

namespace datagen {
namespace {

using enum StructureId;

constexpr int TicksPerMinute = 10;    // of a trigger's clock
constexpr int SiegeMinutes = 10;      // as the briefings say
constexpr int EnemyCampWaypoint = 2;  // after those of the two gaps
constexpr int SmokeWaypoint = 25;
constexpr int FirstSelfSufficientLevel = 3;  // below it, the player may not be able to build a refinery
// Below it there are no factories, villages or armoured attacks, and AnyVehicle gives each side a
// single light kind.
constexpr int FirstFactoryLevel = 5;
// From here on, missions with a base get the transport and, for GoodGuy, the airstrike; the enemy
// also gets teams that form by themselves, except in a siege.
constexpr int FirstAirLevel = 7;
// Ties the prize or the goal's cells to the trigger that ScriptGoal defines. Erect also knows the
// prize by this name.
constexpr std::string_view GoalTrigger = "GOAL";

// The numbers go into the file as they are.
enum class Recurs { Never = 0, Always = 2 };

struct Arsenal {
    StructureId Barracks, Factory, Tower, GreatTower, Pride;
};
constexpr Arsenal FirstArsenal = {Pyle, Weap, Gtwr, Atwr, Eye};
constexpr Arsenal SecondArsenal = {Hand, Afld, Gun, Lasr, Tmpl};

// Every house but GoodGuy uses the second set.
const Arsenal& ArsenalOf(HouseId side) {
    return side == HouseId::GoodGuy ? FirstArsenal : SecondArsenal;
}

using Roster = std::vector<const CombatKind*>;

// The armed kinds that a side has come to by a level, the oldest first.
template <class Table> Roster RosterOf(const Table& kinds, HouseId side, int level) {
    Roster roster;
    for (const CombatKind& kind : kinds) {
        const bool armed = kind.PrimaryWeapon != WeaponId::None;
        if (armed && kind.Buildable && kind.Owners.Has(side) && kind.BuildLevel <= level)
            roster.push_back(&kind);
    }
    // Kinds of the same level keep their order in the table. The dice pick by position, so another
    // order would change every generated mission.
    std::ranges::stable_sort(roster, {}, &CombatKind::BuildLevel);
    return roster;
}

// Made for a single call of Generate. The order of the fields matters: each is initialised from
// those above it, and home_ and camp_ need the finished draft_, since At asks it for cells. land_
// refers to draft_, so a copied Mission would shape the land of the first one. The dice are shared
// as well, so moving one roll changes all that follow.
class Mission {
public:
    explicit Mission(const Outline& outline);

    std::optional<Draft> Generate();

private:
    bool Is(MissionKind kind) const { return outline_.Kind == kind; }
    bool HasBase() const { return !Is(MissionKind::Raid) && !Is(MissionKind::Crossing); }
    CellNumber At(int forward, int sideways) const;

    void ShapeLand();
    void SetUpPlayer();
    void SetUpEnemyBase();
    void PostEnemyGuards();
    void ReleaseCreatures();
    void ScriptGoal();
    void ScriptAttacks();
    void ScriptHelp();

    void Erect(HouseId house, StructureId id, CellNumber near, std::string_view trigger = "None");
    void Station(HouseId house, const CombatKind& kind, CellNumber near, std::string_view mission);
    const CombatKind& AnySoldier(HouseId side);
    const CombatKind& AnyVehicle(HouseId side);

    void AddTrigger(std::string_view name, std::string_view eventAndAction, int number, HouseId house,
                    std::string_view team = "None", Recurs recurs = Recurs::Never);

    enum class Raised { ByTrigger, ByItself, FromOutside };
    void AddTeam(std::string_view name, HouseId house, Raised raised, const std::vector<std::string>& members,
                 const std::vector<std::string>& script);

    const Outline& outline_;
    const int level_;
    const HouseId player_, enemy_;
    Dice dice_;
    // Three flips of a coin give eight ways to lay the same plan on the map.
    const bool northToSouth_, reversed_, mirrored_;
    const int length_, breadth_;  // along and across the line of advance
    Draft draft_;
    Landscape land_;
    CellNumber home_, camp_;
    std::array<CellNumber, 2> gaps_{};
    // Set when an object finds no room, and never cleared again; Generate then gives up the whole
    // draft.
    bool crowded_ = false;
};

// The seed is inverted, so that these dice don't repeat the rolls of Landscape. At level 5 the map
// is 51 long and 41 wide, with home at 8 forward and 16 sideways, and the camp at 40 and 23. The
// length stops growing at level 14, the breadth at 15.
Mission::Mission(const Outline& outline)
    : outline_(outline),
      level_(outline.Level),
      player_(outline.Player()),
      enemy_(Is(MissionKind::Hunt)         ? HouseId::Special
             : player_ == HouseId::GoodGuy ? HouseId::BadGuy
                                           : HouseId::GoodGuy),
      dice_(~SeedOf(outline.Name)),
      northToSouth_(dice_.OneIn(2)),
      reversed_(dice_.OneIn(2)),
      mirrored_(dice_.OneIn(2)),
      length_(std::min(46 + level_, 60)),
      breadth_(std::min(34 + 3 * level_ / 2, 56)),
      draft_(outline.Name, outline.Scenery, northToSouth_ ? breadth_ : length_,
             northToSouth_ ? length_ : breadth_),
      land_(draft_),
      home_(At(8, breadth_ / 2 - 4)),
      camp_(At(length_ - 11, breadth_ / 2 + 3)) {}

// Counted from the player's end of the map.
CellNumber Mission::At(int forward, int sideways) const {
    // With a length of 51, forward 8 becomes 42 when reversed. A forward of -1 or length_ is
    // allowed and gives the cell just outside the window.
    if (reversed_) forward = length_ - 1 - forward;
    if (mirrored_) sideways = breadth_ - 1 - sideways;
    return northToSouth_ ? draft_.WindowCell(sideways, forward) : draft_.WindowCell(forward, sideways);
}

std::optional<Draft> Mission::Generate() {
    constexpr std::string_view Edges[2][2] = {{"West", "East"}, {"North", "South"}};
    draft_.Set("Basic", "CarryOverMoney", 0);
    draft_.Set(NameOf(player_), "Credits", HasBase() ? 35 + 5 * level_ : 0);
    // The player's edge is the one behind his home. The enemy's index is negated and so gives the
    // opposite edge.
    draft_.Set(NameOf(player_), "Edge", Edges[northToSouth_][reversed_]);
    draft_.Set(NameOf(player_), "Allies", "Neutral");
    draft_.Set(NameOf(enemy_), "Credits", 10 + 4 * level_);
    draft_.Set(NameOf(enemy_), "Edge", Edges[northToSouth_][!reversed_]);
    draft_.Set(NameOf(enemy_), "Allies", "Neutral");
    draft_.Set("Neutral", "Allies", "GoodGuy,BadGuy");

    // Must come before any object, since sites and stands are sought only on cleared ground.
    ShapeLand();
    SetUpPlayer();
    if (Is(MissionKind::Hunt)) {
        ReleaseCreatures();
    } else {
        SetUpEnemyBase();
        PostEnemyGuards();
        if (HasBase()) ScriptAttacks();
    }
    ScriptGoal();
    ScriptHelp();
    // After all objects are in place, so that water, rock and woods can't take the room they need.
    land_.GrowWilderness(outline_.Form, home_);
    return crowded_ ? std::nullopt : std::optional(draft_);
}

void Mission::ShapeLand() {
    // Has to be first: the barrier is drawn over whatever is there, cleared or not.
    gaps_ = land_.Divide(outline_.Form, home_, camp_);
    land_.Clear(home_, HasBase() ? 7 : 3);
    land_.Clear(camp_, HasBase() ? 8 + level_ / 4 : 6);
    // Both roads run one cell past the window, so that neither stops short of its border.
    land_.LayRoad(camp_, At(length_, breadth_ / 2 + 3));
    land_.LayRoad(home_, At(-1, breadth_ / 2 - 4));

    const int fieldRadius = 3 + level_ / 8;
    land_.SowField(At(4, breadth_ / 2 + 5), fieldRadius, home_);
    land_.SowField(At(length_ - 6, breadth_ / 2 - 10), fieldRadius, camp_);
    if (HasBase()) land_.SowField(At(14, breadth_ - 4), fieldRadius, home_);
    if (level_ >= FirstFactoryLevel && !Is(MissionKind::Hunt)) land_.FoundVillage(At(13, breadth_ / 4 - 4));

    constexpr CellNumber HalfAView = CellAt(5, 4);
    // ScriptAttacks uses the gap's index as the waypoint's number, so these two must stay 0 and 1.
    draft_.SetWaypoint(0, gaps_[0]);
    draft_.SetWaypoint(1, gaps_[1]);
    draft_.SetWaypoint(EnemyCampWaypoint, camp_);
    // Five columns and four rows back from home, so that home is not in the corner of the view.
    draft_.SetWaypoint(ViewWaypoint, OffsetCell(home_, -HalfAView));
    draft_.SetWaypoint(LandingWaypoint, home_);
}

void Mission::SetUpPlayer() {
    const Arsenal& arsenal = ArsenalOf(player_);
    if (HasBase() && !Is(MissionKind::Siege)) {
        // The room is reserved right after the vehicle is placed, so that the escort and the other
        // units below don't crowd it.
        Station(player_, VehicleKinds[VehicleId::Mcv], home_, "Guard");
        draft_.KeepRoomAround(home_);
    }
    std::vector<StructureId> standing;
    if (Is(MissionKind::Siege)) standing = {Fact, Proc, Nuke, arsenal.Barracks};
    // Only when the list is still empty, since a siege already has its refinery.
    if (HasBase() && standing.empty() && level_ < FirstSelfSufficientLevel) standing = {Proc};
    // The refinery stands toward the player's first field, the others round home.
    for (const StructureId id : standing) Erect(player_, id, id == Proc ? At(4, breadth_ / 2) : home_);
    if (Is(MissionKind::Siege)) Erect(player_, arsenal.Tower, CellToward(home_, camp_, 5));

    if (Is(MissionKind::Raid)) Station(player_, InfantryKinds[InfantryId::Zevo], home_, "Guard");
    const CellNumber van = CellToward(home_, camp_, HasBase() ? 3 : 1);
    const int extra = HasBase() ? 0 : 3;
    // At level 4 this makes two vehicles and then four soldiers; without a base, five and seven.
    for (int count = 0; count < 1 + level_ / 4 + extra; ++count)
        Station(player_, AnyVehicle(player_), van, "Guard");
    for (int count = 0; count < 4 + extra; ++count) Station(player_, AnySoldier(player_), van, "Guard");
}

void Mission::SetUpEnemyBase() {
    const Arsenal& arsenal = ArsenalOf(enemy_);
    const StructureId prize = Is(MissionKind::Capture) ? Miss : Hq;
    const bool isGoal = Is(MissionKind::Strike) || Is(MissionKind::Raid) || Is(MissionKind::Capture);
    // A negative distance puts the prize three cells behind the camp as seen from home. Only in
    // these three patterns does GOAL watch a building.
    Erect(enemy_, prize, CellToward(camp_, home_, -3), isGoal ? GoalTrigger : "None");

    std::vector<StructureId> buildings = {arsenal.Barracks};
    // At level 9, three towers with a base and one without.
    std::vector<StructureId> towers(level_ / (HasBase() ? 3 : 5), arsenal.Tower);
    if (HasBase()) {
        Erect(enemy_, Proc, At(length_ - 7, breadth_ / 2 - 3));
        buildings.insert(buildings.end(), {Fact, Silo});
        if (level_ >= StructureKinds[arsenal.Pride].BuildLevel) buildings.push_back(arsenal.Pride);
        if (level_ >= FirstFactoryLevel) buildings.push_back(arsenal.Factory);
        if (level_ >= StructureKinds[arsenal.GreatTower].BuildLevel) towers.push_back(arsenal.GreatTower);
    }

    // The prize and the refinery are already up, so their drain is counted here; the loops below
    // add their own.
    int drain = StructureKinds[prize].PowerDrain + (HasBase() ? StructureKinds[Proc].PowerDrain : 0);
    for (size_t index = 0; index < towers.size(); ++index) {
        drain += StructureKinds[towers[index]].PowerDrain;
        // Towers guard the ways to the two gaps by turns, and get their sites before the other
        // buildings fill the camp.
        Erect(enemy_, towers[index], CellToward(camp_, gaps_[index % 2], 7));
    }
    for (const StructureId id : buildings) {
        drain += StructureKinds[id].PowerDrain;
        Erect(enemy_, id, camp_);
    }
    // Large plants once two small ones would not do. They are added until the drain is covered: if
    // a small one gives 100, a drain of 150 needs two.
    const StructureId plant = drain > 2 * StructureKinds[Nuke].PowerOutput ? Nuk2 : Nuke;
    for (; drain > 0; drain -= StructureKinds[plant].PowerOutput) Erect(enemy_, plant, camp_);
}

// On Area Guard no team recruits them.
void Mission::PostEnemyGuards() {
    for (const CellNumber gap : gaps_) {
        // Two posts for each gap, one close behind it and one before the camp. At level 5 with a
        // base, each has two soldiers and one vehicle, so eight and four in all.
        for (const CellNumber post : {CellToward(gap, camp_, 4), CellToward(camp_, gap, 5)}) {
            for (int count = 0; count < 1 + level_ / 5; ++count) {
                Station(enemy_, AnySoldier(enemy_), post, "Area Guard");
            }
            for (int count = 0; count < (level_ + 2) / (HasBase() ? 7 : 9); ++count) {
                Station(enemy_, AnyVehicle(enemy_), post, "Area Guard");
            }
        }
    }
}

void Mission::ReleaseCreatures() {
    constexpr VehicleId Creatures[] = {VehicleId::Rapt, VehicleId::Steg, VehicleId::Tric, VehicleId::Trex};
    const CellNumber lairs[] = {camp_, CellToward(gaps_[0], camp_, 5), CellToward(gaps_[1], camp_, 5)};
    const int kinds = std::min<int>(1 + level_ / 3, std::size(Creatures));
    // Kinds and lairs are dealt out in turn. Level 6 gives eight creatures of three kinds, and
    // with three lairs each lair then holds a single kind.
    for (int count = 0; count < 2 + level_; ++count) {
        Station(enemy_, VehicleKinds[Creatures[count % kinds]], lairs[count % std::size(lairs)],
                "Area Guard");
    }
    // After eight minutes whatever is left comes looking for the player.
    AddTrigger("WILD", "Time,All to Hunt", 8 * TicksPerMinute, enemy_);
}

void Mission::ScriptGoal() {
    // In a siege the loss of the buildings is enough; elsewhere the player must lose everything.
    AddTrigger("LOSE", Is(MissionKind::Siege) ? "Bldgs Destr.,Lose" : "All Destr.,Lose", 0, player_);
    switch (outline_.Kind) {
        case MissionKind::Strike:
        case MissionKind::Raid:
            // The second is for a player who has captured the building instead.
            AddTrigger(GoalTrigger, "Destroyed,Win", 0, HouseId::None);
            return AddTrigger("WIN", "Bldgs Destr.,Win", 0, enemy_);
        // A single trigger decides both ways: taking the building wins, and destroying it loses.
        case MissionKind::Capture: return AddTrigger(GoalTrigger, "Any,Cap=Win/Des=Lose", 0, HouseId::None);
        case MissionKind::Crossing:
            AddTrigger(GoalTrigger, "Player Enters,Win", 0, player_);
            AddTrigger("MARK", "Time,DZ at 'Z'", TicksPerMinute / 2, player_, "None", Recurs::Always);
            draft_.SetWaypoint(SmokeWaypoint, At(length_ - 2, breadth_ / 2 + 3));
            // Six cells, three wide and two deep, where the road from the camp leaves the window.
            // The smoke marks the same spot every half minute.
            for (int sideways = breadth_ / 2 + 2; sideways <= breadth_ / 2 + 4; ++sideways) {
                for (const int forward : {length_ - 2, length_ - 1}) {
                    draft_.Set("CellTriggers", std::to_string(At(forward, sideways)), GoalTrigger);
                }
            }
            return;
        case MissionKind::Hunt: return AddTrigger("WIN", "Units Destr.,Win", 0, enemy_);
        case MissionKind::Siege:
            // Holding out for 100 ticks wins, and by falling through, so does destroying the
            // enemy's buildings before that.
            AddTrigger("HELD", "Time,Win", SiegeMinutes * TicksPerMinute, player_);
            [[fallthrough]];
        default: return AddTrigger("WIN", "Bldgs Destr.,Win", 0, enemy_);
    }
}

std::string Several(const CombatKind& kind, int count) {
    return kind.Name + ":" + std::to_string(count);
}

void Mission::ScriptAttacks() {
    const auto attackThrough = [](int gap) -> std::vector<std::string> {
        return {Formatted("Move:%d", gap), "Attack Units:5", "Attack Base:30", "Loop:1"};
    };
    // Shrinks with the level: 40 - 10 = 30 ticks, or three minutes, at level 10.
    const int pause = 4 * TicksPerMinute - level_;
    AddTrigger("PROD", "Time,Production", TicksPerMinute, enemy_);
    AddTeam("FOOT", enemy_, Raised::ByTrigger, {Several(AnySoldier(enemy_), 2 + level_ / 4)},
            attackThrough(0));
    // The trigger shares its name with the team, but it is the fifth argument that says which team
    // to create.
    AddTrigger("FOOT", "Time,Create Team", pause, enemy_, "FOOT", Recurs::Always);

    if (level_ >= FirstFactoryLevel) {
        // At least one vehicle, since the level is 5 or more here. Armour takes the second gap
        // while the infantry takes the first.
        AddTeam("ARMOUR", enemy_, Raised::ByTrigger, {Several(AnyVehicle(enemy_), level_ / 3)},
                attackThrough(1));
        AddTrigger("ARMR", "Time,Create Team", 3 * pause / 2, enemy_, "ARMOUR", Recurs::Always);
    }
    const std::string escort = Several(AnySoldier(enemy_), 3);
    const std::vector<std::string> mixed = {escort, Several(AnyVehicle(enemy_), 1 + level_ / 6)};
    if (Is(MissionKind::Siege)) {
        AddTeam("WAVE", enemy_, Raised::FromOutside, mixed, attackThrough(1));
        // Every minute and a half, from outside, so it doesn't depend on what the enemy can still
        // build.
        AddTrigger("WAVE", "Time,Reinforce.", 3 * TicksPerMinute / 2, enemy_, "WAVE", Recurs::Always);
    } else if (level_ >= FirstAirLevel) {
        AddTeam("STORM", enemy_, Raised::ByItself, mixed, attackThrough(0));
        // STORM has no trigger of its own; this one lets such teams form, at level 7 after 99
        // ticks.
        AddTrigger("AUTO", "Time,Autocreate", 3 * pause, enemy_);
    }
    AddTrigger("LAST", "No Factories,All to Hunt", 0, enemy_);
}

void Mission::ScriptHelp() {
    // Reinforcements drive to the waypoint that ShapeLand set at home.
    const std::vector<std::string> comeHome = {Formatted("Move:%d", LandingWaypoint)};
    AddTeam("HELP", player_, Raised::FromOutside, {Several(AnyVehicle(player_), 2)}, comeHome);
    AddTrigger("HELP", "Time,Reinforce.", 2 * TicksPerMinute, player_, "HELP");
    if (level_ < FirstAirLevel || !HasBase()) return;

    const CombatKind& troops = Is(MissionKind::Capture) ? InfantryKinds[InfantryId::E6] : AnySoldier(player_);
    AddTeam("LIFT", player_, Raised::FromOutside, {"TRAN:1", Several(troops, 4)}, {});
    AddTrigger("LIFT", "Time,Reinforce.", 4 * TicksPerMinute, player_, "LIFT");
    if (player_ == HouseId::GoodGuy) AddTrigger("AIR", "Time,Airstrike", 6 * TicksPerMinute, player_);
}

// Finds the nearest site, puts the building there facing the other side, and adds the unit that
// belongs to it. Without a site it only sets crowded_ and returns, so callers needn't check.
void Mission::Erect(HouseId house, StructureId id, CellNumber near, std::string_view trigger) {
    const StructureKind& kind = StructureKinds[id];
    const CellNumber site = land_.SiteFor(kind, near);
    if (site == NoCell) {
        crowded_ = true;
        return;
    }
    const bool ours = house == player_;
    draft_.PutStructure(house, kind, site,
                        {.Heading = HeadingBetween(site, ours ? camp_ : home_), .Trigger = trigger});
    // The prize is left out, or the enemy would rebuild what the player has to destroy. The plan
    // keeps the order of the calls to Erect.
    if (!ours && kind.Buildable && trigger != GoalTrigger) draft_.AddToBasePlan(kind, site);

    // The first row below the foundation, which Fits has kept free.
    const CellNumber doorstep = OffsetCell(site, CellAt(0, RowsOf(kind)));
    if (id == Proc) {
        Station(house, VehicleKinds[VehicleId::Harv], doorstep, "Harvest");
    } else if (ours) {
        // The player's buildings count only once one of his units has seen them.
        Station(house, InfantryKinds[InfantryId::E1], OffsetCell(site, -1), "Guard");
    }
}

// The unit may end up to 12 cells to each side of the wanted place, and faces the other side's
// base from where it stands.
void Mission::Station(HouseId house, const CombatKind& kind, CellNumber near, std::string_view mission) {
    const CellNumber cell = land_.StandNear(near);
    if (cell == NoCell) {
        crowded_ = true;
        return;
    }
    draft_.PutUnit(house, kind, cell, {mission, HeadingBetween(cell, house == player_ ? camp_ : home_)});
}

const CombatKind& Mission::AnySoldier(HouseId side) {
    // Must not come out empty: each side needs an armed soldier it can build by this level, or
    // there is nothing to pick.
    const Roster roster = RosterOf(InfantryKinds, side, level_);
    return *roster[dice_.Roll(0, std::ssize(roster) - 1)];
}

// Ahead of the first factory, only the lightest.
const CombatKind& Mission::AnyVehicle(HouseId side) {
    if (level_ < FirstFactoryLevel)
        return VehicleKinds[side == HouseId::GoodGuy ? VehicleId::Jeep : VehicleId::Bggy];
    const Roster roster = RosterOf(VehicleKinds, side, level_);
    return *roster[dice_.Roll(0, std::ssize(roster) - 1)];
}

void Mission::AddTrigger(std::string_view name, std::string_view eventAndAction, int number, HouseId house,
                         std::string_view team, Recurs recurs) {
    // None is written out here, without asking NameOf for it.
    const std::string owner = house == HouseId::None ? "None" : NameOf(house);
    // The event and its action come as one text with a comma between them. The siege's wave reads
    // "WAVE=Time,Reinforce.,15,BadGuy,WAVE,2" when BadGuy is the enemy.
    draft_.Set("Triggers", name,
               std::string(eventAndAction) + Formatted(",%d,", number) + owner + "," + std::string(team) +
                   Formatted(",%d", ToInt(recurs)));
}

void Mission::AddTeam(std::string_view name, HouseId house, Raised raised,
                      const std::vector<std::string>& members, const std::vector<std::string>& script) {
    constexpr int Priority = 10;
    const int automatic = raised == Raised::ByItself;  // and then one at a time
    const int builtAhead = raised != Raised::FromOutside;
    std::string line = NameOf(house) + Formatted(",0,0,0,%d,0,%d,%d,0,0", automatic, Priority, automatic);
    // Each list is written with its length in front, so an empty script is a single 0. One member
    // and one order give ",1,TRAN:1,1,Move:0".
    for (const std::vector<std::string>* list : {&members, &script}) {
        line += "," + std::to_string(list->size());
        for (const std::string& entry : *list) line += "," + entry;
    }
    draft_.Set("TeamTypes", name, line + Formatted(",0,%d", builtAhead));
}

}  // namespace

std::optional<Draft> GenerateMission(Build& build, const Outline& outline) {
    // The Mission lives only for this line, and the draft it gives is a copy of its own.
    std::optional<Draft> draft = Mission(outline).Generate();
    if (!draft) build.Complain(outline.Name, "has no room for all its objects");
    return draft;
}

}  // namespace datagen
