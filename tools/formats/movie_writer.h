// Writes movies (".KFM") from plain 8-bit frames. A frame with at most 3,840 different blocks of 4 x 2
// pixels, not counting those of one colour, comes back exactly; beyond that, look-alikes stand in.
#pragma once

#include <unordered_map>
#include <vector>

#include "media/movie/movie_format.h"
#include "media/sample_file.h"

namespace formats {

class MovieWriter {
public:
    // The width is a multiple of 4 and the height of 2.
    MovieWriter(int width, int height, int frameRate);

    // For the frames added from now on: 6-bit red, green and blue from colour 0 on.
    void SetPalette(Bytes palette);

    // Width x height pixels. A repeated frame is packed only once, but each frame stores its pointers.
    void AddFrame(Bytes pixels);

    // Plain sound in `format`. It may be shorter than the picture; what is longer is cut off.
    void SetSound(Bytes sound, platform::SoundFormat format, SampleCoding coding = SampleCoding::Adpcm);

    ByteBuffer Build() const;

private:
    using Block = uint64_t;  // its eight pixels, the first in the low byte

    struct Frame {
        ByteBuffer Palette;  // when it changes
        ByteBuffer PointerChunk;
        size_t Codebook = 0;
    };

    std::vector<Block> BlocksOf(Bytes pixels) const;
    bool PointAtBlocks(const std::vector<Block>& blocks, bool mayApproximate);
    bool PointInOrder(const std::vector<Block>& blocks, size_t stride, bool mayApproximate);
    void ForgetEntriesFrom(size_t first);
    void ApproximateBlocks(const std::vector<Block>& blocks, const std::vector<size_t>& places);
    void SetPointer(size_t place, size_t pointer);
    void WriteFrame(ByteWriter& out, size_t number) const;
    std::vector<ByteBuffer> SoundChunks() const;

    MovieHeader header_;
    std::vector<Frame> frames_;
    std::vector<std::vector<Block>> codebooks_{1};
    std::unordered_map<Block, size_t> entries_;  // of the last codebook

    ByteBuffer palette_;
    bool paletteIsNew_ = false;
    ByteBuffer lastPixels_;
    ByteBuffer pointers_;

    ByteBuffer sound_;
    SampleCoding soundCoding_ = SampleCoding::Raw;
};

// The pieces of a movie, for those who put one together themselves.
ByteBuffer WriteMovieChunk(MovieChunk id, Bytes data);
ByteBuffer WriteMovieHeader(const MovieHeader& header);

}  // namespace formats
