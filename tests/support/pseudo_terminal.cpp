/*
 * Replaces a serial device with a terminal pair: the test holds the master side and the program
 * opens the other by its path. NullModemCable joins two pairs, and bytes cross only while Service
 * runs, so a test must keep calling it.
 */
#include "tests/support/pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr int OpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

}  // namespace

PseudoTerminal::PseudoTerminal() : farEnd_(posix_openpt(OpenFlags)) {
    // A failure marks the test as failed but does not stop it, and path_ stays empty.
    if (grantpt(farEnd_.Number()) != 0 || unlockpt(farEnd_.Number()) != 0) {
        ADD_FAILURE() << "The host has no pseudo-terminal to give.";
        return;
    }
    path_ = ptsname(farEnd_.Number());
    device_ = platform::Descriptor(open(path_.c_str(), OpenFlags));

    // Or it would echo whatever comes before the game has opened it.
    termios settings{};
    tcgetattr(device_.Number(), &settings);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(device_.Number(), TCSANOW, &settings);
}

void PseudoTerminal::PlugInto(int comNumber) const {
    setenv(("KORVANE_COM" + std::to_string(comNumber)).c_str(), path_.c_str(), 1);
}

std::string PseudoTerminal::Read() {
    std::string bytes;
    char buffer[256];
    // The descriptor does not block, so once the waiting bytes are used up read returns -1 and
    // ends the loop.
    for (ssize_t count; (count = read(farEnd_.Number(), buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<size_t>(count));
    }
    return bytes;
}

void PseudoTerminal::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    [[maybe_unused]] const ssize_t written = write(farEnd_.Number(), bytes.data(), bytes.size());
}

void NullModemCable::Service() {
    for (const int from : {0, 1}) {
        std::string bytes = Ends[from].Read();
        // Noise is called even when nothing was read, so it can also put bytes on a silent line.
        if (Noise) Noise(bytes);
        Ends[1 - from].Write(bytes);
    }
}
