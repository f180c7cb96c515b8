// Draws one unpacked shape frame into a view, with any mix of transparency, distortion, translucency and
// fading, which act on each pixel in that order.
#pragma once

#include "core/enums.h"
#include "graphics/surface.h"

enum class ShapeDraw : uint32_t {
    Centred = 0x20,
    Transparent = 0x40,
    Fade = 0x100,
    Distort = 0x200,
    Translucent = 0x1000,
    DistortRate = 0x4000,
};
using ShapeDrawFlags = Flags<ShapeDraw>;

// In a translucency table's class map: the colour is drawn as it is.
inline constexpr uint8_t OpaqueClass = 0xFF;

// Each field counts only when its flag is given.
struct ShapeEffects {
    // A class for each of the 256 frame colours; then, for each class, a remap table for the colour beneath.
    Bytes TranslucencyTable;

    Bytes FadeTable;
    int FadeCount = 1;  // how often the table is applied, modulo 64

    int DistortStep = 0;  // where the pattern starts; when negative, pixels come from the row below
    int DistortRate = 0;  // how many pixels in 256 are displaced, modulo 256; without its flag, all are
};

// `frame` is the frame's size and its place in the view; `pixels` holds it row after row.
void BlitShapeWithEffects(Rect frame, Bytes pixels, const MemoryView& view, ShapeDrawFlags flags,
                          const ShapeEffects& effects = {});
