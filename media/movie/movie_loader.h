// Reads a movie's frames ahead into a ring, and passes their sound on. What is packed stays packed
// until it is needed, so a dropped frame costs no unpacking.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "media/movie/movie_audio.h"
#include "media/movie/movie_file.h"

struct MovieChunkHeader {
    static constexpr size_t StoredSize = 8;

    MovieChunk Id{};
    size_t Size = 0;

    size_t PaddedSize() const { return Size + Size % 2; }
};

std::optional<MovieChunkHeader> ReadMovieChunkHeader(MovieFile& file);

size_t CodebookAreaSize(const MovieHeader& header);

// A codebook, a palette or a frame's pointers.
class MoviePart {
public:
    explicit MoviePart(size_t limit) : limit_(limit) {}

    void Clear() { data_.clear(); }

    // Adds the chunk's data. False when it cannot be read, or the part would pass its limit.
    bool Append(MovieFile& file, const MovieChunkHeader& chunk, bool packed);

    Bytes Unpacked();

private:
    size_t limit_;
    ByteBuffer data_;
    ByteBuffer spare_;
    bool packed_ = false;
};

struct MovieFrame {
    MoviePart Pointers;
    MoviePart Palette;  // empty when the frame keeps the one before
    std::shared_ptr<MoviePart> Codebook;
    int Number = 0;
    bool IsKey = false;
};

class MovieLoader {
public:
    // `audio` is null when the sound is to be skipped.
    MovieLoader(MovieFile& file, const MovieHeader& header, const MovieConfig& config, MovieAudio* audio);

    // NothingReady when the frame ring is full, and BufferFull when the sound ring is: the next call
    // then goes on with the same frame.
    MovieResult LoadMovieFrame();

    // The oldest frame in the ring; null when it is empty.
    MovieFrame* NextFrame();
    void ReleaseFrame() { ++released_; }

    int FramesLoaded() const { return loaded_; }
    size_t LargestFrame() const { return largestFrame_; }

private:
    void BeginFrame(MovieFrame& frame);
    MovieResult ReadChunk(const MovieChunkHeader& chunk, MovieFrame& frame);
    MovieResult ReadFrameGroup(const MovieChunkHeader& group, MovieFrame& frame);
    MovieResult ReadPictureChunk(const MovieChunkHeader& chunk, MovieFrame& frame);
    bool ReadCodebook(const MovieChunkHeader& chunk, MovieFrame& frame);
    MovieResult ReadSound(const MovieChunkHeader& chunk, SampleCoding coding);
    std::optional<SampleCoding> CodingOfWantedSound(MovieChunk id) const;

    MovieFile& file_;
    const MovieHeader& header_;
    MovieAudio* audio_;
    bool secondTrack_;

    std::vector<MovieFrame> frames_;
    int loaded_ = 0;
    int released_ = 0;
    size_t frameSize_ = 0;
    size_t largestFrame_ = 0;
    std::optional<MovieChunkHeader> waitingChunk_;  // sound for which there was no room

    std::vector<std::shared_ptr<MoviePart>> codebooks_;
    std::shared_ptr<MoviePart> currentCodebook_;
    size_t fillingCodebook_ = 0;
    int codebookParts_ = 0;
};
