/*
 * Supplies the French edition as one read-only record: data file names, screen positions and
 * widths, and message texts. Two of its entries are functions, which build their message from the
 * archive name and figures that the caller passes. Nothing here runs by itself; code that holds
 * the Edition reads the fields and calls those two.
 */
#include "core/edition.h"
#include "core/text.h"

// Designated initialisers must follow the order in which Edition declares its members, and a
// member left out silently takes its default. Accented letters are octal bytes of the DOS code
// pages 437 and 850, such as \202 for e acute. An octal escape ends after three digits, whereas a
// hexadecimal one would swallow the next letter in "r\202el", since e is a hex digit too.
// AudioPanel's Left and Width belong together: 6 + 308 + 6 is 320, so a panel 10 wider needs a
// Left 5 smaller to keep equal margins. DiskSpaceNeeded must keep its single %d.
constinit const Edition FrenchEdition = {
    .LanguageFile = "KORVANE.FRE",
    .TextIdShift = 0,
    .OldVersionEndDelay = 45,
    .BriefingFile = "MISSFRE.INI",
    .SpeechArchive = "SPEEC3.MIX",
    .SoundArchive = "SOUND3.MIX",
    .AlternativeSoundArchive = "ZOUND3.MIX",
    .PreviewPicture = "ATTRACT3.CPS",
    .TeaserMovie = "QV2TEASE",
    .ResumeButtonWidth = 104,
    .AudioPanel = {.Left = 6, .Width = 308, .ShuffleX = 105, .CloseWidth = 96},
    .SetupButtons = {.JoinWidth = -1,
                     .AddInitStringX = 171,
                     .DeleteInitStringX = 226,
                     .InitStringWidth = -1,
                     .Height = -1},
    .Screens =
        {
            .FirstSideVoice = "TAV_SLC3.AUD",
            .SecondSideVoice = "VEK_SLC3.AUD",
            .FirstSideNameContinues = true,
            .ChooseSideX = 103,
            .ChooseSideY = 194,
            .TimeHeadingX = 200,
            .MultiplayerScoreAnimation = "MLTIPLY3.DLT",
            .MultiplayerPromptX = 109,
            .FirstSideZoom = "FERTH_E.DLT",
            .SecondSideZoom = "FERTH_A.DLT",
            .FirstSideFinalMap = "FBOSNI.DLT",
            .SecondSideFinalMap = "FSAFRICA.DLT",
            .ReadoutAlwaysLeft = false,
            .ReadoutPromptX = 94,
            .FinalSpeech = "VOSKFINL.AUD",
        },
    .StartUp =
        {
            .Usage = "Korvane, jeu de strat\202gie en temps r\202el\r\n"
                     "Param\212tres:\r\n"
                     "  -DESTNET  = Sp\202cifier le num\202ro de r\202seau du syst\212me de destination\r\n"
                     "              (Syntaxe: DESTNETxx.xx.xx.xx)\r\n"
                     "  -SOCKET   = ID poste r\202seau (0 \205 16383)\r\n"
                     "  -STEALTH  = Cacher les noms en mode multijoueurs (\"Mode Boss\")\r\n"
                     "  -MESSAGES = Autorise les messages ext\202rieurs \205 ce jeu.\r\n"
                     "\r\n",
            .BadOption = "Commande d'option invalide.\n",
            .LowMemory = "M\202moire vive (RAM) insuffisante.\n",
            .LowDiskSpace = "Espace disque insuffisant pour lancer Stonewake.",
            .DiskSpaceNeeded = "Vous devez disposer de %d Mo d'espace disponsible sur disque dur.",
            .RunSetUpFirst = "Lancez d'abord le programme de configuration SETUP.\n",
            .NoMouse = "Stonewake ne peut pas d\202tecter votre gestionnaire de souris.",
            .CannotWriteSettings = "Impossible d'\202crire KORVANE.INI.\n",
        },
    .FileErrorHeading = "ERREUR DE FICHIER",
    .PressKeyToRetry = " Appuyez sur une touche pour recommencer.",
    .PressEscapeToQuit = " Appuyez sur Echap pour quitter le programme.",
    .PressKeyToQuit = " Appuyez sur une touche pour quitter le programme.",
    .MapError = "Erreur dans la carte.",
    .ScoresNotKept = "Le palmar\212s n'a pas pu \210tre enregistr\202.",
    .NoGameDisc = "Le disque de Korvane demand\202 est introuvable.",
    .CannotLoadArchive = [](const char* name) { return Formatted("Impossible de charger \"%s\".", name); },
    .CorruptArchive =
        [](const char* name, long wanted, long found) {
            // The arguments match the directives by position and type: %s takes name, the first
            // %ld wanted and the second found. With 5000 and 1200 the text says that 5000 were to
            // be read but 1200 obtained. A rewording that names the found amount first must swap
            // the arguments too.
            return Formatted("Fichier .MIX corrumpu \"%s\". Essai de lecture de %ld, mais %ld obtenu.", name,
                             wanted, found);
        },
};
