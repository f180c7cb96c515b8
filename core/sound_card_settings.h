// The sound card and the language, as KORVANE.INI gives them.
#pragma once

#include <string>
#include <string_view>

struct SoundCardSettings {
    int Card = 0;
    int Port = 0;
    int IRQ = 0;
    int DMA = 0;
    int BitsPerSample = 0;
    int Channels = 0;
    int Speed = 0;
    int Reverse = 0;
    std::string Language;  // at most two letters
};

// True when no card is configured. The language stays as it was when the text names none.
bool ReadSoundCardSettings(std::string_view text, SoundCardSettings& settings);
