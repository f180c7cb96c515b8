#include "netplay/link/link_base.h"

#include "core/ticks.h"

namespace {

// Time-outs are worked out from response times, and those are 0 on a fast network. A packet must
// still get a few resends before it is given up.
constexpr int ShortestTimeOut = 15;

}  // namespace

PacketHeader PacketHeader::Of(Bytes packet) {
    ByteReader reader(packet);
    return {.Magic = reader.U16(), .Kind = static_cast<PacketKind>(reader.U8()), .Number = reader.U32()};
}

void PacketHeader::Write(ByteWriter& writer) const {
    writer.U16(Magic);
    writer.U8(static_cast<uint8_t>(Kind));
    writer.U32(Number);
}

LinkBase::LinkBase(size_t maxDataSize, uint16_t magic, LinkTiming timing)
    : packetSize_(PacketHeader::Size + maxDataSize), magic_(magic) {
    packetBuffer_.Reserve(packetSize_);
    SetTiming(timing);
}

void LinkBase::SetTiming(LinkTiming timing) {
    timing_ = timing;
    if (timing.TimeOut != LinkTiming::NoLimit) timing_.TimeOut = std::max(timing.TimeOut, ShortestTimeOut);
}

ByteWriter& LinkBase::BeginPacket(PacketKind kind, uint32_t number) {
    packetBuffer_.Clear();
    PacketHeader{magic_, kind, number}.Write(packetBuffer_);
    return packetBuffer_;
}

std::optional<Bytes> LinkBase::CopyInto(MutableBytes buffer, Bytes data) {
    if (data.size() > buffer.size()) return std::nullopt;
    std::ranges::copy(data, buffer.begin());
    return buffer.first(data.size());
}

uint32_t LinkBase::CurrentTime() {
    return SystemTimer.Elapsed();
}
