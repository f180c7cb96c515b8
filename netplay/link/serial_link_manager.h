// All that a cable or modem game needs below its packets: the port, the one connection, the bytes that
// wait to become a frame, and the dialogue with the modem. Nothing moves unless Pump is called.
#pragma once

#include <optional>
#include <string>

#include "netplay/link/modem_box.h"
#include "netplay/link/serial_connection.h"
#include "netplay/link/serial_settings.h"

// The other side takes no longer packet, header included; that leaves room for 15 event records.
inline constexpr size_t MaxSerialPacketSize = 202;
inline constexpr size_t MaxSerialDataSize = MaxSerialPacketSize - PacketHeader::Size;

enum class PortProbe { Usable, CannotOpen, IrqUnusable };

enum class ModemResult { None, Ok, NumericOk, Error, Failed };

struct ModemReply {
    ModemResult Result = ModemResult::None;
    std::string Text;  // the last line ahead of the result: the echoed command, or a register's value

    bool IsOk() const { return Result == ModemResult::Ok; }
    bool IsOkInEitherForm() const { return IsOk() || Result == ModemResult::NumericOk; }
    bool IsAnswered() const { return IsOkInEitherForm() || Result == ModemResult::Error; }
};

enum class ModemPreparation { Ready, NoResponse, InitStringRefused };

enum class DialResult { Connected, NoCarrier, Busy, Error, Cancelled, NoAnswer };

// What PrepareModem reads from the modem's registers.
struct ModemProfile {
    static constexpr char StandardEscapeCharacter = '+';

    char EscapeCharacter = StandardEscapeCharacter;
    std::chrono::milliseconds CarrierWait{50'000};
    std::chrono::milliseconds EscapeGuardTime{1'000};
    std::chrono::milliseconds HangUpWait{20'000};
};

class SerialLinkManager {
public:
    SerialLinkManager() = default;
    SerialLinkManager(const SerialLinkManager&) = delete;
    SerialLinkManager& operator=(const SerialLinkManager&) = delete;

    // Opens the port for 8N1 and starts the connection afresh. A failure leaves the link closed.
    bool Open(int portAddress, int irq, int baud);
    void Close();

    // Ends the connection but keeps the port, so that the modem can still hang up.
    void ReleaseBuffers();

    bool IsOpen() const { return connection_.has_value(); }

    // Closes the link, and tries whether it would open with these settings.
    PortProbe ProbePort(const SerialSettings& settings);

    bool SetIrqPriority(int irq);
    void SetTiming(LinkTiming timing);

    // False when the link is closed, its queue is full, or the data exceeds MaxSerialDataSize.
    bool SendPacket(Bytes data, Delivery delivery);

    // The data is copied into `buffer`; a packet that does not fit is dropped.
    std::optional<Bytes> ReceivePacket(MutableBytes buffer);

    // Takes in at most one frame, and sends what is due. False when the link is closed or a packet
    // has failed.
    bool Pump();

    int GetSendQueueCount() const;
    void ClearSendQueue();

    // The average, in ticks.
    uint32_t GetResponseTime() const;
    void ResetResponseTime();

    // The modem. Without an open port each of these fails at once.
    ModemPreparation PrepareModem(const SerialSettings& settings, ModemBox& box);
    DialResult DialNumber(std::string_view number, platform::DialMethod method, ModemBox& box);
    DialResult AnswerRing(ModemBox& box);

    // Hangs up. True when the modem is in command mode at the end.
    bool DropLine();

    // Whether a call is up.
    bool ReadCarrierStatus();

    ModemReply SendAndAwaitReply(std::string_view command, platform::Duration wait, int tries = 1);
    const ModemProfile& GetModemProfile() const { return profile_; }

    // A record of what the modem says, for looking into its troubles.
    void SetCaptureHook();
    void ClearCaptureHook();
    void ClearCapture() { capture_.clear(); }
    void MarkLineBreaks();
    std::string_view GetCapture() const { return capture_; }

private:
    void ClearLineErrorsOnceATick();
    void ReadPort();
    void TakeOneFrame();

    bool WakeModem();
    ModemPreparation SendInitString(const SerialSettings& settings);
    bool TurnOnWordsAndEcho();
    bool CheckRegisters();
    std::optional<int> QueryRegister(std::string_view query);
    bool CorrectRegister(std::string_view correction);
    bool ReadHangUpWait();
    bool IsInCommandMode();
    void EscapeToCommandMode();

    std::optional<platform::ComPort> port_;
    std::optional<platform::Modem> modem_;  // there whenever the port is
    std::optional<SerialConnection> connection_;
    LinkTiming timing_ = DefaultSerialTiming;
    int priorityIrq_ = SerialSettings::NotSet;
    uint32_t lastPumpTick_ = 0;
    ByteBuffer scanBuffer_;
    size_t scanLength_ = 0;

    ModemProfile profile_;
    bool verboseReplies_ = false;
    bool echoOn_ = false;
    std::string capture_;
};

extern SerialLinkManager SerialLink;

// Whether the background poll may pump a modem link. It must not while the modem is being talked to,
// or it would swallow the replies. The procedures above leave it as they found it.
extern bool ModemLineReady;

// The modem's last CONNECT line.
extern std::string ConnectMessage;

// The value of a reply that is made of digits alone; 0 for an empty one.
std::optional<int> ParseRegisterReply(std::string_view reply);
