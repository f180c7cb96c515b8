/*
 * Turns a serial packet into bytes of a fixed length and back. One description of the layout
 * serves both ways: Decode runs Fields over a reader, Encode over a writer. Kind goes first and
 * decides for each later stretch whether it is a field or is passed over, so a stretch keeps its
 * place whatever the kind.
 */
#include "netplay/session/serial_packet.h"

#include "core/record.h"

namespace {

constexpr size_t VersionSize = 4;
constexpr size_t SideSize = 1;
constexpr size_t SeatSize = VersionSize + SideSize + 1;

// A time stamp lies where the options have their seed.
constexpr size_t TimeStampSize = 4;
constexpr size_t OptionsAheadOfSeed = 11;
constexpr size_t OptionsBehindSeed = GameOptions::Size - OptionsAheadOfSeed - TimeStampSize;

void SeatFields(SerialPacket& packet, Record& record) {
    if (packet.Kind == SerialPacketKind::GameOptions) {
        record.U32(packet.Version);
        record.U8(packet.Side);
        record.U8(packet.Colour);
        record.Require(IsSoundSeat(packet.Colour, packet.Side));
    } else if (packet.Kind == SerialPacketKind::SignOff) {
        // A SignOff has its Id where GameOptions has the colour, since the last byte of the packet
        // is taken by the Role.
        record.Unused(VersionSize + SideSize);
        record.U8(packet.Id);
    } else {
        record.Unused(SeatSize);
    }
}

void OptionFields(SerialPacket& packet, Record& record) {
    if (packet.Kind == SerialPacketKind::GameOptions) {
        packet.Options.Fields(record);
    } else if (packet.Kind == SerialPacketKind::Connect) {
        record.Unused(OptionsAheadOfSeed);
        record.U32(packet.TimeStamp);
        record.Unused(OptionsBehindSeed);
    } else {
        record.Unused(GameOptions::Size);
    }
}

}  // namespace

bool SerialPacket::IsOne(Bytes data) {
    return !data.empty() && data[0] >= ToInt(SerialPacketKind::Connect) &&
           data[0] <= ToInt(SerialPacketKind::ScoreScreen);
}

std::optional<SerialPacket> SerialPacket::Decode(Bytes data) {
    // Fields has no Require for Kind, so IsOne must have passed the first byte before.
    if (data.size() != Size || !IsOne(data)) return std::nullopt;
    ByteReader reader(data);
    Record record(reader);
    SerialPacket packet;
    packet.Fields(record);
    return record.Ok() ? std::optional(packet) : std::nullopt;
}

ByteBuffer SerialPacket::Encode() const {
    ByteWriter writer;
    Record record(writer);
    // Fields is not const, because reading fills the packet, so writing works on a copy.
    SerialPacket(*this).Fields(record);
    return writer.Release();
}

void SerialPacket::Fields(Record& record) {
    record.U8(Kind);
    const bool isMessage = Kind == SerialPacketKind::Message;
    const bool isOptions = Kind == SerialPacketKind::GameOptions;

    isMessage || isOptions ? record.Text(Name, PlayerNameSize) : record.Unused(PlayerNameSize);
    SeatFields(*this, record);
    OptionFields(*this, record);
    record.U32(ResponseTime);
    isMessage ? record.Text(Message, MessageSize) : record.Unused(MessageSize);
    HasRole() ? record.Enum8(Role) : record.U8(Id);

    if (isMessage) record.Require(IsSoundPlayerId(Id));
    // A guest's options carry no meaning, so unsound ones do not spoil its packet.
    if (isOptions && IsHost(Role)) record.Require(Options.IsSound());
}
