// Small hand-drawn pictures from data/sprites/, and the strokes that symbols are built from.
#pragma once

#include <map>
#include <string>

#include "tools/datagen/art/picture.h"
#include "tools/datagen/build.h"

namespace datagen {

// The interface colours, which no palette changes.
namespace ink {
inline constexpr uint8_t Orange = 1;
inline constexpr uint8_t Cyan = 2;
inline constexpr uint8_t Green = 3;
inline constexpr uint8_t Yellow = 5;
inline constexpr uint8_t Red = 8;
inline constexpr uint8_t Blue = 10;
inline constexpr uint8_t Black = 12;
inline constexpr uint8_t DarkGrey = 13;
inline constexpr uint8_t LightGrey = 14;
inline constexpr uint8_t White = 15;
}  // namespace ink

// The drawings of data/sprites/symbols.txt, by name.
class Sprites {
public:
    explicit Sprites(Build& build);

    // A missing one is a problem of the build, and comes back empty.
    Picture operator[](const std::string& name) const;

private:
    Build& build_;
    std::map<std::string, Picture> pictures_;
};

inline Point CentreOf(const Picture& picture) {
    return {picture.Width / 2, picture.Height / 2};
}

// The angle runs clockwise from north, in the units of FineSine.
Point PointAround(Point centre, int radius, int angle);

void PasteCentred(Picture& picture, const Picture& other, Point centre);
void DrawRing(Picture& picture, Point centre, int radius, uint8_t colour);
void FillTriangle(Picture& picture, Point a, Point b, Point c, uint8_t colour);

// With a line round all that is drawn, where the picture has room for it.
Picture Rimmed(const Picture& picture, uint8_t colour = ink::Black);

// All that is drawn, in one colour.
Picture Silhouette(Picture picture, uint8_t colour);

Picture Stretched(const Picture& picture, int width, int height);

// Frames 0 to count - 1, each as `draw` makes it.
template <class Draw> Frames FramesOf(int count, Draw draw) {
    Frames frames;
    for (int frame = 0; frame < count; ++frame) frames.push_back(draw(frame));
    return frames;
}

}  // namespace datagen
