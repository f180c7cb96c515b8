#include "netplay/link/serial_frame.h"

#include <bit>

namespace {

constexpr uint16_t FrameStartMark = 0xDABD;
constexpr uint16_t FrameCheckMark = 0xDEAF;

// The offset of the first start mark; else that of the last byte, which may be the first half of one.
size_t FindStartMark(Bytes received) {
    size_t offset = 0;
    while (offset + 1 < received.size() && ByteReader(received.subspan(offset)).U16() != FrameStartMark) {
        ++offset;
    }
    return offset;
}

}  // namespace

uint32_t PacketChecksum(Bytes packet) {
    uint32_t sum = 0;
    for (const uint8_t byte : packet) sum = std::rotl(sum, 1) + byte;
    return sum;
}

void WriteSerialFrame(ByteWriter& writer, Bytes packet) {
    writer.U16(FrameStartMark);
    writer.U16(static_cast<uint16_t>(packet.size()));
    writer.U16(FrameCheckMark);
    writer.Append(packet);
    writer.U32(PacketChecksum(packet));
    writer.U8('\r');
}

FrameScan ScanForSerialFrame(Bytes received, size_t maxPacketSize) {
    if (received.size() < SerialFrameOverhead) return {};

    const size_t start = FindStartMark(received);
    const FrameScan incomplete = {.Consumed = start};
    // Only the mark is passed, since a true frame may begin anywhere behind it.
    const FrameScan falseFrame = {.Consumed = start + sizeof FrameStartMark};

    ByteReader frame(received.subspan(start));
    frame.Skip(sizeof FrameStartMark);
    const size_t length = frame.U16();
    const uint16_t checkMark = frame.U16();
    if (!frame.Ok()) return incomplete;
    if (checkMark != FrameCheckMark || length > maxPacketSize) return falseFrame;

    const Bytes packet = frame.Take(length);
    const uint32_t checksum = frame.U32();
    if (!frame.Ok()) return incomplete;
    if (checksum != PacketChecksum(packet)) return falseFrame;

    // The carriage return is not waited for. The next step passes it as junk.
    return {.Consumed = start + frame.Position(), .Packet = packet};
}
