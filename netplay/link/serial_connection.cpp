/*
 * Wraps each packet in a serial frame and writes it to the attached port, failing while there is
 * none.
 */
#include "netplay/link/serial_connection.h"

#include "netplay/link/serial_frame.h"

SerialConnection::SerialConnection(ConnectionSizes sizes, uint16_t magic)
    : ReliableConnection(sizes, magic, DefaultSerialTiming) {
    frame_.Reserve(PacketSize() + SerialFrameOverhead);
}

void SerialConnection::AttachPort(platform::ComPort& port) {
    // Empties the queues and restarts the numbering, so nothing meant for an earlier port is sent
    // on this one.
    Init();
    port_ = &port;
}

bool SerialConnection::SendRaw(Bytes packet) {
    if (!port_) return false;
    frame_.Clear();
    WriteSerialFrame(frame_, packet);
    return port_->Write(frame_.Data());
}
