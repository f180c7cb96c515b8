#include "world/sorted_layer.h"

#include <utility>

#include "world/entities/map_entity.h"

EnumArray<LayerId, SortedLayer> RenderLayers;
SortedLayer LogicList;

bool SortedLayer::InsertSorted(MapEntity* object) {
    const uint32_t key = object->LayerSortKey();
    int place = 0;
    while (place < Count() && (*this)[place]->LayerSortKey() <= key) ++place;
    return InsertAt(place, object);
}

void SortedLayer::SortPass() {
    for (int i = 0; i + 1 < Count(); ++i) {
        MapEntity*& first = (*this)[i];
        MapEntity*& second = (*this)[i + 1];
        if (first->LayerSortKey() > second->LayerSortKey()) std::swap(first, second);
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
