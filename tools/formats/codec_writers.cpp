/*
 * Packs bytes in two ways. LzPack replaces repeats by copies from earlier data and by fills, while
 * XorDelta XORs two buffers and writes the result as skips, fills and literals. Both put off their
 * literals: they only note where a stretch of them began, and write it out when a cheaper code
 * follows or the data ends. The two streams have different codes, so the helpers of one don't
 * serve the other.
 */
#include "tools/formats/codec_writers.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/codecs.h"

namespace formats {
namespace {

// How often the byte at `position` stands there in a row.
size_t RunLength(Bytes data, size_t position, size_t limit) {
    // The position must lie inside the data, as its byte is read at once; the result is therefore
    // at least 1.
    const uint8_t* const start = data.data() + position;
    limit = std::min(limit, data.size() - position);
    size_t length = 1;
    while (length < limit && start[length] == *start) ++length;
    return length;
}

// A greedy packer: at each position it takes the code that saves the most bytes. Earlier places that
// start with the same three bytes are found through hash chains.
class LzPacker {
public:
    // The table of hashes grows with the input: 1000 bytes have a bit width of 10 and get 1024
    // entries. From 32768 bytes on it stays at 65536. The packer keeps only a view of the data.
    explicit LzPacker(Bytes data)
        : data_(data),
          hashBits_(std::clamp(static_cast<int>(std::bit_width(data.size())), 4, 16)),
          latest_(size_t{1} << hashBits_, Nowhere),
          earlier_(data.size(), Nowhere) {}

    ByteBuffer Pack() {
        size_t literalStart = 0;
        for (size_t position = 0; position < data_.size();) {
            const Step step = BestStep(position);
            // A literal saves nothing, so it isn't written yet but joins the stretch that began at
            // literalStart.
            if (step.Saving > 0) {
                WriteLiterals(data_.subspan(literalStart, position - literalStart));
                Write(step, position);
                literalStart = position + step.Length;
            }
            // Positions inside a copy or a fill are remembered too, so that later data can match
            // from there. This comes after BestStep, or a position would find itself as its own
            // match.
            for (size_t i = 0; i < step.Length; ++i) Remember(position++);
        }
        WriteLiterals(data_.subspan(literalStart));
        stream_.U8(lz_code::End);
        return stream_.Release();
    }

private:
    static constexpr uint32_t Nowhere = UINT32_MAX;
    static constexpr int MostCandidates = 24;
    static constexpr size_t MostLiterals = 63;
    static constexpr size_t LongestNearCopy = 10;
    static constexpr size_t FarthestNearCopy = 4095;
    static constexpr size_t LongestCopy = 64;

    // The value of each is the size of its code.
    enum class Kind { Literal = 1, NearCopy = 2, Copy = 3, Fill = 4, LongCopy = 5 };

    struct Step {
        Kind What = Kind::Literal;
        size_t Length = 1;
        size_t From = 0;
        int Saving = 0;

        // Only a greater saving replaces the choice, so on a tie the first one considered stays.
        // Three bytes as a near copy save 1, but as a plain copy 0, and then the literal remains.
        void Consider(Kind what, size_t length, size_t from) {
            const int saving = static_cast<int>(length) - static_cast<int>(what);
            if (saving > Saving) *this = {what, length, from, saving};
        }
    };

    bool HasHash(size_t position) const { return position + lz_code::ShortestCopy <= data_.size(); }

    uint32_t Hash(size_t position) const {
        // Three bytes are read here, so HasHash must hold first. The shift keeps the top hashBits_
        // bits, which makes the result an index into latest_.
        const uint8_t* const bytes = data_.data() + position;
        return static_cast<uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) * 0x9E3779B1 >>
               (32 - hashBits_);
    }

    void Remember(size_t position) {
        if (!HasHash(position)) return;
        uint32_t& latest = latest_[Hash(position)];
        // The former head of the chain becomes the link of this position, so a chain runs from the
        // newest place to the oldest.
        earlier_[position] = latest;
        latest = static_cast<uint32_t>(position);
    }

    Step BestStep(size_t position) const {
        Step best;
        best.Consider(Kind::Fill, RunLength(data_, position, UINT16_MAX), position);
        if (!HasHash(position)) return best;

        const uint8_t* const here = data_.data() + position;
        const size_t room = std::min<size_t>(data_.size() - position, UINT16_MAX);
        uint32_t from = latest_[Hash(position)];
        // The cap bounds the time spent on data with long chains. A place that is too far for a
        // near copy and too high for 16 bits doesn't end the walk, since an older one may be low
        // enough to be named.
        for (int tried = 0; from != Nowhere && tried < MostCandidates; ++tried, from = earlier_[from]) {
            // Copy and LongCopy give the place as a 16-bit offset from the start of the data,
            // whereas a near copy gives the distance back. Beyond 65535 only the near copy is
            // left, so comparing more than it can hold would be wasted.
            const bool canBeNamed = from <= UINT16_MAX;
            const uint8_t* const limit = here + (canBeNamed ? room : std::min(room, LongestNearCopy));
            // Places with the same hash but other bytes need no check: their match is too short to
            // save anything. A match may run on past `position`, as with "abcabcabc", where six
            // bytes can come from three back.
            const auto length =
                static_cast<size_t>(std::mismatch(here, limit, data_.data() + from).first - here);

            if (position - from <= FarthestNearCopy) {
                best.Consider(Kind::NearCopy, std::min(length, LongestNearCopy), from);
            }
            if (canBeNamed) best.Consider(length <= LongestCopy ? Kind::Copy : Kind::LongCopy, length, from);
        }
        return best;
    }

    void Write(const Step& step, size_t position) {
        // This can't go below zero for a copy, since a shorter one would have saved nothing and
        // not been chosen.
        const size_t extra = step.Length - lz_code::ShortestCopy;
        if (step.What == Kind::NearCopy) {
            // The length takes the bits above the lower 12, which hold the distance: 3 bytes more
            // than the shortest copy, from 100 back, give 0x3064.
            stream_.BigU16(static_cast<uint16_t>(extra << 12 | (position - step.From)));
        } else if (step.What == Kind::Copy) {
            stream_.U8(static_cast<uint8_t>(lz_code::Copy + extra));
            stream_.U16(static_cast<uint16_t>(step.From));
        } else if (step.What == Kind::Fill) {
            stream_.U8(lz_code::Fill);
            stream_.U16(static_cast<uint16_t>(step.Length));
            stream_.U8(data_[position]);
        } else {
            stream_.U8(lz_code::LongCopy);
            stream_.U16(static_cast<uint16_t>(step.Length));
            stream_.U16(static_cast<uint16_t>(step.From));
        }
    }

    void WriteLiterals(Bytes literals) {
        while (!literals.empty()) {
            const size_t count = std::min(literals.size(), MostLiterals);
            stream_.U8(static_cast<uint8_t>(lz_code::Literals + count));
            stream_.Append(literals.first(count));
            literals = literals.subspan(count);
        }
    }

    Bytes data_;
    int hashBits_;
    std::vector<uint32_t> latest_;   // by hash
    std::vector<uint32_t> earlier_;  // by position: the place before it with the same hash
    ByteWriter stream_;
};

constexpr size_t LongestShortRun = 0x7F;
constexpr size_t LongestRun = 0x3FFF;
constexpr size_t LongestSkip = 0x7FFF;

// Shorter runs are cheaper among the literals.
constexpr size_t ShortestSkip = 2;
// A short fill takes three bytes, and literals resumed after it need a new count byte. Four equal
// bytes thus may gain nothing, while five gain at least one.
constexpr size_t ShortestFill = 5;

void WriteLongCode(ByteWriter& stream, size_t word) {
    stream.U8(delta_code::Long);
    stream.U16(static_cast<uint16_t>(word));
}

void WriteDeltaLiterals(ByteWriter& stream, Bytes literals) {
    while (!literals.empty()) {
        const size_t count = std::min(literals.size(), LongestRun);
        if (count <= LongestShortRun) {
            stream.U8(static_cast<uint8_t>(count));
        } else {
            WriteLongCode(stream, delta_code::LongLiterals + count);
        }
        stream.Append(literals.first(count));
        literals = literals.subspan(count);
    }
}

// The count must not be 0, which would write the bare Long code and make the reader take the next
// bytes for its word.
void WriteSkip(ByteWriter& stream, size_t count) {
    if (count <= LongestShortRun) {
        stream.U8(static_cast<uint8_t>(delta_code::Long + count));
    } else {
        WriteLongCode(stream, count);
    }
}

void WriteFill(ByteWriter& stream, size_t count, uint8_t value) {
    if (count <= UINT8_MAX) {
        stream.U8(delta_code::Fill);
        stream.U8(static_cast<uint8_t>(count));
    } else {
        WriteLongCode(stream, delta_code::LongFill + count);
    }
    stream.U8(value);
}

// Without the unchanged bytes at the end, which need no code.
ByteBuffer Changes(Bytes before, Bytes after) {
    ByteBuffer changes(after.begin(), after.end());
    // Past the end of `before` the bytes of `after` stay as they are, which equals an XOR with
    // zeros.
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) changes[i] ^= before[i];
    while (!changes.empty() && changes.back() == 0) changes.pop_back();
    return changes;
}

}  // namespace

ByteBuffer LzPack(Bytes data) {
    return LzPacker(data).Pack();
}

ByteBuffer XorDelta(Bytes before, Bytes after) {
    const ByteBuffer changes = Changes(before, after);
    ByteWriter stream;
    size_t literalStart = 0;
    for (size_t position = 0, run = 0; position < changes.size(); position += run) {
        const uint8_t value = changes[position];
        run = RunLength(changes, position, value == 0 ? LongestSkip : LongestRun);
        // A run too short for its own code is stepped over whole and stays among the literals, as
        // literalStart doesn't move.
        if (run < (value == 0 ? ShortestSkip : ShortestFill)) continue;

        WriteDeltaLiterals(stream, Bytes(changes).subspan(literalStart, position - literalStart));
        if (value == 0) {
            WriteSkip(stream, run);
        } else {
            WriteFill(stream, run, value);
        }
        // A run over the limit goes on as a new one in the next round: 40000 zeros before a change
        // become skips of 32767 and 7233.
        literalStart = position + run;
    }
    WriteDeltaLiterals(stream, Bytes(changes).subspan(literalStart));
    WriteLongCode(stream, delta_code::End);
    return stream.Release();
}

}  // namespace formats
