/*
 * Turns the local player's orders into packets of fixed-size records, and received packets back
 * into events. PackEventPacket puts a frame record first, then moves orders from
 * OutgoingEventQueue into both the packet and ScheduledEventQueue. UnpackEventPacket adds a peer's
 * events to that same queue once IsSentBy has matched them to the player.
 */
#include "netplay/lockstep/event_packet.h"

#include "core/record.h"
#include "netplay/session/players.h"
#include "simulation/events/event_queue.h"
#include "simulation/events/sync_checksum.h"
#include "simulation/houses/player_house.h"

namespace {

CommandEvent Stamped(CommandEvent event, int delay) {
    // The frame lies ahead by the delay: at GameFrame 100 with a delay of 5 it is 105, cut to the
    // bits of FrameMask.
    event.Frame = static_cast<uint32_t>(GameFrame + delay) & CommandEvent::FrameMask;
    event.SenderHouse = LocalHouse->Id();
    event.Sender = OwnPlayerId;
    event.Executed = false;
    return event;
}

void Write(ByteWriter& packet, CommandEvent event) {
    Record record(packet);
    event.Fields(record);
}

}  // namespace

void WriteFrameRecord(ByteWriter& packet, CommandEventType type, FrameReport report) {
    Write(packet, Stamped(CommandEvent::MakeFrameReport(type, report), report.Delay));
}

int PackEventPacket(ByteWriter& packet, size_t size, int delay, uint16_t eventsSentTotal, int maxEvents) {
    packet.Clear();
    WriteFrameRecord(
        packet, CommandEventType::FrameInfo,
        {.Checksum = SyncChecksum, .EventsSent = eventsSentTotal, .Delay = static_cast<uint8_t>(delay)});

    int packed = 0;
    while (!OutgoingEventQueue.IsEmpty() && packed < maxEvents &&
           packet.Size() + CommandEvent::Size <= size) {
        const CommandEvent event = Stamped(OutgoingEventQueue[0], delay);
        // Scheduling comes before writing and removal. If it is refused, the order stays outgoing
        // and is not in the packet, so neither side runs it alone.
        if (!ScheduledEventQueue.Add(event)) break;
        Write(packet, event);
        OutgoingEventQueue.RemoveHead();
        ++packed;
    }
    return packed;
}

std::optional<CommandEvent> FirstRecordOf(Bytes packet) {
    ByteReader reader(packet);
    Record record(reader);
    CommandEvent event;
    event.Fields(record);
    // Whether an event has run is a local matter, so the flag from the wire is overridden.
    event.Executed = false;
    return record.Ok() ? std::optional(event) : std::nullopt;
}

bool IsSentBy(const CommandEvent& event, PlayerId player) {
    const std::optional<int> index = IndexOfPlayer(player);
    if (!index || event.Sender != player) return false;
    const bool isFrameRecord =
        event.Type == CommandEventType::FrameInfo || event.Type == CommandEventType::FrameSync;
    // Frame records pass whatever house they name; an order must name the house of its player.
    return isFrameRecord || event.SenderHouse == PlayerHouseIds[*index];
}

std::optional<int> UnpackEventPacket(Bytes packet, PlayerId player) {
    int orders = 0;
    // The loop ends when no whole record can be read, so an empty packet gives 0.
    for (; const std::optional<CommandEvent> event = FirstRecordOf(packet);
         packet = packet.subspan(CommandEvent::Size)) {
        if (event->Type == CommandEventType::FrameSync) continue;

        // A forged order counts too: its sender has announced it, and nobody is to wait for it.
        if (event->Type != CommandEventType::FrameInfo) ++orders;
        // An event with the wrong sender is merely left out, while a refusal by the queue ends the
        // unpacking without a count.
        if (IsSentBy(*event, player) && !ScheduledEventQueue.Add(*event)) return std::nullopt;
    }
    return orders;
}
