/*
 * Grows a coastline pixel by pixel around the given seats and gives the land to whichever seat is
 * nearest. The constructor draws the sea into one picture and collects the land as a list of
 * spots, then marks the borders once the list is complete. The painted map and the click map are
 * both made from that list, so they agree pixel for pixel.
 */
#include "tools/datagen/screens/atlas.h"

#include <algorithm>
#include <climits>

#include "graphics/colours.h"
#include "graphics/surface.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/screens/screen_art.h"

namespace datagen {
namespace {

constexpr int ShelfWidth = 8;
constexpr int SectorWidth = 10;

struct Nearest {
    int Province = 0;
    int Squared = INT_MAX;
};

// On a tie the earlier province wins. With no provinces Squared stays INT_MAX, and the constructor
// passes over the pixel as too far off.
Nearest NearestSeat(std::span<const Province> provinces, Point at) {
    Nearest nearest;
    int index = 0;
    for (const Province& province : provinces) {
        const int dx = at.X - province.Seat.X;
        const int dy = at.Y - province.Seat.Y;
        if (dx * dx + dy * dy < nearest.Squared) nearest = {index, dx * dx + dy * dy};
        ++index;
    }
    return nearest;
}

// Strips ten pixels wide, centred on the seat; the outer ones run on to the province's edge. With
// three sectors the seat itself gives (0 + 15) / 10 = 1, the middle one, and 40 pixels east gives
// 5, clamped to 2.
uint8_t SectorAt(const Province& province, int x) {
    const int count = static_cast<int>(province.Sectors.size());
    if (count == 0) return 0;
    return province
        .Sectors[std::clamp((x - province.Seat.X + count * SectorWidth / 2) / SectorWidth, 0, count - 1)];
}

}  // namespace

Atlas::Atlas(std::span<const Province> provinces, int reach, std::span<const Rect> margins, uint32_t seed)
    : sea_(ScreenWidth, ScreenHeight, BlackColour) {
    // Spares distant pixels the noise. It has to exceed the shelf and the shifts below together,
    // or the shelf would be cut off along a circle.
    const int furthest = reach + 3 * ShelfWidth;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (std::ranges::any_of(margins, [x, y](const Rect& each) { return each.Contains(x, y); }))
                continue;
            if ((x % 20 == 0 && y % 2 == 0) || (y % 20 == 10 && x % 2 == 0)) sea_.Set(x, y, Seas[6]);
            if (NearestSeat(provinces, {x, y}).Squared > furthest * furthest) continue;

            // Distances are measured on a crumpled sheet, so that no border is straight.
            const int hills = SmoothNoise(x, y, 5, seed) - 128;
            const int east = SmoothNoise(x, y, 14, seed + 1) - 128;
            const int south = SmoothNoise(x, y, 14, seed + 2) - 128;
            const Point crumpled = {x + (5 * east + hills) / 128, y + (5 * south - hills) / 128};
            const Nearest nearest = NearestSeat(provinces, crumpled);
            const int offshore = SquareRoot(nearest.Squared) - reach + (east - south) / 40;
            if (offshore < 0) {
                const uint8_t sector = SectorAt(provinces[nearest.Province], crumpled.X);
                // Hills from -128 to 127 give a relief of 1 to 5, clear of step 7, which Painted
                // keeps for borders.
                land_.push_back({{x, y}, nearest.Province, sector, 3 + hills / 56, false});
            } else if (offshore < ShelfWidth) {
                sea_.Set(x, y, Seas[4 + offshore / 2]);
            }
        }
    }
    DrawBorders();
}

void Atlas::DrawBorders() {
    Picture owners(ScreenWidth, ScreenHeight);
    for (const Spot& spot : land_) owners.Set(spot.At.X, spot.At.Y, spot.Province + 1);
    for (Spot& spot : land_) {
        const int own = spot.Province + 1;
        // Looking only right and down puts the line on one side of a border, one pixel thick. Sea
        // counts as another owner, so coasts on those sides are marked too.
        spot.OnBorder =
            owners.At(spot.At.X + 1, spot.At.Y) != own || owners.At(spot.At.X, spot.At.Y + 1) != own;
    }
}

Picture Atlas::Painted(const std::function<Ramp(int)>& coloursOf) const {
    Picture picture = sea_;
    int province = -1;
    Ramp colours;
    for (const Spot& spot : land_) {
        // Asked again whenever the province changes along a row, so coloursOf must give the same
        // ramp for a province each time.
        if (spot.Province != province) colours = coloursOf(province = spot.Province);
        picture.Set(spot.At.X, spot.At.Y, colours[spot.OnBorder ? 7 : spot.Relief]);
    }
    return picture;
}

Picture Atlas::ClickMap() const {
    Picture map(ScreenWidth, ScreenHeight);
    for (const Spot& spot : land_) map.Set(spot.At.X, spot.At.Y, spot.Sector);
    return map;
}

}  // namespace datagen
