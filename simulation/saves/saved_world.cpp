#include "simulation/saves/saved_world.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "simulation/houses/base_plan.h"
#include "simulation/scenario/mission_score.h"
#include "simulation/scenario/scenario.h"
#include "world/game_state.h"
#include "world/kinds/kind_shapes.h"
#include "world/map/cell_map.h"
#include "world/needs.h"
#include "world/pools.h"
#include "world/saved_record.h"
#include "world/selection.h"

namespace {

constexpr uint32_t DisplayRecordSize = 1432;
constexpr uint32_t CellRecordSize = 33;
constexpr uint32_t ScoreRecordSize = 48;

// Leaves the frame counter room to go on.
constexpr int32_t LatestFrame = 1 << 30;

// In their stored order, each with the size of its records.
template <class Visit> void ForEachSavedPool(Visit visit) {
    visit(PlayerHousePool, 1751);
    visit(TeamKindPool, 159);
    visit(TeamPool, 69);
    visit(TriggerPool, 29);
    visit(AirUnitPool, 178);
    visit(EffectAnimPool, 46);
    visit(StructurePool, 134);
    visit(ProjectilePool, 60);
    visit(InfantryPool, 167);
    visit(OverlayPiecePool, 30);
    visit(SmudgeMarkPool, 30);
    visit(TileSetPiecePool, 30);
    visit(TerrainFeaturePool, 38);
    visit(GroundVehiclePool, 172);
    visit(ProductionJobPool, 28);
}

bool IsLive(const MapEntity* object) {
    return object && object->Active;
}

bool CellNeedsSaving(MapCell& cell) {
    return cell.Smudge != SmudgeId::None || cell.Template != TileSetId::None ||
           cell.Overlay != OverlayId::None || cell.Revealed || cell.Seen || cell.HasTrigger ||
           !cell.Occupancy.IsEmpty() || cell.FirstOccupier() ||
           std::any_of(cell.Overlappers.begin(), cell.Overlappers.end(), IsLive);
}

// The field list of the whole world. Reading fills the map display that it is given, and the pools, lists
// and globals. The theater's pictures and kinds are shared, so only a read into WorldMap loads them.
class SavedWorld : private SavedRecord {
public:
    SavedWorld(ByteReader& reader, CellMap& display)
        : SavedRecord(reader), input_(&reader), display_(display) {}
    explicit SavedWorld(ByteWriter& writer) : SavedRecord(writer), output_(&writer), display_(WorldMap) {}

    bool Transfer() {
        Map();
        ForEachSavedPool([this](auto& pool, uint32_t recordSize) { Pool(pool, recordSize); });
        List(LogicList);
        for (SortedLayer& layer : RenderLayers) List(layer);
        Framed(MissionScore, ScoreRecordSize);
        ComputerBasePlan.Fields(*this);
        if (Ok()) Globals();
        return Ok() && sizesMatch_ && ReferencesAreLive();
    }

private:
    size_t Position() const { return input_ ? input_->Position() : output_->Size(); }

    // Gives the count that is stored; 0 once the reading has failed.
    size_t Count(size_t count, size_t limit) {
        U32(count);
        Require(count <= limit);
        return Ok() ? count : 0;
    }

    // A record behind its length.
    template <class Object> void Framed(Object& object, uint32_t size) {
        uint32_t length = size;
        U32(length);
        Require(length == size);
        if (!Ok()) return;
        const size_t start = Position();
        object.Fields(*this);
        sizesMatch_ = sizesMatch_ && Position() - start == size;
    }

    void Map() {
        Theater theater = display_.CurrentTheater();
        Enum8(theater);
        if (IsReading() && Ok() && &display_ == &WorldMap) {
            WorldMap.LoadTheater(theater);
            LoadTheaterKindShapes(theater);
        }
        Framed(display_, DisplayRecordSize);
        Require(display_.CurrentTheater() == theater);
        Cells();
    }

    void Cells() {
        std::vector<CellNumber> numbers;
        for (CellNumber number = 0; !IsReading() && number < MapCellCount; ++number) {
            if (CellNeedsSaving(display_[number])) numbers.push_back(number);
        }
        numbers.resize(Count(numbers.size(), MapCellCount));
        for (CellNumber& number : numbers) {
            Cell16(number);
            if (!Ok()) return;
            Framed(display_[number], CellRecordSize);
            if (display_[number].HasTrigger) Ref32(CellTriggerTable[number]);
        }
    }

    template <class Object> void Pool(IndexedObjectPool<Object>& pool, uint32_t recordSize) {
        const int count = static_cast<int>(Count(pool.Count(), pool.Capacity()));
        for (int i = 0; i < count && Ok(); ++i) {
            int32_t slot = IsReading() ? 0 : pool.IndexOf(&pool.ActiveAt(i));
            I32(slot);
            Object* object = IsReading() ? pool.AllocateAt(slot) : pool.At(slot);
            Require(object != nullptr);
            if (!object) return;
            Framed(*object, recordSize);
            Require(object->Active);
        }
    }

    void List(GrowableVector<MapEntity*>& list) {
        std::vector<MapEntity*> objects;
        std::copy_if(list.begin(), list.end(), std::back_inserter(objects), IsLive);
        objects.resize(Count(objects.size(), MostMapObjects));
        for (MapEntity*& object : objects) {
            Ref32(object);
            Require(object != nullptr);
            if (IsReading() && Ok()) list.Add(object);
        }
    }

    void MovieName(std::string& name) {
        Text(name, MovieNameSize);
        Require(IsPlainMovieName(name));
        if (!Ok()) name = NoMovie;
    }

    // A number that is kept as it was when the stored one is out of range.
    void Bounded32(int32_t& field, int32_t highest) {
        int32_t value = field;
        I32(value);
        Require(value >= 0 && value <= highest);
        if (Ok()) field = value;
    }

    template <size_t Size> void CellTable(std::array<CellNumber, Size>& cells) {
        for (CellNumber& cell : cells) Cell16OrNone(cell);
        if (!Ok()) cells.fill(NoCell);
    }

    void Globals() {
        uint32_t localHouse = IsReading() ? 0 : ToInt(LocalHouse->Id());
        U32(localHouse);
        LocalHouse = PlayerHouseById(static_cast<HouseId>(static_cast<int8_t>(localHouse)));
        Require(LocalHouse != nullptr);

        Bounded32(ScenarioNumber, LastScenarioNumber);
        Bounded32(GameFrame, LatestFrame);
        MovieName(WinMovie);
        MovieName(LoseMovie);
        List(SelectionList);
        CellTable(WaypointTable);
        I8(ScenarioDirection);
        I8(ScenarioVariant);
        I32(CarriedCredits);
        I32(CarryOverFraction);
        Bounded32(ScenarioBuildLevel, HighestBuildLevel);
        MovieName(BriefMovie);
        CellTable(ViewBookmarks);
        Bounded32(EventGraceFrames, LatestFrame);
        Text(BriefingText, BriefingTextSize);

        // Earlier releases end here.
        if (!input_ || !input_->AtEnd()) MovieName(ActionMovie);
    }

    ByteReader* input_ = nullptr;
    ByteWriter* output_ = nullptr;
    CellMap& display_;
    bool sizesMatch_ = true;
};

// A pool that is empty, but has room for as many objects.
template <class Object> IndexedObjectPool<Object> EmptyPoolLike(const IndexedObjectPool<Object>& pool) {
    IndexedObjectPool<Object> empty;
    empty.SetCapacity(pool.Capacity());
    return empty;
}

// The live world, set aside while a saved one is read in its place: all that reading fills in but the map
// display, which has a spare. Its objects stay where they are, so every pointer to them holds when they
// come back.
class LiveWorldAside {
public:
    LiveWorldAside() {
        ForEachSavedPool([this](auto& pool, uint32_t) { Keep(pool, EmptyPoolLike(pool)); });
        Keep(HouseTriggers, {});
        Keep(CellTriggerTable, {});
        Keep(LogicList, {});
        Keep(RenderLayers, {});
        Keep(SelectionList, {});
        Keep(MissionScore, {});
        Keep(ComputerBasePlan, {});

        // The globals block.
        KeepAsTheyAre(LocalHouse, ScenarioNumber, GameFrame, WinMovie, LoseMovie, WaypointTable,
                      ScenarioDirection, ScenarioVariant, CarriedCredits, CarryOverFraction,
                      ScenarioBuildLevel, BriefMovie, ViewBookmarks, EventGraceFrames, BriefingText,
                      ActionMovie);
    }

    // Last kept, first put back, as scopes would; a vector alone leaves the order of its ends open.
    ~LiveWorldAside() {
        while (!kept_.empty()) kept_.pop_back();
    }

    LiveWorldAside(const LiveWorldAside&) = delete;
    LiveWorldAside& operator=(const LiveWorldAside&) = delete;

private:
    struct Kept {
        virtual ~Kept() = default;
    };

    template <class Value> struct KeptValue final : Kept {
        KeptValue(Value& global, Value standIn) : Aside(global, std::move(standIn)) {}
        ScopedValue<Value> Aside;
    };

    template <class Value> void Keep(Value& global, Value standIn) {
        kept_.push_back(std::make_unique<KeptValue<Value>>(global, std::move(standIn)));
    }

    template <class... Values> void KeepAsTheyAre(Values&... globals) {
        (Keep(globals, Values(globals)), ...);
    }

    std::vector<std::unique_ptr<Kept>> kept_;
};

}  // namespace

bool IsSavedWorldReadable(Bytes saved) {
    const LiveWorldAside aside;
    const std::unique_ptr<CellMap> display = MakeSpareMapDisplay();
    display->CreateCells();
    ByteReader reader(saved);
    return SavedWorld(reader, *display).Transfer() && IsWorldSound();
}

bool WriteSavedWorld(ByteWriter& writer) {
    return IsWorldSound() && SavedWorld(writer).Transfer();
}

bool ReadSavedWorld(Bytes saved) {
    ByteReader reader(saved);
    return SavedWorld(reader, WorldMap).Transfer() && IsWorldSound();
}
