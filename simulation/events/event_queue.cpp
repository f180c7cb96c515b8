/*
 * Moves command events from the outgoing ring to the scheduled one and runs those that are due.
 * ProcessEventQueues picks the way: playback goes before any game mode, linked games run a
 * lock-step frame, and a single player's events are scheduled and run in the same call.
 */
#include "simulation/events/event_queue.h"

#include "simulation/events/recording.h"
#include "world/needs.h"

EventQueue<64> OutgoingEventQueue;
EventQueue<512> ScheduledEventQueue;
int FrameDelay = 3;

bool QueueMegaMission(TargetRef object, MissionId mission, TargetRef target, TargetRef destination) {
    return OutgoingEventQueue.Add(CommandEvent::MakeMegaMission(object, mission, target, destination));
}

bool QueueOptionsEvent() {
    return OutgoingEventQueue.Add(CommandEvent::Make(CommandEventType::Options));
}

bool QueueExitEvent() {
    return OutgoingEventQueue.Add(CommandEvent::Make(CommandEventType::Exit));
}

void ProcessEventQueues() {
    if (PlaybackActive) return PlayEventsOfFrame();
    switch (GameType) {
        case GameMode::SinglePlayer: return ProcessSinglePlayerEvents();
        case GameMode::Modem:
        case GameMode::NullModem: return RunSerialLockStepFrame();
        case GameMode::Network: return RunNetworkLockStepFrame();
        default: return;
    }
}

void ProcessSinglePlayerEvents() {
    for (; !OutgoingEventQueue.IsEmpty(); OutgoingEventQueue.RemoveHead()) {
        OutgoingEventQueue[0].Executed = false;
        ScheduledEventQueue.Add(OutgoingEventQueue[0]);
    }
    // Recording comes before the loop below, which marks events as executed and then drops them.
    if (RecordingOn) RecordEventsOfFrame();

    for (int i = 0; i < ScheduledEventQueue.Count(); ++i) {
        CommandEvent& event = ScheduledEventQueue[i];
        // An event that is not due is passed over, not waited for. Those run behind it stay in the
        // ring, marked, until they reach the head.
        if (!event.IsDue()) continue;
        ExecuteCommandEvent(event);
        event.Executed = true;
    }
    DropExecutedEvents();
}

void DropExecutedEvents() {
    while (!ScheduledEventQueue.IsEmpty() && ScheduledEventQueue[0].Executed)
        ScheduledEventQueue.RemoveHead();
}

void ClearEventQueues() {
    OutgoingEventQueue.Clear();
    ScheduledEventQueue.Clear();
}
