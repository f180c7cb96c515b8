// Puts a movie's frames and palettes on the screen, or its frames into the caller's buffer.
#pragma once

#include "media/movie/movie_loader.h"

// Draws 4 x 2 blocks. An entry that the codebook lacks is drawn in colour 0; when the pointers are too
// few or the destination too small, nothing is drawn.
void DrawCodebookBlocks(Bytes codebook, Bytes pointers, MutableBytes destination, int blocksAcross,
                        int blocksDown, int pitch);

// 1 for a display that reports its retrace inverted. Takes a quarter of a second.
int DetectRetracePolarity();

class MovieScreen {
public:
    // Whether the picture lies wholly inside what it would be drawn on.
    static bool Fits(const MovieHeader& header, const MovieConfig& config);

    MovieScreen(const MovieHeader& header, const MovieConfig& config);

    // Gives the caller's buffer when that is where the frame went.
    Bytes Show(MovieFrame& frame);

    // A dropped frame's palette takes effect with the next frame that is shown.
    void Drop(MovieFrame& frame) { KeepPalette(frame); }

private:
    void KeepPalette(MovieFrame& frame);
    void ShowPalette();
    void DrawBlocks(MovieFrame& frame, MutableBytes destination, int pitch) const;
    void CopyRectToScreen() const;

    const MovieHeader& header_;
    const MovieConfig& config_;
    MutableBytes picture_;  // from its top-left pixel on
    int pitch_;
    ByteBuffer ownBuffer_;
    ByteBuffer newPalette_;
};
