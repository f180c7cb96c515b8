#include "core/edition.h"

constinit const Edition GermanEdition = {
    .LanguageFile = "KORVANE.GER",
    .TextIdShift = -1,
    .BriefingFile = "MISSGER.INI",
    .FileErrorHeading = "DATEIFEHLER",
};
