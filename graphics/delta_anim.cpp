/*
 * Plays animations by keeping one picture and turning it from frame to frame with XOR deltas. Load
 * lays out a single block of memory, unpacks the first delta and either reads the later ones into
 * the block or leaves the file open to stream them. Each drawing call checks the frame and place
 * with CanDraw, then has TurnInto step from the current frame to the wanted one. The picture is
 * the animation's own frame or, when it draws direct, the target's pixels, which must not change
 * between calls. Packed and unpacked deltas share one work area, so only one delta can be held
 * there at a time.
 */
#include "graphics/delta_anim.h"

#include <array>
#include <cstdlib>

#include "core/codecs.h"
#include "core/enums.h"
#include "core/file_handles.h"
#include "core/memory.h"
#include "graphics/page_table.h"
#include "graphics/palette.h"

namespace {

// Seven 16-bit fields, in the order in which ReadHeader takes them.
constexpr size_t HeaderSize = 14;
constexpr size_t EntrySize = sizeof(uint32_t);

// That of the largest display. A damaged header could otherwise ask for gigabytes.
constexpr int LongestSide = 1280;

// The file: this header; a table with the position of each delta, of the loop delta and of the end;
// perhaps a palette; the deltas. Positions count as if there were no palette, and 0 means "absent".
struct DeltaAnimHeader {
    int FrameCount = 0;
    Rect Area;
    size_t WorkSize = 0;
    Flags<DeltaAnimFileFlag> FileFlags;

    // Ten frames need 12 entries, or 48 bytes: deltas 0 to 9, the loop delta as number 10, and the
    // end.
    size_t TableSize() const { return (FrameCount + 2) * EntrySize; }
    size_t PaletteSize() const { return FileFlags.Has(DeltaAnimFileFlag::Palette) ? sizeof(PaletteFile) : 0; }
    size_t FirstDeltaStart() const { return HeaderSize + TableSize() + PaletteSize(); }
};

}  // namespace

class DeltaAnim {
public:
    explicit DeltaAnim(std::string_view name) : file_(OpenFileHandle(name)) {}
    // The destructor closes the file, so two copies would close the same handle.
    DeltaAnim(const DeltaAnim&) = delete;
    DeltaAnim& operator=(const DeltaAnim&) = delete;
    ~DeltaAnim() { CloseFileHandle(file_); }

    bool Load(const DeltaAnimOptions& options);

    int FrameCount() const { return header_.FrameCount; }
    Rect AreaAt(int x, int y) const {
        return {x + header_.Area.X, y + header_.Area.Y, header_.Area.Width, header_.Area.Height};
    }

    // Empty when the animation draws direct.
    MutableBytes OwnFrame() const { return ownFrame_; }

    // `picture` has the animation's size, and holds the frame that was shown last.
    void TurnInto(int frame, const MemoryView& picture);

private:
    bool ReadAt(size_t position, MutableBytes buffer) const;
    bool ReadHeader();
    bool LayOutBlock(const DeltaAnimOptions& options, size_t deltaBlockSize);
    bool ReadDeltaBlock();
    uint32_t ReadDeltaTableEntry(int delta) const;
    size_t DeltaAnimDataPosition(int delta) const;
    Bytes FetchPackedDelta(int delta) const;
    void Apply(Bytes delta, const MemoryView& picture, DeltaMode mode) const;
    void ApplyDeltaAnimStep(int delta, const MemoryView& picture) const;

    FileHandle file_;  // stays open only when the deltas are streamed
    DeltaAnimHeader header_;
    size_t firstDeltaSize_ = 0;  // packed
    bool loops_ = false;

    HeapBlock ownBlock_;
    MutableBytes ownFrame_;
    MutableBytes deltaArea_;
    MutableBytes deltaBlock_;  // the table and the deltas from 1 on; empty when they are streamed

    Bytes firstDelta_;  // unpacked, waiting in the delta area until the first drawing
    bool started_ = false;
    int currentFrame_ = 0;
};

bool DeltaAnim::ReadAt(size_t position, MutableBytes buffer) const {
    return SeekFileHandle(file_, static_cast<int64_t>(position)) == position &&
           ReadFileHandle(file_, buffer) == buffer.size();
}

bool DeltaAnim::ReadHeader() {
    std::array<uint8_t, HeaderSize> bytes;
    if (!ReadAt(0, bytes)) return false;

    ByteReader reader(bytes);
    header_.FrameCount = reader.U16();
    // A braced list is evaluated from left to right, which keeps the four reads in file order: X,
    // Y, width, height.
    header_.Area = {reader.U16(), reader.U16(), reader.U16(), reader.U16()};
    header_.WorkSize = reader.U16();
    header_.FileFlags = Flags<DeltaAnimFileFlag>::FromBits(reader.U16());
    // The record size is subtracted from the work size below and in LayOutBlock; a smaller work
    // size would wrap to a huge unsigned number.
    if (header_.Area.IsEmpty() || header_.WorkSize < DeltaAnimRecordSize) return false;
    if (header_.Area.Width > LongestSide || header_.Area.Height > LongestSide) return false;

    const uint32_t first = ReadDeltaTableEntry(0);
    // A table that runs backwards, such as 100 followed by 60, wraps to 4294967256 and is refused
    // by the comparison with the work size below.
    firstDeltaSize_ = first == 0 ? 0 : ReadDeltaTableEntry(1) - first;
    // Without a loop delta, entry `FrameCount` is already the end and the one after it is 0.
    loops_ = ReadDeltaTableEntry(header_.FrameCount + 1) != 0;
    return firstDeltaSize_ <= header_.WorkSize - DeltaAnimRecordSize;
}

bool DeltaAnim::Load(const DeltaAnimOptions& options) {
    if (!ReadHeader()) return false;
    const size_t fileSize = FileHandleSize(file_);
    const size_t laterDeltasStart = header_.FirstDeltaStart() + firstDeltaSize_;
    if (fileSize < laterDeltasStart) return false;
    if (!LayOutBlock(options, header_.TableSize() + fileSize - laterDeltasStart)) return false;

    // The packed bytes go to the end of the area and are unpacked to its front, so one buffer
    // serves for both. With 300 packed bytes in an area of 1000, they lie from 700 on.
    const MutableBytes packed = deltaArea_.last(firstDeltaSize_);
    if (!ReadAt(header_.FirstDeltaStart(), packed)) return false;
    firstDelta_ = deltaArea_.first(LzUnpack(packed, deltaArea_));

    // A file without a palette has a palette size of 0, so the read then leaves the caller's
    // buffer alone.
    if (options.Palette.size() >= sizeof(PaletteFile) &&
        !ReadAt(HeaderSize + header_.TableSize(), options.Palette.first(header_.PaletteSize())))
        return false;
    // This comes last because ReadDeltaBlock closes the file, from which the first delta and the
    // palette are read above.
    return deltaBlock_.empty() || ReadDeltaBlock();
}

// The block holds the own frame, then the work space, then the table and later deltas if they fit.
// A 320 by 200 frame with a work size of 20037 needs at least 84037 bytes; 50000 more for the
// deltas make 134037, so a room of 100000 means streaming.
bool DeltaAnim::LayOutBlock(const DeltaAnimOptions& options, size_t deltaBlockSize) {
    const size_t frameSize =
        options.DrawDirect ? 0 : static_cast<size_t>(header_.Area.Width) * header_.Area.Height;
    const size_t leastSize = frameSize + header_.WorkSize;
    const size_t fullSize = leastSize + deltaBlockSize;

    const bool borrows = !options.Memory.empty();
    const size_t room = borrows ? options.Memory.size() : LargestFreeBlock();
    if (room < leastSize) return false;
    // A limit below the full size turns streaming on, but does not reduce the least size.
    const bool limited = options.SizeLimit != 0 && options.SizeLimit < fullSize;
    const bool streams = options.AlwaysStream || limited || room < fullSize;

    if (!borrows) {
        ownBlock_ = HeapBlock(streams ? leastSize : fullSize, Alloc::Zero);
        if (!ownBlock_) return false;
    }
    const MutableBytes block = borrows ? options.Memory : ownBlock_.Data();
    ownFrame_ = block.first(frameSize);
    // Borrowed memory may hold old data, and a first delta that is XORed would mix with it.
    std::fill(ownFrame_.begin(), ownFrame_.end(), 0);
    deltaArea_ = block.subspan(frameSize, header_.WorkSize - DeltaAnimRecordSize);
    if (!streams) deltaBlock_ = block.subspan(leastSize, deltaBlockSize);
    return true;
}

// Reads two pieces of the file next to each other, leaving out the palette and the first delta
// between them. The file is closed even if a read fails, as Load then fails too.
bool DeltaAnim::ReadDeltaBlock() {
    const bool read =
        ReadAt(HeaderSize, deltaBlock_.first(header_.TableSize())) &&
        ReadAt(header_.FirstDeltaStart() + firstDeltaSize_, deltaBlock_.subspan(header_.TableSize()));
    CloseFileHandle(file_);
    file_ = FileHandle::None;
    return read;
}

// Looks in memory once the delta block is set, and in the file before that or when streaming. A
// failed read gives 0, which counts as an absent delta.
uint32_t DeltaAnim::ReadDeltaTableEntry(int delta) const {
    if (!deltaBlock_.empty()) return ByteReader(deltaBlock_.subspan(delta * EntrySize)).U32();
    std::array<uint8_t, EntrySize> entry;
    return ReadAt(HeaderSize + delta * EntrySize, entry) ? ByteReader(entry).U32() : 0;
}

// The block holds neither the header nor the first delta.
size_t DeltaAnim::DeltaAnimDataPosition(int delta) const {
    // With ten frames and a first delta of 100 bytes, delta 1 has position 14 + 48 + 100 = 162.
    // Taking off 100 and 14 leaves 48, just behind the table in the block.
    return ReadDeltaTableEntry(delta) - firstDeltaSize_ - HeaderSize;
}

// Empty when the delta is absent or cannot be had whole.
Bytes DeltaAnim::FetchPackedDelta(int delta) const {
    const size_t start = ReadDeltaTableEntry(delta);
    const size_t end = ReadDeltaTableEntry(delta + 1);
    if (start == 0 || end <= start || end - start > deltaArea_.size()) return {};

    if (deltaBlock_.empty()) {
        // Streamed deltas are read to the end of the work area, for the same unpacking in place as
        // in Load. The table ignores the palette, so its size is added to reach the real file
        // position.
        const MutableBytes packed = deltaArea_.last(end - start);
        return ReadAt(start + header_.PaletteSize(), packed) ? packed : Bytes();
    }
    ByteReader reader(deltaBlock_);
    reader.Seek(DeltaAnimDataPosition(delta));
    return reader.Take(end - start);
}

void DeltaAnim::Apply(Bytes delta, const MemoryView& picture, DeltaMode mode) const {
    if (delta.empty()) return;
    // The last row counts only up to the picture's width, as a view need not reach a full pitch
    // beyond it. A 100 by 50 picture with a pitch of 320 spans 49 * 320 + 100 = 15780 bytes.
    const size_t extent = static_cast<size_t>(picture.Height() - 1) * picture.Pitch() + picture.Width();
    XorDeltaToRows(picture.Reach().first(extent), delta, picture.Width(), picture.Pitch(), mode);
}

void DeltaAnim::ApplyDeltaAnimStep(int delta, const MemoryView& picture) const {
    Apply(deltaArea_.first(LzUnpack(FetchPackedDelta(delta), deltaArea_)), picture, DeltaMode::Xor);
}

void DeltaAnim::TurnInto(int frame, const MemoryView& picture) {
    // The first delta still lies in the work area, which each step below overwrites, so it must be
    // applied ahead of them.
    if (!started_) {
        const bool xored = header_.FileFlags.Has(DeltaAnimFileFlag::FirstFrameXored);
        Apply(firstDelta_, picture, xored ? DeltaMode::Xor : DeltaMode::Copy);
        started_ = true;
    }

    // Delta k leads from frame k - 1 to frame k and back; the loop delta has the number `count`.
    const int count = header_.FrameCount;
    const int straightSteps = std::abs(frame - currentFrame_);
    // From frame 1 to 9 of 10, the straight way takes 8 steps and the loop 2, so it goes backward
    // through 0. A tie goes straight.
    const bool roundTheLoop = loops_ && count - straightSteps < straightSteps;
    const bool forward = (frame > currentFrame_) != roundTheLoop;
    while (currentFrame_ != frame) {
        // Adding `count - 1` steps back by one without a negative remainder: from 0 of 10 it gives
        // 9, and the delta applied is number 10, the loop delta.
        const int next = (currentFrame_ + (forward ? 1 : count - 1)) % count;
        ApplyDeltaAnimStep((forward ? currentFrame_ : next) + 1, picture);
        currentFrame_ = next;
    }
}

DeltaAnimHandle OpenFrameDeltaFile(std::string_view name, const DeltaAnimOptions& options) {
    DeltaAnimHandle animation(std::make_unique<DeltaAnim>(name).release());
    // Resetting the handle runs the destructor, which gives back the file and the memory of a load
    // that broke off halfway.
    if (!animation->Load(options)) animation.reset();
    return animation;
}

void CloseFrameDeltaFile(DeltaAnim* animation) {
    // The deletion belongs here, where the class is complete; the header only declares it.
    std::default_delete<DeltaAnim>()(animation);
}

int DeltaAnimFrameCount(const DeltaAnimHandle& animation) {
    return animation ? animation->FrameCount() : 0;
}

namespace {

bool CanDraw(const DeltaAnimHandle& animation, int frame, Point at, const Rect& bounds) {
    // A null handle counts 0 frames, so it fails here before it is dereferenced.
    if (frame < 0 || frame >= DeltaAnimFrameCount(animation)) return false;
    const Rect area = animation->AreaAt(at.X, at.Y);
    // An own frame is clipped when it is copied out, but deltas are applied to the target without
    // clipping, so direct drawing needs the whole area inside.
    return !animation->OwnFrame().empty() || Intersection(area, bounds) == area;
}

}  // namespace

bool DrawDeltaAnimFrame(const DeltaAnimHandle& animation, const MemoryView& view, int frame, int x, int y) {
    if (!CanDraw(animation, frame, {x, y}, view.Bounds())) return false;
    const Rect area = animation->AreaAt(x, y);
    if (animation->OwnFrame().empty()) {
        animation->TurnInto(frame, MemoryView(view, area));
    } else {
        animation->TurnInto(frame, MemoryCanvas(area.Width, area.Height, animation->OwnFrame()));
        CopyLinearToView(area, animation->OwnFrame(), view);
    }
    return true;
}

bool DrawDeltaAnimFrameToScreen(const DeltaAnimHandle& animation, const ScreenView& screen, int frame, int x,
                                int y) {
    if (!CanDraw(animation, frame, {x, y}, screen.Bounds())) return false;

    // The screen may be banked, so drawing direct works on a copy of what it shows.
    const Rect area = animation->AreaAt(x, y);
    const MemoryCanvas picture(area.Width, area.Height, animation->OwnFrame());
    // The deltas need the pixels of the frame drawn last to work on, and with direct drawing only
    // the screen has them.
    if (animation->OwnFrame().empty()) PageDrawTable.ScreenToBuffer(screen, area, picture.Data());
    animation->TurnInto(frame, picture);
    PageDrawTable.BufferToScreen(area, picture.Data(), screen);
    return true;
}
