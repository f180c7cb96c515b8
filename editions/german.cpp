#include "core/edition.h"

constinit const Edition GermanEdition = {
    .LanguageFile = "KORVANE.GER",
    .TextIdShift = -1,
    .BriefingFile = "MISSGER.INI",
    .SpeechArchive = "SPEEC2.MIX",
    .SoundArchive = "SOUND2.MIX",
    .FileErrorHeading = "DATEIFEHLER",
};
