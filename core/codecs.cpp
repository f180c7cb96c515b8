/*
 * Decodes two kinds of command stream into memory that the caller owns. LzUnpack reads a code byte
 * at a time and lets LzOutput append literals, fills and copies of earlier output. ApplyDelta does
 * the same for deltas, but there DeltaTarget keeps a cursor that skips over unchanged bytes and
 * wraps from row to row. Both rely on the sticky failure of ByteReader, so a truncated stream ends
 * the loop and not the program. Output written before a fault stays in place.
 */
#include "core/codecs.h"

#include <algorithm>
#include <cstring>

namespace {

// The output of an LZ-style stream. Every count is cut to the room that is left.
class LzOutput {
public:
    explicit LzOutput(MutableBytes destination) : start_(destination.data()), size_(destination.size()) {}

    size_t Written() const { return written_; }
    size_t Room() const { return size_ - written_; }

    // The bytes may lie in the destination, further on.
    void Append(const uint8_t* bytes, size_t count) {
        // The source may overlap the target, which memcpy does not allow. The count is not cut
        // here: LzUnpack has already limited it to Room().
        std::memmove(start_ + written_, bytes, count);
        written_ += count;
    }

    void Fill(uint8_t value, size_t count) {
        count = std::min(count, Room());
        std::memset(start_ + written_, value, count);
        written_ += count;
    }

    // False when the bytes do not lie in the destination.
    bool Repeat(size_t from, size_t count) {
        count = std::min(count, Room());
        // The count was cut to the room first, so the subtraction cannot wrap, and from + count
        // stays within the destination.
        if (from > size_ - count) return false;

        // A copy that runs into its own output must repeat it, and so go byte by byte. For a few
        // bytes that is the quicker way in any case.
        constexpr size_t Few = 10;
        const uint8_t* const source = start_ + from;
        uint8_t* const target = start_ + written_;
        // With 1 byte written, from 0 and a count of 5, each step reads the byte that the step
        // before wrote, so one value is spread over five places. memcpy is only for a source that
        // ends before the target starts.
        if (count > Few && from + count <= written_) {
            std::memcpy(target, source, count);
        } else {
            for (size_t i = 0; i < count; ++i) target[i] = source[i];
        }
        written_ += count;
        return true;
    }

private:
    uint8_t* start_;
    size_t size_;
    size_t written_ = 0;
};

// The rectangle that a delta is applied to. A linear buffer is one endless row.
class DeltaTarget {
public:
    DeltaTarget(MutableBytes pixels, size_t rowWidth, size_t rowStep, DeltaMode mode)
        : pixels_(pixels), rowWidth_(rowWidth), rowStep_(rowStep), mode_(mode) {}

    void Skip(size_t count) {
        column_ += count;
        if (column_ < rowWidth_) return;
        // With rows 10 wide and 320 apart, skipping 5 from column 8 gives 13: one row down, so
        // rowStart_ grows by 320, and column 3. The end of the pixels is not checked here; only a
        // later write there fails.
        rowStart_ += column_ / rowWidth_ * rowStep_;
        column_ %= rowWidth_;
    }

    // Applies valueAt(0) to valueAt(count - 1); false when they run past the end.
    template <class Values> bool Apply(size_t count, Values valueAt) {
        for (size_t done = 0; done < count;) {
            const size_t position = rowStart_ + column_;
            if (position >= pixels_.size()) return false;

            // A run ends at the end of the values, of the row or of the pixels, whichever comes
            // first. Skip keeps column_ below rowWidth_, so a run has at least one byte and the
            // loop always advances.
            const size_t run = std::min({count - done, rowWidth_ - column_, pixels_.size() - position});
            uint8_t* const target = pixels_.data() + position;
            if (mode_ == DeltaMode::Copy) {
                for (size_t i = 0; i < run; ++i) target[i] = valueAt(done + i);
            } else {
                for (size_t i = 0; i < run; ++i) target[i] ^= valueAt(done + i);
            }
            done += run;
            Skip(run);
        }
        return true;
    }

private:
    MutableBytes pixels_;
    size_t rowWidth_;
    size_t rowStep_;
    DeltaMode mode_;
    size_t rowStart_ = 0;
    size_t column_ = 0;
};

bool ApplyLiterals(DeltaTarget& target, ByteReader& stream, size_t count) {
    const uint8_t* const values = stream.Take(count).data();
    // After a failed Take, values points at nothing, so Ok() must be tested before Apply reads
    // through it.
    return stream.Ok() && target.Apply(count, [values](size_t i) { return values[i]; });
}

bool ApplyFill(DeltaTarget& target, ByteReader& stream, size_t count) {
    const uint8_t value = stream.U8();
    return stream.Ok() && target.Apply(count, [value](size_t) { return value; });
}

bool ApplyDelta(DeltaTarget target, ByteReader stream) {
    using namespace delta_code;
    for (bool sound = true; sound;) {
        // Past the end this gives 0, which is Fill; ApplyFill then finds the reader failed, and
        // the result is false. A stream without an End therefore never counts as sound.
        const uint8_t code = stream.U8();
        if (code == Fill) {
            // The count is an argument, so it is read before ApplyFill reads the value, as their
            // order in the stream demands.
            sound = ApplyFill(target, stream, stream.U8());
        } else if (code < Long) {
            sound = ApplyLiterals(target, stream, code);
        } else if (code > Long) {
            target.Skip(code - Long);
        } else if (const uint16_t word = stream.U16(); word == End) {
            // A missing word also reads as 0 and looks like End; Ok() tells the two apart.
            return stream.Ok();
        } else if (word < LongLiterals) {
            target.Skip(word);
        } else if (word < LongFill) {
            // The word 0x8005 stands for 5 literals. The count has 14 bits, so it goes up to
            // 0x3FFF.
            sound = ApplyLiterals(target, stream, word - LongLiterals);
        } else {
            sound = ApplyFill(target, stream, word - LongFill);
        }
    }
    return false;
}

}  // namespace

size_t LzUnpack(Bytes source, MutableBytes destination) {
    using namespace lz_code;
    ByteReader stream(source);
    LzOutput output(destination);
    for (bool sound = true; sound && output.Room() > 0 && !stream.AtEnd();) {
        const uint8_t code = stream.U8();
        if (code < Literals) {
            // Code 0x21 followed by 0x05 gives a distance of 0x105, or 261, and a count of 2 + 3 =
            // 5.
            const size_t distance = size_t{code & 0x0Fu} << 8 | stream.U8();
            // A distance greater than what is written would make the subtraction wrap.
            sound = stream.Ok() && distance <= output.Written() &&
                    output.Repeat(output.Written() - distance, (code >> 4) + ShortestCopy);
        } else if (code == End) {
            // End has the same value as Literals, so it must be tested first; a literal run of 0
            // is what ends the stream.
            break;
        } else if (code < Copy) {
            // Cut to what remains, the Take cannot fail, and a truncated run still delivers the
            // bytes it has.
            const Bytes bytes =
                stream.Take(std::min({size_t{code} - Literals, output.Room(), stream.Remaining()}));
            output.Append(bytes.data(), bytes.size());
        } else if (code == Fill) {
            const size_t count = stream.U16();
            const uint8_t value = stream.U8();
            // No fault needs to be noted here: a failed reader has nothing remaining, so AtEnd()
            // ends the loop.
            if (stream.Ok()) output.Fill(value, count);
        } else {
            // Code 0xC5 copies 5 + 3 = 8 bytes. Unlike the short form, both of these count their
            // offset from the start of the output.
            const size_t count = code == LongCopy ? stream.U16() : code - Copy + ShortestCopy;
            const size_t from = stream.U16();
            sound = stream.Ok() && output.Repeat(from, count);
        }
    }
    return output.Written();
}

bool XorDeltaPatch(MutableBytes destination, Bytes stream) {
    // A row of SIZE_MAX bytes is never filled, so the row step of 0 is never used.
    return ApplyDelta(DeltaTarget(destination, SIZE_MAX, 0, DeltaMode::Xor), ByteReader(stream));
}

bool XorDeltaToRows(MutableBytes destination, Bytes stream, int rowWidth, int rowStep, DeltaMode mode) {
    // A width of 0 would divide by zero in Skip, and a negative number would become a huge size_t.
    if (rowWidth <= 0 || rowStep < 0) return false;
    const DeltaTarget target(destination, static_cast<size_t>(rowWidth), static_cast<size_t>(rowStep), mode);
    return ApplyDelta(target, ByteReader(stream));
}
