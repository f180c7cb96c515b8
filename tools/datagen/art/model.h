// Solid models, as the sources in data/models/ describe them. render.h makes pictures of them.
//
// `model NAME` starts a model, and each further line adds a part:
//
//     SOLID PAINT  X Y Z  WIDTH DEPTH HEIGHT  OPTION...
//     use MODEL  X Y Z  OPTION...
//
// X runs east, Y south and Z up, in pixels with at most one decimal; they give the middle of the part's
// underside. A model faces north. A model must be described before it is used.
//
// Solids:  box, roof (ridge along X), gable (ridge along Y), wedge (low in front), drum, cone, dome, ball,
//          tube (a drum lying along Y, its top in front), wheel (one lying along X).
// Paints:  see Paints in model.cpp; `steel+1` is a step lighter and `steel-2` two steps darker.
// Options: top=W,D  lean=X,Y  sides=N     the top's size and shift; the corners of a round solid
//          turn=A  pitch=A  roll=A        degrees: clockwise, nose up, east side down
//          size=PERCENT
//          mirror  repeat=N,X,Y,Z         a twin across the middle; a row of N
//          ribs  rows  rough              surface patterns
//          show=A,B                       is there only from time A to time B
//          during=A,B                     when it moves, by slide=X,Y,Z  spin=A  tilt=A
//          back                           ...and moves there and back in that time
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/art/colours.h"
#include "tools/datagen/build.h"

namespace datagen {

// Lengths are in 80ths of a pixel, and angles in degrees.
inline constexpr int ModelPixel = 80;

struct Vector {
    int X = 0;
    int Y = 0;
    int Z = 0;

    Vector operator+(Vector other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    Vector operator-(Vector other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    Vector Scaled(int times, int over) const {
        return {X * times / over, Y * times / over, Z * times / over};
    }
};

enum class Grain : uint8_t { Plain, Ribs, Rows, Rough };

struct Paint {
    Ramp Colours;
    int Step = 0;  // of a level face in the sun
    bool Glows = false;
    Grain Finish = Grain::Plain;
};

struct Solid {
    enum class Profile : uint8_t { Straight, Dome, Ball };
    enum class Axis : uint8_t { Up, Forward, Across };

    Profile Outline = Profile::Straight;
    Axis Along = Axis::Up;
    int Sides = 4;
    Vector Size;  // across, deep, and along the axis
    Vector TopSize;
    Vector Lean;
    Paint Coat;
};

struct TimeSpan {
    int First = 0;
    int Last = 9999;
};

struct Motion {
    TimeSpan During;
    Vector Slide;
    int Spin = 0;
    int Tilt = 0;
    bool AndBack = false;
};

struct Model;

struct ModelPart {
    Solid Body;
    std::shared_ptr<const Model> Used;  // in place of the body
    Vector Place;
    int Turn = 0;
    int Pitch = 0;
    int Roll = 0;
    int Percent = 100;
    bool Mirrored = false;
    int Copies = 1;
    Vector Spacing;
    TimeSpan Shown;
    Motion Moves;
};

struct Model {
    std::vector<ModelPart> Parts;
};

class ModelShelf {
public:
    explicit ModelShelf(Build& build) : build_(build) {}

    // Adds the models of a source, such as "models/vehicles.txt".
    void Read(std::string_view path);

    bool Has(std::string_view name) const { return models_.contains(name); }

    // An unknown name is complained of, and gives an empty model.
    const Model& operator[](std::string_view name) const;

private:
    bool ReadPart(const std::vector<std::string_view>& words, ModelPart& part) const;

    Build& build_;
    std::map<std::string, std::shared_ptr<Model>, std::less<>> models_;
};

}  // namespace datagen
