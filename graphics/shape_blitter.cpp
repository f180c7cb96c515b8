#include "graphics/shape_blitter.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <utility>

namespace {

constexpr int FadeCountMask = 63;
constexpr int FullRate = 256;

// The sixth and seventh steps of the two patterns really are the other way round.
using DistortSteps = std::array<int, 8>;
constexpr DistortSteps DistortStepsRight = {1, 3, 2, 5, 2, 3, 4, 1};
constexpr DistortSteps DistortStepsBelow = {1, 3, 2, 5, 2, 4, 3, 1};  // leftward, on the row below

// Replaces a share of the pixels by what lies a few pixels away in the destination.
class Distortion {
public:
    Distortion(const MemoryView& view, int startStep, int rate)
        : steps_(DistortStepsRight),
          index_(static_cast<size_t>(std::abs(startStep % static_cast<int>(steps_.size())))),
          rate_(rate),
          canvasEnd_(view.Address() + view.Reach().size()) {
        if (startStep >= 0) return;
        for (size_t i = 0; i < steps_.size(); ++i)
            steps_[i] = static_cast<uint16_t>(view.Pitch() - DistortStepsBelow[i]);
    }

    uint8_t Apply(uint8_t colour, const uint8_t* destination) {
        accumulator_ += rate_;
        if (accumulator_ < FullRate) return colour;
        accumulator_ -= FullRate;
        const int step = steps_[index_];
        index_ = (index_ + 1) % steps_.size();
        return step < canvasEnd_ - destination ? destination[step] : *destination;
    }

private:
    DistortSteps steps_;
    size_t index_;
    int rate_;
    int accumulator_ = 0;
    const uint8_t* canvasEnd_;
};

// A clipped frame, with tables that are known to be whole.
struct Job {
    const uint8_t* Source;
    int SourcePitch;
    uint8_t* Destination;
    int DestinationPitch;
    int Columns;
    int Rows;
    const uint8_t* Classes;
    size_t ClassCount;
    const uint8_t* Fade;
    Distortion Distort;
};

// A class for which the table has no row counts as opaque.
uint8_t Blend(const Job& job, uint8_t colour, uint8_t beneath) {
    const size_t colourClass = job.Classes[colour];
    return colourClass < job.ClassCount ? job.Classes[(colourClass + 1) * RemapTableSize + beneath] : colour;
}

enum Effect : size_t { Transparent = 1, Distorted = 2, Translucent = 4, Faded = 8, Combinations = 16 };

template <size_t Effects> void DrawPixel(Job& job, uint8_t colour, uint8_t* destination) {
    if (Effects & Distorted) colour = job.Distort.Apply(colour, destination);
    if (Effects & Translucent) colour = Blend(job, colour, *destination);
    if (Effects & Faded) colour = job.Fade[colour];
    *destination = colour;
}

// Most of a unit's frame is clear, so a transparent picture is read a word at a time, and only the
// pixels that are not clear are visited, in their order.
using Word = uint64_t;
constexpr int PixelsPerWord = sizeof(Word);
constexpr Word LowSevenBits = 0x7F7F7F7F7F7F7F7F;
constexpr Word AllDrawn = ~LowSevenBits;
static_assert(TransparentColour == 0);

// The top bit of each byte that is not clear.
Word DrawnPixels(const uint8_t* pixels) {
    Word word;
    std::memcpy(&word, pixels, sizeof(word));
    return (((word & LowSevenBits) + LowSevenBits) | word) & ~LowSevenBits;
}

// The place in the word of the first pixel that DrawnPixels marked.
int FirstDrawn(Word drawn) {
    const int bit =
        std::endian::native == std::endian::little ? std::countr_zero(drawn) : std::countl_zero(drawn);
    return bit / CHAR_BIT;
}

Word WithoutFirstDrawn(Word drawn) {
    return std::endian::native == std::endian::little ? drawn & (drawn - 1)
                                                      : drawn & ~(Word{1} << (std::bit_width(drawn) - 1));
}

template <size_t Effects> void DrawWord(Job& job, const uint8_t* source, uint8_t* destination) {
    Word drawn = DrawnPixels(source);
    if (drawn == AllDrawn) {  // inside the picture
        for (int i = 0; i < PixelsPerWord; ++i) DrawPixel<Effects>(job, source[i], destination + i);
        return;
    }
    for (; drawn != 0; drawn = WithoutFirstDrawn(drawn)) {
        const int at = FirstDrawn(drawn);
        DrawPixel<Effects>(job, source[at], destination + at);
    }
}

// One loop for each combination of effects, so that no flag is tested for each pixel.
template <size_t Effects> void DrawRows(Job job) {
    for (int row = 0; row < job.Rows; ++row) {
        const uint8_t* source = job.Source + row * job.SourcePitch;
        uint8_t* destination = job.Destination + row * job.DestinationPitch;
        int x = 0;
        if constexpr ((Effects & Transparent) != 0) {
            for (; x + PixelsPerWord <= job.Columns; x += PixelsPerWord)
                DrawWord<Effects>(job, source + x, destination + x);
        }
        for (; x < job.Columns; ++x) {
            if ((Effects & Transparent) && source[x] == TransparentColour) continue;
            DrawPixel<Effects>(job, source[x], destination + x);
        }
    }
}

template <> void DrawRows<0>(Job job) {
    for (int row = 0; row < job.Rows; ++row)
        std::copy_n(job.Source + row * job.SourcePitch, job.Columns,
                    job.Destination + row * job.DestinationPitch);
}

constexpr auto RowDrawers = []<size_t... Effects>(std::index_sequence<Effects...>) {
    return std::array{DrawRows<Effects>...};
}
(std::make_index_sequence<Combinations>());

// One table that does what `count` passes through `table` do.
const uint8_t* RepeatedFade(Bytes table, int count, std::array<uint8_t, RemapTableSize>& storage) {
    if (count == 1) return table.data();
    std::iota(storage.begin(), storage.end(), uint8_t{0});
    for (int pass = 0; pass < count; ++pass) {
        for (uint8_t& colour : storage) colour = table[colour];
    }
    return storage.data();
}

}  // namespace

void BlitShapeWithEffects(Rect frame, Bytes pixels, const MemoryView& view, ShapeDrawFlags flags,
                          const ShapeEffects& effects) {
    if (frame.IsEmpty() || pixels.size() / frame.Width < static_cast<size_t>(frame.Height)) return;
    if (flags.Has(ShapeDraw::Centred)) {
        frame.X -= frame.Width / 2;
        frame.Y -= frame.Height / 2;
    }
    const Rect visible = Intersection(frame, view.Bounds());
    if (visible.IsEmpty()) return;

    const int fadeCount = effects.FadeCount & FadeCountMask;
    const bool faded = flags.Has(ShapeDraw::Fade) && fadeCount != 0 && IsRemapTable(effects.FadeTable);
    const bool translucent = flags.Has(ShapeDraw::Translucent) && IsRemapTable(effects.TranslucencyTable);
    const int rate = flags.Has(ShapeDraw::DistortRate) ? static_cast<uint8_t>(effects.DistortRate) : FullRate;

    size_t combination = 0;
    if (flags.Has(ShapeDraw::Transparent)) combination |= Transparent;
    if (flags.Has(ShapeDraw::Distort)) combination |= Distorted;
    if (translucent) combination |= Translucent;
    if (faded) combination |= Faded;

    std::array<uint8_t, RemapTableSize> fadeStorage;
    RowDrawers[combination]({
        .Source = pixels.data() + (visible.Y - frame.Y) * frame.Width + (visible.X - frame.X),
        .SourcePitch = frame.Width,
        .Destination = view.At(visible.X, visible.Y),
        .DestinationPitch = view.Pitch(),
        .Columns = visible.Width,
        .Rows = visible.Height,
        .Classes = effects.TranslucencyTable.data(),
        .ClassCount = std::min<size_t>(effects.TranslucencyTable.size() / RemapTableSize - 1, OpaqueClass),
        .Fade = faded ? RepeatedFade(effects.FadeTable, fadeCount, fadeStorage) : nullptr,
        .Distort = Distortion(view, effects.DistortStep, rate),
    });
}
