// The objects that the local player has selected. Nothing in the simulation may depend on it.
#pragma once

#include "core/vector.h"

class MapEntity;

extern GrowableVector<MapEntity*> SelectionList;

// Unselects every object.
void DeselectAll();

// Empties the list without a word to the objects, for when they are gone.
void ClearSelection();
