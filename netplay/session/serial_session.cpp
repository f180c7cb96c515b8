/*
 * Brings two machines together over a cable or modem, and parts them again. The functions share
 * SerialLink, which has to be pumped to move its data, so the waiting loops here pump it.
 * Negotiation compares Connect packets to choose the host; during a game the same kind of packet
 * is the call by which a broken link is found again. Event records travel over the same link and
 * are told apart by their first byte.
 */
#include "netplay/session/serial_session.h"

#include <array>
#include <random>
#include <tuple>

#include "core/ticks.h"
#include "netplay/dialogs/modem_message_box.h"
#include "platform/machine.h"
#include "simulation/events/command_event.h"
#include "simulation/events/recording.h"
#include "world/needs.h"

namespace {

// Long enough for what is queued to leave the port.
constexpr uint32_t SettleTicks = 30;

using PacketBuffer = std::array<uint8_t, MaxSerialDataSize>;

bool IsEventRecord(Bytes data) {
    constexpr uint8_t HighBit = 0x80;
    // Serial packets start with 100 to 106, between the command events and the high bit, so one
    // byte separates the two sorts of data.
    return !data.empty() && (data[0] < ToInt(CommandEventType::Count) || data[0] >= HighBit);
}

bool IsConnect(const std::optional<SerialPacket>& packet) {
    return packet && packet->Kind == SerialPacketKind::Connect;
}

std::optional<SerialPacket> ListenForConnect() {
    constexpr uint32_t ListenTicks = 80;

    for (const TickTimer timer(TickSource::System, true); timer.Elapsed() < ListenTicks; platform::Idle()) {
        SerialLink.Pump();
        const std::optional<SerialArrival> arrival = ReceiveSerialPacket();
        if (arrival && IsConnect(arrival->Packet)) return arrival->Packet;
    }
    return std::nullopt;
}

// Nothing when this machine has won, and has only to wait for its acknowledgement.
std::optional<Negotiation> CompareClaims(const SerialPacket& own, const SerialPacket& other) {
    // Pumping comes first so that the acknowledgement of the rival's claim can still go out: the
    // rival judges nothing before its queue is empty.
    PumpSerialLinkFor(SettleTicks);
    // The later time stamp wins, and the Id decides between equal ones. With 500 here and 300
    // there, order is below 0 and this machine waits on, while the other sees 500 against its 300
    // and joins. A Tie needs both to be equal.
    const auto order = std::tie(other.TimeStamp, other.Id) <=> std::tie(own.TimeStamp, own.Id);
    if (order < 0) return std::nullopt;
    return order > 0 ? Negotiation::Join : Negotiation::Tie;
}

// Once this machine's claim is acknowledged.
std::optional<Negotiation> JudgeAnswer(const SerialPacket& claim) {
    const std::optional<SerialArrival> arrival = ReceiveSerialPacket();
    // Silence after the acknowledgement means that the other machine heard the claim and made none
    // of its own.
    if (!arrival) return Negotiation::Host;
    const std::optional<SerialPacket>& packet = arrival->Packet;
    if (IsConnect(packet)) return CompareClaims(claim, *packet);

    // A quick machine is in its join dialog by now.
    const bool hasJoined = packet && packet->HasRole() && packet->Role == SerialRole::NullModemJoin;
    return hasJoined ? Negotiation::Host : Negotiation::Failed;
}

bool ReconnectDialog(const std::function<void(Bytes)>& takeEvents) {
    constexpr uint32_t CallInterval = 30;
    constexpr uint32_t AnswerTicks = TicksPerSecond;
    constexpr uint32_t SilenceLimit = 15 * TicksPerSecond;

    ModemMessageBox box(CallTime::InGame);
    box.ShowText(Text::Reconnecting, ModemMessageBox::Cancel::Offered);
    const SerialPacket call{.Kind = SerialPacketKind::Connect, .Id = OwnPlayerId};
    TickTimer sinceCall(TickSource::System, true);
    TickTimer silence(TickSource::System, true);
    PacketBuffer buffer;

    while (silence.Elapsed() <= SilenceLimit && !box.ModemAbortCheck()) {
        SerialLink.Pump();
        if (sinceCall.Elapsed() > CallInterval) {
            SendSerialPacket(call, Delivery::Unreliable);
            sinceCall.Set(0);
        }

        const std::optional<Bytes> data = SerialLink.ReceivePacket(buffer);
        if (!data) continue;
        // Data of any sort shows that the line is alive, so even a malformed packet starts the 15
        // seconds anew.
        silence.Set(0);
        const std::optional<SerialPacket> packet = SerialPacket::Decode(*data);
        // Seated players have different ids, so a call with this machine's own id cannot be the
        // other player's.
        if (IsConnect(packet) && packet->Id == OwnPlayerId) {
            ShowGameBox(Text::NotResponding, Text::Ok);
            return false;
        }

        // A machine that never noticed the break sends no call, only its events.
        if (IsEventRecord(*data)) {
            takeEvents(*data);
        } else if (!IsConnect(packet)) {
            continue;
        }
        // The other machine may still be waiting for a call, so it gets a reliable one, and a
        // second of pumping for it to arrive.
        SendSerialPacket(call, Delivery::Reliable);
        PumpSerialLinkFor(AnswerTicks);
        return true;
    }
    return false;
}

}  // namespace

bool OpenSerialPort(const SerialSettings& settings) {
    if (!SerialLink.Open(settings.PortAddress, settings.Irq, settings.Baud)) return false;
    SerialLink.SetIrqPriority(settings.Irq);
    return true;
}

void CloseSerialLink() {
    if (!PlaybackActive && GameType == GameMode::Modem) SerialLink.DropLine();
    SerialLink.SetIrqPriority(0);
    SerialLink.Close();
}

bool SendSerialPacket(const SerialPacket& packet, Delivery delivery) {
    return SerialLink.SendPacket(packet.Encode(), delivery);
}

std::optional<SerialArrival> ReceiveSerialPacket() {
    PacketBuffer buffer;
    const std::optional<Bytes> data = SerialLink.ReceivePacket(buffer);
    if (!data) return std::nullopt;
    return SerialArrival{SerialPacket::Decode(*data), IsEventRecord(*data)};
}

void PumpSerialLinkFor(uint32_t ticks) {
    for (const TickTimer timer(TickSource::System, true); timer.Elapsed() < ticks; platform::Idle()) {
        SerialLink.Pump();
    }
}

Negotiation NullModemNegotiate() {
    constexpr uint32_t Patience = 60 * TicksPerSecond;

    ModemMessageBox box(CallTime::Setup);
    box.ShowText(Text::WaitingToConnect, ModemMessageBox::Cancel::Offered);
    // A claim heard before this machine has made one settles the matter, and it joins without
    // claiming.
    if (ListenForConnect()) {
        PumpSerialLinkFor(SettleTicks);
        return Negotiation::Join;
    }

    // The game's own generators would give two machines that were started together the same byte.
    const SerialPacket claim{.Kind = SerialPacketKind::Connect,
                             .TimeStamp = SystemTimer.Elapsed(),
                             .Id = static_cast<PlayerId>(static_cast<uint8_t>(std::random_device{}()))};
    SendSerialPacket(claim, Delivery::Reliable);

    std::optional<Negotiation> outcome;
    if (const std::optional<SerialPacket> rival = ListenForConnect()) outcome = CompareClaims(claim, *rival);
    for (const TickTimer timer(TickSource::System, true); !outcome;) {
        if (timer.Elapsed() > Patience || box.ModemAbortCheck()) return Negotiation::Failed;
        SerialLink.Pump();
        // An empty queue means that the claim is acknowledged. JudgeAnswer gives nothing when a
        // rival's claim has lost, and the loop then goes round until a later answer, or silence,
        // decides.
        if (SerialLink.GetSendQueueCount() == 0) outcome = JudgeAnswer(claim);
    }
    return *outcome;
}

bool ReconnectSerial(const std::function<void(Bytes)>& takeEvents) {
    // Without a carrier the call must be made anew, by the same side as before. With one, or on a
    // cable, only an answer is sought.
    if (SerialMode == SerialRole::ModemCaller && !SerialLink.ReadCarrierStatus()) {
        return ModemDialOut(CurrentDialSettings, CallTime::InGame);
    }
    if (SerialMode == SerialRole::ModemAnswerer && !SerialLink.ReadCarrierStatus()) {
        return ModemAwaitCall(CurrentDialSettings, CallTime::InGame);
    }
    return ReconnectDialog(takeEvents);
}

void SerialPlayerLeft(PlayerId id, Departure departure) {
    const std::optional<int> index = IndexOfPlayer(id);
    // An id that is no longer in the tables is ignored, so a departure reported twice does no
    // harm.
    if (PlayerCount == 1 || !index) return;
    if (departure == Departure::Silent) SerialLink.ReleaseBuffers();
    UnseatPlayer(*index, departure);
}

void SendSerialExit() {
    const std::array<uint8_t, CommandEvent::Size> exit = {ToInt(CommandEventType::Exit)};
    // An unreliable packet may be lost, so the exit goes out twice, and is pumped out before the
    // caller can close the link.
    SerialLink.SendPacket(exit, Delivery::Unreliable);
    SerialLink.SendPacket(exit, Delivery::Unreliable);
    PumpSerialLinkFor(SettleTicks);
}
