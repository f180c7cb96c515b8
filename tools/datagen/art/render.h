// Pictures of solid models. The ground is seen from straight above, so that footprints stay square on the
// cell grid, and three pixels of height rise two on the screen. The sun stands at the upper left. Nothing
// below the ground is drawn.
#pragma once

#include "tools/datagen/art/mesh.h"
#include "tools/datagen/art/picture.h"
#include "world/geometry.h"

namespace datagen {

struct Camera {
    int Width = CellPixels;
    int Height = CellPixels;
    Point Shift{};  // of the model's origin from the picture's middle
    bool GroundShadow = true;
    bool Outlined = false;  // with a dark line round it
    bool Snow = false;      // on all that is level, but the house's colour
};

Picture Render(const Model& model, const Camera& camera, const Pose& pose = {});

// One frame for each of `count` facings.
Frames RenderFacings(const Model& model, const Camera& camera, Pose pose = {}, int count = 32);

// As large as will fit, in the middle of the picture.
Picture RenderPortrait(const Model& model, int width, int height, Pose pose);

}  // namespace datagen
