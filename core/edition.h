// All that sets the French and the German edition apart. Each program links one record; the rest
// of the game is compiled once.
#pragma once

#include <string>
#include <string_view>

// What is said before the language file is at hand.
struct StartUpTexts {
    std::string_view Usage;
    std::string_view BadOption;
    std::string_view LowMemory;
    std::string_view LowDiskSpace;
    std::string_view DiskSpaceNeeded;  // takes the megabytes
    std::string_view RunSetUpFirst;
    std::string_view NoMouse;
    std::string_view CannotWriteSettings;
};

// The sound controls, in pixels.
struct AudioPanelLayout {
    int Left;
    int Width;
    int ShuffleX;
    int CloseWidth;
};

// The buttons of the multiplayer dialogs. A size of -1 is whatever the text needs.
struct SetupButtonLayout {
    int JoinWidth;
    int AddInitStringX;
    int DeleteInitStringX;
    int InitStringWidth;
    int Height;
};

// The files and places of the choice of side, the score screens, the world map and the endings.
struct EditionScreens {
    std::string_view FirstSideVoice;
    std::string_view SecondSideVoice;
    bool FirstSideNameContinues;  // on a second line
    int ChooseSideX;
    int ChooseSideY;
    int TimeHeadingX;
    std::string_view MultiplayerScoreAnimation;
    int MultiplayerPromptX;
    std::string_view FirstSideZoom;
    std::string_view SecondSideZoom;
    std::string_view FirstSideFinalMap;
    std::string_view SecondSideFinalMap;
    bool ReadoutAlwaysLeft;
    int ReadoutPromptX;
    std::string_view FinalSpeech;
};

// Texts are in code page 437.
struct Edition {
    std::string_view LanguageFile;
    int TextIdShift;         // added to the ids from FirstShiftedText on
    int OldVersionEndDelay;  // frames until a house wins, loses or blows up, when started with "-O"
    std::string_view BriefingFile;
    std::string_view SpeechArchive;
    std::string_view SoundArchive;
    std::string_view AlternativeSoundArchive;
    std::string_view PreviewPicture;
    std::string_view TeaserMovie;  // empty when the edition has none
    int ResumeButtonWidth;
    AudioPanelLayout AudioPanel;
    SetupButtonLayout SetupButtons;
    EditionScreens Screens;
    StartUpTexts StartUp;
    std::string_view FileErrorHeading;
    std::string_view PressKeyToRetry;
    std::string_view PressEscapeToQuit;
    std::string_view PressKeyToQuit;
    std::string_view MapError;       // the frame loop's check of the cells found a fault
    std::string_view ScoresNotKept;  // the hall of fame with the new total could not be written
    std::string_view NoGameDisc;     // the disc that the game asked for could not be had
    std::string (*CannotLoadArchive)(const char* name);
    std::string (*CorruptArchive)(const char* name, long wanted, long found);
};

extern const Edition FrenchEdition;
extern const Edition GermanEdition;

// The edition that this program is.
extern const Edition& ThisEdition;
