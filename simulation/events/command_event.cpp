/*
 * Builds command events and turns them into bytes and back. The makers pass their values to
 * MakeWith, which packs them into the payload without gaps, so whoever reads an event must take
 * the same widths in the same order. Fields serves both directions and squeezes frame, house and
 * executed flag into one word.
 */
#include "simulation/events/command_event.h"

#include "core/record.h"
#include "simulation/houses/player_house.h"

namespace {

// The stamp holds the frame in bits 0 to 26, the house in bits 27 to 30 and the executed flag in
// bit 31.
constexpr int HouseShift = 27;
constexpr uint32_t HouseMask = 0xF;
constexpr uint32_t ExecutedBit = uint32_t{1} << 31;

// Fills an event's payload from its start, each value at the width of its type.
template <class... Values> CommandEvent MakeWith(CommandEventType type, Values... values) {
    static_assert((sizeof(Values) + ...) <= sizeof(CommandEvent::Payload));
    CommandEvent event = CommandEvent::Make(type);
    auto next = event.Payload.begin();
    const auto put = [&next](uint32_t value, size_t width) {
        // Low byte first: 0x0102 at width 2 is stored as 02 01. Payload bytes that no value
        // reaches stay 0.
        for (size_t i = 0; i < width; ++i) *next++ = static_cast<uint8_t>(value >> (8 * i));
    };
    (put(static_cast<uint32_t>(values), sizeof(Values)), ...);
    return event;
}

}  // namespace

CommandEvent CommandEvent::Make(CommandEventType type) {
    return {.Type = type,
            .Frame = static_cast<uint32_t>(GameFrame) & FrameMask,
            .SenderHouse = LocalHouse ? LocalHouse->Id() : HouseId::GoodGuy};
}

CommandEvent CommandEvent::MakeForObject(CommandEventType type, TargetRef object) {
    return MakeWith(type, object);
}

CommandEvent CommandEvent::MakeWithValue(CommandEventType type, uint32_t value) {
    return MakeWith(type, value);
}

CommandEvent CommandEvent::MakeWithKind(CommandEventType type, ClassId kindClass, int32_t value) {
    return MakeWith(type, kindClass, value);
}

CommandEvent CommandEvent::MakeMegaMission(TargetRef object, MissionId mission, TargetRef target,
                                           TargetRef destination) {
    return MakeWith(CommandEventType::MegaMission, object, mission, target, destination);
}

CommandEvent CommandEvent::MakeAnimation(EffectId kind, HouseId viewer, Coordinate where) {
    return MakeWith(CommandEventType::Animation, kind, viewer, where.Bits);
}

CommandEvent CommandEvent::MakeSpecialPlace(SpecialWeapon weapon, CellNumber cell) {
    // The weapon is widened to four bytes because the reader takes a U32 before the cell.
    return MakeWith(CommandEventType::SpecialPlace, static_cast<uint32_t>(weapon), cell);
}

CommandEvent CommandEvent::MakeSpecial(Flags<Special> options) {
    return MakeWith(CommandEventType::Special, options.Bits());
}

CommandEvent CommandEvent::MakeFrameReport(CommandEventType type, FrameReport report) {
    return MakeWith(type, report.Checksum, report.EventsSent, report.Delay);
}

FrameReport CommandEvent::Report() const {
    ByteReader payload(Payload);
    // Values in a braced list are evaluated from left to right, so the reads follow the order in
    // which MakeFrameReport wrote them.
    return {.Checksum = payload.U32(), .EventsSent = payload.U16(), .Delay = payload.U8()};
}

bool CommandEvent::IsDue() const {
    // An event that comes late still runs: one for frame 100 is due at 103 as well.
    return !Executed && (Frame & FrameMask) <= static_cast<uint32_t>(GameFrame);
}

void CommandEvent::Fields(Record& record) {
    // Frame 100 from house 2, not yet executed, gives 2 * 2^27 + 100 = 268435556.
    uint32_t stamp = (Frame & FrameMask) | (static_cast<uint32_t>(SenderHouse) & HouseMask) << HouseShift |
                     (Executed ? ExecutedBit : 0);
    record.U8(Type);
    record.U32(stamp);
    record.U8(Sender);
    for (uint8_t& byte : Payload) record.U8(byte);
    if (!record.IsReading()) return;

    Frame = stamp & FrameMask;
    SenderHouse = static_cast<HouseId>(stamp >> HouseShift & HouseMask);
    Executed = (stamp & ExecutedBit) != 0;
}
