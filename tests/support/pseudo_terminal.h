// Stand-ins for serial hardware: a pseudo-terminal whose far end the test holds, and a cable of two.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

class PseudoTerminal {
public:
    PseudoTerminal();

    // The device, for KORVANE_COM1 and its kin.
    const std::string& Path() const { return path_; }

    // Makes it COM1 to COM4 of this process.
    void PlugInto(int comNumber) const;

    // Neither blocks. What finds no room is lost.
    std::string Read();
    void Write(std::string_view bytes);

    // As if the device were pulled out of the machine.
    void Unplug() { farEnd_ = {}; }

private:
    platform::Descriptor farEnd_;
    platform::Descriptor device_;  // held so that the game may close and open it as it likes
    std::string path_;
};

struct NullModemCable {
    // Carries what waits in both directions.
    void Service();

    PseudoTerminal Ends[2];

    // May tamper with the bytes on their way.
    std::function<void(std::string&)> Noise;
};
