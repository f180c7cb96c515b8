// What lies on the ground: Xeronite, walls, paving, fields and crates.
#include <cstdlib>

#include "tools/datagen/chance.h"
#include "tools/datagen/land/ground_catalogue.h"
#include "tools/datagen/land/land.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/theater.h"

namespace datagen {
namespace {

constexpr int Middle = CellPixels / 2;
constexpr Rect WholeCell{0, 0, CellPixels, CellPixels};
constexpr int Densities = 12;
constexpr int ConcreteShapes = 12;
constexpr int WallShapes = 16;

Picture EmptyCell() {
    return {CellPixels, CellPixels};
}

void Crystal(Picture& picture, Point foot, int height, int lean) {
    picture.Line({foot.X, foot.Y + 1}, {foot.X + 2, foot.Y + 1}, Shadow);
    picture.Set(foot.X + 2, foot.Y, Shadow);
    for (int rise = 0; rise < height; ++rise) {
        // The column shifts sideways by one pixel for every three it rises, towards the side that
        // `lean` gives.
        const int x = foot.X + lean * rise / 3;
        const int dimming = rise == 0 ? 2 : 0;
        picture.Set(x - 1, foot.Y - rise, Crystals[2 + dimming]);
        picture.Set(x, foot.Y - rise, Crystals[3 + dimming]);
        picture.Set(x + 1, foot.Y - rise, Crystals[5 + dimming]);
    }
    picture.Set(foot.X + lean * height / 3, foot.Y - height, Crystals[height > 3 ? 0 : 1]);
}

// Each density adds a crystal and lets the older ones grow. The first is in the middle, where the radar
// looks.
Picture Xeronite(int density, uint32_t seed) {
    constexpr int Plots = 4;
    constexpr int PlotSize = CellPixels / Plots;
    // The density at which each plot sprouts. The values run from 0 to 11, so every one of the
    // twelve densities adds something.
    constexpr int Sprouting[Plots][Plots] = {{9, 3, 11, 6}, {5, 8, 1, 10}, {2, 11, 0, 4}, {10, 0, 7, 9}};
    Picture field = EmptyCell();
    for (int row = 0; row < Plots; ++row) {
        for (int column = 0; column < Plots; ++column) {
            // An even seed shifts rows 1 and 3 by two plots, for a second layout from the same
            // table. Row 2 is not shifted, so its 0 stays in column 2, by the middle.
            const int age = density - Sprouting[row][seed % 2 ? column : (column + 2 * (row % 2)) % Plots];
            if (age < 0) continue;
            const Point foot{
                std::clamp(column * PlotSize + 2 + Speckle(column, row, seed, 2), 2, CellPixels - 3),
                row * PlotSize + 3 + Speckle(column, row, seed + 1, 1)};
            // The height is also held to foot.Y, so the tip of a crystal in the top row does not
            // leave the cell. A crystal of age 5 wants 2 + 5 / 2 = 4.
            Crystal(field, foot, std::min(2 + age / 2, std::min(foot.Y, 6)),
                    Speckle(column, row, seed + 2, 1));
        }
    }
    // The crystals are jittered and may miss the middle, so it is filled at every density.
    field.Fill({Middle, Middle, 2, 2}, Crystals[3]);
    return field;
}

struct WallStyle {
    // Pixels on each side of the centre line: 0 gives a wall one pixel thick, 2 gives five.
    int HalfWidth;
    int Height;
    uint8_t (*Colour)(int along, int rise, bool top);  // Clear for a gap
};

uint8_t Sandbags(int along, int rise, bool top) {
    // `rise / 2 * 2` moves the joints by two pixels with each course of two: at rises 0 and 1 they
    // fall on 0, 4, 8, and at 2 and 3 on 2, 6, 10.
    if ((along + rise / 2 * 2) % 4 == 0) return Sands[top ? 4 : 6];
    return Sands[top ? 1 : 5 - rise % 2 * 2];
}

uint8_t ChainLink(int along, int rise, bool top) {
    if (along % 6 == 0) return Greys[top ? 1 : 10];
    // The mesh is a chequerboard whose other half stays Clear, so the ground shows through.
    return top ? Greys[5] : (along + rise) % 2 == 0 ? Greys[7] : Clear;
}

uint8_t Masonry(int along, int rise, bool top) {
    // The comparison adds 1 at every eighth pixel, which takes the next entry of the ramp for a
    // joint.
    return Concretes[(top ? 1 : rise == 0 ? 6 : 4) + (along % 8 == 0)];
}

uint8_t BarbedWire(int along, int rise, bool top) {
    if (along % 12 == 0) return Browns[top ? 1 : 5];
    return (along + rise) % 3 == 0 ? Greys[top ? 3 : 9] : Clear;
}

uint8_t Palings(int along, int rise, bool top) {
    if (along % 3 == 0) return Browns[top ? 0 : 4];
    return top || rise == 1 ? Browns[2] : Clear;
}

WallStyle StyleOf(OverlayId wall) {
    switch (wall) {
        case OverlayId::Sbag: return {.HalfWidth = 2, .Height = 4, .Colour = Sandbags};
        case OverlayId::Cycl: return {.HalfWidth = 0, .Height = 6, .Colour = ChainLink};
        case OverlayId::Brik: return {.HalfWidth = 3, .Height = 6, .Colour = Masonry};
        case OverlayId::Barb: return {.HalfWidth = 1, .Height = 3, .Colour = BarbedWire};
        default: return {.HalfWidth = 0, .Height = 4, .Colour = Palings};
    }
}

// Raised from its ground plan, back to front. An arm to the south starts beyond the cell, to meet its
// neighbour.
Picture Wall(const WallStyle& style, Joins joins, int damage) {
    Picture wall = EmptyCell();
    // A wall with no neighbours gets a wider hub, or it would be little more than a post.
    const int hub = joins == join::Nowhere ? style.HalfWidth + 2 : style.HalfWidth;
    for (int y = 0; y <= CellPixels + style.Height; ++y) {
        for (int x = 0; x < CellPixels; ++x) {
            const int across = x - Middle;
            // The ground line is set two pixels below the middle, to leave room for the height
            // that rises from it.
            const int down = y - Middle - 2;
            const bool level = std::abs(down) <= style.HalfWidth &&
                               (std::abs(across) <= hub || (joins & (across < 0 ? join::W : join::E)));
            // A pixel with `down` at 0 asks for S here, but close to the centre `level` already
            // holds, so the hub is drawn whatever the joins.
            const bool upright =
                std::abs(across) <= style.HalfWidth && (joins & (down < 0 ? join::N : join::S));
            if (!level && !upright) continue;

            // Only noise above 90 wears the wall down, and more so with each level of damage: at
            // damage 2 a noise of 180 takes off 2 * 90 / 45 = 4. Damage 0 takes nothing, and at
            // least one pixel of height always remains.
            const int loss = damage * std::max(SmoothNoise(x, y, 3, 4) - 90, 0) / 45;
            const int height = std::max(style.Height - loss, 1);
            for (int reach = 1; reach <= height / 2 + 1; ++reach) {
                // Shadow goes only where nothing is drawn yet, so it does not darken wall behind
                // it, and rows nearer the front paint over it. A height of 6 casts it four pixels
                // to the right and two down.
                if (wall.At(x + reach, y + reach / 2) == Clear) wall.Set(x + reach, y + reach / 2, Shadow);
            }
            for (int rise = 0; rise <= height; ++rise) {
                // The top colours are kept for places that have lost nothing; a worn place ends in
                // the colours of the side. Where two arms cross, the pattern follows x.
                const uint8_t colour = style.Colour(level ? x : y, rise, rise == height && loss == 0);
                if (colour != Clear) wall.Set(x, y - rise, colour);
            }
        }
    }
    return wall;
}

// `cover` is in 256ths.
Picture Strewn(Rect area, Ramp colours, int light, int cover, uint32_t seed) {
    Picture picture = EmptyCell();
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x) {
            // A cover of 256 leaves no gaps, as the remainder is at most 255; 150 keeps about
            // three pixels in five.
            if (static_cast<int>(Scramble(x, y, seed) % 256) >= cover) continue;
            picture.Set(x, y, colours.Shade(light + Speckle(x, y, seed + 1, 18)));
        }
    }
    return picture;
}

// The whole cell is paved, whatever its neighbours hold, and so every shape is a whole slab.
Picture Slab(uint32_t seed) {
    Picture slab = Strewn(WholeCell, Concretes, 170, 256, seed);
    slab.Fill({0, 0, CellPixels, 1}, Concretes[1]);
    slab.Fill({CellPixels - 1, 0, 1, CellPixels}, Concretes[4]);
    slab.Fill({0, CellPixels - 1, CellPixels, 1}, Concretes[4]);
    return slab;
}

void Haystack(Picture& picture, Point centre, int radius, bool snowy) {
    picture.Disc({centre.X + 2, centre.Y + 1}, radius, Shadow);
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (x * x + y * y > radius * radius + 1) continue;
            // Light falls from the north-west. At radius 8 the point (-4, -4) gets 110 + 80 = 190
            // before the speckle and (4, 4) gets 30, so snow settles mostly on the lit side.
            // Halving y makes strands two pixels tall. The radius must not be 0.
            const int light = 110 - (x + y) * 80 / radius + Speckle(x, y / 2, 6, 30);
            picture.Set(centre.X + x, centre.Y + y, snowy && light > 150 ? Turf[0] : Sands.Shade(light));
        }
    }
}

// Rows of plants, `spacing` apart along the row.
Picture Crop(Ramp plants, int spacing, int height, bool snowy) {
    constexpr int RowPitch = 4;
    Picture field = Strewn(WholeCell, Soil, 70, 256, 2);
    // Rows stand at 3, 7, 11 and so on, so plants up to RowPitch high stay inside the cell and
    // just clear of the row behind.
    for (int y = RowPitch - 1; y < CellPixels; y += RowPitch) {
        field.Fill({0, y - 1, CellPixels, 1}, snowy ? Turf[2] : Soil[2]);
        for (int x = 0; x < CellPixels; ++x) {
            // A spacing of 1 gives an unbroken row, 3 keeps two pixels of three, and 6 keeps four
            // of six.
            if (x % spacing > spacing / 2) continue;
            for (int rise = 0; rise < height; ++rise) {
                // Plants lighten towards the top: a height of 4 gives 70, 102, 135 and 167 before
                // the speckle.
                field.Set(x, y - rise, plants.Shade(70 + rise * 130 / height + Speckle(x, y, 3, 40)));
            }
        }
    }
    return field;
}

Picture Field(OverlayId kind, bool snowy) {
    Picture hay = EmptyCell();
    switch (kind) {
        case OverlayId::V12:
            for (const Point at : {Point{15, 6}, Point{6, 10}, Point{14, 17}}) Haystack(hay, at, 4, snowy);
            return hay;
        case OverlayId::V13: Haystack(hay, {11, 11}, 8, snowy); return hay;
        case OverlayId::V14: return Crop(Sands, 1, 4, snowy);
        case OverlayId::V15: return Crop(Browns, 1, 1, snowy);
        case OverlayId::V16: return Crop(Olives, 3, 4, snowy);
        case OverlayId::V17: return Crop(Leaves, 6, 3, snowy);
        default: return Crop(Leaves, 3, 2, snowy);
    }
}

Picture FlagSpot() {
    Picture spot = EmptyCell();
    // Drawn from the largest disc to the smallest; each leaves a ring of the one beneath.
    spot.Disc({Middle, Middle}, 9, Concretes[5]);
    spot.Disc({Middle, Middle}, 8, Concretes[2]);
    spot.Disc({Middle, Middle}, 5, Flames[2]);
    spot.Disc({Middle, Middle}, 3, Concretes[6]);
    return spot;
}

Picture Crate(Ramp colours) {
    Picture crate = EmptyCell();
    crate.Fill({9, 11, 12, 9}, Shadow);
    crate.Fill({6, 5, 12, 5}, colours[0]);
    crate.Fill({6, 10, 12, 8}, colours[2]);
    crate.Line({6, 10}, {17, 17}, colours[5]);
    crate.Line({6, 17}, {17, 10}, colours[5]);
    crate.Outline({6, 10, 12, 8}, colours[4]);
    crate.Outline({5, 4, 14, 15}, colours[7]);
    return crate;
}

Frames FramesOf(const OverlayKind& kind, bool snowy) {
    // Seeding from the name gives each overlay its own grain, and the same one on every run.
    const uint32_t seed = SeedOf(kind.Name);
    Frames frames;
    if (kind.Resource) {
        for (int density = 0; density < Densities; ++density) frames.push_back(Xeronite(density, seed));
        return frames;
    }
    if (kind.Wall) {
        for (int frame = 0; frame < kind.DamageLevels * WallShapes; ++frame) {
            // The low four bits of a frame number are the joins N, E, S and W, and the rest is the
            // damage. Frame 21 is 16 + 5, so damage 1 with N | S. Changing the values of those
            // joins would reorder the frames.
            frames.push_back(
                Wall(StyleOf(kind.Index), static_cast<Joins>(frame % WallShapes), frame / WallShapes));
        }
        return frames;
    }
    switch (kind.Index) {
        case OverlayId::Conc:
            for (int shape = 0; shape < ConcreteShapes; ++shape) frames.push_back(Slab(seed + shape));
            return frames;
        case OverlayId::Road:
            return {Strewn(WholeCell, Greys, 110, 150, seed), Strewn(WholeCell, Greys, 90, 256, seed)};
        case OverlayId::Squish: return {Strewn({8, 10, 8, 5}, Bricks, 30, 150, seed)};
        case OverlayId::Fpls: return {FlagSpot()};
        case OverlayId::Wcrate: return {Crate(Browns)};
        case OverlayId::Scrate: return {Crate(Steels)};
        // Any kind without a case of its own ends up here and is drawn as a field, so a new sort
        // of overlay needs a case above.
        default: return {Field(kind.Index, snowy)};
    }
}

}  // namespace

void AddOverlays(Build& build) {
    for (const OverlayKind& kind : OverlayKinds) {
        // Drawn once and shared by every theater but winter, which alone gets the snowy frames. A
        // kind without a TheaterImage goes into the main archive and never has snow.
        const ByteBuffer plain = ShapeFile(FramesOf(kind, false));
        if (!kind.TheaterImage) {
            build.Add(Archive::Main, kind.Name + ".SHP", plain);
            continue;
        }
        for (const Theater theater : AllOf<Theater>) {
            build.Add(ArchiveOf(theater), TheaterFileName(kind.Name, theater),
                      theater == Theater::Winter ? ShapeFile(FramesOf(kind, true)) : plain);
        }
    }
}

}  // namespace datagen
