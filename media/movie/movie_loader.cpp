/*
 * Reads a movie's chunks in file order and gathers them into a ring of frames, each with its
 * pointers, palette and a share in a codebook. LoadMovieFrame fills the slot at loaded_, and
 * NextFrame gives the oldest one not yet released. Sound met on the way goes to MovieAudio; when
 * that has no room, the chunk's header is put aside and the next call takes up the same frame.
 * Picture data is stored as it comes and unpacked only when MoviePart::Unpacked is called.
 */
#include "media/movie/movie_loader.h"

#include <utility>

#include "core/codecs.h"

namespace {

// Beyond its contents, each area has room for a packed form that came out a little larger.
constexpr size_t PackingRoom = 1024;
constexpr size_t CodebookPackingRoom = 250;

// Bounds the memory that a chunk's stated size can claim.
constexpr size_t LargestSoundChunk = 1 << 20;

size_t RoundedDownToWords(size_t size) {
    return size / 4 * 4;
}

// Two bytes for each block: 320 by 200 in blocks of 4 by 2 makes 8000 blocks, hence 16000 + 1024 =
// 17024 bytes.
size_t PointerAreaSize(const MovieHeader& header) {
    return RoundedDownToWords(size_t{2} * header.BlocksAcross() * header.BlocksDown() + PackingRoom);
}

bool AppendChunkData(MovieFile& file, const MovieChunkHeader& chunk, ByteBuffer& data) {
    const size_t start = data.size();
    // The padding byte has to be read to reach the next chunk, but is then cut off: a chunk of 5
    // bytes reads 6 and keeps 5.
    data.resize(start + chunk.PaddedSize());
    const bool whole = file.Read(MutableBytes(data).subspan(start));
    data.resize(start + chunk.Size);
    return whole;
}

bool IsFrameGroup(MovieChunk id) {
    return id == MovieChunk::Frame || id == MovieChunk::KeyFrame;
}

bool HoldsPointers(MovieChunk id) {
    return id == MovieChunk::Pointers || id == MovieChunk::PackedPointers ||
           id == MovieChunk::OtherPackedPointers || id == MovieChunk::PackedKeyPointers;
}

MovieResult ResultOfRead(bool succeeded) {
    return succeeded ? MovieResult::Ok : MovieResult::ReadFailed;
}

}  // namespace

std::optional<MovieChunkHeader> ReadMovieChunkHeader(MovieFile& file) {
    std::array<uint8_t, MovieChunkHeader::StoredSize> bytes;
    if (!file.Read(bytes)) return std::nullopt;
    ByteReader reader(bytes);
    return MovieChunkHeader{.Id = MovieChunk{reader.BigU32()}, .Size = reader.BigU32()};
}

// 1000 entries of 4 by 2 need 8000 bytes; with the packing room that is 8250, rounded down to
// 8248.
size_t CodebookAreaSize(const MovieHeader& header) {
    const size_t entries = header.CodebookEntries;
    return RoundedDownToWords(entries * header.BlockWidth * header.BlockHeight + CodebookPackingRoom);
}

bool MoviePart::Append(MovieFile& file, const MovieChunkHeader& chunk, bool packed) {
    // One flag covers all the data, so parts appended in turn are unpacked together as a single
    // packed block.
    packed_ = packed;
    // The limit is tested first, so an oversized chunk neither grows the buffer nor reads from the
    // file.
    return data_.size() + chunk.Size <= limit_ && AppendChunkData(file, chunk, data_);
}

Bytes MoviePart::Unpacked() {
    // Clearing the flag makes further calls return the same unpacked bytes, which matters for a
    // codebook that several frames share.
    if (std::exchange(packed_, false)) {
        // The full limit is offered as room for the output, then cut to the size that came out.
        spare_.resize(limit_);
        spare_.resize(LzUnpack(data_, spare_));
        data_.swap(spare_);
    }
    return data_;
}

MovieLoader::MovieLoader(MovieFile& file, const MovieHeader& header, const MovieConfig& config,
                         MovieAudio* audio)
    : file_(file),
      header_(header),
      audio_(audio),
      secondTrack_(config.Options.Has(MovieOption::SecondTrack)),
      frames_(std::max(config.FrameBuffers, 1), {.Pointers = MoviePart(PointerAreaSize(header)),
                                                 .Palette = MoviePart(MoviePaletteSize + PackingRoom)}),
      codebooks_(std::max(config.CodebookBuffers, 1)) {}

MovieFrame* MovieLoader::NextFrame() {
    return released_ < loaded_ ? &frames_[released_ % frames_.size()] : nullptr;
}

MovieResult MovieLoader::LoadMovieFrame() {
    if (loaded_ == header_.FrameCount) return MovieResult::Ended;
    // The ring is full, and its next slot still belongs to a frame that has not been released.
    if (loaded_ - released_ == std::ssize(frames_)) return MovieResult::NothingReady;

    MovieFrame& frame = frames_[loaded_ % frames_.size()];
    // With a chunk waiting, the frame is already begun; clearing it again would lose the parts
    // read before the sound.
    if (!waitingChunk_) BeginFrame(frame);
    for (bool complete = false; !complete;) {
        const std::optional<MovieChunkHeader> chunk =
            waitingChunk_ ? std::exchange(waitingChunk_, std::nullopt) : ReadMovieChunkHeader(file_);
        if (!chunk) return MovieResult::ReadFailed;
        if (const MovieResult result = ReadChunk(*chunk, frame); result != MovieResult::Ok) return result;
        frameSize_ += MovieChunkHeader::StoredSize + chunk->PaddedSize();
        // A frame ends with its group or with pointers that stand outside one. Sound, codebooks
        // and palettes ahead of that belong to the same frame.
        complete = IsFrameGroup(chunk->Id) || HoldsPointers(chunk->Id);
    }
    largestFrame_ = std::max(largestFrame_, frameSize_);
    ++loaded_;
    return MovieResult::Ok;
}

void MovieLoader::BeginFrame(MovieFrame& frame) {
    frame.Pointers.Clear();
    frame.Palette.Clear();
    // Taken before any chunk is read, so a codebook completed during this frame does not change
    // what it draws with.
    frame.Codebook = currentCodebook_;
    frame.Number = loaded_;
    frame.IsKey = false;
    frameSize_ = 0;
}

MovieResult MovieLoader::ReadChunk(const MovieChunkHeader& chunk, MovieFrame& frame) {
    if (IsFrameGroup(chunk.Id)) return ReadFrameGroup(chunk, frame);
    if (const std::optional<SampleCoding> coding = CodingOfWantedSound(chunk.Id))
        return ReadSound(chunk, *coding);
    return ReadPictureChunk(chunk, frame);
}

MovieResult MovieLoader::ReadFrameGroup(const MovieChunkHeader& group, MovieFrame& frame) {
    if (group.Id == MovieChunk::KeyFrame) frame.IsKey = true;
    for (size_t left = group.PaddedSize(); left > 0;) {
        const std::optional<MovieChunkHeader> chunk = ReadMovieChunkHeader(file_);
        // A chunk must fit in what is left of its group, which also keeps the subtraction below
        // from wrapping around.
        if (!chunk || MovieChunkHeader::StoredSize + chunk->PaddedSize() > left)
            return MovieResult::ReadFailed;
        // Sound inside a group is not looked for; it is skipped like any unknown chunk.
        if (const MovieResult result = ReadPictureChunk(*chunk, frame); result != MovieResult::Ok)
            return result;
        left -= MovieChunkHeader::StoredSize + chunk->PaddedSize();
    }
    return MovieResult::Ok;
}

MovieResult MovieLoader::ReadPictureChunk(const MovieChunkHeader& chunk, MovieFrame& frame) {
    if (HoldsPointers(chunk.Id)) {
        if (chunk.Id == MovieChunk::PackedKeyPointers) frame.IsKey = true;
        // A second set of pointers in the same frame replaces the first, where codebook parts are
        // added up.
        frame.Pointers.Clear();
        return ResultOfRead(frame.Pointers.Append(file_, chunk, chunk.Id != MovieChunk::Pointers));
    }
    switch (chunk.Id) {
        case MovieChunk::Codebook:
        case MovieChunk::PackedCodebook:
        case MovieChunk::CodebookPart:
        case MovieChunk::PackedCodebookPart: return ResultOfRead(ReadCodebook(chunk, frame));
        case MovieChunk::Palette:
        case MovieChunk::PackedPalette:
            frame.Palette.Clear();
            return ResultOfRead(frame.Palette.Append(file_, chunk, chunk.Id == MovieChunk::PackedPalette));
        // Sound of the other track, or all sound when there is no audio, ends up here.
        default: return file_.Skip(chunk.PaddedSize()) ? MovieResult::Ok : MovieResult::SeekFailed;
    }
}

// Collects a codebook from one whole chunk or from CodebookGroup parts. With a group of 8, the
// eighth part completes it, and frames begun after that draw with it.
bool MovieLoader::ReadCodebook(const MovieChunkHeader& chunk, MovieFrame& frame) {
    const bool whole = chunk.Id == MovieChunk::Codebook || chunk.Id == MovieChunk::PackedCodebook;
    const bool packed = chunk.Id == MovieChunk::PackedCodebook || chunk.Id == MovieChunk::PackedCodebookPart;

    std::shared_ptr<MoviePart>& codebook = codebooks_[fillingCodebook_];
    if (whole || codebookParts_ == 0) {
        // A buffer that a waiting frame still draws from is left to that frame.
        if (codebook.use_count() != 1) codebook = std::make_shared<MoviePart>(CodebookAreaSize(header_));
        codebook->Clear();
    }
    if (!codebook->Append(file_, chunk, packed)) return false;
    if (!whole && ++codebookParts_ < header_.CodebookGroup) return true;

    // It serves the frames that follow. Only the movie's first also serves the frame that brings it.
    currentCodebook_ = codebook;
    if (!frame.Codebook) frame.Codebook = codebook;
    codebookParts_ = 0;
    fillingCodebook_ = (fillingCodebook_ + 1) % codebooks_.size();
    return true;
}

MovieResult MovieLoader::ReadSound(const MovieChunkHeader& chunk, SampleCoding coding) {
    // Asked before any data is read: AddSound overwrites pending sound, so none may be left. Only
    // the chunk's header has been consumed, and keeping it lets the next call go on at the data.
    if (!audio_->FillMovieAudioRing()) {
        waitingChunk_ = chunk;
        return MovieResult::BufferFull;
    }
    ByteBuffer data;
    return ResultOfRead(chunk.Size <= LargestSoundChunk && AppendChunkData(file_, chunk, data) &&
                        audio_->AddSound(data, coding));
}

std::optional<SampleCoding> MovieLoader::CodingOfWantedSound(MovieChunk id) const {
    // Without audio no chunk counts as wanted, so ReadSound never meets a null audio_.
    if (!audio_) return std::nullopt;
    if (id == (secondTrack_ ? MovieChunk::SecondRawSound : MovieChunk::RawSound)) return SampleCoding::Raw;
    if (id == (secondTrack_ ? MovieChunk::SecondDeltaSound : MovieChunk::DeltaSound))
        return SampleCoding::Delta;
    if (id == (secondTrack_ ? MovieChunk::SecondAdpcmSound : MovieChunk::AdpcmSound))
        return SampleCoding::Adpcm;
    return std::nullopt;
}
