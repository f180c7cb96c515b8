/*
 * Settles the clipping of a copy in the constructor of its plan, so that the drawing code only has
 * to walk what is left. Plain copies are cut by intersecting rectangles, buffer copies also by the
 * buffer's length, and scaled copies axis by axis in ClipScaledSpan. A ScalePlan refers to its
 * source view instead of copying it, so that view must outlive the plan.
 */
#include "graphics/copy_plans.h"

namespace {

constexpr int StepFractionBits = 16;

struct ScaledSpan {
    int SourceStart = 0;
    int Start = 0;
    int Length = 0;
};

// One axis of a scaled copy. Where one side is cut, the other moves in by the proportional amount.
ScaledSpan ClipScaledSpan(int64_t from, int64_t fromLength, int sourceLength, int64_t to, int64_t toLength,
                          int destinationLength) {
    if (from >= sourceLength || from + fromLength <= 0) return {};

    int64_t sourceStart = std::max<int64_t>(from, 0);
    int64_t start = to + (sourceStart - from) * toLength / fromLength;
    int64_t end = to + std::min(fromLength, sourceLength - from) * toLength / fromLength;
    // With `to` at -20 and a scale of two, 10 source pixels are passed over. They count from the
    // uncut `from`, as this cut reaches further than the one above.
    if (start < 0) {
        start = 0;
        sourceStart = from + -to * fromLength / toLength;
    }
    end = std::min<int64_t>(end, destinationLength);
    if (start >= end) return {};
    return {static_cast<int>(sourceStart), static_cast<int>(start), static_cast<int>(end - start)};
}

}  // namespace

BlitPlan::BlitPlan(const Rect& sourceBounds, const Rect& destinationBounds, const Rect& from, Point to) {
    const Point shift{to.X - from.X, to.Y - from.Y};
    // Moved back into source coordinates, the destination can cut the source directly: copying
    // from X 0 to X -10 makes the reachable part start at 10.
    Rect reachable = destinationBounds;
    reachable.X -= shift.X;
    reachable.Y -= shift.Y;
    From = Intersection(Intersection(from, sourceBounds), reachable);
    To = {From.X + shift.X, From.Y + shift.Y};
}

BufferPlan::BufferPlan(const Rect& bounds, const Rect& area, size_t bufferSize)
    : area_(area), visible_(Intersection(area, bounds)) {
    if (!visible_.IsEmpty() && RowStart(visible_.Bottom()) > bufferSize) visible_ = {};
}

ScalePlan::ScalePlan(const MemoryView& source, const Rect& destinationBounds, const Rect& from,
                     const Rect& to, Transparency transparency, Bytes remap)
    : source_(source),
      transparency_(transparency),
      remap_(remap),
      fromHeight_(from.Height),
      toHeight_(to.Height) {
    // The lengths of `to` and `from` are divisors below, so empty rectangles must leave here.
    if (from.IsEmpty() || to.IsEmpty() || source.Bounds().IsEmpty()) return;

    const ScaledSpan across =
        ClipScaledSpan(from.X, from.Width, source.Width(), to.X, to.Width, destinationBounds.Width);
    const ScaledSpan down =
        ClipScaledSpan(from.Y, from.Height, source.Height(), to.Y, to.Height, destinationBounds.Height);
    if (across.Length == 0 || down.Length == 0) return;

    start_ = {across.SourceStart, down.SourceStart};
    visible_ = {across.Start, down.Start, across.Length, down.Length};
    stepX_ = (int64_t{from.Width} << StepFractionBits) / to.Width;
}

void ScalePlan::DrawRow(const uint8_t* sourceRow, size_t skipped, MutableBytes part) const {
    const bool opaque = transparency_ == Transparency::Opaque;
    const uint8_t* remap = IsRemapTable(remap_) ? remap_.data() : nullptr;
    const int64_t step = stepX_;
    // Counting from the row's start lets a row drawn in pieces sample the same pixels as one drawn
    // whole. From source column 10 at half steps, skipping 3 gives 11.5, hence column 11.
    int64_t position = (int64_t{start_.X} << StepFractionBits) + step * static_cast<int64_t>(skipped);
    for (uint8_t& pixel : part) {
        const uint8_t colour = sourceRow[position >> StepFractionBits];
        if (opaque || colour != TransparentColour) pixel = remap ? remap[colour] : colour;
        position += step;
    }
}
