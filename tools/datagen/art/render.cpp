/*
 * Turns a posed model into palette pixels by casting its facets into two depth buffers, one along
 * the line of sight and one along the sun's rays. Painter builds both from one mesh, merges the
 * fine samples of the first into pixels, and then colours a pixel by its facet, its neighbours and
 * the second buffer. A portrait first measures the model to choose its scale and shift. Lengths
 * stay in 80ths of a pixel until they are divided into samples.
 */
#include "tools/datagen/art/render.h"

#include <algorithm>
#include <climits>

#include "tools/datagen/chance.h"

namespace datagen {
namespace {

constexpr int Fineness = 2;  // samples along a pixel's side
constexpr int SampleSize = ModelPixel / Fineness;
constexpr int NoFacet = -1;

// Shades are in sixteenths of a ramp's step, and darken as they grow.
constexpr int ShadeStep = 16;
constexpr uint8_t OutlineColour = 232;

// The way along which points fall on one sample; per 12 of height.
struct Slant {
    int East;
    int South;

    // Slides a point along the slant to the ground, but keeps its height for the depth test. By
    // Sight a point 12 up lands 8 further north; by Sunlight it lands 4 east and 3 south, where
    // its shadow falls.
    Vector Flattened(Vector v) const { return {v.X + v.Z * East / 12, v.Y + v.Z * South / 12, v.Z}; }
    // The dot product of the normal with the way back up the slant, (-East, -South, 12). Along
    // Sight a level top and a south wall pass, and a north wall does not.
    bool Meets(Vector normal) const { return 12 * normal.Z - East * normal.X - South * normal.Y > 0; }
};

constexpr Slant Sight{0, -8};
constexpr Slant Sunlight{4, 3};

struct Sample {
    // Just under the ground, so that a facet at height 0 still covers an empty sample.
    int Height = -1;
    int Facet = NoFacet;
};

// The highest facet over each sample, looking along a slant.
class DepthBuffer {
public:
    DepthBuffer(const Mesh& mesh, const Camera& camera, Slant slant)
        : width_(camera.Width * Fineness), height_(camera.Height * Fineness), samples_(width_ * height_) {
        const Vector origin{(camera.Width / 2 + camera.Shift.X) * ModelPixel,
                            (camera.Height / 2 + camera.Shift.Y) * ModelPixel};
        std::vector<Vector> corners;
        for (size_t index = 0; index < mesh.Facets.size(); ++index) {
            const Facet& facet = mesh.Facets[index];
            if (!slant.Meets(facet.Normal)) continue;
            corners.resize(facet.CornerCount);
            for (size_t i = 0; i < corners.size(); ++i) {
                corners[i] = origin + slant.Flattened(mesh.Corners[facet.FirstCorner + i]);
            }
            Fill(corners, static_cast<int>(index));
        }
    }

    Sample At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? samples_[y * width_ + x] : Sample{};
    }

private:
    // The first sample whose middle is not before `length`.
    static int SampleFrom(int length, int limit) {
        // Middles lie at 20, 60, 100 and so on: length 20 gives sample 0, and 21 gives 1. As it
        // serves for both start and end, facets that share an edge meet without gap or overlap.
        return std::min(std::max(length + SampleSize / 2 - 1, 0) / SampleSize, limit);
    }

    void Fill(std::span<const Vector> corners, int facet) {
        const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vector::Y);
        for (int row = SampleFrom(top.Y, height_), end = SampleFrom(bottom.Y, height_); row < end; ++row) {
            const int y = row * SampleSize + SampleSize / 2;
            Vector left{INT_MAX};
            Vector right{INT_MIN};
            const Vector* from = &corners.back();
            for (const Vector& to : corners) {
                // True for an edge that crosses the row's middle. A level edge never passes, so
                // the division below does not meet zero. A convex facet gives two crossings, its
                // left and right ends on this row.
                if ((from->Y <= y) != (to.Y <= y)) {
                    const Vector crossing = *from + (to - *from).Scaled(y - from->Y, to.Y - from->Y);
                    if (crossing.X < left.X) left = crossing;
                    if (crossing.X > right.X) right = crossing;
                }
                from = &to;
            }
            // Rows without crossings or width are left out, as FillRow divides by the width.
            if (left.X < right.X) FillRow(&samples_[row * width_], left, right, facet);
        }
    }

    void FillRow(Sample* row, Vector left, Vector right, int facet) const {
        constexpr int Fine = 256;
        const int first = SampleFrom(left.X, width_);
        const int end = SampleFrom(right.X, width_);
        if (first >= end) return;
        // Heights run in 256ths. Rising from 0 to 80 over 160 lengths, the slope is 128, and the
        // first two samples come to 2560 and 7680, that is 10 and 30.
        const int slope = (right.Z - left.Z) * Fine / (right.X - left.X);
        int height = left.Z * Fine + slope * (first * SampleSize + SampleSize / 2 - left.X);
        for (int x = first; x < end; ++x, height += slope * SampleSize) {
            // At equal height the later facet wins.
            if (height / Fine >= row[x].Height) row[x] = {height / Fine, facet};
        }
    }

    int width_;
    int height_;
    std::vector<Sample> samples_;
};

// The greys are twice as finely stepped as the other ramps.
uint8_t Shaded(const Paint& paint, int shade) {
    // Ramps of more than eight entries take the shade half as strongly again. The half step added
    // below rounds to the nearest entry: step 2 with shade 16 in a short ramp gives (32 + 16 + 8)
    // / 16 = 3.
    if (paint.Colours.Count > 8) shade = shade * 3 / 2;
    return paint.Colours[(paint.Step * ShadeStep + shade + ShadeStep / 2) / ShadeStep];
}

// Nothing for a level face.
int ShadeOf(Vector normal) {
    // A wall that faces east gets 27 + 30 = 57, south 37, north 17 and west -3, which is lighter
    // than level ground.
    return (27 * (FullSwing - normal.Z) + 30 * normal.X + 10 * normal.Y) / FullSwing;
}

int ShadeOf(Grain grain, int x, int y) {
    switch (grain) {
        case Grain::Ribs: return x % 3 == 0 ? ShadeStep : 0;
        case Grain::Rows: return y % 2 == 0 ? ShadeStep : 0;
        case Grain::Rough: return static_cast<int>(Scramble(x, y, 1) % 25) - 8;
        default: return 0;
    }
}

class Painter {
public:
    // The buffers are built from mesh_, so it must stay declared before them. All pixels are
    // merged before ColourAt is called, since that looks at neighbours. The camera is kept by
    // reference and must outlive the painter.
    Painter(const Model& model, const Camera& camera, const Pose& pose)
        : camera_(camera),
          state_(pose.State),
          mesh_(MeshOf(model, pose)),
          seen_(mesh_, camera, Sight),
          sunlit_(mesh_, camera, Sunlight),
          pixels_(camera.Width * camera.Height) {
        for (int y = 0; y < camera.Height; ++y) {
            for (int x = 0; x < camera.Width; ++x) pixels_[y * camera.Width + x] = Merged(x, y);
        }
    }

    uint8_t ColourAt(int x, int y) const {
        const Sample pixel = PixelAt(x, y);
        if (pixel.Facet != NoFacet) return ColourOf(pixel, x, y);
        if (camera_.Outlined && Touches(x, y)) return OutlineColour;
        return camera_.GroundShadow && InShadow(x, y, 0) ? Shadow : Clear;
    }

private:
    // The highest of a pixel's samples, if at least half of them are covered. It keeps thin parts whole.
    Sample Merged(int x, int y) const {
        Sample highest;
        int covered = 0;
        for (int i = 0; i < Fineness * Fineness; ++i) {
            const Sample sample = seen_.At(x * Fineness + i % Fineness, y * Fineness + i / Fineness);
            covered += sample.Facet != NoFacet;
            if (sample.Height > highest.Height) highest = sample;
        }
        return 2 * covered >= Fineness * Fineness ? highest : Sample{};
    }

    Sample PixelAt(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < camera_.Width && y < camera_.Height;
        return inside ? pixels_[y * camera_.Width + x] : Sample{};
    }

    bool Touches(int x, int y) const {
        return PixelAt(x - 1, y).Facet != NoFacet || PixelAt(x + 1, y).Facet != NoFacet ||
               PixelAt(x, y - 1).Facet != NoFacet || PixelAt(x, y + 1).Facet != NoFacet;
    }

    bool InShadow(int x, int y, int height) const {
        // Goes from where the point is seen to where the sun's ray through it lands. At height 240
        // that is 240 * 4 / 480 = 2 samples east and 240 * 11 / 480 = 5 south.
        const int east = height * (Sunlight.East - Sight.East) / (12 * SampleSize);
        const int south = height * (Sunlight.South - Sight.South) / (12 * SampleSize);
        // The margin of a pixel and a half keeps a surface from shading itself; anything no higher
        // than that casts no shadow on the ground.
        return sunlit_.At(x * Fineness + east, y * Fineness + south).Height > height + ModelPixel * 3 / 2;
    }

    // Edges catch the light on the sun's side, and are dark on the other.
    int EdgeShade(int x, int y, int height) const {
        const auto drops = [&](int east, int south) {
            const Sample other = PixelAt(x + east, y + south);
            return other.Facet == NoFacet || other.Height < height - 3 * ModelPixel;
        };
        // The sunny side is tested first, so a part one pixel wide is lit.
        if (drops(-1, 0) || drops(0, -1)) return -ShadeStep * 3 / 4;
        return drops(1, 0) || drops(0, 1) ? ShadeStep : 0;
    }

    // Above zero where it is scorched.
    int Burn(int x, int y) const {
        if (state_ == Condition::Sound) return 0;
        const int spared = state_ == Condition::Damaged ? 150 : state_ == Condition::Wrecked ? 120 : 90;
        const int grain = static_cast<int>(Scramble(x, y, 2) % 32);
        // With noise 170 and grain 16 this gives 20 when damaged, 50 when wrecked and 80 as
        // rubble. ColourOf chars what is over 45 and merely darkens the rest above zero.
        return SmoothNoise(x, y, 6, camera_.Width) + grain - 16 - spared;
    }

    uint8_t ColourOf(Sample pixel, int x, int y) const {
        constexpr int BurntThrough = 45;
        const Facet& facet = mesh_.Facets[pixel.Facet];
        Paint paint = facet.Coat;
        const int burn = Burn(x, y);
        if (burn > BurntThrough) return Scramble(x, y, 3) % 16 == 0 ? Flames[5] : Greys[13 + burn % 3];
        // After the burnt test, so that a charred lamp goes out, and before the shading, so that a
        // glow ignores shadow.
        if (paint.Glows) return Shaded(paint, 0);

        int shade = ShadeOf(facet.Normal) + ShadeOf(paint.Finish, x, y) + EdgeShade(x, y, pixel.Height);
        if (burn > 0) shade += ShadeStep + burn;
        if (facet.Normal.Z > FullSwing / 2) {
            if (InShadow(x, y, pixel.Height)) shade += ShadeStep * 3 / 2;
            if (camera_.Snow && paint.Colours.First != HouseColours.First && SmoothNoise(x, y, 4, 5) > 100) {
                // Replaces the paint but keeps the shade found so far, so snow still shows edges
                // and shadows.
                paint = {Greys};
            }
        }
        return Shaded(paint, shade);
    }

    const Camera& camera_;
    Condition state_;
    Mesh mesh_;
    DepthBuffer seen_;
    DepthBuffer sunlit_;
    std::vector<Sample> pixels_;
};

// The rectangle that a model takes on the screen, in model lengths from its origin.
Rect ExtentOf(const Model& model, const Pose& pose) {
    std::vector<Vector> corners = MeshOf(model, pose).Corners;
    // One pixel each way, so that RenderPortrait has something to divide by.
    if (corners.empty()) return {0, 0, ModelPixel, ModelPixel};
    // What lies underground is not drawn, so it is measured as if it were at ground level.
    for (Vector& corner : corners) corner = Sight.Flattened({corner.X, corner.Y, std::max(corner.Z, 0)});
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vector::X);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vector::Y);
    return {left.X, top.Y, right.X - left.X + 1, bottom.Y - top.Y + 1};
}

}  // namespace

Picture Render(const Model& model, const Camera& camera, const Pose& pose) {
    const Painter painter(model, camera, pose);
    Picture picture(camera.Width, camera.Height);
    for (int y = 0; y < camera.Height; ++y) {
        for (int x = 0; x < camera.Width; ++x) picture.Set(x, y, painter.ColourAt(x, y));
    }
    return picture;
}

Frames RenderFacings(const Model& model, const Camera& camera, Pose pose, int count) {
    Frames frames;
    for (int frame = 0; frame < count; ++frame) {
        pose.Turn = TurnOfFrame(frame, count);
        frames.push_back(Render(model, camera, pose));
    }
    return frames;
}

Picture RenderPortrait(const Model& model, int width, int height, Pose pose) {
    constexpr int LargestPercent = 200;
    pose.Percent = 100;
    const Rect natural = ExtentOf(model, pose);
    // The two pixels less leave room for the outline. A model 1600 lengths wide in a picture of 32
    // gets 30 * 80 * 100 / 1600 = 150 per cent, if the height allows it.
    pose.Percent = std::min({(width - 2) * ModelPixel * 100 / natural.Width,
                             (height - 2) * ModelPixel * 100 / natural.Height, LargestPercent});
    // Measured again at the final size; then the middle of the extent is moved to the picture's,
    // in whole pixels.
    const Rect extent = ExtentOf(model, pose);
    const Point shift{-(extent.X + extent.Width / 2) / ModelPixel,
                      -(extent.Y + extent.Height / 2) / ModelPixel};
    return Render(model, {width, height, shift, false, true}, pose);
}

}  // namespace datagen
