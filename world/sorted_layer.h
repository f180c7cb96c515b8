// Lists of map objects: the three that are drawn, the one that thinks, and the player's selection.
#pragma once

#include "core/enums.h"
#include "core/vector.h"

class MapEntity;

// Kept roughly in the order of the objects' sort keys: a newcomer is put in its place, and one bubble
// pass a frame follows the objects as they move.
class SortedLayer : public GrowableVector<MapEntity*> {
public:
    bool InsertSorted(MapEntity* object);
    void SortPass();
};

enum class LayerId : int8_t { None = -1, Ground, Raised, Top, Count };

// Only the ground layer is sorted.
extern EnumArray<LayerId, SortedLayer> RenderLayers;

void AddToLayer(LayerId layer, MapEntity* object);
void RemoveFromLayer(LayerId layer, MapEntity* object);

// The objects that get a turn in every logic frame, in the order in which they came onto the map.
extern SortedLayer LogicList;
