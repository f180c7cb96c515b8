#include "core/edition.h"
#include "core/text.h"

constinit const Edition FrenchEdition = {
    .LanguageFile = "KORVANE.FRE",
    .TextIdShift = 0,
    .OldVersionEndDelay = 45,
    .BriefingFile = "MISSFRE.INI",
    .SpeechArchive = "SPEEC3.MIX",
    .SoundArchive = "SOUND3.MIX",
    .FileErrorHeading = "ERREUR DE FICHIER",
    .PressKeyToRetry = " Appuyez sur une touche pour recommencer.",
    .PressEscapeToQuit = " Appuyez sur Echap pour quitter le programme.",
    .PressKeyToQuit = " Appuyez sur une touche pour quitter le programme.",
    .CannotLoadArchive = [](const char* name) { return Formatted("Impossible de charger \"%s\".", name); },
    .CorruptArchive =
        [](const char* name, long wanted, long found) {
            return Formatted("Fichier .MIX corrumpu \"%s\". Essai de lecture de %ld, mais %ld obtenu.", name,
                             wanted, found);
        },
};
