// The shapes that are rendered from the solid models in data/models/. A kind's model has the kind's name.
#pragma once

#include "tools/datagen/art/render.h"

namespace datagen {

// All but the creatures.
void AddVehicleShapes(Build& build, const ModelShelf& models);
void AddAircraftShapes(Build& build, const ModelShelf& models);

// All but the walls and the fields, which share their files with the overlays of the same names.
void AddStructureShapes(Build& build, const ModelShelf& models);

void AddModelIcons(Build& build, const ModelShelf& models);

// The model `name`, under its turning part "name.top" if it has one, which is turned by `degrees`.
Model Assembled(const ModelShelf& models, std::string_view name, int degrees = 0, Vector topPlace = {});

inline void Append(Frames& frames, const Frames& more) {
    frames.insert(frames.end(), more.begin(), more.end());
}

}  // namespace datagen
