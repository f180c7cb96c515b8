/*
 * Puts objects into the layers and takes them out again, sorting by key on the ground layer alone.
 * InsertSorted places a newcomer by the order it finds, and SortPass mends that order a little at
 * each call.
 */
#include "world/sorted_layer.h"

#include <algorithm>
#include <utility>

#include "world/entities/map_entity.h"

EnumArray<LayerId, SortedLayer> RenderLayers;
SortedLayer LogicList;

bool SortedLayer::InsertSorted(MapEntity* object) {
    const uint32_t key = object->LayerSortKey();
    // Equal keys are passed over, so a newcomer goes behind those already there.
    int place = 0;
    while (place < Count() && (*this)[place]->LayerSortKey() <= key) ++place;
    return InsertAt(place, object);
}

void SortedLayer::SortPass() {
    uint32_t highest = 0;  // the key of the object just ahead
    for (int i = 0; i < Count(); ++i) {
        const uint32_t key = (*this)[i]->LayerSortKey();
        // Keys 5 3 4 become 3 4 5 in one pass, but 3 2 1 only 2 1 3. At i = 0 highest is 0, so
        // nothing is swapped with index -1.
        if (highest > key) std::swap((*this)[i - 1], (*this)[i]);
        highest = std::max(highest, key);
    }
}

void AddToLayer(LayerId layer, MapEntity* object) {
    if (!object || layer == LayerId::None) return;
    if (layer == LayerId::Ground) {
        RenderLayers[layer].InsertSorted(object);
    } else {
        RenderLayers[layer].Add(object);
    }
}

void RemoveFromLayer(LayerId layer, MapEntity* object) {
    if (layer != LayerId::None) RenderLayers[layer].DeleteValue(object);
}
