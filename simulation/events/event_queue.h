// The two rings through which command events pass: from where they are made into the outgoing one, and
// from there, or from the other players, into the one where they wait for their frame.
#pragma once

#include <array>

#include "core/mono.h"
#include "simulation/events/command_event.h"

template <int Capacity> class EventQueue {
public:
    static constexpr int Size = Capacity;

    int Count() const { return count_; }
    int Room() const { return Capacity - count_; }
    bool IsEmpty() const { return count_ == 0; }
    bool IsFull() const { return count_ == Capacity; }

    // Oldest first.
    CommandEvent& operator[](int index) { return entries_[(head_ + index) % Capacity]; }

    // A full ring loses the event.
    bool Add(const CommandEvent& event) {
        if (IsFull()) {
            MonoPrintf("Queue Add failed Count %d size %d tail %d head %d \n", count_, Capacity,
                       (head_ + count_) % Capacity, head_);
            return false;
        }
        (*this)[count_++] = event;
        return true;
    }

    void RemoveHead() {
        if (IsEmpty()) return;
        head_ = (head_ + 1) % Capacity;
        --count_;
    }

    void Clear() { head_ = count_ = 0; }

private:
    std::array<CommandEvent, Capacity> entries_;
    int head_ = 0;
    int count_ = 0;
};

extern EventQueue<64> OutgoingEventQueue;
extern EventQueue<512> ScheduledEventQueue;

// In a linked game, the frames between sending an event and running it.
extern int FrameDelay;

// False when the outgoing ring is full.
bool QueueMegaMission(TargetRef object, MissionId mission, TargetRef target, TargetRef destination);
bool QueueOptionsEvent();
bool QueueExitEvent();

// Once a frame, after the logic pass.
void ProcessEventQueues();

// Runs each event in the frame in which it was made.
void ProcessSinglePlayerEvents();

// Takes the events that have run off the head of the scheduled ring.
void DropExecutedEvents();

void ClearEventQueues();
