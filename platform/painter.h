// Enlarges the screen's picture into a window's 32-bit pixels. It keeps what it painted last and
// paints only what differs, which in most frames of a game is very little.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/display.h"
#include "platform/viewport.h"

namespace platform {

class Painter {
public:
    using ColourTable = std::array<uint32_t, 256>;

    struct Canvas {
        std::span<uint32_t> Pixels;
        int Pitch;
    };

    // Window rows from Top up to, but without, Bottom.
    struct Band {
        int Top = 0;
        int Bottom = 0;
    };

    // Returns the rows that it touched. The canvas must still hold what was painted last.
    Band Paint(const Picture& picture, const ColourTable& colours, const Viewport& viewport, Canvas canvas);

    // For when it does not.
    void Forget() { painted_.clear(); }

private:
    void StartAfresh(const Viewport& viewport);
    void PaintRun(int y, int first, int end, Canvas canvas) const;

    Viewport viewport_;
    Picture picture_;
    ColourTable colours_{};
    std::vector<uint32_t> painted_;  // one for each pixel of the screen
    std::vector<int> pixelOfColumn_;
};

}  // namespace platform
