/*
 * Encodes 8-bit frames as pointers into codebooks of 4 x 2 pixel blocks and wraps them with sound
 * in nested chunks. AddFrame does the packing at once: it cuts the picture into blocks, points
 * each at a codebook entry and keeps the packed pointers. Codebooks, their lookup table and the
 * pointer buffer carry over from frame to frame, so frames must be added in playing order. Build
 * changes none of this; it cuts up the sound, writes the frames and fills in the index of their
 * offsets.
 */
#include "tools/formats/movie_writer.h"

#include <cassert>
#include <climits>
#include <cstring>

#include "tools/formats/codec_writers.h"
#include "tools/formats/sample_writer.h"

namespace formats {

namespace {

// A pointer whose high byte is SolidBlockMark means a block of one colour, so entry numbers must
// stay below that mark times 256.
constexpr size_t MostEntries = SolidBlockMark << 8;
constexpr size_t ChunkHeaderSize = 8;

// How many entries of like brightness are tried for a block that the codebook has no room for.
constexpr ptrdiff_t LookAlikesTried = 64;

uint8_t PixelOf(uint64_t block, size_t index) {
    return static_cast<uint8_t>(block >> 8 * index);
}

bool IsSolid(uint64_t block) {
    // The multiplication copies the first pixel into all eight bytes: 5 becomes
    // 0x0505050505050505.
    return block == PixelOf(block, 0) * 0x0101'0101'0101'0101u;
}

// A block's pixels as red, green and blue.
struct BlockColours {
    BlockColours(uint64_t block, Bytes palette, size_t entry) : Entry(entry) {
        for (size_t i = 0; i < Primaries.size(); ++i) {
            // Three primaries follow each other for each pixel: i = 7 is the second primary of
            // pixel 2, and if that pixel has colour 10, it is palette byte 31. Colours beyond the
            // end of the palette count as black.
            const size_t index = PixelOf(block, i / 3) * size_t{3} + i % 3;
            Primaries[i] = index < palette.size() ? palette[index] : 0;
            Brightness += Primaries[i];
        }
    }

    // The sum of squared differences over the 24 primaries. Even with full 8-bit values it stays
    // below 1.6 million, well within an int.
    int DistanceTo(const BlockColours& other) const {
        int distance = 0;
        for (size_t i = 0; i < Primaries.size(); ++i) {
            distance += (Primaries[i] - other.Primaries[i]) * (Primaries[i] - other.Primaries[i]);
        }
        return distance;
    }

    std::array<uint8_t, 3 * CodebookEntrySize> Primaries{};
    int Brightness = 0;
    size_t Entry;
};

ByteBuffer SmallerChunk(MovieChunk rawId, MovieChunk packedId, Bytes data) {
    const ByteBuffer packed = LzPack(data);
    // The chunk's id tells which form was stored, so data that packing does not shrink goes in
    // raw.
    return packed.size() < data.size() ? WriteMovieChunk(packedId, packed) : WriteMovieChunk(rawId, data);
}

ByteBuffer CodebookChunk(const std::vector<uint64_t>& codebook) {
    ByteWriter entries;
    for (const uint64_t block : codebook) {
        // The low half holds the block's upper four pixels and goes first, which keeps the pixels
        // in reading order.
        entries.U32(static_cast<uint32_t>(block));
        entries.U32(static_cast<uint32_t>(block >> 32));
    }
    return SmallerChunk(MovieChunk::Codebook, MovieChunk::PackedCodebook, entries.Data());
}

// The ADPCM state is the caller's and moves on with each chunk, so chunks must be made in playing
// order. Delta sound has 16-bit size fields, so a longer piece is written raw instead.
ByteBuffer SoundChunk(Bytes sound, SampleCoding coding, AdpcmState& adpcm) {
    if (coding == SampleCoding::Adpcm)
        return WriteMovieChunk(MovieChunk::AdpcmSound, PackAdpcm(adpcm, sound));
    if (coding == SampleCoding::Raw || sound.size() > UINT16_MAX)
        return WriteMovieChunk(MovieChunk::RawSound, sound);

    const ByteBuffer packed = PackDelta(sound);
    // The two sizes written below are equal when the sound is stored as it is.
    const Bytes stored = packed.size() < sound.size() ? Bytes(packed) : sound;
    ByteWriter out;
    out.U16(static_cast<uint16_t>(sound.size()));
    out.U16(static_cast<uint16_t>(stored.size()));
    out.Append(stored);
    return WriteMovieChunk(MovieChunk::DeltaSound, out.Data());
}

void WriteSoundFormat(ByteWriter& out, platform::SoundFormat format, bool present) {
    // An absent track still takes its four bytes, which keeps the fields after it in place.
    if (!present) return out.Zeros(4);
    out.U16(static_cast<uint16_t>(format.Rate));
    out.U8(static_cast<uint8_t>(format.Sides));
    out.U8(static_cast<uint8_t>(format.Bits));
}

}  // namespace

ByteBuffer WriteMovieChunk(MovieChunk id, Bytes data) {
    ByteWriter out;
    out.BigU32(static_cast<uint32_t>(id));
    out.BigU32(static_cast<uint32_t>(data.size()));
    out.Append(data);
    // Chunks are padded to an even length, but the size field leaves the padding out: 5 bytes of
    // data give a chunk of 14 bytes with size 5. The halved offsets in the frame index depend on
    // this.
    out.Zeros(data.size() % 2);
    return out.Release();
}

ByteBuffer WriteMovieHeader(const MovieHeader& header) {
    ByteWriter out;
    out.U16(static_cast<uint16_t>(header.Version));
    out.U16(header.Tracks.Bits());
    for (const int word : {header.FrameCount, header.Width, header.Height})
        out.U16(static_cast<uint16_t>(word));
    for (const int byte : {header.BlockWidth, header.BlockHeight, header.FrameRate, header.CodebookGroup}) {
        out.U8(static_cast<uint8_t>(byte));
    }
    out.Zeros(2);
    out.U16(static_cast<uint16_t>(header.CodebookEntries));
    out.Zeros(6);
    WriteSoundFormat(out, header.MainSound, header.Tracks.Has(MovieTrack::Main));
    WriteSoundFormat(out, header.SecondSound, header.Tracks.Has(MovieTrack::Second));
    out.Zeros(MovieHeader::Size - out.Size());
    return WriteMovieChunk(MovieChunk::Header, out.Data());
}

// The pointer buffer is sized from header_, which must therefore stay declared before it. It has
// two bytes for each block.
MovieWriter::MovieWriter(int width, int height, int frameRate)
    : header_{.Width = width,
              .Height = height,
              .BlockWidth = MovieBlockWidth,
              .BlockHeight = MovieBlockHeight,
              .FrameRate = frameRate,
              .CodebookGroup = 1},
      pointers_(size_t{2} * header_.BlocksAcross() * header_.BlocksDown()) {}

void MovieWriter::SetPalette(Bytes palette) {
    // Setting the same palette again costs no chunk in the next frame.
    if (std::ranges::equal(palette, palette_)) return;
    palette_.assign(palette.begin(), palette.end());
    paletteIsNew_ = true;
}

// The sound is only kept here and cut up in Build, so this may be called before or after the
// frames are added. A second call replaces the first.
void MovieWriter::SetSound(Bytes sound, platform::SoundFormat format, SampleCoding coding) {
    header_.Tracks = MovieTrack::Main;
    header_.MainSound = format;
    sound_.assign(sound.begin(), sound.end());
    soundCoding_ = coding;
}

void MovieWriter::AddFrame(Bytes pixels) {
    assert(std::ssize(pixels) == header_.Width * header_.Height);
    Frame frame;
    if (paletteIsNew_) frame.Palette = palette_;
    paletteIsNew_ = false;

    // lastPixels_ is the picture that was last packed. A repeat leaves it alone, since it is
    // equal, and stays with the newest codebook.
    if (!frames_.empty() && std::memcmp(pixels.data(), lastPixels_.data(), pixels.size()) == 0) {
        frame.PointerChunk = frames_.back().PointerChunk;
    } else {
        const std::vector<Block> blocks = BlocksOf(pixels);
        // Look-alikes are allowed at once when the codebook is still empty, as a fresh one would
        // have no more room. Otherwise a picture that does not fit starts a new codebook, and only
        // there may blocks be approximated.
        if (!PointAtBlocks(blocks, codebooks_.back().empty())) {
            codebooks_.emplace_back();
            // The lookup table describes the last codebook only; old entries would give numbers
            // that mean other blocks in the new one.
            entries_.clear();
            PointAtBlocks(blocks, true);
        }
        frame.PointerChunk = SmallerChunk(MovieChunk::Pointers, MovieChunk::PackedPointers, pointers_);
        lastPixels_.assign(pixels.begin(), pixels.end());
    }
    frame.Codebook = codebooks_.size() - 1;
    frames_.push_back(std::move(frame));
}

std::vector<MovieWriter::Block> MovieWriter::BlocksOf(Bytes pixels) const {
    const auto fourPixels = [](const uint8_t* at) {
        // The last pixel is widened before its shift. As an int, a value of 128 or more would
        // reach the sign bit and spill into the upper half of the block.
        return Block{at[0]} | at[1] << 8 | at[2] << 16 | Block{at[3]} << 24;
    };
    std::vector<Block> blocks;
    blocks.reserve(pointers_.size() / 2);
    for (int row = 0; row < header_.BlocksDown(); ++row) {
        const uint8_t* upper = &pixels[row * MovieBlockHeight * header_.Width];
        for (int column = 0; column < header_.BlocksAcross(); ++column, upper += MovieBlockWidth) {
            blocks.push_back(fourPixels(upper) | fourPixels(upper + header_.Width) << 32);
        }
    }
    return blocks;
}

// False when the codebook ran full and nothing but exact blocks would do.
bool MovieWriter::PointAtBlocks(const std::vector<Block>& blocks, bool mayApproximate) {
    // Numbering new entries in the order of the blocks keeps the pointers of a picture alike, so they pack
    // small.
    const size_t entriesBefore = codebooks_.back().size();
    if (PointInOrder(blocks, 1, false)) return true;
    // The failed pass has added entries that may serve no picture. Dropping them leaves the
    // codebook as earlier frames need it and gives the next pass the room back.
    ForgetEntriesFrom(entriesBefore);
    if (!mayApproximate) return false;

    // Every other block first, so that a codebook which runs full has samples of the whole picture.
    PointInOrder(blocks, 2, true);
    return true;
}

// Goes through the blocks in rounds: with a stride of 2, places 0, 2, 4 and so on, then 1, 3, 5. A
// block gets the first that applies of a solid pointer, a known entry, a new entry or, if allowed,
// a look-alike. When it returns false, pointers and codebook are half changed, and the caller must
// undo the entries.
bool MovieWriter::PointInOrder(const std::vector<Block>& blocks, size_t stride, bool mayApproximate) {
    std::vector<Block>& codebook = codebooks_.back();
    std::vector<size_t> leftOver;
    for (size_t first = 0; first < stride; ++first) {
        for (size_t place = first; place < blocks.size(); place += stride) {
            const Block block = blocks[place];
            if (IsSolid(block)) {
                SetPointer(place, SolidBlockMark << 8 | PixelOf(block, 0));
            } else if (const auto entry = entries_.find(block); entry != entries_.end()) {
                SetPointer(place, entry->second);
            } else if (codebook.size() < MostEntries) {
                // The size before the block is pushed is the number that the block will have.
                SetPointer(place, entries_[block] = codebook.size());
                codebook.push_back(block);
            } else if (mayApproximate) {
                leftOver.push_back(place);
            } else {
                return false;
            }
        }
    }
    // Look-alikes wait until the pass is over, so that they can be sought in the complete
    // codebook.
    if (!leftOver.empty()) ApproximateBlocks(blocks, leftOver);
    return true;
}

void MovieWriter::ForgetEntriesFrom(size_t first) {
    std::vector<Block>& codebook = codebooks_.back();
    // The table is cleaned first, because its keys are read from the entries that the resize
    // removes.
    for (size_t entry = first; entry < codebook.size(); ++entry) entries_.erase(codebook[entry]);
    codebook.resize(first);
}

// Gives each place the nearest entry among those of like brightness, which spares a comparison
// with the whole codebook. It is called only with a full codebook, so there are always enough
// entries for the window below.
void MovieWriter::ApproximateBlocks(const std::vector<Block>& blocks, const std::vector<size_t>& places) {
    std::vector<BlockColours> known;
    for (const Block block : codebooks_.back()) known.emplace_back(block, palette_, known.size());
    // Sorting loses the entries' order, which is why each one carries its own number.
    std::ranges::stable_sort(known, {}, &BlockColours::Brightness);

    for (const size_t place : places) {
        const BlockColours wanted(blocks[place], palette_, 0);
        const auto alike = std::ranges::lower_bound(known, wanted.Brightness, {}, &BlockColours::Brightness);
        // The window is centred on the wanted brightness and pushed inward at the ends. With 3,840
        // entries, position 1000 gives a start of 968, position 10 gives 0 and position 3830 gives
        // 3776.
        const ptrdiff_t first = std::clamp<ptrdiff_t>(alike - known.begin() - LookAlikesTried / 2, 0,
                                                      std::ssize(known) - LookAlikesTried);
        int best = INT_MAX;
        for (const BlockColours& candidate : std::span(known).subspan(first, LookAlikesTried)) {
            const int distance = wanted.DistanceTo(candidate);
            // On a tie the earlier candidate stays.
            if (distance < best) SetPointer(place, candidate.Entry);
            best = std::min(best, distance);
        }
    }
}

void MovieWriter::SetPointer(size_t place, size_t pointer) {
    // The low bytes of all pointers come first and the high bytes after them. With 8,000 blocks,
    // place 3 uses bytes 3 and 8003.
    pointers_[place] = static_cast<uint8_t>(pointer);
    pointers_[pointers_.size() / 2 + place] = static_cast<uint8_t>(pointer >> 8);
}

// One for each frame; empty once the sound is over.
std::vector<ByteBuffer> MovieWriter::SoundChunks() const {
    const platform::SoundFormat format = header_.MainSound;

    // An ADPCM byte holds two samples, so a chunk holds pairs of them.
    const size_t pairSize = 2 * format.BytesPerFrame();
    const auto bytesOfFrames = [&](size_t frames) {
        // The end is worked out from the start of the sound, not by adding up chunks, so rounding
        // down to whole pairs never builds up a drift.
        return std::min(frames * format.BytesPerSecond() / header_.FrameRate, sound_.size()) / pairSize *
               pairSize;
    };

    // The sound runs about half a second ahead of its pictures, so that the player never waits for it.
    const size_t lead = header_.FrameRate / 2;
    AdpcmState adpcm = MovieAdpcmState(format);
    std::vector<ByteBuffer> chunks(frames_.size());
    size_t start = 0;
    for (size_t number = 0; number < chunks.size(); ++number) {
        // At 22,050 Hz, 16 bits, one side and 15 frames a second, a frame has 2,940 bytes and the
        // lead is 7 frames. The first chunk then holds 8 frames, or 23,520 bytes, and later ones
        // 2,940, until the end is reached early and the last chunks stay empty.
        const size_t end = bytesOfFrames(std::min(number + 1 + lead, frames_.size()));
        if (end > start)
            chunks[number] = SoundChunk(Bytes(sound_).subspan(start, end - start), soundCoding_, adpcm);
        start = end;
    }
    return chunks;
}

void MovieWriter::WriteFrame(ByteWriter& out, size_t number) const {
    const Frame& frame = frames_[number];
    ByteWriter group;
    // No earlier frame could bring the first codebook. The first picture always uses it, as
    // look-alikes are allowed there.
    if (number == 0) group.Append(CodebookChunk(codebooks_.front()));

    // A codebook serves the frames after the one that brings it.
    if (number + 1 < frames_.size() && frames_[number + 1].Codebook != frame.Codebook) {
        group.Append(CodebookChunk(codebooks_[frames_[number + 1].Codebook]));
    }
    if (!frame.Palette.empty())
        group.Append(SmallerChunk(MovieChunk::Palette, MovieChunk::PackedPalette, frame.Palette));
    group.Append(frame.PointerChunk);

    // The first and the last picture are never dropped.
    const bool key = number == 0 || number + 1 == frames_.size();
    out.Append(WriteMovieChunk(key ? MovieChunk::KeyFrame : MovieChunk::Frame, group.Data()));
}

ByteBuffer MovieWriter::Build() const {
    MovieHeader header = header_;
    header.FrameCount = static_cast<int>(frames_.size());
    for (const auto& codebook : codebooks_) {
        // The header gives the size of the largest codebook, since there is one field for all of
        // them.
        header.CodebookEntries = std::max(header.CodebookEntries, static_cast<int>(codebook.size()));
    }

    ByteWriter form;
    form.BigU32(static_cast<uint32_t>(MovieChunk::FormType));
    form.Append(WriteMovieHeader(header));
    // Where the index entries begin within the form. The chunk goes in as zeros and is patched as
    // the place of each frame becomes known.
    const size_t index = form.Size() + ChunkHeaderSize;
    form.Append(WriteMovieChunk(MovieChunk::FrameIndex, ByteBuffer(frames_.size() * sizeof(uint32_t))));

    const std::vector<ByteBuffer> sound = SoundChunks();
    for (size_t number = 0; number < frames_.size(); ++number) {
        // Offsets count from the start of the file, so they include the header that the outer
        // chunk gets only at the end. They are stored halved: with 1,000 bytes in the form, the
        // entry is 504. The place is that of the frame's sound, if it has any, which goes ahead of
        // the picture.
        const auto halfOffset = static_cast<uint32_t>((ChunkHeaderSize + form.Size()) / 2);
        form.PatchU32(index + number * sizeof(uint32_t), halfOffset | (number == 0 ? SeekPointFlag : 0));
        form.Append(sound[number]);
        WriteFrame(form, number);
    }
    return WriteMovieChunk(MovieChunk::Form, form.Data());
}

}  // namespace formats
