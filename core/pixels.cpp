/*
 * Builds colour tables for palette shifts and fills squares in a view. For a table, Shifted moves
 * a colour part of the way towards the target, and NearestShiftColour picks the closest of colours
 * 240 to 255. FillSquare shares nothing with this.
 */
#include "core/pixels.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr size_t ColourCount = 256;
constexpr size_t Channels = 3;
constexpr size_t FirstShiftColour = 240;

using Mixture = std::array<uint8_t, Channels>;

int Difference(uint8_t a, uint8_t b) {
    // Exact while channels differ by less than 128, as 6-bit ones do.
    return static_cast<int8_t>(a - b);
}

Mixture Shifted(Bytes palette, size_t colour, size_t towards, int fraction) {
    Mixture shifted{};
    for (size_t channel = 0; channel < Channels; ++channel) {
        const uint8_t value = palette[colour * Channels + channel];
        // From 40 towards 10 with a fraction of 128: 30 * 128 >> 8 = 15, which gives 25.
        const int step = Difference(value, palette[towards * Channels + channel]) * fraction >> 8;
        shifted[channel] = static_cast<uint8_t>(value - step);
    }
    return shifted;
}

uint8_t NearestShiftColour(Bytes palette, const Mixture& wanted) {
    size_t nearest = FirstShiftColour;
    int least = INT_MAX;
    // An exact match ends the search; among equals the lowest number wins.
    for (size_t colour = FirstShiftColour; colour < ColourCount && least > 0; ++colour) {
        int distance = 0;
        for (size_t channel = 0; channel < Channels; ++channel) {
            const int difference = Difference(palette[colour * Channels + channel], wanted[channel]);
            distance += difference * difference;
        }
        if (distance < least) {
            least = distance;
            nearest = colour;
        }
    }
    return static_cast<uint8_t>(nearest);
}

}  // namespace

void BuildPaletteShiftTable(Bytes palette, MutableBytes table, uint8_t colour, int fraction) {
    if (palette.size() < ColourCount * Channels || table.size() < ColourCount) return;

    // Rounds down to an even number, so 255 becomes 254 and the target is approached by at most
    // 254/256.
    const int evenFraction = std::clamp(fraction, 0, UINT8_MAX) / 2 * 2;
    for (size_t index = 0; index < ColourCount; ++index) {
        const bool stays = index == 0 || index >= FirstShiftColour;
        table[index] = stays ? static_cast<uint8_t>(index)
                             : NearestShiftColour(palette, Shifted(palette, index, colour, evenFraction));
    }
}

void FillSquare(int x, int y, uint8_t colour, int size, const PixelRows& view) {
    // A square that starts left of or above the view is dropped whole; only the right and bottom
    // edges clip. At x = 318 in a view 320 wide, size 5 leaves a width of 2.
    if (x < 0 || y < 0 || x >= view.Width || y >= view.Height) return;

    const int width = std::min(size, view.Width - x);
    const int height = std::min(size, view.Height - y);
    for (int row = 0; row < height; ++row)
        std::fill_n(view.TopLeft + (y + row) * view.RowStep + x, width, colour);
}
