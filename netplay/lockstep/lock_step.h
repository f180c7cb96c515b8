// Keeps the machines of a linked game in step. Each sends its player's orders to the others, stamped for
// a frame FrameDelay ahead, and runs a frame only when it has everybody's orders for it.
//
// LockStep is the plan, which is the same on every link. A subclass supplies the link, and says what
// becomes of a wait that goes on too long.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/text_id.h"
#include "core/ticks.h"
#include "netplay/link/link_base.h"
#include "netplay/session/players.h"
#include "simulation/events/command_event.h"

class LockStep {
public:
    LockStep(const LockStep&) = delete;
    LockStep& operator=(const LockStep&) = delete;
    virtual ~LockStep() = default;

    // Once a frame, after the logic pass. Frame 0 starts afresh. Whatever ends the game here clears
    // GameInProgress.
    void RunFrame();

protected:
    struct LinkTraits {
        size_t PacketSize = 0;
        int ShortestFrameDelay = 0;
        int PacketsPerPass = 0;         // of a wait
        bool GreetsBySyncOnly = false;  // otherwise any packet shows that a peer has begun
    };

    struct Wait {
        static constexpr uint32_t HandshakeLimit = 60 * TicksPerSecond;
        static constexpr uint32_t FrameLimit = 15 * TicksPerSecond;

        uint32_t Limit() const { return IsHandshake ? HandshakeLimit : FrameLimit; }
        bool IsOverdue() const { return Clock.Elapsed() > Limit(); }
        uint32_t TicksLeft() const { return Limit() - std::min(Clock.Elapsed(), Limit()); }

        bool IsHandshake = false;
        TickTimer Clock{TickSource::System, true};
        bool CoversMap = false;
    };

    explicit LockStep(LinkTraits traits) : traits_(traits) {}

    virtual bool IsConnected(PlayerId player) const = 0;

    // Where the player's connection stands among the others. Of two peers that are equally far behind,
    // the one whose connection comes first is the laggard.
    virtual int PlaceOf(PlayerId) const { return 0; }
    virtual void Pump() = 0;
    virtual void SendToAll(Bytes packet, Delivery delivery) = 0;

    // Takes one packet off the link, and passes it to TakeEventPacket if it is one. False when none waits.
    virtual bool ReceiveOne(Wait& wait) = 0;

    // Of the slowest connection.
    virtual int SendQueueCount() const = 0;
    virtual uint32_t ResponseTime() const = 0;

    virtual void ResetResponseTime() = 0;
    virtual void SetTiming(LinkTiming timing) = 0;
    virtual void RemovePlayer(PlayerId player, Departure departure) = 0;

    // Called in each pass of a wait that is not over, with the slowest of those who hold it up.
    virtual void Endure(Wait& wait, PlayerId laggard) = 0;

    // Drops a packet that is malformed or not in the player's name.
    void TakeEventPacket(Bytes packet, PlayerId player);

    // As lost. The others who hold the wait up may only have been waiting for him, and get the full
    // time again.
    void DropLaggard(Wait& wait, PlayerId laggard);

    static void EndGameWith(Text reason);
    static void UncoverMap(Wait& wait);

private:
    struct PeerProgress {
        static constexpr int NotHeard = -1;

        PlayerId Id{};
        int ReachedFrame = NotHeard;
        int Delay = 0;  // the peer's, on that frame
        uint16_t EventsAnnounced = 0;
        uint16_t EventsReceived = 0;
        bool HasGreeted = false;
    };

    void ShakeHands();
    void AdaptToResponseTime();
    void SendEvents();
    void SendFrameSync();
    void AwaitPeers(Wait wait);
    bool HoldsUp(const PeerProgress& peer, const Wait& wait) const;
    std::optional<PlayerId> FindLaggard(const Wait& wait) const;

    void ExecuteDueEvents();
    bool Execute(const CommandEvent& event);
    void FallOutOfSync();

    LinkTraits traits_;
    std::vector<PeerProgress> peers_;  // stays as it is when a player leaves
    uint32_t eventsSentTotal_ = 0;     // its low 16 bits are announced
    bool scenarioChecksumMatched_ = true;
    ByteWriter packet_;
};
