#include "netplay/lockstep/lock_step.h"

#include <algorithm>

#include "netplay/lockstep/event_packet.h"
#include "netplay/session/game_options.h"
#include "platform/machine.h"
#include "shell/program/game_loop.h"
#include "simulation/events/event_queue.h"
#include "simulation/events/sync_checksum.h"
#include "simulation/scenario/scenario.h"
#include "world/map/cell_map.h"
#include "world/needs.h"

namespace {

constexpr int FramesBetweenAdaptations = 128;

// No peer can have run this far ahead of us.
constexpr int FarthestLead = 1000;

// The counts wrap at 16 bits.
bool IsAhead(uint16_t count, uint16_t other) {
    return static_cast<int16_t>(count - other) > 0;
}

int SendingFrameOf(const CommandEvent& frameRecord) {
    return static_cast<int>(frameRecord.Frame) - frameRecord.Report().Delay;
}

bool IsSoundFrameRecord(const CommandEvent& record) {
    const bool isOne =
        record.Type == CommandEventType::FrameInfo || record.Type == CommandEventType::FrameSync;
    const int sent = SendingFrameOf(record);
    return isOne && record.Report().Delay > 0 && sent >= 0 && sent <= GameFrame + FarthestLead;
}

// A report from further back than the history reaches can't be judged.
bool ShowsOtherGame(const CommandEvent& frameInfo) {
    const int sent = SendingFrameOf(frameInfo);
    return GameFrame - sent < static_cast<int>(SyncHistoryLength) &&
           SyncChecksumOfFrame(static_cast<uint32_t>(sent)) != frameInfo.Report().Checksum;
}

// Another player's OPTIONS opens the menu on his machine alone. Only the first player times the links,
// for everybody.
bool IsCarriedOutHere(const CommandEvent& event) {
    switch (event.Type) {
        case CommandEventType::Options: return event.Sender == OwnPlayerId;
        case CommandEventType::ResponseTime: return event.Sender == PlayerIds[0];
        default: return true;
    }
}

bool IsPast(const CommandEvent& event) {
    return static_cast<int>(event.Frame) < GameFrame;
}

// The fewer, the more packets wait for their acknowledgement. The rest are stamped in a later frame.
int EventsToSend(int sendQueueCount) {
    constexpr int Congested = 2;
    constexpr int Jammed = 4;
    constexpr int EventsWhenCongested = 5;

    if (sendQueueCount >= Jammed) return 0;
    const int count = std::min(OutgoingEventQueue.Count(), ScheduledEventQueue.Room());
    return sendQueueCount >= Congested ? std::min(count, EventsWhenCongested) : count;
}

// The events of a player who has left never run, and go when their frame is past.
void DropSpentEvents() {
    while (!ScheduledEventQueue.IsEmpty() &&
           (ScheduledEventQueue[0].Executed || IsPast(ScheduledEventQueue[0]))) {
        ScheduledEventQueue.RemoveHead();
    }
}

}  // namespace

void LockStep::RunFrame() {
    ComputeSyncChecksum();
    if (GameFrame == 0) {
        ShakeHands();
        if (GameInProgress) SendEvents();
        return;
    }

    if (GameFrame % FramesBetweenAdaptations == 0) AdaptToResponseTime();
    SendEvents();
    AwaitPeers({});
    if (!GameInProgress) return;
    ExecuteDueEvents();
    DropSpentEvents();
}

void LockStep::ShakeHands() {
    peers_.clear();
    for (const PlayerId id : std::span(PlayerIds).first(PlayerCount)) {
        if (id != OwnPlayerId) peers_.push_back({.Id = id});
    }
    // Connections keep their order as others leave, so this order holds for the whole game.
    std::ranges::stable_sort(peers_, {}, [this](const PeerProgress& peer) { return PlaceOf(peer.Id); });
    eventsSentTotal_ = 0;
    scenarioChecksumMatched_ = true;

    SendFrameSync();
    AwaitPeers({.IsHandshake = true});
    if (!GameInProgress) return;

    for (PeerProgress& peer : peers_) {
        peer.ReachedFrame = 0;
        peer.Delay = FrameDelay;
    }
    ResetResponseTime();
    if (!scenarioChecksumMatched_) EndGameWith(Text::ScenariosDiffer);
}

void LockStep::AdaptToResponseTime() {
    // Only packets with events are acknowledged, and so timed.
    constexpr uint32_t TooFewToTell = 5;
    if (eventsSentTotal_ <= TooFewToTell) return;

    // In ticks: a little more than a round trip before a resend, and a few round trips before a packet
    // has failed.
    constexpr uint32_t RetryMargin = 10;
    constexpr uint32_t RoundTripsToTimeOut = 4;
    constexpr uint32_t TimeOutMargin = 15;
    const uint32_t response = ResponseTime();
    SetTiming({.RetryDelay = static_cast<int>(response + RetryMargin),
               .TimeOut = static_cast<int>(RoundTripsToTimeOut * response + TimeOutMargin)});
    if (OwnPlayerId != PlayerIds[0]) return;
    const auto delay = static_cast<uint8_t>(FrameDelayFor(response, traits_.ShortestFrameDelay));
    OutgoingEventQueue.Add(CommandEvent::MakeFrameReport(CommandEventType::ResponseTime, {.Delay = delay}));
}

// Every frame sends a packet, if only to say that there were no orders.
void LockStep::SendEvents() {
    int left = EventsToSend(SendQueueCount());
    eventsSentTotal_ += static_cast<uint32_t>(left);
    do {
        const int packed = PackEventPacket(packet_, traits_.PacketSize, FrameDelay,
                                           static_cast<uint16_t>(eventsSentTotal_), left);
        SendToAll(packet_.Data(), packed > 0 ? Delivery::Reliable : Delivery::Unreliable);
        Pump();
        left -= packed;
    } while (left > 0);
}

void LockStep::SendFrameSync() {
    packet_.Clear();
    WriteFrameRecord(packet_, CommandEventType::FrameSync,
                     {.Checksum = ScenarioChecksum,
                      .EventsSent = static_cast<uint16_t>(eventsSentTotal_),
                      .Delay = static_cast<uint8_t>(FrameDelay)});
    SendToAll(packet_.Data(), Delivery::Unreliable);
}

void LockStep::AwaitPeers(Wait wait) {
    constexpr uint32_t HandshakeResendTicks = 2 * TicksPerSecond;
    constexpr uint32_t ResendTicksPerFrame = 8;

    // The others may be waiting for a packet of ours that was lost.
    const uint32_t resendTicks = wait.IsHandshake ? HandshakeResendTicks : FrameDelay * ResendTicksPerFrame;
    for (TickTimer sinceSend(TickSource::System, true);; platform::Idle()) {
        if (sinceSend.Elapsed() > resendTicks) {
            SendFrameSync();
            sinceSend.Set(0);
        }
        Pump();
        for (int taken = 0; taken < traits_.PacketsPerPass && GameInProgress && ReceiveOne(wait); ++taken)
            Pump();
        if (!GameInProgress) return;

        const std::optional<PlayerId> laggard = FindLaggard(wait);
        if (!laggard) return UncoverMap(wait);
        Endure(wait, *laggard);
        if (!GameInProgress) return;

        PollNetwork();
        if (!wait.IsHandshake && !wait.CoversMap) ServeMapScreen();
    }
}

bool LockStep::HoldsUp(const PeerProgress& peer, const Wait& wait) const {
    if (!IsConnected(peer.Id)) return false;
    if (wait.IsHandshake) return !peer.HasGreeted;

    // A peer that has not come to the frame on which the delay rose still stamps with the shorter one.
    const int delay = std::min(FrameDelay, peer.Delay);
    return peer.ReachedFrame + delay <= GameFrame || IsAhead(peer.EventsAnnounced, peer.EventsReceived);
}

std::optional<PlayerId> LockStep::FindLaggard(const Wait& wait) const {
    const PeerProgress* slowest = nullptr;
    for (const PeerProgress& peer : peers_) {
        if (HoldsUp(peer, wait) && (!slowest || peer.ReachedFrame < slowest->ReachedFrame)) slowest = &peer;
    }
    return slowest ? std::optional(slowest->Id) : std::nullopt;
}

void LockStep::TakeEventPacket(Bytes packet, PlayerId player) {
    const auto peer = std::ranges::find(peers_, player, &PeerProgress::Id);
    const std::optional<CommandEvent> first = FirstRecordOf(packet);
    if (peer == peers_.end() || !first || !IsSoundFrameRecord(*first) || !IsSentBy(*first, player)) return;

    const FrameReport report = first->Report();
    if (SendingFrameOf(*first) > peer->ReachedFrame) {
        peer->ReachedFrame = SendingFrameOf(*first);
        peer->Delay = report.Delay;
    }
    if (IsAhead(report.EventsSent, peer->EventsAnnounced)) peer->EventsAnnounced = report.EventsSent;

    const bool isSync = first->Type == CommandEventType::FrameSync;
    if (isSync || !traits_.GreetsBySyncOnly) peer->HasGreeted = true;
    if (isSync) {
        if (report.Checksum != ScenarioChecksum) scenarioChecksumMatched_ = false;
    } else if (const std::optional<int> orders = UnpackEventPacket(packet, player)) {
        peer->EventsReceived = static_cast<uint16_t>(peer->EventsReceived + *orders);
    } else {
        EndGameWith(Text::QueueFull);
    }
}

void LockStep::ExecuteDueEvents() {
    // A player who leaves shifts the table.
    const std::array players = PlayerIds;
    for (const PlayerId player : std::span(players).first(PlayerCount)) {
        for (int i = 0; i < ScheduledEventQueue.Count(); ++i) {
            CommandEvent& event = ScheduledEventQueue[i];
            if (event.Sender != player || !event.IsDue()) continue;
            if (!Execute(event)) return;
            event.Executed = true;
        }
    }
}

// False when no further event is to run in this frame.
bool LockStep::Execute(const CommandEvent& event) {
    if (event.Type == CommandEventType::FrameInfo) {
        if (!ShowsOtherGame(event)) return true;
        FallOutOfSync();
        return false;
    }
    if (IsPast(event)) {
        EndGameWith(Text::PacketTooLate);
        return false;
    }

    if (event.Type == CommandEventType::Exit && event.Sender != OwnPlayerId) {
        RemovePlayer(event.Sender, Departure::SignedOff);
    } else if (IsCarriedOutHere(event)) {
        ExecuteCommandEvent(event);
    }
    return true;
}

// The player may go on alone.
void LockStep::FallOutOfSync() {
    if (ShowGameBox(Text::OutOfSync, Text::Continue, Text::Stop) != 0) {
        GameInProgress = false;
        return;
    }
    for (const PeerProgress& peer : peers_) RemovePlayer(peer.Id, Departure::Silent);

    // Left in the queue, the rest of this frame's events would be found late in the next.
    for (int i = 0; i < ScheduledEventQueue.Count(); ++i) {
        if (ScheduledEventQueue[i].IsDue()) ScheduledEventQueue[i].Executed = true;
    }
    WorldMap.RequestRedraw(Redraw::Complete);
}

void LockStep::DropLaggard(Wait& wait, PlayerId laggard) {
    RemovePlayer(laggard, Departure::Lost);
    UncoverMap(wait);
    wait.Clock.Set(0);
}

void LockStep::EndGameWith(Text reason) {
    ShowGameBox(reason, Text::Ok);
    GameInProgress = false;
}

void LockStep::UncoverMap(Wait& wait) {
    if (!wait.CoversMap) return;
    wait.CoversMap = false;
    WorldMap.RequestRedraw(Redraw::Complete);
    RenderMapScreen();
}
