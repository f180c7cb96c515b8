// The pictures of the ground. Each tile is painted from its TileLook alone.
#include <cstdlib>
#include <map>

#include "tools/datagen/chance.h"
#include "tools/datagen/land/ground_catalogue.h"
#include "tools/datagen/land/land.h"
#include "tools/formats/icon_set_writer.h"
#include "world/kinds/theater.h"

namespace datagen {
namespace {

// Paints the ground tiles of one theater and writes them as icon sets. AddTemplates first builds a
// Texture for each variant, then looks up the TileLook of each icon and lets a TilePainter colour
// the tile pixel by pixel from the two. Finished tiles are kept by look and variant, and a
// bridge's deck is laid over a copy. Clear ground goes its own way, as one repeating picture cut
// into sixteen. Tiles of different variants still join, because noise and crags agree along the
// rims.
constexpr int Middle = CellPixels / 2;
constexpr int Variants = 8;
constexpr uint8_t Foam = 44;

// Noise from -128 to 127 that differs from variant to variant in the middle of a tile, but is the same for
// all of them along its rim, where it repeats. It reaches one pixel beyond the tile.
class TileNoise {
public:
    TileNoise(int grain, int variant) {
        constexpr int Blend = 5;
        for (int y = -1; y <= CellPixels; ++y) {
            for (int x = -1; x <= CellPixels; ++x) {
                // Zero on the rim and beyond it, and 5 from five pixels inward, where a variant's
                // own noise has taken over completely.
                const int inward =
                    std::clamp(std::min({x, y, CellPixels - 1 - x, CellPixels - 1 - y}), 0, Blend);
                const int shared = SmoothNoise(x, y, grain, 1, CellPixels);
                const int own = SmoothNoise(x + 3 * variant, y + 5 * variant, grain, 2 + variant);
                // With shared 100, own 180 and inward 2, this is 100 + 80 * 2 / 5 - 128 = 4. The
                // indices are moved by one to make room for row and column -1.
                values_[y + 1][x + 1] = shared + (own - shared) * inward / Blend - 128;
            }
        }
    }

    // Takes coordinates from -1 to CellPixels and does not check them.
    int operator()(int x, int y) const { return values_[y + 1][x + 1]; }

private:
    int values_[CellPixels + 2][CellPixels + 2];
};

// Peaks with flat faces. Those on a tile's rim are the same in every variant, so that tiles join.
class Crags {
public:
    explicit Crags(int variant) {
        for (const int down : {0, CellPixels}) {
            // The peak near each corner has the same offset from it, so a peak at one tile's right
            // edge coincides with the one at its neighbour's left edge.
            for (const int across : {0, CellPixels}) peaks_.push_back({across + 1, down - 2});
        }
        // Even variants get one peak of their own near the middle, odd ones two.
        for (int peak = 0; peak < 1 + variant % 2; ++peak) {
            peaks_.push_back({Middle + Speckle(variant, peak, 1, 6), Middle + Speckle(variant, peak, 2, 6)});
        }
    }

    // The distance to a peak is the largest of three linear measures, which makes each face a
    // plane with a sharp crease between faces. At 4 across and 0 down it is 16, so the height is
    // 220 - 80 = 140; at 2 and 2 it is 12, which gives 160.
    int operator()(int x, int y) const {
        int nearest = CellPixels * 4;
        for (const Point peak : peaks_) {
            const int across = std::abs(x - peak.X);
            const int down = std::abs(y - peak.Y);
            nearest =
                std::min(nearest, std::max({4 * across + down, across + 4 * down, 3 * (across + down)}));
        }
        return 220 - nearest * 5;
    }

private:
    std::vector<Point> peaks_;
};

// The patterns of one variant, from coarse to fine. They are costly to fill and are therefore
// built once and shared by all painters of that variant.
struct Texture {
    explicit Texture(int variant)
        : Seed(variant), Broad(8, variant), Medium(6, variant), Fine(3, variant), Peaks(variant) {}

    uint32_t Seed;
    TileNoise Broad;
    TileNoise Medium;
    TileNoise Fine;
    Crags Peaks;
};

uint8_t TurfAt(int x, int y, uint32_t seed, int swell) {
    constexpr int TuftRarity = 61;
    if (Scramble(x, y, seed + 50) % TuftRarity == 0) return Turf[Turf.Count];
    // Asks about the pixel below, so that each tuft is two pixels high, with this entry on top.
    if (Scramble(x, y + 1, seed + 50) % TuftRarity == 0) return Turf[0];
    return Turf.Shade(128 + swell + Speckle(x, y, seed, 34));
}

// Sixteen tiles that make one picture, which repeats.
std::vector<ByteBuffer> ClearGround() {
    constexpr int Tiles = 4;
    constexpr int Period = Tiles * CellPixels;
    Picture whole(Period, Period);
    for (int y = 0; y < Period; ++y) {
        for (int x = 0; x < Period; ++x) {
            // Both noises are given the period of the whole picture, so that its opposite edges
            // meet. The fine one moves the shade by up to 32, the broad one by up to 18.
            const int swell =
                (SmoothNoise(x, y, 3, 7, Period) - 128) / 4 + (SmoothNoise(x, y, 12, 8, Period) - 128) / 7;
            whole.Set(x, y, TurfAt(x, y, 9, swell));
        }
    }
    std::vector<ByteBuffer> icons;
    for (int icon = 0; icon < Tiles * Tiles; ++icon) {
        // Icons count along the rows: icon 6 is cut from column 2 of row 1.
        const Rect tile{icon % Tiles * CellPixels, icon / Tiles * CellPixels, CellPixels, CellPixels};
        icons.push_back(whole.Cropped(tile).Pixels);
    }
    return icons;
}

// Keeps a reference to the texture, which must outlive the painter.
class TilePainter {
public:
    TilePainter(const TileLook& look, const Texture& texture, Theater theater)
        : look_(look), texture_(texture), snowy_(theater == Theater::Winter) {}

    Picture Paint() const {
        Picture tile(CellPixels, CellPixels);
        for (int y = 0; y < CellPixels; ++y) {
            for (int x = 0; x < CellPixels; ++x) tile.Set(x, y, ColourAt(x, y));
        }
        return tile;
    }

private:
    uint8_t ColourAt(int x, int y) const {
        switch (look_.Kind) {
            case Ground::Water:
            case Ground::Beach:
            case Ground::Ford: return WaterAt(x, y);
            case Ground::Rock: return RockAt(x, y);
            case Ground::Road: return RoadAt(x, y);
            case Ground::Patch: return PatchAt(x, y);
            case Ground::Open: break;
        }
        return OpenAt(x, y);
    }

    // The shifted seed keeps this grain apart from the one that TurfAt draws from the plain seed.
    int Grit(int x, int y, int reach) const { return Speckle(x, y, texture_.Seed + 20, reach); }

    uint8_t OpenAt(int x, int y, int shade = 0) const {
        return TurfAt(x, y, texture_.Seed, texture_.Fine(x, y) / 4 + texture_.Broad(x, y) / 8 - shade);
    }

    // How far into the water or the rock a pixel lies. The outline wanders, but never over a dry rim.
    int DepthAt(int x, int y) const {
        int depth = BetweenCorners(look_.Corners, x, y);
        // With no deep corner, the corners alone would leave the tile shallow. The round is about
        // 150 deep in the middle and falls to about 0 at the middle of each side.
        if (std::all_of(look_.Corners.begin(), look_.Corners.end(),
                        [](int corner) { return corner < Deep; }) &&
            look_.Kind != Ground::Beach) {
            // A cell that stands alone is a round of its own.
            const int across = 2 * x + 1 - CellPixels;
            const int down = 2 * y + 1 - CellPixels;
            depth = std::max(depth, 150 - (across * across + down * down) * 150 / (CellPixels * CellPixels));
        }
        // The noise shifts the depth by at most six tenths of itself, so a positive depth never
        // turns negative. From depth 48 on, the shift stays within 28 either way.
        return depth + (texture_.Broad(x, y) * 2 + texture_.Fine(x, y)) * std::clamp(depth, 0, 48) / 640;
    }

    // Walks through the bands from dry to deep, so the order of the tests matters. Limits tested
    // against rough come out grainy, those against depth smooth. A beach leaves before the
    // waterline and is sand from the bank on; a ford leaves just after it and gets gravel in place
    // of surf and open water.
    uint8_t WaterAt(int x, int y) const {
        constexpr int Bank = 14, Waterline = 66, Surf = 76, Shelf = 104, Slope = 140, OpenWater = 176;
        const int depth = DepthAt(x, y);
        const int rough = depth + Grit(x, y, 9);
        if (rough < Bank) return OpenAt(x, y);
        if (look_.Kind == Ground::Beach) return Strand.Shade(170 + texture_.Fine(x, y) / 3 + Grit(x, y, 30));
        // The sand darkens toward the water: 241 at a rough depth of 14, 63 at 65.
        if (depth < Waterline) return Strand.Shade(290 - rough * 7 / 2);
        if (look_.Kind == Ground::Ford) return GravelAt(x, y);
        if (depth < Surf) return texture_.Fine(x, y) > 0 ? Foam : Shallows[0];
        if (rough < Slope) return Shallows[rough >= Shelf];
        if (rough < OpenWater) return Waters[0];

        // Short level strokes of the colours that rotate.
        const uint32_t stroke = Scramble((x + y * 3) / 4, y, texture_.Seed);
        // One stroke in five takes a rotating colour. The quotient then picks which one, since the
        // remainder is already known to be 0.
        return stroke % 5 == 0 ? Ripples[static_cast<int>(stroke / 5 % Ripples.Count)] : Waters[1];
    }

    uint8_t GravelAt(int x, int y) const {
        // Up to three pixels from the rim the gravel lies lower, so more water shows there.
        const int fromRim = std::min({x, y, CellPixels - 1 - x, CellPixels - 1 - y});
        const int height = texture_.Fine(x, y) + Grit(x, y, 40) + std::min(fromRim, 3) * 12;
        if (height > 30) return Strand[height > 75 ? 1 : 2];
        return Shallows[height < -35];
    }

    // A steep foot, then crags.
    int HeightAt(int x, int y) const {
        const int depth = DepthAt(x, y);
        const int crags = texture_.Peaks(x, y) + texture_.Broad(x, y) / 2 + texture_.Fine(x, y) / 6;
        // The foot climbs at least four for each step of depth up to 130, and only gently after
        // that. The crags are weighted by depth, so they vanish at the outline and reach full
        // strength at 100.
        return std::min(depth, 130) * 4 + std::min(depth, Deep) + crags * std::clamp(depth, 0, 100) / 130;
    }

    uint8_t RockAt(int x, int y) const {
        constexpr int Foot = 30;
        const int depth = DepthAt(x, y);
        // Height that grows toward the lower right means a face turned to the upper left. On the
        // tile's rim the samples lie one pixel outside, which is why TileNoise has a border.
        const int facing = HeightAt(x + 1, y + 1) - HeightAt(x - 1, y - 1);  // toward the light
        if (depth < Foot) {
            if (facing < -30 && depth > 6) return snowy_ ? Strand[2] : Soil[depth > 16 ? 5 : 4];
            return depth + Grit(x, y, 12) > 26 ? Soil[2] : OpenAt(x, y);
        }
        // A narrow band without grain, which draws a firm outline between the foot and the crags.
        if (depth < Foot + 8) return Stone[facing > 0 ? 4 : 7];
        if (snowy_ && depth > 120 && facing > 25) return Turf[facing > 60 ? 1 : 4];
        return Stone.Shade(140 + facing * 2 / 3 + Grit(x, y, 12));
    }

    // In quarters of a pixel. A bend is cut straight across, so that a staircase of bends is a slanting road.
    int FromMiddleOfRoad(int x, int y) const {
        using namespace join;
        // Measured at the pixel's centre, so the values on either side of the middle are 2 and -2
        // and never 0.
        const int across = 4 * (x - Middle) + 2;
        const int down = 4 * (y - Middle) + 2;
        // Opposite links cancel out, so both values are nonzero only for a bend with exactly one
        // link on each axis.
        const int east = !!(look_.Links & E) - !!(look_.Links & W);
        const int south = !!(look_.Links & S) - !!(look_.Links & N);
        if (east != 0 && south != 0) return std::abs(across * east + down * south - 4 * Middle) * 7 / 8;

        // Distance to the middle alone gives a round end. Each link then lets the road run on to
        // its side of the tile.
        int least = SquareRoot(across * across + down * down);
        if (look_.Links & (across > 0 ? E : W)) least = std::min(least, std::abs(down));
        if (look_.Links & (down > 0 ? S : N)) least = std::min(least, std::abs(across));
        return least;
    }

    uint8_t RoadAt(int x, int y) const {
        constexpr int Rut = 13, Verge = 31;
        const int away = FromMiddleOfRoad(x, y);
        const int ragged = away + texture_.Fine(x, y) / 24 + Grit(x, y, 3);
        // Grass within 6 quarters of the verge is darkened by 30.
        if (ragged > Verge) return OpenAt(x, y, ragged < Verge + 6 ? 30 : 0);
        if (ragged > Verge - 4) return Soil[2];
        // Uses the smooth distance, so the ruts stay even while the verge is ragged. They cover
        // distances 10 to 16, on both sides of the middle.
        const int rut = std::abs(away - Rut) < 4 ? 45 : 0;
        return Soil.Shade(215 - rut + texture_.Medium(x, y) / 6 + Grit(x, y, 20));
    }

    uint8_t PatchAt(int x, int y) const {
        const int wear = std::min(DepthAt(x, y), 150);
        // Wear stops at 150, short of the 165 needed, so some grass survives even in the middle of
        // a patch.
        if (wear + texture_.Fine(x, y) / 2 + Grit(x, y, 45) < 165) return OpenAt(x, y, wear / 3);
        return Scramble(x, y, texture_.Seed) % 23 == 0 ? Stone[2]
               : snowy_                                ? Strand[1]
                                                       : Soil[1 + (x + y) % 2];
    }

    TileLook look_;
    const Texture& texture_;
    bool snowy_;
};

// Lays the part of a bridge's deck that crosses one of its tiles.
void AddDeck(Picture& tile, const TileSetKind& piece, int icon, const Bridge& bridge) {
    constexpr int Kerb = 11, Edge = 14, Shade = 19, Plank = 6;
    const auto place = [&](int at) {
        return Point{at % piece.Width * CellPixels, at / piece.Width * CellPixels};
    };
    const Point from = place(bridge.From);
    const Point to = place(bridge.To);
    const int east = to.X > from.X ? 1 : -1;
    // Along grows with both across and down, so a deck that descends one cell for each cell
    // sideways is twice as long as its drop. From must lie above To.
    const int length = 2 * (to.Y - from.Y);
    const int middle = length / 2;
    // A whole bridge gets a negative half gap that no distance falls below. If To lies two cells
    // lower, the length is 4 cells and the half gap 1, so a broken deck keeps one cell's length at
    // each end.
    const int halfGap = piece.Index == bridge.Broken ? middle - CellPixels : -CellPixels;

    for (int y = 0; y < CellPixels; ++y) {
        for (int x = 0; x < CellPixels; ++x) {
            const int across = (place(icon).X + x - Middle - from.X) * east;
            const int down = place(icon).Y + y - Middle - from.Y;
            const int along = across + down;
            const int aside = down - across;
            if (along < -8 || along > length + 8) continue;
            if (std::abs(along - middle) < halfGap + Speckle(aside / 3, 0, 1, 5)) continue;
            if (std::abs(aside) < Kerb) {
                tile.Set(x, y, Concretes[(along + Plank * 2) % Plank == 0 ? 4 : 3]);
            } else if (std::abs(aside) < Edge) {
                tile.Set(x, y, Concretes[std::abs(aside) == Kerb ? 5 : 0]);
            } else if (aside > 0 && aside < Shade) {
                // Only the lower side gets a flank and a shadow: 14 and 15 are the flank, 16 to 18
                // the shadow.
                tile.Set(x, y, aside < Edge + 2 ? Concretes[7] : Stone[7]);
            }
        }
    }
}

}  // namespace

void AddTemplates(Build& build, Theater theater) {
    std::vector<Texture> textures;
    for (int variant = 0; variant < Variants; ++variant) textures.emplace_back(variant);

    // The theater is not part of the key, so these pictures must not be kept for another call.
    std::map<std::pair<TileLook, int>, Picture> painted;
    const auto tileOf = [&](const TileSetKind& piece, int icon) {
        const TileLook look = LookOf(piece, icon);
        // Neighbouring icons of a piece get different variants: index 5 and icon 2 give 17 % 8 =
        // 1.
        const int variant = (ToInt(piece.Index) * 3 + icon) % Variants;
        Picture& plain = painted[{look, variant}];
        if (plain.Pixels.empty()) plain = TilePainter(look, textures[variant], theater).Paint();

        // The deck goes on a copy, or it would show up on other tiles with the same look and
        // variant.
        Picture tile = plain;
        if (const Bridge* bridge = BridgeOf(piece.Index)) AddDeck(tile, piece, icon, *bridge);
        return tile.Pixels;
    };

    for (const TileSetKind& piece : TileSetKinds) {
        if (!piece.Theaters.Has(theater)) continue;
        formats::IconSetSource set;
        if (piece.Index == TileSetId::Clear1) {
            set.Icons = ClearGround();
        } else {
            for (int icon = 0; icon < piece.IconCount(); ++icon) set.Icons.push_back(tileOf(piece, icon));
        }
        build.Add(ArchiveOf(theater), TheaterFileName(piece.Name, theater), formats::WriteIconSet(set));
    }
}

}  // namespace datagen
