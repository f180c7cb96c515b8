#include "core/edition.h"

constinit const Edition GermanEdition = {
    .LanguageFile = "KORVANE.GER",
    .BriefingFile = "MISSGER.INI",
    .FileErrorHeading = "DATEIFEHLER",
};
