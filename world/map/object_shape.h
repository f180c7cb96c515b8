// Draws one frame of a shape set into a window of the draw page, with the game's effects.
#pragma once

#include "graphics/shape_blitter.h"
#include "graphics/text_window.h"
#include "world/map/theater_data.h"

// The ways in which pictures are drawn. They combine: ShapeStyle::Centred | ShapeStyle::Translucent.
struct ShapeStyle {
    static constexpr ShapeDrawFlags Plain{};  // (x, y) is the top-left corner
    static constexpr ShapeDrawFlags Centred = ShapeDraw::Centred;
    static constexpr ShapeDrawFlags Remapped = ShapeDraw::Fade;            // through `remap`
    static constexpr ShapeDrawFlags Translucent = ShapeDraw::Translucent;  // through `translucency`

    // Centred, in a house's colours, and with the picture's own shadow.
    static constexpr ShapeDrawFlags Object = Centred | Remapped | Translucent;

    // Centred; the outline only ripples what is beneath.
    static constexpr ShapeDrawFlags Shimmer = Centred | ShapeDraw::Distort;

    // Centred; the outline only darkens what is beneath. It needs no tables.
    static constexpr ShapeDrawFlags Shadow = Shimmer | Remapped;
};

// Colour 0 is never drawn. Nothing is drawn for a frame that the set does not have.
void DrawObjectShape(Bytes shapes, int frame, int x, int y, ShapeDrawFlags style, Bytes remap = {},
                     Bytes translucency = {}, WindowId window = WindowId::Tactical);

// While one lives, DrawObjectShape unpacks each frame once and draws it again from what it kept: a
// field, a squad or a row of tanks shows the same few frames many times, and much the same frames from
// one drawing to the next. What is kept goes when any file data is loaded, so a shape set may change
// only by being loaded; one lives for each drawing of the screen.
class UnpackedFrames {
public:
    UnpackedFrames();
    ~UnpackedFrames();

    UnpackedFrames(const UnpackedFrames&) = delete;
    UnpackedFrames& operator=(const UnpackedFrames&) = delete;
};
