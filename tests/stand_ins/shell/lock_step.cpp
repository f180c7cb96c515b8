// A lock-step game without a link: the test speaks for every player, and nothing is delayed.
#include <vector>

#include "simulation/events/event_queue.h"
#include "simulation/events/sync_checksum.h"
#include "world/needs.h"

namespace {

// The place in the players' order; a computer house comes last.
int TurnOf(const CommandEvent& event) {
    const auto first = PlayerHouseIds.begin();
    return static_cast<int>(std::find(first, first + PlayerCount, event.SenderHouse) - first);
}

}  // namespace

void RunNetworkLockStepFrame() {
    ComputeSyncChecksum();
    if (GameFrame == 0) return;

    std::vector<CommandEvent> events;
    for (; !OutgoingEventQueue.IsEmpty(); OutgoingEventQueue.RemoveHead())
        events.push_back(OutgoingEventQueue[0]);
    for (int turn = 0; turn <= PlayerCount; ++turn) {
        for (CommandEvent event : events) {
            if (TurnOf(event) != turn) continue;
            event.Frame = GameFrame;
            event.Sender = PlayerIds[turn % MaxPlayerCount];
            ScheduledEventQueue.Add(event);
        }
    }
    ProcessSinglePlayerEvents();
}

void RunSerialLockStepFrame() {
    RunNetworkLockStepFrame();
}
