// The boxes, frames and ornaments that dialogs and controls are made of. All go to the draw page.
#pragma once

#include "core/text_id.h"
#include "graphics/shape_blitter.h"
#include "graphics/text_window.h"

enum class BoxStyle : uint8_t {
    GreySunken,
    GreyRaised,
    AccentSunken,
    DarkSunken,
    GreyDisabled,
    GreyPanel,
    Sunken,  // 6: this and the rest are the dialogs' own
    Raised,
    DisabledSunken,
    DisabledRaised,
    Field,   // 10: black, outlined at its edge
    Dialog,  // 11: black, outlined one pixel inside
    Count,
};

enum class BoxFill : bool { Hollow, Filled };

void DrawStyledBox(const Rect& box, BoxStyle style, BoxFill fill = BoxFill::Filled);

// The body of a dialog.
void DrawBox(const Rect& box);

// Boxes one of the text windows; some styles add an inner frame.
void DrawWindow(WindowId window, BoxStyle style);

// Two corner ornaments that suit the title, and the title itself, underlined, unless it is None.
void DrawDialogFrame(Text title, int x, int y, int width);

// One frame of a shape set, with colour 0 left out. A frame that is missing or too large draws nothing.
void DrawInterfaceShape(Bytes shapeSet, int frame, int x, int y, ShapeDrawFlags flags = {});
