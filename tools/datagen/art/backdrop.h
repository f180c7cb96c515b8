// The landscape behind the title and the movies' cards: a sky, three ridges and a few crystals.
#pragma once

#include "tools/datagen/art/picture.h"

namespace datagen {

enum class Sky : int8_t { None = -1, Night, Dawn, Embers, Count };

struct Backdrop {
    Picture Scene;
    PaletteFile Palette;  // the common one, with the sky in place of a theater's colours
};

// The ridges rise from about the `horizon` row. No star is put into `starless`, where one would read as a
// mark among the letters in front of it; the others keep their places.
Backdrop PaintBackdrop(Sky sky, int horizon, Rect starless = {});

// Centred, each pixel of the face `scale` pixels wide, shaded from top to bottom and outlined.
void PaintHeading(Picture& picture, const Face& face, std::string_view text, int top, int scale,
                  Ramp colours);

}  // namespace datagen
