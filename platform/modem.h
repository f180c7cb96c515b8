// A Hayes-compatible modem on a COM port: commands go out as lines of text, and replies come back so.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/com_port.h"

namespace platform {

enum class DialMethod : uint8_t { Tone, Pulse };

enum class ModemStatus { Ok, TimedOut, Aborted, PortError };

struct ModemLine {
    ModemStatus Status = ModemStatus::Ok;
    std::string Text;  // empty unless the status is Ok
};

class Modem {
public:
    static constexpr size_t MaxLineLength = 80;

    explicit Modem(ComPort& port) : port_(port) {}

    // Is handed every character that ReadLine takes from the port.
    void SetCaptureHook(std::function<void(char)> hook) { captureHook_ = std::move(hook); }

    // Is asked in each pass of every wait; true ends the wait as aborted.
    void SetAbortCheck(std::function<bool()> check) { abortCheck_ = std::move(check); }

    // The pause after each command. A negative one reads replies for up to that long, until "OK" comes.
    void SetPostCommandWait(Duration wait) { postCommandWait_ = wait; }

    // These return when the text has left the port.
    ModemStatus SendText(std::string_view text);
    ModemStatus SendLine(std::string_view text);

    // A line, and then the post-command wait.
    ModemStatus SendCommand(std::string_view command);
    ModemStatus Dial(std::string_view number, DialMethod method);
    ModemStatus Answer();

    // A line ends at a carriage return. Line feeds are dropped, and so is the tail of a line too long.
    // Nothing behind the line is taken from the port: after CONNECT that is the game's.
    ModemLine ReadLine(Duration deadline);

    // Reads and discards lines until one begins with "OK".
    ModemStatus AwaitOk(Duration limit);

    ModemStatus Wait(Duration length);

private:
    bool IsAborted() const { return abortCheck_ && abortCheck_(); }
    bool ContinueLine(std::string& line);

    ComPort& port_;
    std::function<void(char)> captureHook_;
    std::function<bool()> abortCheck_;
    Duration postCommandWait_{};
};

}  // namespace platform
