// A map for six: the starts lie on a ring road, each with a field behind it, round a middle worth a fight.
// It has no triggers, since some of them act on the local house.
#include "tools/datagen/scenarios/outline.h"

namespace datagen {
namespace {

constexpr int Side = 60;
constexpr int Players = 6;
constexpr CellNumber Middle = CellAt(MapSide / 2, MapSide / 2);

// At so many twelfths of a turn.
CellNumber OnRing(int hour, int radius, const Outline& outline) {
    const int angle = (hour + (outline.Form == Landform::Ridge ? 1 : 0)) * FullTurn / (2 * Players);
    return CellAt(MapSide / 2 + FineCosine(angle) * radius / FullSwing,
                  MapSide / 2 + FineSine(angle) * radius / FullSwing);
}

}  // namespace

Draft GenerateArena(const Outline& outline) {
    constexpr int StartRing = 19;
    constexpr int FieldRing = 26;
    constexpr int InnerRing = 10;
    constexpr int BaseRadius = 6;
    constexpr int FieldRadius = 3;

    Draft draft(outline.Name, outline.Scenery, Side, Side);
    Landscape land(draft);
    const bool lakeInMiddle = outline.Form == Landform::Lakes;
    if (lakeInMiddle) land.Flood(Middle, 5, Ground::Water);

    for (int player = 0; player < Players; ++player) {
        const int hour = 2 * player;
        const CellNumber start = OnRing(hour, StartRing, outline);
        draft.SetWaypoint(player, start);
        land.Clear(start, BaseRadius);
        land.LayRoad(start, OnRing(hour + 2, StartRing, outline));
    }
    for (int hour = 0; hour < 2 * Players; hour += 2) {
        const CellNumber start = OnRing(hour, StartRing, outline);
        land.SowField(OnRing(hour, FieldRing, outline), FieldRadius, start);
        if (lakeInMiddle) {
            land.SowField(OnRing(hour + 1, InnerRing + 1, outline), 2, start);
        } else {
            land.SowField(Middle, 5, start);
        }
    }
    for (int hour = 1; !lakeInMiddle && hour < 2 * Players; hour += 2) {
        const Ground between = outline.Form == Landform::Ridge ? Ground::Rock : Ground::Water;
        land.Flood(OnRing(hour, InnerRing + 1, outline), 2, between);
    }
    draft.SetWaypoint(HomeWaypoint, OnRing(0, StartRing, outline));
    draft.SetWaypoint(ReinforcementWaypoint, OnRing(0, StartRing, outline));
    land.GrowWilderness(outline.Form, OnRing(0, StartRing, outline));
    return draft;
}

}  // namespace datagen
