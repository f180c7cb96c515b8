// The one packet of a running game: a frame record, and behind it the orders of one player.
#pragma once

#include <optional>

#include "core/bytes.h"
#include "simulation/events/command_event.h"

// A FrameSync or a FrameInfo from this machine, for the frame `report.Delay` ahead.
void WriteFrameRecord(ByteWriter& packet, CommandEventType type, FrameReport report);

// Starts the packet afresh with a FrameInfo, and moves up to `maxEvents` events from the outgoing queue
// into it and into the scheduled queue. Gives their number.
int PackEventPacket(ByteWriter& packet, size_t size, int delay, uint16_t eventsSentTotal, int maxEvents);

// Nothing for data shorter than a record.
std::optional<CommandEvent> FirstRecordOf(Bytes packet);

// Whether a record is in the name of this player, and an order also of the house that the player leads.
// A frame record is the sender's report whatever house he leads on his machine: one that seats the
// players otherwise is out of step, and the checksum that the record carries says so.
bool IsSentBy(const CommandEvent& event, PlayerId player);

// Schedules the player's records, FrameSync aside, and drops those in anybody else's name. Gives the
// number of orders that the packet held; nothing when the scheduled queue ran full.
std::optional<int> UnpackEventPacket(Bytes packet, PlayerId player);
