/*
 * Sends commands to the modem as text and gathers its replies byte by byte into lines. Dial and
 * Answer go through SendCommand, which ends in a plain pause or in AwaitOk, depending on the sign
 * of the post-command wait. The waiting loops run on Idle, so timers and window events are still
 * delivered meanwhile.
 */
#include "platform/modem.h"

#include "platform/machine.h"

namespace platform {
namespace {

std::string DialCommand(DialMethod method) {
    switch (method) {
        case DialMethod::Tone: return "ATDT";
        case DialMethod::Pulse: return "ATDP";
    }
    return "ATD";
}

}  // namespace

ModemStatus Modem::SendText(std::string_view text) {
    const bool sent = port_.Write({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return sent ? ModemStatus::Ok : ModemStatus::PortError;
}

ModemStatus Modem::SendLine(std::string_view text) {
    return SendText(std::string(text) + '\r');
}

ModemStatus Modem::SendCommand(std::string_view command) {
    const ModemStatus status = SendLine(command);
    if (status != ModemStatus::Ok) return status;
    // A wait of -2 s reads replies for up to 2 s; one of 2 s leaves them unread at the port.
    return postCommandWait_ < Duration::zero() ? AwaitOk(-postCommandWait_) : Wait(postCommandWait_);
}

ModemStatus Modem::Dial(std::string_view number, DialMethod method) {
    return SendCommand(DialCommand(method).append(number));
}

ModemStatus Modem::Answer() {
    return SendCommand("ATA");
}

ModemLine Modem::ReadLine(Duration deadline) {
    port_.ClearError();
    std::string line;
    while (!IsAborted()) {
        // Checked before the port is read, so a deadline already past times out even if a whole
        // line waits. What was gathered of an unfinished line is lost.
        if (Now() >= deadline) return {ModemStatus::TimedOut};
        if (ContinueLine(line)) return {ModemStatus::Ok, line};
        Idle();
        if (port_.Status() != ComStatus::Ok) return {ModemStatus::PortError};
    }
    return {ModemStatus::Aborted};
}

// Adds what waits to the line; true when that completes it.
bool Modem::ContinueLine(std::string& line) {
    for (size_t waiting = port_.BytesWaiting(); waiting > 0; --waiting) {
        uint8_t byte = 0;
        port_.Read({&byte, 1});
        const char character = static_cast<char>(byte);
        if (captureHook_) captureHook_(character);
        if (character == '\r') return true;
        if (character != '\n' && line.size() < MaxLineLength) line += character;
    }
    return false;
}

ModemStatus Modem::AwaitOk(Duration limit) {
    // One deadline covers all the lines, so that a stream of other replies cannot stretch the
    // limit.
    const Duration deadline = Now() + limit;
    for (;;) {
        const ModemLine line = ReadLine(deadline);
        if (line.Status != ModemStatus::Ok || line.Text.starts_with("OK")) return line.Status;
    }
}

ModemStatus Modem::Wait(Duration length) {
    for (const Duration deadline = Now() + length; Now() < deadline; Idle()) {
        if (IsAborted()) return ModemStatus::Aborted;
    }
    return ModemStatus::Ok;
}

}  // namespace platform
