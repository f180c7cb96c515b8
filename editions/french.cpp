#include "core/edition.h"

constinit const Edition FrenchEdition = {
    .LanguageFile = "KORVANE.FRE",
    .BriefingFile = "MISSFRE.INI",
    .FileErrorHeading = "ERREUR DE FICHIER",
};
