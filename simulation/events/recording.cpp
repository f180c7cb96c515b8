/*
 * Plays a recorded game back from RecordFile, and writes the events of a frame to it. The file is
 * read straight through, so a frame must call RecordPlaybackStep, for the view and selection,
 * ahead of PlayEventsOfFrame, for the events. Those events go into ScheduledEventQueue and run
 * from there once they are due. RecordEventsOfFrame writes the same block that
 * ScheduleRecordedEvents reads: a count, then that many events.
 */
#include "simulation/events/recording.h"

#include <cstdlib>

#include "core/needs.h"
#include "core/record.h"
#include "graphics/keyboard.h"
#include "graphics/language_text.h"
#include "graphics/mouse.h"
#include "simulation/events/event_queue.h"
#include "simulation/events/sync_checksum.h"
#include "world/entities/map_entity.h"
#include "world/needs.h"
#include "world/selection.h"

ArchiveFile RecordFile;
bool RecordingOn = false;
bool PlaybackActive = false;

namespace {

int PlaybackMouseX = 0;
int PlaybackMouseY = 0;

// The next record of the file; nothing when it is short or unsound.
template <class Stored> std::optional<Stored> ReadRecord() {
    std::array<uint8_t, Stored::Size> bytes{};
    ByteReader reader(Bytes(bytes).first(RecordFile.Read(bytes)));
    Record record(reader);
    Stored stored;
    stored.Fields(record);
    return record.Ok() ? std::optional(stored) : std::nullopt;
}

template <class Number> std::optional<Number> ReadNumber() {
    // Just sizeof(Number) bytes are filled and the rest stay zero, so that U32 can read a narrower
    // type too. Nothing wider than four bytes fits.
    std::array<uint8_t, sizeof(uint32_t)> bytes{};
    if (RecordFile.Read(MutableBytes(bytes).first(sizeof(Number))) < sizeof(Number)) return std::nullopt;
    return static_cast<Number>(ByteReader(bytes).U32());
}

// A count beyond the file's end reads up to it, and the frame's events are then missing.
void PlaySelection(uint32_t count) {
    // At the end of the file the sum is missing, which compares as unequal: the selection is then
    // cleared.
    const bool changed = ReadNumber<uint32_t>() != SelectionSum();
    if (changed) DeselectAll();

    SelectionVoice = true;
    for (uint32_t i = 0; i < count; ++i) {
        // Read even when the selection is unchanged, or the events behind it would be read from
        // the wrong place.
        const std::optional<TargetRef> ref = ReadNumber<TargetRef>();
        if (!ref) break;
        MapEntity* object = TargetRefToObject(*ref);
        if (!changed || !object || !object->Active || object->OffMap) continue;
        object->AddToSelection();
        SelectionVoice = false;  // only the first answers
    }
    SelectionVoice = true;
}

bool ViewerInterrupts() {
    if (PeekKey() != KeyCode()) {
        // Taking the next character would wait for one behind a key that has none.
        TakeKey();
        return true;
    }
    // In frame 0 there is no earlier position to compare with, so the mouse's place is only noted.
    const bool moved = GameFrame > 0 && (MouseX() != PlaybackMouseX || MouseY() != PlaybackMouseY);
    PlaybackMouseX = MouseX();
    PlaybackMouseY = MouseY();
    return moved;
}

bool ScheduleRecordedEvents() {
    const std::optional<int32_t> count = ReadNumber<int32_t>();
    // A frame records only what its queue could hold.
    if (!count || *count < 0 || *count > ScheduledEventQueue.Size) return false;
    for (int i = 0; i < *count; ++i) {
        std::optional<CommandEvent> event = ReadRecord<CommandEvent>();
        if (!event) return false;
        event->Executed = false;
        ScheduledEventQueue.Add(*event);
    }
    return true;
}

bool GiveUp(Text complaint) {
    ShowCursor();
    ShowGameBox(complaint, Text::Ok);
    HideCursor();
    return false;
}

// The history is a ring of 32 frames. For an event of frame 100, a delay of 5 looks up frame 95 in
// slot 31. With a delay of 40, slot 28 would already hold frame 92 instead of 60, so from 32 on a
// report passes without a comparison.
bool MatchesHistory(const CommandEvent& frameInfo) {
    const FrameReport report = frameInfo.Report();
    return report.Delay >= SyncHistoryLength ||
           SyncChecksumOfFrame(frameInfo.Frame - report.Delay) == report.Checksum;
}

// False when the recording is broken, or the playback has drifted from it.
bool PlayEvent(const CommandEvent& event) {
    const bool isLate = event.Frame < static_cast<uint32_t>(GameFrame);
    if (IsMultiplayer() && isLate && event.Type != CommandEventType::FrameSync) {
        // The file is broken, and the whole program ends with it.
        ShowCursor();
        ShowGameBox(Text::PacketTooLate, Text::Ok);
        StopProgram(TextFor(Text::PacketTooLate), EXIT_SUCCESS);
    }

    // Options is passed over and FrameInfo only compared; neither is executed. When this returns
    // true, PlayDueEvents still marks them as executed, so that they are not taken up again.
    switch (event.Type) {
        case CommandEventType::Options: return true;
        case CommandEventType::FrameInfo:
            return !IsMultiplayer() || MatchesHistory(event) || GiveUp(Text::OutOfSync);
        case CommandEventType::Exit:
            if (!IsMultiplayer() || event.Sender == OwnPlayerId) ExecuteCommandEvent(event);
            return true;
        default: ExecuteCommandEvent(event); return true;
    }
}

// Player by player, as in the linked game itself.
bool PlayDueEvents() {
    const int passes = IsMultiplayer() ? PlayerCount : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < ScheduledEventQueue.Count(); ++i) {
            CommandEvent& event = ScheduledEventQueue[i];
            if (!event.IsDue() || (IsMultiplayer() && event.Sender != PlayerIds[pass])) continue;
            if (!PlayEvent(event)) return false;
            event.Executed = true;
        }
    }
    DropExecutedEvents();
    return true;
}

bool PlayFrame() {
    if (ViewerInterrupts()) return false;
    // Needed ahead of the frame's events, which may be compared with this very checksum, and ahead
    // of the early return, since its random draw belongs to frame 0 as well.
    ComputeSyncChecksum();

    // Linked machines spend their first frame on finding each other.
    if (GameFrame == 0 && IsMultiplayer()) return true;
    return ScheduleRecordedEvents() && PlayDueEvents();
}

}  // namespace

std::optional<RecordingHeader> ReadRecordingHeader() {
    return ReadRecord<RecordingHeader>();
}

uint32_t SelectionSum() {
    uint32_t sum = 0;
    for (const MapEntity* object : SelectionList) sum += ToInt(object->ToTargetRef());
    return sum;
}

void RecordPlaybackStep() {
    if (const std::optional<uint32_t> bits = ReadNumber<uint32_t>()) {
        const Coordinate view{*bits};
        if (view != DesiredViewPosition() && !view.IsOffMap()) MoveViewTo(view);
    }
    if (const std::optional<uint32_t> count = ReadNumber<uint32_t>()) PlaySelection(*count);
    RenderMapScreen();
}

void RecordEventsOfFrame() {
    ByteWriter block;
    Record record(block);
    uint32_t count = 0;
    // Holds the place of the count, which is known only after the loop and is then patched in at
    // offset 0. A frame without events still writes a zero, because the playback expects a count.
    record.U32(count);
    for (int i = 0; i < ScheduledEventQueue.Count(); ++i) {
        CommandEvent& event = ScheduledEventQueue[i];
        if (event.Executed || event.Frame != static_cast<uint32_t>(GameFrame)) continue;
        event.Fields(record);
        ++count;
    }
    block.PatchU32(0, count);
    RecordFile.Write(block.Data());
}

void PlayEventsOfFrame() {
    if (!PlayFrame()) GameInProgress = false;
}
