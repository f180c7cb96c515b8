/*
 * Drives the host's serial devices as raw byte lines. DeviceOf turns a port number into a device
 * name, Open locks and configures the device, and Read and Write then use it without blocking in
 * the kernel. Received bytes pass through a buffer in the object, so that BytesWaiting can count
 * them before Read hands them out. Failures are not thrown but kept in status_, where a later one
 * replaces an earlier one.
 */
#include "platform/com_port.h"

// The kernel's own terminal interface, since the C library's has no 14400 or 28800 baud.
#include <asm/termbits.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/machine.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int BitsPerByte = 10;  // with the start and the stop bit
constexpr Duration WriteGrace = 50ms;
constexpr int HighestPriorityIrq = 7;
constexpr int HostSerialDeviceCount = 32;

// Ports 4 to 7 start with address 0, for which DeviceAtAddress finds no device, so they cannot be
// opened until SetComPortEntry has given them an address.
std::array<ComPortEntry, ComPortCount> PortTable = {StandardComPorts[0], StandardComPorts[1],
                                                    StandardComPorts[2], StandardComPorts[3]};

bool IsPortNumber(int port) {
    return port >= 0 && port < ComPortCount;
}

// Empty when the host has no such device.
std::string DeviceAtAddress(int address) {
    for (int index = 0; address != 0 && index < HostSerialDeviceCount; ++index) {
        const std::string name = "ttyS" + std::to_string(index);
        int found = 0;
        // A file that is absent or holds no number leaves 0 in found, and 0 is never searched for.
        std::ifstream("/sys/class/tty/" + name + "/port") >> std::hex >> found;
        if (found == address) return "/dev/" + name;
    }
    return {};
}

std::string DeviceOf(int port) {
    if (port >= StandardComPortCount) return DeviceAtAddress(PortTable[port].Address);
    // Port 0 is KORVANE_COM1, or else /dev/ttyS0; an empty variable counts as unset. A standard
    // port's address in PortTable has no say here.
    const char* const setting = std::getenv(("KORVANE_COM" + std::to_string(port + 1)).c_str());
    return setting && *setting ? setting : "/dev/ttyS" + std::to_string(port);
}

// No flow control, and the carrier is not waited for: a cable of three wires must do.
void MakeRaw(termios2& settings, int baud) {
    settings.c_iflag = IGNBRK;
    settings.c_oflag = 0;
    settings.c_lflag = 0;
    settings.c_cflag = CS8 | CREAD | CLOCAL | HUPCL | BOTHER;
    settings.c_ispeed = settings.c_ospeed = static_cast<speed_t>(baud);
    // With at least 1 byte asked for, an idle line makes a non-blocking read fail with EAGAIN
    // instead of returning 0, which BytesWaiting takes for a hang-up.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
}

bool IsPassingError() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

std::optional<ComPortEntry> GetComPortEntry(int port) {
    if (!IsPortNumber(port)) return std::nullopt;
    return PortTable[port];
}

bool SetComPortEntry(int port, ComPortEntry entry) {
    // The checks come before the first change, so a refused entry leaves the table as it was. An
    // entry of {-1, 5} changes the IRQ alone.
    if (!IsPortNumber(port) || entry.Address < KeepComSetting) return false;
    if (entry.Irq < KeepComSetting || entry.Irq > HighestIrq) return false;
    if (entry.Address != KeepComSetting) PortTable[port].Address = entry.Address;
    if (entry.Irq != KeepComSetting) PortTable[port].Irq = entry.Irq;
    return true;
}

bool SetInterruptPriority(int irq) {
    return irq >= 0 && irq <= HighestPriorityIrq;
}

ComPort::ComPort(int port, int baud) : baud_(baud) {
    status_ = Open(port);
}

ComStatus ComPort::Open(int port) {
    if (!IsPortNumber(port)) return ComStatus::NoSuchPort;
    if (baud_ <= 0) return ComStatus::BadSettings;

    Descriptor device(open(DeviceOf(port).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device.IsOpen()) return errno == EBUSY ? ComStatus::InUse : ComStatus::NoSuchPort;
    termios2 settings{};
    if (ioctl(device.Number(), TCGETS2, &settings) != 0) return ComStatus::NoSuchPort;
    // The lock comes before the new settings, so that a port locked by another holder keeps its
    // own. It also keeps out a second ComPort of this program.
    if (flock(device.Number(), LOCK_EX | LOCK_NB) != 0) return ComStatus::InUse;
    MakeRaw(settings, baud_);
    if (ioctl(device.Number(), TCSETS2, &settings) != 0) return ComStatus::BadSettings;

    // What arrived while the port was closed is lost, as on a wire.
    ioctl(device.Number(), TCFLSH, TCIFLUSH);
    device_ = std::move(device);
    // SetDtr and ClearLineErrors work on device_, so it has to be in place by now.
    SetDtr(true);
    ClearLineErrors();
    return ComStatus::Ok;
}

void ComPort::ClearError() {
    if (device_.IsOpen()) status_ = ComStatus::Ok;
}

void ComPort::SetDtr(bool on) {
    const int line = TIOCM_DTR;
    ioctl(device_.Number(), on ? TIOCMBIS : TIOCMBIC, &line);
}

bool ComPort::HasCarrier() const {
    int lines = 0;
    if (ioctl(device_.Number(), TIOCMGET, &lines) == 0) return (lines & TIOCM_CAR) != 0;
    return errno == ENOTTY || errno == EINVAL;
}

int ComPort::CountLineErrors() const {
    // The kernel's totals run on, hence the remembered count that they are compared with. They
    // stay 0 here when the device keeps none.
    serial_icounter_struct counts{};
    ioctl(device_.Number(), TIOCGICOUNT, &counts);
    return counts.overrun + counts.buf_overrun + counts.parity + counts.frame + counts.brk;
}

size_t ComPort::BytesWaiting() {
    const std::span<uint8_t> room = std::span(received_).subspan(receivedCount_);
    // A full buffer is no error: further bytes wait in the kernel until Read makes room.
    if (!device_.IsOpen() || room.empty()) return receivedCount_;

    const ssize_t count = read(device_.Number(), room.data(), room.size());
    if (count > 0) {
        receivedCount_ += static_cast<size_t>(count);
    } else if (count == 0 || !IsPassingError()) {
        status_ = ComStatus::Disconnected;
    }
    return receivedCount_;
}

size_t ComPort::Read(std::span<uint8_t> buffer) {
    const size_t count = std::min(buffer.size(), BytesWaiting());
    std::copy_n(received_.begin(), count, buffer.begin());
    // What did not fit moves to the front: with 10 bytes waiting and a buffer of 4, the other 6
    // then start at index 0.
    std::shift_left(received_.begin(), received_.begin() + receivedCount_, static_cast<ptrdiff_t>(count));
    receivedCount_ -= count;
    return count;
}

bool ComPort::IsTransmitting() const {
    int queued = 0;
    return ioctl(device_.Number(), TIOCOUTQ, &queued) == 0 && queued > 0;
}

bool ComPort::Write(std::span<const uint8_t> bytes) {
    if (!device_.IsOpen()) return false;
    // For 75 bytes at 28800 baud, 750 bits take about 26 ms, so the limit is about 76 ms.
    const Duration deadline = Now() + Duration(1s) * std::ssize(bytes) * BitsPerByte / baud_ + WriteGrace;
    for (;; Idle()) {
        const ssize_t count = bytes.empty() ? 0 : write(device_.Number(), bytes.data(), bytes.size());
        if (count < 0 && !IsPassingError()) {
            status_ = ComStatus::Disconnected;
            return false;
        }
        if (count > 0) bytes = bytes.subspan(static_cast<size_t>(count));
        // Bytes that the kernel has taken may not have left yet, so success also waits for its
        // queue to empty.
        if (bytes.empty() && !IsTransmitting()) return true;
        if (Now() >= deadline) {
            status_ = ComStatus::TimedOut;
            return false;
        }
    }
}

}  // namespace platform
