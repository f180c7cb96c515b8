/*
 * Supplies the German edition as one read-only record with the same fields as the French one, so
 * code that works through an Edition can take either. Wording, file names and layout numbers
 * differ, and they change together: a longer text may need another width or position in the same
 * record. The two archive messages are functions, called with the details of the failure.
 */
#include "core/edition.h"
#include "core/text.h"

constinit const Edition GermanEdition = {
    .LanguageFile = "KORVANE.GER",
    .TextIdShift = -1,
    .OldVersionEndDelay = 15,
    .BriefingFile = "MISSGER.INI",
    .SpeechArchive = "SPEEC2.MIX",
    .SoundArchive = "SOUND2.MIX",
    .AlternativeSoundArchive = "ZOUNDS.MIX",
    .PreviewPicture = "ATTRACT1.CPS",
    .TeaserMovie = "",
    .ResumeButtonWidth = 90,
    .AudioPanel = {.Left = 14, .Width = 292, .ShuffleX = 93, .CloseWidth = 85},
    .SetupButtons = {.JoinWidth = 40,
                     .AddInitStringX = 137,
                     .DeleteInitStringX = 212,
                     .InitStringWidth = 45,
                     .Height = 9},
    .Screens =
        {
            .FirstSideVoice = "TAV_SLC2.AUD",
            .SecondSideVoice = "VEK_SLC2.AUD",
            .FirstSideNameContinues = false,
            .ChooseSideX = 57,
            .ChooseSideY = 190,
            .TimeHeadingX = 206,
            .MultiplayerScoreAnimation = "MLTIPLYR.DLT",
            .MultiplayerPromptX = 100,
            .FirstSideZoom = "GERTH_E.DLT",
            .SecondSideZoom = "GERTH_A.DLT",
            .FirstSideFinalMap = "GBOSNI.DLT",
            .SecondSideFinalMap = "GSAFRICA.DLT",
            .ReadoutAlwaysLeft = true,
            .ReadoutPromptX = 109,
            .FinalSpeech = "VOSKFIN2.AUD",
        },
    .StartUp =
        {
            .Usage = "Korvane, ein Echtzeit-Strategiespiel\r\n"
                     "Parameter:\r\n"
                     "  -DESTNET  = Netzwerkkennung des Zielrechners festlegen\r\n"
                     "              (Syntax: DESTNETxx.xx.xx.xx)\r\n"
                     "  -SOCKET   = Kennung des Netzwerk-Sockets (0 - 16383)\n"
                     "  -STEALTH  = Namen im Mehrspieler-Modus verstecken (\"Boss-Modus\")\r\n"
                     "  -MESSAGES = Mitteilungen von au\341erhalb des Spiels zulassen\r\n"
                     "\r\n",
            .BadOption = "Ung\201ltiger Parameter.\n",
            .LowMemory = "Zuwenig Hauptspeicher verf\201gbar.\n",
            .LowDiskSpace = "Nicht genug Festplattenplatz f\201r Stonewake.",
            .DiskSpaceNeeded = "Sie brauchen %d MByte freien Platz auf der Festplatte.",
            .RunSetUpFirst = "Bitte erst das SETUP-Programm starten.\n",
            .NoMouse = "Stonewake kann Ihren Maustreiber nicht finden..",
            .CannotWriteSettings = "KORVANE.INI kann nicht geschrieben werden.\n",
        },
    .FileErrorHeading = "DATEIFEHLER",
    .PressKeyToRetry = " Beliebige Taste dr\201cken f\201r erneuten Versuch.",
    .PressEscapeToQuit = " <ESC> dr\201cken, um das Programm zu verlassen.",
    .PressKeyToQuit = " Beliebige Taste dr\201cken, um das Programm zu verlassen.",
    .MapError = "Fehler in der Karte.",
    .ScoresNotKept = "Die Bestenliste konnte nicht gesichert werden.",
    .NoGameDisc = "Die ben\224tigte Korvane-CD ist nicht zu finden.",
    .CannotLoadArchive = [](const char* name) { return Formatted("Kann Datei \"%s\" nicht laden.", name); },
    .CorruptArchive =
        [](const char* name, long wanted, long found) {
            // The amount wanted comes before the amount found, as in the French text, so both
            // editions take their arguments in one order. Both are long and need %ld; a plain %d
            // would not match where long is wider than int.
            return Formatted("Korrupte .MIX-Datei \"%s\". Beim Versuch, %ld zu lesen, nur %ld gefunden.",
                             name, wanted, found);
        },
};
