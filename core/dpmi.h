// The services below the 1 MB line, played in ordinary memory: conventional memory, the disc
// drive's interrupt, and the stub through which a banked display moves its window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/bytes.h"

inline constexpr size_t ParagraphSize = 16;

struct DosMemory {
    uint16_t Segment = 0;
    uint16_t Selector = 0;
};

// Nothing when conventional memory is used up.
std::optional<DosMemory> AllocDosMemory(size_t paragraphs);
void FreeDosMemory(DosMemory memory);

// The block that starts at a segment; empty when none does.
MutableBytes DosMemoryAt(uint16_t segment);

struct RealModeRegisters {
    uint32_t Eax = 0, Ebx = 0, Ecx = 0, Edx = 0, Esi = 0, Edi = 0;
    uint16_t Es = 0, Ds = 0;
};

// The one service that answers: it lists the disc drives' numbers at Es:Ebx.
inline constexpr uint8_t MultiplexInterrupt = 0x2F;
inline constexpr uint32_t ListDiscDrivesFunction = 0x150D;

// Returns the registers as the service left them.
RealModeRegisters CallRealModeInterrupt(uint8_t interrupt, RealModeRegisters registers);

// Far pointers: the segment in the upper half, the offset in the lower. 0 is a free vector.
extern std::array<uint32_t, 256> RealModeVectors;

// Set by the banked display while it relies on the stub.
extern bool WindowStubInUse;

// Points the first free vector of 60h to 65h at a stub that calls the function. False when there is
// no memory or no vector; true at once when the stub is there already.
bool InstallWindowStub(uint32_t windowFunction);
void RemoveWindowStub();
