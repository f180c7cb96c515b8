/*
 * One field routine describes the wire layout for both directions: Decode runs it over a reader
 * and Encode over a writer, so the two stay in step. The kind comes first, then the name slot,
 * then whatever that kind carries, and Encode fills the rest with zeros up to the fixed size. A
 * requirement that fails while reading marks the record, and Decode then gives nothing.
 */
#include "netplay/session/global_packet.h"

#include "core/record.h"
#include "core/text.h"
#include "world/checksum.h"

namespace {

bool HasName(GlobalPacketKind kind) {
    using enum GlobalPacketKind;
    return kind != QueryGame && kind != Reject && kind != GameOptions && kind != Go && kind != Ping;
}

void SeatFields(GlobalPacket& packet, Record& record) {
    record.U8(packet.Side);
    record.I32(packet.Colour);
    record.Require(IsSoundSeat(packet.Colour, packet.Side));
}

}  // namespace

std::optional<GlobalPacket> GlobalPacket::Decode(Bytes data) {
    if (data.size() != Size) return std::nullopt;
    ByteReader reader(data);
    Record record(reader);
    GlobalPacket packet;
    packet.Fields(record);
    return record.Ok() ? std::optional(packet) : std::nullopt;
}

ByteBuffer GlobalPacket::Encode() const {
    ByteWriter writer;
    Record record(writer);
    // Fields may change the members, since reading fills them, so a const packet sends a copy of
    // itself through it.
    GlobalPacket(*this).Fields(record);
    writer.Zeros(Size - writer.Size());
    return writer.Release();
}

void GlobalPacket::Fields(Record& record) {
    record.Enum8(Kind);
    // A kind without a name still passes over the slot, so what follows keeps its place.
    HasName(Kind) ? record.Text(Name, PlayerNameSize) : record.Unused(PlayerNameSize);

    switch (Kind) {
        case GlobalPacketKind::AnswerGame:
            record.U32(Version);
            record.Bits32({&Open});
            break;
        case GlobalPacketKind::AnswerPlayer:
            SeatFields(*this, record);
            record.U32(GameHash);
            break;
        case GlobalPacketKind::QueryJoin:
        case GlobalPacketKind::ConfirmJoin: SeatFields(*this, record); break;
        case GlobalPacketKind::GameOptions:
            Options.Fields(record);
            record.Require(Options.IsSound());
            break;
        case GlobalPacketKind::Go:
            record.I32(FrameDelay);
            // A delay of 255 passes; 0 and 256 do not.
            record.Require(FrameDelay > 0 && FrameDelay <= MaxFrameDelay);
            break;
        case GlobalPacketKind::Message:
            record.Text(Message, MessageSize);
            record.U8(Sender);
            record.U32(GameHash);
            record.Require(IsSoundPlayerId(Sender));
            break;
        default: break;
    }
}

// Names that differ only in the case of their letters hash alike, and an empty name gives 0.
uint32_t HashPlayerName(std::string_view name) {
    uint32_t hash = 0;
    // An accented letter counts as a negative number.
    for (const char letter : name)
        AddToChecksum(hash, static_cast<uint32_t>(static_cast<int8_t>(UpperCase(letter))));
    return hash;
}
