// How a packet travels on a serial line, so that it can be found again in the stream of bytes:
// a start mark, its length, a check mark, the packet, its checksum and a carriage return.
#pragma once

#include <optional>

#include "core/bytes.h"

// What a frame adds to its packet.
inline constexpr size_t SerialFrameOverhead = 11;

uint32_t PacketChecksum(Bytes packet);

void WriteSerialFrame(ByteWriter& writer, Bytes packet);

struct FrameScan {
    size_t Consumed = 0;          // bytes at the front that are done with
    std::optional<Bytes> Packet;  // lies among them
};

// One step of the search for a frame: it passes junk, or one false frame, or finds one packet.
FrameScan ScanForSerialFrame(Bytes received, size_t maxPacketSize);
