// Lock-step over the network's private connections. A peer that is waited for too long is dropped.
#include <algorithm>
#include <array>

#include "graphics/keyboard.h"
#include "graphics/language_text.h"
#include "netplay/lockstep/lock_step.h"
#include "netplay/lockstep/waiting_box.h"
#include "netplay/session/network_session.h"
#include "simulation/game_frame.h"
#include "world/game_state.h"
#include "world/needs.h"

namespace {

// Whatever else was typed or clicked meanwhile waits for the game to go on, and does not stand in its way.
bool TakeEscape() {
    return TakeWaitingPress(Key::Escape);
}

class NetworkLockStep final : public LockStep {
public:
    // A pass takes more packets than the connections hold, yet ends under a flood.
    NetworkLockStep()
        : LockStep({.PacketSize = MaxPrivateDataSize,
                    .ShortestFrameDelay = ShortestFrameDelay,
                    .PacketsPerPass = 100}) {}

private:
    // A peer for whom this is false no longer holds up a wait: HoldsUp passes over him, whatever
    // he still owes.
    bool IsConnected(PlayerId player) const override {
        return IpxNetwork.IndexOfConnection(ToInt(player)).has_value();
    }
    int PlaceOf(PlayerId player) const override {
        // A player without a connection gets a place behind those that have one.
        return IpxNetwork.IndexOfConnection(ToInt(player)).value_or(IpxManager::MaxConnections);
    }
    void Pump() override { IpxNetwork.Pump(); }
    void SendToAll(Bytes packet, Delivery delivery) override { IpxNetwork.SendPrivate(packet, delivery); }
    int SendQueueCount() const override { return IpxNetwork.MaxSendQueueCount(); }
    uint32_t ResponseTime() const override { return IpxNetwork.MaxResponseTime(); }
    void ResetResponseTime() override { IpxNetwork.ResetResponseTimes(); }
    void SetTiming(LinkTiming timing) override { IpxNetwork.SetTiming(timing); }
    void RemovePlayer(PlayerId player, Departure departure) override {
        RemoveNetworkPlayer(player, departure);
    }

    bool ReceiveOne(Wait&) override {
        const std::optional<PrivateArrival> arrival = IpxNetwork.ReceivePrivate(buffer_);
        if (arrival) TakeEventPacket(arrival->Data, static_cast<PlayerId>(arrival->Id));
        // True even when TakeEventPacket has dropped the packet, so that the pass goes on to the
        // next one.
        return arrival.has_value();
    }

    // Overdue comes first. A handshake that runs out ends the game, while a later wait costs only
    // the laggard his place and starts the clock again for the rest. Escape is looked for only
    // once the box is up, and AwaitPeers returns as soon as it finds GameInProgress cleared.
    void Endure(Wait& wait, PlayerId laggard) override {
        if (wait.IsOverdue())
            return wait.IsHandshake ? EndGameWith(Text::NotResponding) : DropLaggard(wait, laggard);
        if (!IsWorthTelling(wait)) return;
        ShowCountdown(wait, laggard);
        if (TakeEscape()) GameInProgress = false;
    }

    bool IsWorthTelling(const Wait& wait) const {
        constexpr uint32_t Unremarkable = 3 * TicksPerSecond;

        if (wait.IsHandshake) return wait.Clock.Elapsed() > Unremarkable;
        // On a slow link a wait of three response times is still ordinary, so the box holds back
        // for that long if it is more than three seconds.
        return DialogRequest == RequestedDialog::None &&
               wait.Clock.Elapsed() > std::max(3 * ResponseTime(), Unremarkable);
    }

    void ShowCountdown(Wait& wait, PlayerId laggard) {
        const int seconds = static_cast<int>(wait.TicksLeft() / TicksPerSecond);
        if (wait.CoversMap) {
            // The time is printed again only when the number falls. DropLaggard sets the clock
            // back but also uncovers the map, so a fresh count starts with a whole new box.
            if (seconds < secondsShown_) ShowWaitingTime(seconds);
        } else if (wait.IsHandshake) {
            ShowWaitingBox(TextFor(Text::WaitingForPlayers), seconds);
        } else {
            // FindLaggard names only peers for whom IsConnected holds, and the name is fetched
            // without a check on the strength of that.
            ShowWaitingBox(FormatText(Text::ReconnectingTo, *IpxNetwork.GetConnectionName(ToInt(laggard))),
                           seconds);
        }
        wait.CoversMap = true;
        secondsShown_ = seconds;
    }

    std::array<uint8_t, MaxPrivateDataSize> buffer_{};
    int secondsShown_ = 0;
};

}  // namespace

void RunNetworkLockStepFrame() {
    // The one object serves game after game. Its peers and counts start afresh in ShakeHands,
    // which RunFrame calls on frame 0.
    static NetworkLockStep lockStep;
    lockStep.RunFrame();
}
