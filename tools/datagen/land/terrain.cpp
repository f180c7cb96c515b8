// Trees, boulders, and the trees that seed Xeronite. One stands on each cell that its kind occupies.
#include <cstdlib>

#include "tools/datagen/chance.h"
#include "tools/datagen/land/land.h"
#include "world/entities/terrain_feature.h"
#include "world/kinds/terrain_kind.h"
#include "world/kinds/theater.h"

namespace datagen {
namespace {

// Draws the features that stand on the ground, with their shadows and their animation or decay.
// FramesOf makes one Feature for a kind, whose Draw puts a Stand on each occupied cell, casts its
// shadow and lets DrawOne choose the painter. The first frame is the intact picture. After it come
// either the frames of a seeding tree, or stages of crumbling made from that first frame, or
// nothing for an immune kind. Seeds depend on kind and cell but not on the frame, so a tree keeps
// its shape throughout.
constexpr int CrumblingFrames = 8;

// A seeding tree is in full bloom at the first of these, rests at the second, and bursts from there on.
constexpr int RipeFrame = TerrainFeature::RipeStage;
constexpr int RestingFrame = TerrainFeature::BurstAgainStage;
// The last frame decides how far the sparks of SeedingTree reach into Crystals, so more frames
// need more entries there.
constexpr int SeedingFrames = 46;

struct Stand {
    Point Foot;
    int Height;  // as much as there is room for
    uint32_t Seed;
};

void CastShadow(Picture& picture, Point centre, int radius) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // Weighting the height by five squashes the disc to less than half as high as it is
            // wide.
            const bool within = x * x + 5 * y * y + Speckle(x, y, 3, radius) <= radius * radius;
            // Only empty pixels are darkened, so a shadow cast later does not fall over a tree
            // already drawn.
            if (within && picture.At(centre.X + x, centre.Y + y) == Clear) {
                picture.Set(centre.X + x, centre.Y + y, Shadow);
            }
        }
    }
}

// A rough ball, lit from the upper left.
void Lump(Picture& picture, Point centre, int radius, Ramp colours, int light, int roughness, uint32_t seed) {
    // The radius must be at least 1, as the shading divides by it.
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const int grain = Speckle(centre.X + x, centre.Y + y, seed, roughness);
            // The same grain moves the outline and the shade, so pixels that stick out are also
            // the brighter ones.
            if (x * x + y * y > radius * radius + grain * radius / 40) continue;
            // At radius 10, the pixel 5 left and 5 up gains 70, and its opposite loses 70.
            picture.Set(centre.X + x, centre.Y + y, colours.Shade(light - (x + y) * 70 / radius + grain));
        }
    }
}

void Trunk(Picture& picture, Point foot, int height) {
    picture.Fill({foot.X - 1, foot.Y - height, 3, height + 1}, Browns[6]);
    picture.Line({foot.X - 1, foot.Y - height}, {foot.X - 1, foot.Y}, Browns[3]);
}

void Broadleaf(Picture& picture, const Stand& tree) {
    constexpr int Boughs = 9;
    const int radius = std::min(tree.Height * 2 / 5, 10);
    // Places the centre so that the top of the crown stays just within the tree's height.
    const Point crown{tree.Foot.X, tree.Foot.Y - tree.Height + radius + 1};
    // The trunk reaches up to the crown's centre and must be drawn first, so that the leaves hide
    // its upper end.
    Trunk(picture, tree.Foot, tree.Foot.Y - crown.Y);
    Lump(picture, crown, radius, Foliage, 50, 30, tree.Seed);
    for (int bough = 0; bough < Boughs; ++bough) {
        // From the shaded side to the lit one.
        const int toLight = (bough - Boughs / 2) * radius / Boughs;
        // Moves the bough at right angles to the light, left, centre and right in turn, and less
        // so toward both ends to keep within the round crown.
        const int aside =
            (bough % 3 - 1) * (radius - std::abs(toLight)) / 2 + Speckle(bough, 0, tree.Seed, 1);
        // Later boughs lie further to the upper left, are lighter, from 85 up to 181, and cover
        // the earlier ones.
        Lump(picture, {crown.X - toLight + aside, crown.Y - toLight - aside}, radius * 2 / 5, Foliage,
             85 + bough * 12, 36, tree.Seed);
    }
}

void Conifer(Picture& picture, const Stand& tree, bool snowy) {
    constexpr int Tier = 6;
    Trunk(picture, tree.Foot, 5);
    const int length = tree.Height - 3;
    for (int row = 0; row < length; ++row) {
        // Each tier widens over six rows and then springs back. With length 15, row 5 reaches 2 +
        // 3 = 5 pixels, row 6 only 2.
        const int reach = row * 7 / length + row % Tier * 2 / 3;
        const int y = tree.Foot.Y - tree.Height + row;
        for (int x = -reach; x <= reach; ++x) {
            // Brightest at the left end of a tier's lowest row. With reach 5 that end gets 70 + 58
            // + 70 = 198 before the grain, enough for snow, while the right end gets 82.
            const int light = 70 - x * 70 / (reach + 1) + row % Tier * 14 + Speckle(x, y, tree.Seed, 30);
            picture.Set(tree.Foot.X + x, y, snowy && light > 150 ? Turf[1] : Foliage.Shade(light));
        }
    }
}

void Cactus(Picture& picture, const Stand& plant) {
    const auto stem = [&](int x, int top, int bottom) {
        // The outer columns begin one pixel lower, which rounds the top, and the three columns run
        // from light to dark.
        for (int side = -1; side <= 1; ++side) {
            picture.Line({x + side, top + std::abs(side)}, {x + side, bottom}, Foliage[3 + 2 * side]);
        }
    };
    const int height = std::min(plant.Height, 22);
    for (const int side : {-1, 1}) {
        const int elbow = plant.Foot.Y - height * 2 / 5 + Speckle(side, 0, plant.Seed, 2);
        // Both arms run to the plant's own column: the left one starts 5 pixels out, the right one
        // at the middle. The main stem is drawn last and covers the joints.
        picture.Fill({plant.Foot.X + std::min(side * 5, 0), elbow, 6, 2}, Foliage[4]);
        stem(plant.Foot.X + side * 5, elbow - height / 3, elbow);
    }
    stem(plant.Foot.X, plant.Foot.Y - height, plant.Foot.Y);
}

void Boulders(Picture& picture, const Stand& heap) {
    const int radius = std::min(heap.Height * 2 / 5 + 1, 10);
    Lump(picture, {heap.Foot.X, heap.Foot.Y - radius + 1}, radius, Stone, 125, 18, heap.Seed);
    Lump(picture, {heap.Foot.X - 5, heap.Foot.Y - 2}, 4, Stone, 140, 18, heap.Seed + 1);
    Lump(picture, {heap.Foot.X + 6, heap.Foot.Y - 1}, 3, Stone, 110, 18, heap.Seed + 2);
}

// Bare branches, each with a pod that swells and then lets its glitter go.
void SeedingTree(Picture& picture, const Stand& tree, int frame) {
    constexpr Point Pods[] = {{0, -24}, {-6, -20}, {7, -19}, {-7, -12}, {8, -11}, {1, -15}};
    // Grows from 2 at frame 0 to 4 at the ripe frame, and stays there.
    const int swelling = 2 + std::min(frame, RipeFrame) * 2 / RipeFrame;
    const int burst = frame - RestingFrame;
    Trunk(picture, tree.Foot, 14);
    for (const Point pod : Pods) {
        picture.Line({tree.Foot.X, tree.Foot.Y + pod.Y / 3}, {tree.Foot.X + pod.X, tree.Foot.Y + pod.Y},
                     Browns[6]);
    }
    // A second pass, so that no branch is drawn over a pod.
    for (const Point pod : Pods) {
        const Point at{tree.Foot.X + pod.X, tree.Foot.Y + pod.Y};
        // A pod is one pixel smaller during the first seven frames of the burst.
        Lump(picture, at, swelling - (burst > 0 && burst < 8), Crystals, 110 + std::min(frame, RipeFrame) * 2,
             12, tree.Seed);
        for (int spark = 0; spark < 4 && burst > 0; ++spark) {
            const int drift = Speckle(spark, pod.Y, tree.Seed, 12) * burst / 16;
            // Sparks with higher numbers are thrown upward before they drop: spark 3 is 1 pixel
            // above its pod at burst 6, and 3 below it at burst 12.
            const int fall = burst * burst / 12 - spark * burst / 4;
            picture.Set(at.X + drift, at.Y + fall, Crystals[burst / 6]);
        }
    }
}

class Feature {
public:
    // The picture must hold the overlapped cells too, as tall trees reach into them. It always
    // starts at column and row 0.
    Feature(const TerrainKind& kind, Theater theater) : kind_(kind), theater_(theater) {
        for (const CellList& cells : {kind.OccupyList, kind.OverlapList}) {
            for (const int16_t cell : cells) {
                cells_.push_back(cell);
                width_ = std::max(width_, (ColumnOf(cell) + 1) * CellPixels);
                height_ = std::max(height_, (RowOf(cell) + 1) * CellPixels);
            }
        }
    }

    Picture Draw(int frame) const {
        Picture picture(width_, height_);
        for (const int16_t cell : kind_.OccupyList) {
            const Stand stand = StandOn(cell);
            CastShadow(picture, {stand.Foot.X + 5, stand.Foot.Y}, std::min(stand.Height / 2, 11));
            DrawOne(picture, stand, frame);
        }

        // The game repaints only the cells that the kind names.
        for (int y = 0; y < height_; y += CellPixels) {
            for (int x = 0; x < width_; x += CellPixels) {
                // Wipes whatever spilled into other cells, so this has to follow all the drawing.
                if (!Covers(CellAt(x / CellPixels, y / CellPixels)))
                    picture.Fill({x, y, CellPixels, CellPixels}, Clear);
            }
        }
        return picture;
    }

private:
    bool Covers(int cell) const { return std::find(cells_.begin(), cells_.end(), cell) != cells_.end(); }

    // The foot lies 18 pixels down its cell, so a height of 18 just fills the space above it. Only
    // where the kind also names the cell above may a tree grow to about 28.
    Stand StandOn(int16_t cell) const {
        const uint32_t seed = Scramble(cell, 0, SeedOf(kind_.Name));
        return {.Foot = {ColumnOf(cell) * CellPixels + 11, RowOf(cell) * CellPixels + 18},
                .Height = Covers(cell - MapSide) ? 28 + Speckle(0, 0, seed, 3) : 18,
                .Seed = seed};
    }

    // The order of the tests decides: blossoming comes before rock, and rock before the theater's
    // plants. Rocks are told by their index, so every kind from Rock1 on is drawn as one.
    void DrawOne(Picture& picture, const Stand& stand, int frame) const {
        const bool snowy = theater_ == Theater::Winter;
        if (kind_.Blossoms) return SeedingTree(picture, stand, frame);
        if (kind_.Index >= TerrainId::Rock1) return Boulders(picture, stand);
        if (theater_ == Theater::Desert) return Cactus(picture, stand);
        if (snowy || stand.Seed % 3 == 0) return Conifer(picture, stand, snowy);
        Broadleaf(picture, stand);
    }

    const TerrainKind& kind_;
    Theater theater_;
    std::vector<int> cells_;
    int width_ = 0;
    int height_ = 0;
};

// Charred, and then thinning out as it sinks to the ground.
Picture Crumbled(const Picture& whole, int stage) {
    const int ground = whole.Height - 6;
    Picture rest(whole.Width, whole.Height);
    for (int y = 0; y < whole.Height; ++y) {
        for (int x = 0; x < whole.Width; ++x) {
            const uint8_t colour = whole.At(x, y);
            // The hash ignores the stage, so a lost pixel stays lost. Stage 0 drops 2 values out
            // of 11, stage 8 drops 10.
            if (colour == Clear || static_cast<int>(Scramble(x, y, 5) % (CrumblingFrames + 3)) < stage + 2)
                continue;
            // The fall grows with the square of the stage: a quarter of the way at stage 4, all
            // the way to the ground at 8. Pixels below the ground line stay put.
            const int fall = std::max(ground - y, 0) * stage * stage / (CrumblingFrames * CrumblingFrames);
            rest.Set(x, y + fall, colour == Shadow ? Shadow : Browns[5 + colour % 3]);
        }
    }
    return rest;
}

Frames FramesOf(const TerrainKind& kind, Theater theater) {
    const Feature feature(kind, theater);
    Frames frames = {feature.Draw(0)};
    if (kind.Blossoms) {
        for (int frame = 1; frame < SeedingFrames; ++frame) frames.push_back(feature.Draw(frame));
    } else if (!kind.Immune) {
        // Each stage starts from the intact picture, not from the stage before. With stage 8
        // included, this makes ten frames in all.
        for (int stage = 0; stage <= CrumblingFrames; ++stage)
            frames.push_back(Crumbled(frames.front(), stage));
    }
    return frames;
}

}  // namespace

void AddTerrain(Build& build, Theater theater) {
    for (const TerrainKind& kind : TerrainKinds) {
        if (!kind.Theaters.Has(theater)) continue;
        build.Add(ArchiveOf(theater), TheaterFileName(kind.Name, theater),
                  ShapeFile(FramesOf(kind, theater)));
    }
}

}  // namespace datagen
