// The connection over a cable or a modem line: each packet leaves the port as one frame.
#pragma once

#include "netplay/link/reliable_connection.h"
#include "platform/com_port.h"

inline constexpr LinkTiming DefaultSerialTiming = {.RetryDelay = 60, .TimeOut = 1200};

class SerialConnection : public ReliableConnection {
public:
    SerialConnection(ConnectionSizes sizes, uint16_t magic);

    // Starts the connection afresh. The port must stay open for as long as the connection is used.
    void AttachPort(platform::ComPort& port);

protected:
    bool SendRaw(Bytes packet) override;

private:
    platform::ComPort* port_ = nullptr;
    ByteWriter frame_;
};
