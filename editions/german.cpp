#include "core/edition.h"
#include "core/text.h"

constinit const Edition GermanEdition = {
    .LanguageFile = "KORVANE.GER",
    .TextIdShift = -1,
    .OldVersionEndDelay = 15,
    .BriefingFile = "MISSGER.INI",
    .SpeechArchive = "SPEEC2.MIX",
    .SoundArchive = "SOUND2.MIX",
    .FileErrorHeading = "DATEIFEHLER",
    .PressKeyToRetry = " Beliebige Taste dr\201cken f\201r erneuten Versuch.",
    .PressEscapeToQuit = " <ESC> dr\201cken, um das Programm zu verlassen.",
    .PressKeyToQuit = " Beliebige Taste dr\201cken, um das Programm zu verlassen.",
    .CannotLoadArchive = [](const char* name) { return Formatted("Kann Datei \"%s\" nicht laden.", name); },
    .CorruptArchive =
        [](const char* name, long wanted, long found) {
            return Formatted("Korrupte .MIX-Datei \"%s\". Beim Versuch, %ld zu lesen, nur %ld gefunden.",
                             name, wanted, found);
        },
};
