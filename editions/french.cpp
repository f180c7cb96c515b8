#include "core/edition.h"

constinit const Edition FrenchEdition = {
    .LanguageFile = "KORVANE.FRE",
    .TextIdShift = 0,
    .BriefingFile = "MISSFRE.INI",
    .SpeechArchive = "SPEEC3.MIX",
    .SoundArchive = "SOUND3.MIX",
    .FileErrorHeading = "ERREUR DE FICHIER",
};
