#include "core/edition.h"

constinit const Edition FrenchEdition = {
    .LanguageFile = "KORVANE.FRE",
    .TextIdShift = 0,
    .BriefingFile = "MISSFRE.INI",
    .FileErrorHeading = "ERREUR DE FICHIER",
};
