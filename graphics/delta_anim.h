// Short animations stored as a first picture and the differences from frame to frame. A difference undoes
// itself, so frames can be shown in any order.
#pragma once

#include <memory>
#include <string_view>

#include "graphics/surface.h"

enum class DeltaAnimFileFlag : uint16_t {
    Palette = 1,
    FirstFrameXored = 2,  // onto the picture beneath, instead of stored over it
};

// A file's work size counts this much beyond the room for one difference.
inline constexpr size_t DeltaAnimRecordSize = 37;

struct DeltaAnimOptions {
    // Keep no frame of its own: the view must then still hold the frame drawn last.
    bool DrawDirect = false;

    // Gets the file's palette, if it has one.
    MutableBytes Palette;

    // The differences are read one by one, from the open file, when asked for or when memory is short.
    bool AlwaysStream = false;
    MutableBytes Memory;   // the caller's, to be used in place of a new block
    size_t SizeLimit = 0;  // for a new block; 0 for none
};

class DeltaAnim;

// Dropping the handle closes the animation.
void CloseFrameDeltaFile(DeltaAnim* animation);
struct DeltaAnimCloser {
    void operator()(DeltaAnim* animation) const { CloseFrameDeltaFile(animation); }
};
using DeltaAnimHandle = std::unique_ptr<DeltaAnim, DeltaAnimCloser>;

// Null for a damaged file or too little memory. The functions below all take a null handle.
DeltaAnimHandle OpenFrameDeltaFile(std::string_view name, const DeltaAnimOptions& options);

int DeltaAnimFrameCount(const DeltaAnimHandle& animation);

// x and y are added to the file's own position. False when there is no such frame, or when an animation
// that draws direct does not lie wholly inside the view.
bool DrawDeltaAnimFrame(const DeltaAnimHandle& animation, const MemoryView& view, int frame, int x = 0,
                        int y = 0);
bool DrawDeltaAnimFrameToScreen(const DeltaAnimHandle& animation, const ScreenView& screen, int frame,
                                int x = 0, int y = 0);
