// The player's settings for one serial link: the port, and how its modem is prepared and dials.
#pragma once

#include <string>
#include <vector>

#include "platform/modem.h"

struct SerialSettings {
    static constexpr int NoPort = 0;
    static constexpr int NotSet = -1;
    static constexpr int CustomCallWaiting = 3;

    bool IsComplete() const { return PortAddress != NoPort && Irq != NotSet && Baud != NotSet; }

    int PortAddress = NoPort;
    int Irq = NotSet;
    int Baud = NotSet;
    platform::DialMethod DialMethod = platform::DialMethod::Tone;
    int InitStringIndex = 0;                   // into InitStringList, or NotSet
    int CallWaitingIndex = CustomCallWaiting;  // the lower ones are the built-in prefixes
    std::string CallWaitingString;
};

// The modem init strings from which the player chooses.
inline std::vector<std::string> InitStringList;
