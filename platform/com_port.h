// The machine's COM ports: terminal devices of the host, used raw. KORVANE_COM1 to KORVANE_COM4 name
// the devices of the four standard ports, which are /dev/ttyS0 to /dev/ttyS3 by default.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/descriptor.h"

namespace platform {

inline constexpr int StandardComPortCount = 4;
inline constexpr int ComPortCount = 8;
inline constexpr int HighestIrq = 15;

// The machine's mouse is of the PS/2 kind.
inline constexpr int MouseIrq = 12;

// A port beyond the standard four is the host's serial device that has this I/O address. The host
// serves the interrupts, so the IRQ is only remembered.
struct ComPortEntry {
    int Address = 0;
    int Irq = 0;

    bool operator==(const ComPortEntry&) const = default;
};

inline constexpr std::array<ComPortEntry, StandardComPortCount> StandardComPorts = {
    {{0x3F8, 4}, {0x2F8, 3}, {0x3E8, 4}, {0x2E8, 3}}};

// In place of an address or an IRQ: leave that one as it is.
inline constexpr int KeepComSetting = -1;

std::optional<ComPortEntry> GetComPortEntry(int port);
bool SetComPortEntry(int port, ComPortEntry entry);

// Accepts IRQs 0 (the default order) to 7. The order itself is the host's affair.
bool SetInterruptPriority(int irq);

enum class ComStatus { Ok, NoSuchPort, BadSettings, InUse, TimedOut, Disconnected };

// A port with 8 data bits, no parity and 1 stop bit, open for as long as the object lives.
class ComPort {
public:
    ComPort(int port, int baud);

    // Why the port did not open, or else its last error.
    ComStatus Status() const { return status_; }
    void ClearError();

    void SetDtr(bool on);

    // A device without modem lines cannot tell, and reports a carrier.
    bool HasCarrier() const;

    // Overruns, parity and framing errors and breaks since they were last cleared.
    bool HasLineErrors() const { return CountLineErrors() != lineErrorsCleared_; }
    void ClearLineErrors() { lineErrorsCleared_ = CountLineErrors(); }

    size_t BytesWaiting();

    // Delivers what waits, as far as there is room, and returns the count. Never blocks.
    size_t Read(std::span<uint8_t> buffer);

    // Idles until the bytes have left, but not much longer than they take at the port's speed.
    bool Write(std::span<const uint8_t> bytes);

private:
    static constexpr size_t ReceiveBufferSize = 1024;

    ComStatus Open(int port);
    int CountLineErrors() const;
    bool IsTransmitting() const;

    Descriptor device_;
    int baud_;
    ComStatus status_ = ComStatus::Ok;
    int lineErrorsCleared_ = 0;
    std::array<uint8_t, ReceiveBufferSize> received_{};
    size_t receivedCount_ = 0;
};

}  // namespace platform
