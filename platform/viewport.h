// Where the screen's picture lies in a window, and which pixel is where.
#pragma once

#include <algorithm>

namespace platform {

// A stretch of window pixels along one axis, showing `Pixels` pixels of the screen.
struct ViewportAxis {
    int Start = 0;
    int Length = 1;
    int Pixels = 1;

    // Where a screen pixel begins in the window.
    int PlaceOf(int pixel) const { return Start + (pixel * Length + Pixels - 1) / Pixels; }

    // The screen pixel shown at a place; beside the picture, the one on its edge.
    int PixelAt(int place) const { return std::clamp(place - Start, 0, Length - 1) * Pixels / Length; }

    bool operator==(const ViewportAxis&) const = default;
};

struct Viewport {
    ViewportAxis Across;
    ViewportAxis Down;

    // As large as fits in the shape of a monitor's tube, and centred.
    static Viewport Fit(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
        constexpr int TubeWidth = 4;
        constexpr int TubeHeight = 3;
        const int width = std::max(1, std::min(windowWidth, windowHeight * TubeWidth / TubeHeight));
        const int height = std::max(1, std::min(windowHeight, windowWidth * TubeHeight / TubeWidth));
        return {{(windowWidth - width) / 2, width, screenWidth},
                {(windowHeight - height) / 2, height, screenHeight}};
    }

    bool operator==(const Viewport&) const = default;
};

}  // namespace platform
