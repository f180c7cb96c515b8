// A model in one pose, as the flat faces that the renderer draws.
#pragma once

#include <vector>

#include "tools/datagen/art/model.h"

namespace datagen {

enum class Condition : uint8_t { Sound, Damaged, Wrecked, Rubble };

struct Pose {
    int Turn = 0;  // clockwise from north, of FullTurn
    int Time = 0;  // for the parts that move, come and go
    int Percent = 100;
    Condition State = Condition::Sound;
    int Built = 100;  // per cent of its height
};

// The turn of one of `count` frames that go round counter-clockwise from north, as the game stores them.
int TurnOfFrame(int frame, int count = 32);

// Convex.
struct Facet {
    size_t FirstCorner = 0;
    size_t CornerCount = 0;
    Vector Normal;  // outward, FullSwing long
    Paint Coat;
};

struct Mesh {
    std::vector<Vector> Corners;
    std::vector<Facet> Facets;
};

Mesh MeshOf(const Model& model, const Pose& pose);

}  // namespace datagen
