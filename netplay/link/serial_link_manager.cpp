/*
 * Opens a serial port with its modem and one connection, and carries bytes between port and
 * connection. Pump drives the traffic: it appends what the port has read to scanBuffer_, takes at
 * most one frame from the front, passes its packet to the connection and then services that.
 * SendPacket and ReceivePacket work on the connection alone and fail while there is none. The
 * modem and the connection both refer to port_, so they are made after it and released before it.
 */
#include "netplay/link/serial_link_manager.h"

#include <utility>

#include "core/enums.h"
#include "core/mono.h"
#include "core/ticks.h"
#include "netplay/link/serial_frame.h"

SerialLinkManager SerialLink;

namespace {

constexpr uint16_t SerialMagic = 0x1234;
constexpr ConnectionSizes SerialSizes = {
    .SendSlots = 16, .ReceiveSlots = 16, .MaxDataSize = MaxSerialDataSize};
// This must hold at least one whole frame, 202 + 11 = 213 bytes, or the longest packet could never
// be completed.
constexpr size_t ScanBufferSize = 3472;

// The timer, the keyboard, the floppy drive, the clock, the coprocessor, the hard disk and the mouse.
constexpr int TakenIrqs[] = {0, 1, 6, 8, 13, 14, platform::MouseIrq};

// Every address that is not a standard port's shares the first port behind those.
int PortNumberOf(int address) {
    const auto& ports = platform::StandardComPorts;
    return static_cast<int>(std::ranges::find(ports, address, &platform::ComPortEntry::Address) -
                            ports.begin());
}

bool UpdatePortEntry(int port, platform::ComPortEntry wanted) {
    const int shownNumber = port + 1;
    const std::optional<platform::ComPortEntry> entry = platform::GetComPortEntry(port);
    if (!entry) {
        MonoPrintf("Com port number %d\n", shownNumber);
        return false;
    }
    if (entry == wanted) {
        MonoPrintf("No changes to Com port number %d with address %x, irq %d\n", shownNumber, wanted.Address,
                   wanted.Irq);
        return true;
    }
    if (!platform::SetComPortEntry(port, wanted)) {
        MonoPrintf("Unable to set Com port status %d\n", ToInt(platform::ComStatus::BadSettings));
        MonoPrintf("Com port number %d with address %x, irq %d\n", shownNumber, wanted.Address, wanted.Irq);
        return false;
    }
    MonoPrintf("Changed Com port number %d to address %x, irq %d\n", shownNumber, wanted.Address, wanted.Irq);
    return true;
}

}  // namespace

bool SerialLinkManager::Open(int portAddress, int irq, int baud) {
    // An earlier port is released before the port table is changed beneath it.
    Close();
    const int port = PortNumberOf(portAddress);
    if (!UpdatePortEntry(port, {portAddress, irq})) return false;
    // The port object exists even when its status is bad, so the failure path has to remove it
    // again.
    if (port_.emplace(port, baud).Status() != platform::ComStatus::Ok) {
        Close();
        return false;
    }

    modem_.emplace(*port_);
    scanBuffer_.resize(ScanBufferSize);
    connection_.emplace(SerialSizes, SerialMagic);
    // timing_ outlives any one connection, so a timing set while the link was closed takes effect
    // here.
    connection_->SetTiming(timing_);
    connection_->AttachPort(*port_);
    return true;
}

void SerialLinkManager::Close() {
    ReleaseBuffers();
    modem_.reset();
    port_.reset();
}

void SerialLinkManager::ReleaseBuffers() {
    connection_.reset();
    scanBuffer_ = ByteBuffer();
    scanLength_ = 0;
    ClearCapture();
}

PortProbe SerialLinkManager::ProbePort(const SerialSettings& settings) {
    Close();
    if (settings.Irq > platform::HighestIrq) return PortProbe::CannotOpen;
    if (std::ranges::count(TakenIrqs, settings.Irq) > 0) return PortProbe::IrqUnusable;

    const int port = PortNumberOf(settings.PortAddress);
    if (!platform::SetComPortEntry(port, {settings.PortAddress, settings.Irq})) return PortProbe::CannotOpen;
    // The trial port is a temporary that ends with this expression, but the table entry written
    // above stays.
    switch (platform::ComPort(port, settings.Baud).Status()) {
        case platform::ComStatus::Ok: return PortProbe::Usable;
        case platform::ComStatus::InUse: return PortProbe::IrqUnusable;
        default: return PortProbe::CannotOpen;
    }
}

bool SerialLinkManager::SetIrqPriority(int irq) {
    // Asking again for the interrupt already remembered succeeds without a call to the platform.
    return std::exchange(priorityIrq_, irq) == irq || platform::SetInterruptPriority(irq);
}

void SerialLinkManager::SetTiming(LinkTiming timing) {
    timing_ = timing;
    if (connection_) connection_->SetTiming(timing);
}

bool SerialLinkManager::SendPacket(Bytes data, Delivery delivery) {
    return connection_ && connection_->Send(data, delivery);
}

std::optional<Bytes> SerialLinkManager::ReceivePacket(MutableBytes buffer) {
    if (!connection_) return std::nullopt;
    return connection_->GetPacket(buffer);
}

bool SerialLinkManager::Pump() {
    if (!IsOpen()) return false;
    ClearLineErrorsOnceATick();
    // Reading and taking the frame come before Service, so that an acknowledgement that has just
    // arrived can spare a resend.
    ReadPort();
    TakeOneFrame();
    return connection_->Service();
}

void SerialLinkManager::ClearLineErrorsOnceATick() {
    const uint32_t tick = SystemTimer.Elapsed();
    // The exchange runs first and remembers the tick whether or not there are errors, so further
    // pumps in the same tick return here.
    if (std::exchange(lastPumpTick_, tick) == tick || !port_->HasLineErrors()) return;
    MonoSetCursor(0, 0);
    port_->ClearLineErrors();
}

void SerialLinkManager::ReadPort() {
    // New bytes go behind those of an unfinished frame. With 100 of 3472 held, the port is offered
    // the remaining 3372.
    scanLength_ += port_->Read(MutableBytes(scanBuffer_).subspan(scanLength_));
    port_->ClearError();
}

// One frame a pump gives the game its turn to take each packet before the receive queue can fill.
void SerialLinkManager::TakeOneFrame() {
    const MutableBytes held = MutableBytes(scanBuffer_).first(scanLength_);
    const FrameScan scan = ScanForSerialFrame(held, MaxSerialPacketSize);
    // The packet is a view into scanBuffer_, so it must be handed over before the shift overwrites
    // it. The result is not needed: a refused reliable packet goes unacknowledged and comes again.
    if (scan.Packet) connection_->Receive(*scan.Packet);
    std::shift_left(held.begin(), held.end(), static_cast<ptrdiff_t>(scan.Consumed));
    // Junk is consumed even without a packet. If 300 bytes start with a frame around a 50-byte
    // packet, 60 go and 240 stay, the carriage return first.
    scanLength_ -= scan.Consumed;
}

int SerialLinkManager::GetSendQueueCount() const {
    // This includes packets already sent that still wait for their acknowledgement or removal.
    return connection_ ? static_cast<int>(connection_->Queue.Sending.Count()) : 0;
}

void SerialLinkManager::ClearSendQueue() {
    if (connection_) connection_->Queue.Sending.Clear();
}

uint32_t SerialLinkManager::GetResponseTime() const {
    // Zero also stands for an open link that has no samples yet.
    return connection_ ? connection_->Queue.GetAverageResponseTime() : 0;
}

void SerialLinkManager::ResetResponseTime() {
    if (connection_) connection_->Queue.ResetResponseTime();
}
