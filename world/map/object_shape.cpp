#include "world/map/object_shape.h"

#include "graphics/shape_set.h"
#include "world/game_state.h"

namespace {

constexpr size_t LargestFrame = 20000;

}  // namespace

void DrawObjectShape(Bytes shapes, int frame, int x, int y, ShapeDrawFlags style, Bytes remap,
                     Bytes translucency, WindowId window) {
    static std::array<uint8_t, LargestFrame> pixels;
    if (!DrawPage || UnpackShapeFrame(shapes, frame, pixels) == 0) return;

    constexpr ShapeDrawFlags ghost = {ShapeDraw::Fade, ShapeDraw::Distort};
    if (style.Has(ghost)) {
        style.Clear(ghost);
        style.Set(ShapeDraw::Translucent);
        translucency = TheaterTables.Ghost;
    }

    // A shimmer takes its pixels from the side on which the window has room.
    const Rect area = TextWindowTable[window].Area();
    const int distortStep = x > area.Width / 2 ? -GameFrame : GameFrame;

    BlitShapeWithEffects({x, y, ShapeSetFrameWidth(shapes), ShapeSetFrameHeight(shapes)}, pixels,
                         MemoryView(*DrawPage, area), style | ShapeDraw::Transparent,
                         {.TranslucencyTable = translucency, .FadeTable = remap, .DistortStep = distortStep});
}
