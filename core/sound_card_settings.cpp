/*
 * Looks up each setting by its INI key and stores it in the caller's struct; a missing number
 * becomes 0.
 */
#include "core/sound_card_settings.h"

#include "core/profile.h"

bool ReadSoundCardSettings(std::string_view text, SoundCardSettings& settings) {
    constexpr size_t LanguageLength = 2;

    settings.Card = ProfileGetHex("Sound", "Card", text);
    settings.Port = ProfileGetHex("Sound", "Port", text);
    settings.IRQ = ProfileGetInt("Sound", "IRQ", 0, text);
    settings.DMA = ProfileGetInt("Sound", "DMA", 0, text);
    settings.BitsPerSample = ProfileGetInt("Sound", "BitsPerSample", 0, text);
    settings.Channels = ProfileGetInt("Sound", "Channels", 0, text);
    settings.Speed = ProfileGetInt("Sound", "Speed", 0, text);
    settings.Reverse = ProfileGetInt("Sound", "Reverse", 0, text);
    // The present language is the fallback, so it survives a text that names none.
    settings.Language = ProfileGetString("Language", "Language", settings.Language, text, LanguageLength);
    // The port has no say in whether a card is configured.
    return settings.Card == 0 && settings.IRQ == 0 && settings.DMA == 0;
}
