/*
 * Keeps simulated conventional memory as a map from segment to heap block, and a table of
 * interrupt vectors beside it. InstallWindowStub takes a block and a vector from these and
 * RemoveWindowStub gives both back, with InstalledStub as the record of what is held. A view from
 * DosMemoryAt stays valid until its block is freed, as other allocations do not move it.
 */
#include "core/dpmi.h"

#include <algorithm>
#include <map>

#include "platform/files.h"

constinit std::array<uint32_t, 256> RealModeVectors{};
bool WindowStubInUse = false;

namespace {

constexpr size_t FirstFreeSegment = 0x1000;
constexpr size_t SegmentLimit = 0xA000;

// The blocks of conventional memory, by segment. Each is a heap block of its own, so that an
// overrun cannot reach its neighbour unseen.
std::map<size_t, ByteBuffer> DosBlocks;

// The stub's block: a call record, the far pointer to the window function, and the stub's code,
// which calls through that pointer and returns from the interrupt.
constexpr size_t StubParagraphs = 5;
constexpr size_t CallRecordSize = 60;
// The call record's 60 bytes and the 4 of the far pointer come first. With 6 bytes of code the
// image is 70 bytes, which fits the 80 of five paragraphs.
constexpr uint32_t StubCodeOffset = 64;
constexpr uint8_t StubCode[] = {0x2E, 0xFF, 0x1E, 0x3C, 0x00, 0xCF};
constexpr size_t FirstStubVector = 0x60;
constexpr size_t LastStubVector = 0x65;

struct WindowStub {
    DosMemory Memory;
    size_t Vector = 0;
};

std::optional<WindowStub> InstalledStub;

std::optional<size_t> FreeStubVector() {
    for (size_t vector = FirstStubVector; vector <= LastStubVector; ++vector) {
        if (RealModeVectors[vector] == 0) return vector;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DosMemory> AllocDosMemory(size_t paragraphs) {
    size_t segment = FirstFreeSegment;
    for (const auto& [start, block] : DosBlocks) {
        // The map is in order of segment, so this finds the first gap that is large enough. With 5
        // paragraphs taken at 0x1000 and a block at 0x1010, a request for 4 gets 0x1005.
        if (start - segment >= paragraphs) break;
        segment = start + block.size() / ParagraphSize;
    }
    // No block ends above the limit, so the subtraction cannot wrap, and a huge request cannot
    // overflow as a sum would.
    if (paragraphs == 0 || paragraphs > SegmentLimit - segment) return std::nullopt;

    // The new block is all zeros. Its segment serves as the selector too, and FreeDosMemory looks
    // it up by that.
    DosBlocks[segment].resize(paragraphs * ParagraphSize);
    return DosMemory{.Segment = static_cast<uint16_t>(segment), .Selector = static_cast<uint16_t>(segment)};
}

void FreeDosMemory(DosMemory memory) {
    DosBlocks.erase(memory.Selector);
}

MutableBytes DosMemoryAt(uint16_t segment) {
    const auto block = DosBlocks.find(segment);
    return block == DosBlocks.end() ? MutableBytes() : MutableBytes(block->second);
}

RealModeRegisters CallRealModeInterrupt(uint8_t interrupt, RealModeRegisters registers) {
    if (interrupt == MultiplexInterrupt && static_cast<uint16_t>(registers.Eax) == ListDiscDrivesFunction) {
        const MutableBytes answer = DosMemoryAt(registers.Es);
        const auto offset = static_cast<uint16_t>(registers.Ebx);
        const std::optional<int> drive = platform::DiscDrive();
        // An Es where no block starts gives an empty answer, so nothing is written.
        if (drive && offset < answer.size()) answer[offset] = static_cast<uint8_t>(*drive);
    }
    return registers;
}

bool InstallWindowStub(uint32_t windowFunction) {
    if (InstalledStub) return true;
    const std::optional<size_t> vector = FreeStubVector();
    // The vector is looked for first, so that a failure leaves no block behind to be freed.
    const std::optional<DosMemory> memory = vector ? AllocDosMemory(StubParagraphs) : std::nullopt;
    if (!memory) return false;

    ByteWriter image;
    image.Zeros(CallRecordSize);
    image.U32(windowFunction);
    image.Append(StubCode);
    std::copy_n(image.Data().begin(), image.Size(), DosMemoryAt(memory->Segment).begin());

    // A block at segment 0x1000 gives the vector 0x10000040.
    RealModeVectors[*vector] = uint32_t{memory->Segment} << 16 | StubCodeOffset;
    InstalledStub = WindowStub{*memory, *vector};
    return true;
}

void RemoveWindowStub() {
    WindowStubInUse = false;
    if (!InstalledStub) return;
    RealModeVectors[InstalledStub->Vector] = 0;
    FreeDosMemory(InstalledStub->Memory);
    InstalledStub.reset();
}
