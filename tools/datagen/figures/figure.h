// Posable figures of people and beasts, made of rounded limbs and described in data/figures/.
//
// Lengths are tenths of a pixel: X to the figure's right, Y ahead, Z up from the ground between its feet.
// Angles are those of FineSine.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/datagen/art/model.h"
#include "tools/datagen/art/picture.h"
#include "tools/datagen/build.h"

namespace datagen {

// What a point of a figure moves with. Gun and Flash are measured from the right hand.
enum class Joint : uint8_t { Body, Head, Jaw, Tail, Hand, Elbow, Foot, Knee, Gun, Flash };

struct LimbEnd {
    Joint Follows = Joint::Body;
    Vector Place;
    int Radius = 0;
};

struct Limb {
    LimbEnd From;
    LimbEnd To;
    Ramp Colours;
    int Step = 0;  // of the ramp, in plain light
};

struct Figure {
    std::vector<Limb> Limbs;
    std::string Caption;
};

using FigureSet = std::map<std::string, Figure, std::less<>>;

FigureSet LoadFigures(Build& build, std::string_view path);

// How far each joint is from where it rests, and how the whole is turned.
struct Stance {
    Vector LeftFoot{};
    Vector RightFoot{};
    Vector LeftHand{};
    Vector RightHand{};
    Vector Head{};
    Vector Jaw{};
    Vector Tail{};

    Vector Shift{};  // after the tilt and the roll
    int Tilt = 0;    // forwards, about the feet
    int Roll = 0;    // to the right
    int Spin = 0;    // clockwise

    int GunPitch = 0;  // above level, whatever the body does
    int GunYaw = 0;
    bool Firing = false;
};

// The stance `step` of `steps` along the way through evenly spaced key stances.
Stance Between(std::initializer_list<Stance> keys, int step, int steps);

struct FigureView {
    int Width = 0;
    int Height = 0;
    Point Feet{};
    int Turn = 0;  // clockwise from north
    int Percent = 100;
    bool GroundShadow = true;
};

Picture DrawFigure(const Figure& figure, const Stance& stance, const FigureView& view);

}  // namespace datagen
