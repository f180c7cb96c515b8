// An invented land, grown around the seats of its countries and divided among them.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "tools/datagen/art/picture.h"

namespace datagen {

struct Province {
    Point Seat;

    // Its click colours from west to east. One that can never be chosen has none.
    std::vector<uint8_t> Sectors{};
};

class Atlas {
public:
    // The coast lies about `reach` from the nearest seat. The `margins` are kept black for text.
    Atlas(std::span<const Province> provinces, int reach, std::span<const Rect> margins, uint32_t seed);

    struct Spot {
        Point At;
        int Province;
        uint8_t Sector;  // 0 for none
        int Relief;      // a step of a ramp
        bool OnBorder;
    };

    std::span<const Spot> Land() const { return land_; }

    Picture Painted(const std::function<Ramp(int province)>& coloursOf) const;
    Picture ClickMap() const;

private:
    void DrawBorders();

    std::vector<Spot> land_;
    Picture sea_;
};

}  // namespace datagen
