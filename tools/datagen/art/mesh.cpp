/*
 * Turns a model, a tree of parts with solids at its leaves, into flat facets for one pose. Gather
 * walks the tree, handing each part the placing of its parent, and collects a Hull per visible
 * solid. Unfinished and ruined buildings are made by changing those hulls, before AddFacets closes
 * them into a mesh. Lengths are integers, with axes and normals scaled by FullSwing, so products
 * are divided by it again.
 */
#include "tools/datagen/art/mesh.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "tools/datagen/chance.h"

namespace datagen {
namespace {

// Where a part's axes, each FullSwing long, and its origin have come to lie.
struct Placing {
    Vector East{FullSwing, 0, 0};
    Vector South{0, FullSwing, 0};
    Vector Up{0, 0, FullSwing};
    Vector Origin;

    Vector Turned(Vector v) const {
        return {(East.X * v.X + South.X * v.Y + Up.X * v.Z) / FullSwing,
                (East.Y * v.X + South.Y * v.Y + Up.Y * v.Z) / FullSwing,
                (East.Z * v.X + South.Z * v.Y + Up.Z * v.Z) / FullSwing};
    }
    Vector Of(Vector v) const { return Origin + Turned(v); }

    void Resize(int percent) {
        // Shrinking the axes rather than the corners also shrinks the offsets of parts nested
        // within.
        for (Vector* axis : {&East, &South, &Up}) *axis = axis->Scaled(percent, 100);
    }
};

// Swings one axis toward the other.
void Swing(Vector& from, Vector& toward, int angle) {
    if (angle == 0) return;
    const int sine = FineSine(angle);
    const int cosine = FineCosine(angle);
    // Kept aside because the next line still needs the old `from`. Both axes turn together, which
    // keeps them at right angles.
    const Vector swung = from.Scaled(cosine, FullSwing) + toward.Scaled(sine, FullSwing);
    toward = toward.Scaled(cosine, FullSwing) - from.Scaled(sine, FullSwing);
    from = swung;
}

int AngleOf(int degrees) {
    return degrees * FullTurn / 360;
}

// From 0 to FullSwing.
int ProgressOf(const Motion& motion, int time) {
    const auto [first, last] = motion.During;
    // The last moment must come after the first, or this divides by zero. For 0 to 8 and time 2 it
    // is a quarter of FullSwing; with AndBack that becomes a half, the peak is at 4, and 8 is back
    // at 0.
    const int gone = (std::clamp(time, first, last) - first) * FullSwing / (last - first);
    return motion.AndBack ? FullSwing - std::abs(FullSwing - 2 * gone) : gone;
}

Placing PlacingOf(const ModelPart& part, Placing placing, int copy, int time) {
    const int progress = ProgressOf(part.Moves, time);
    // The origin is set while the axes are still the parent's, so a part's own turn and size do
    // not affect where it stands. What it contains does inherit them.
    placing.Origin =
        placing.Of(part.Place + part.Spacing.Scaled(copy, 1) + part.Moves.Slide.Scaled(progress, FullSwing));
    Swing(placing.East, placing.South, AngleOf(part.Turn + part.Moves.Spin * progress / FullSwing));
    Swing(placing.Up, placing.South, AngleOf(part.Pitch + part.Moves.Tilt * progress / FullSwing));
    Swing(placing.Up, placing.East, AngleOf(part.Roll));
    placing.Resize(part.Percent);
    return placing;
}

// A cut across a solid: how far along it is and how wide, in hundredths.
struct Ring {
    int Along;
    int Width;
};

std::span<const Ring> RingsOf(Solid::Profile profile) {
    // These are static because the returned span only points at them.
    static constexpr Ring Straight[] = {{0, 100}, {100, 100}};
    static constexpr Ring Dome[] = {{0, 100}, {42, 90}, {74, 67}, {94, 34}, {100, 0}};
    static constexpr Ring Ball[] = {{0, 20}, {20, 80}, {50, 100}, {75, 87}, {93, 50}, {100, 0}};
    if (profile == Solid::Profile::Straight) return Straight;
    if (profile == Solid::Profile::Dome) return Dome;
    return Ball;
}

// A solid's corners, ring after ring.
struct Hull {
    std::vector<Vector> Corners;
    size_t Sides = 0;
    Paint Coat;

    int Bottom() const { return std::ranges::min(Corners, {}, &Vector::Z).Z; }
    int Top() const { return std::ranges::max(Corners, {}, &Vector::Z).Z; }

    void CutAt(int height) {
        // Corners are lowered, not cut off, so their number and order hold and AddFacets still
        // works.
        for (Vector& corner : Corners) corner.Z = std::min(corner.Z, height);
    }
};

Vector LaidDown(const Solid& solid, Vector v) {
    // The length, upright until now, is centred on the origin, and the solid rests on the ground:
    // with a Size of 10, 6, 20, Y runs from 10 to -10 and Z from 0 to 6.
    if (solid.Along == Solid::Axis::Forward) return {v.X, solid.Size.Z / 2 - v.Z, solid.Size.Y / 2 - v.Y};
    if (solid.Along == Solid::Axis::Across) return {v.Z - solid.Size.Z / 2, v.X, solid.Size.Y / 2 - v.Y};
    return v;
}

Hull HullOf(const Solid& solid, const Placing& placing) {
    const std::span<const Ring> rings = RingsOf(solid.Outline);
    const size_t sides = solid.Sides;
    Hull hull{std::vector<Vector>(rings.size() * sides), sides, solid.Coat};
    // It is the flats that span the solid's size, so four sides make a box.
    const int span = 2 * FineCosine(FullTurn / (2 * solid.Sides));
    for (int side = 0; side < solid.Sides; ++side) {
        const int angle = (2 * side + 1) * FullTurn / (2 * solid.Sides);
        const int east = FineSine(angle);
        const int south = FineCosine(angle);
        size_t corner = side;
        for (const Ring ring : rings) {
            const Vector size =
                (solid.Size + (solid.TopSize - solid.Size).Scaled(ring.Along, 100)).Scaled(ring.Width, 100);
            const Vector rim{size.X * east / span, size.Y * south / span, solid.Size.Z * ring.Along / 100};
            hull.Corners[corner] = placing.Of(LaidDown(solid, rim + solid.Lean.Scaled(ring.Along, 100)));
            corner += sides;
        }
    }
    return hull;
}

void Gather(const Model& model, const Placing& outer, int time, std::vector<Hull>& hulls) {
    Placing mirrored = outer;
    // Reversing one axis also reverses the order in which corners run around a facet, so
    // CloseFacet cannot rely on that order to find the outside.
    mirrored.East = Vector{} - outer.East;
    for (const ModelPart& part : model.Parts) {
        if (time < part.Shown.First || time > part.Shown.Last) continue;
        for (int copy = 0; copy < part.Copies * (part.Mirrored ? 2 : 1); ++copy) {
            const Placing placing =
                PlacingOf(part, copy < part.Copies ? outer : mirrored, copy % part.Copies, time);
            if (part.Used) {
                Gather(*part.Used, placing, time, hulls);
            } else {
                hulls.push_back(HullOf(part.Body, placing));
            }
        }
    }
}

// What is still going up shows as bare girders.
void LeaveUnfinished(std::vector<Hull>& hulls, int percent) {
    constexpr Paint Girders{Oranges, 3, false, Grain::Ribs};
    int top = 0;
    for (const Hull& hull : hulls) top = std::max(top, hull.Top());
    const int height = top * percent / 100;
    // If the top is 200 and 40 percent is built, the limit is 80: a hull from 90 up goes, one from
    // 50 to 150 is cut and turned to girders, and one ending at 60 keeps its coat.
    std::erase_if(hulls, [height](const Hull& hull) { return hull.Bottom() > height; });
    for (Hull& hull : hulls) {
        if (hull.Top() <= height) continue;
        hull.CutAt(height);
        hull.Coat = Girders;
    }
}

void Topple(std::vector<Hull>& hulls) {
    constexpr int Stump = 5 * ModelPixel;
    std::erase_if(hulls, [](const Hull& hull) { return hull.Bottom() > Stump || hull.Coat.Glows; });
    // Seeding with the number of hulls left gives the same rubble each time the same hulls are
    // toppled.
    Dice dice(static_cast<uint32_t>(hulls.size()));
    for (Hull& hull : hulls) {
        for (Vector& corner : hull.Corners) corner.Z = std::min(corner.Z, dice.Roll(ModelPixel, Stump));
        hull.Coat.Finish = Grain::Rough;
    }
}

// Closes the facet whose corners were added last, unless it has no area.
void CloseFacet(Mesh& mesh, size_t cornerCount, Vector inside, const Paint& coat) {
    const size_t first = mesh.Corners.size() - cornerCount;
    const Vector* corners = &mesh.Corners[first];
    int64_t x = 0, y = 0, z = 0;
    // Adding up the cross products of a fan of triangles gives a normal for any number of corners,
    // even if they are not quite in one plane. Its length is twice the area of a flat facet.
    for (size_t i = 2; i < cornerCount; ++i) {
        const Vector a = corners[i - 1] - corners[0];
        const Vector b = corners[i] - corners[0];
        x += a.Y * b.Z - a.Z * b.Y;
        y += a.Z * b.X - a.X * b.Z;
        z += a.X * b.Y - a.Y * b.X;
    }
    int length = SquareRoot(x * x + y * y + z * z);
    if (length == 0) return;

    const Vector out = corners[0] - inside;
    const int64_t outward = x * out.X + y * out.Y + z * out.Z;
    // The normal must point away from the hull's middle, and a negative length flips it. In a hull
    // pressed flat the middle lies in the facet itself, so there the upward side is chosen.
    if (outward < 0 || (outward == 0 && z < 0)) length = -length;
    const auto unit = [length](int64_t part) { return static_cast<int>(part * FullSwing / length); };
    mesh.Facets.push_back({first, cornerCount, {unit(x), unit(y), unit(z)}, coat});
}

void AddFacets(Mesh& mesh, const Hull& hull) {
    const std::vector<Vector>& corners = hull.Corners;
    const size_t sides = hull.Sides;
    Vector inside;
    for (const Vector corner : corners) inside = inside + corner;
    inside = inside.Scaled(1, static_cast<int>(corners.size()));

    for (size_t ring = 0; ring + sides < corners.size(); ring += sides) {
        for (size_t side = 0; side < sides; ++side) {
            const size_t here = ring + side;
            const size_t next = ring + (side + 1) % sides;
            // The corners must go around the facet; crossing over would spoil its area and normal.
            // Where the upper ring is a single point, this still gives a triangle.
            for (const size_t at : {here, next, next + sides, here + sides})
                mesh.Corners.push_back(corners[at]);
            CloseFacet(mesh, 4, inside, hull.Coat);
        }
    }
    // The first and last rings close the ends. The tip of a dome or ball has no area there, so
    // CloseFacet drops it.
    for (const size_t end : {size_t{0}, corners.size() - sides}) {
        for (size_t side = 0; side < sides; ++side) mesh.Corners.push_back(corners[end + side]);
        CloseFacet(mesh, sides, inside, hull.Coat);
    }
}

}  // namespace

int TurnOfFrame(int frame, int count) {
    // Frames run against the direction of the angle: frame 1 of 32 is 31/32 of a turn. The outer
    // remainder keeps frame 0 at 0 instead of a full turn.
    return (count - frame % count) % count * FullTurn / count;
}

Mesh MeshOf(const Model& model, const Pose& pose) {
    Placing placing;
    Swing(placing.East, placing.South, pose.Turn);
    placing.Resize(pose.Percent);

    std::vector<Hull> hulls;
    Gather(model, placing, pose.Time, hulls);
    // This goes before toppling because it measures its percentage against the standing height.
    if (pose.Built < 100) LeaveUnfinished(hulls, pose.Built);
    if (pose.State == Condition::Rubble) Topple(hulls);

    Mesh mesh;
    for (const Hull& hull : hulls) AddFacets(mesh, hull);
    return mesh;
}

}  // namespace datagen
