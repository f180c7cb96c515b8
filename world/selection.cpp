#include "world/selection.h"

#include "world/entities/map_entity.h"

GrowableVector<MapEntity*> SelectionList;

void DeselectAll() {
    while (!SelectionList.IsEmpty()) {
        MapEntity* first = SelectionList[0];
        first->RemoveFromSelection();
        SelectionList.DeleteValue(first);  // also if it did not know that it was listed
    }
}

void ClearSelection() {
    SelectionList.Clear();
}
