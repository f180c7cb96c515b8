// Lock-step over a cable or a modem. Chat and set-up packets share the link with the events, and a peer
// that is waited for too long is called again.
#include <array>

#include "graphics/page_table.h"
#include "netplay/lockstep/event_packet.h"
#include "netplay/lockstep/lock_step.h"
#include "netplay/session/chat.h"
#include "netplay/session/serial_session.h"
#include "shell/ui/cursor_guards.h"
#include "world/needs.h"

namespace {

// Packets do not reliably name their sender, but there is only one. With the peer gone this is no player.
PlayerId Opponent() {
    return PlayerIds[PlayerIds[0] == OwnPlayerId ? 1 : 0];
}

class SerialLockStep final : public LockStep {
public:
    SerialLockStep()
        : LockStep({.PacketSize = MaxSerialDataSize,
                    .ShortestFrameDelay = 5,
                    .PacketsPerPass = 5,
                    .GreetsBySyncOnly = true}) {}

private:
    bool IsConnected(PlayerId) const override { return SerialLink.IsOpen() && PlayerCount > 1; }
    void Pump() override { SerialLink.Pump(); }
    int SendQueueCount() const override { return SerialLink.GetSendQueueCount(); }
    uint32_t ResponseTime() const override { return SerialLink.GetResponseTime(); }
    void ResetResponseTime() override { SerialLink.ResetResponseTime(); }
    void SetTiming(LinkTiming timing) override { SerialLink.SetTiming(timing); }
    void RemovePlayer(PlayerId player, Departure departure) override { SerialPlayerLeft(player, departure); }

    // A player left alone goes on sending, which shows the other's dialog that this machine is busy.
    void SendToAll(Bytes packet, Delivery delivery) override {
        SerialLink.SendPacket(packet, PlayerCount == 1 ? Delivery::Unreliable : delivery);
    }

    bool ReceiveOne(Wait& wait) override {
        const std::optional<Bytes> data = SerialLink.ReceivePacket(buffer_);
        if (!data) return false;
        if (!SerialPacket::IsOne(*data)) {
            TakeEvents(*data, wait);
        } else if (const std::optional<SerialPacket> packet = SerialPacket::Decode(*data)) {
            TakeSerialPacket(*packet, wait);
        }
        return true;
    }

    void TakeEvents(Bytes packet, const Wait& wait) {
        const std::optional<CommandEvent> first = FirstRecordOf(packet);
        if (!first || PlayerCount == 1) return;
        if (first->Type == CommandEventType::Exit) {
            SerialPlayerLeft(Opponent(), Departure::SignedOff);  // the bare record of SendSerialExit
        } else if (wait.IsHandshake && first->Sender == OwnPlayerId) {
            EndGameWith(Text::NotResponding);  // the line echoes, or both have taken the same seat
        } else {
            TakeEventPacket(packet, Opponent());
        }
    }

    // Those that come from a dialog show that the peer has not begun yet, or later that it has finished.
    static void TakeSerialPacket(const SerialPacket& packet, Wait& wait) {
        using enum SerialPacketKind;
        const bool hasFinished = !wait.IsHandshake && (packet.Kind == Timing || packet.Kind == ScoreScreen);
        if (packet.Kind == Message) {
            ShowChatInGame(packet.Name, packet.Message, ColourOf(packet.Id));
        } else if (packet.Kind == SignOff || hasFinished) {
            SerialPlayerLeft(Opponent(), Departure::SignedOff);
        } else {
            wait.Clock.Set(0);
        }
    }

    void Endure(Wait& wait, PlayerId) override {
        if (!wait.IsOverdue()) return;
        if (wait.IsHandshake) return EndGameWith(Text::NotResponding);
        if (!ReconnectSerial([&](Bytes packet) { TakeEvents(packet, wait); })) {
            GameInProgress = false;
            return;
        }
        const CursorHidden hidden;
        ShowOnScreen(BackPage);
        wait.Clock.Set(0);
    }

    std::array<uint8_t, MaxSerialDataSize> buffer_{};
};

}  // namespace

void RunSerialLockStepFrame() {
    static SerialLockStep lockStep;
    lockStep.RunFrame();
}
