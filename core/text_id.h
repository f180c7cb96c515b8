// The id of every text in the language file. The values are the texts' places in the French file.
// A comment gives the arguments of a text that is a format, or the INI name of a kind.
#pragma once

#include <cstdint>

#include "core/edition.h"

enum class Text : int32_t {
    None = 0,

    // Common buttons and words.
    Yes = 18,
    No = 19,
    Cancel = 28,
    Ok = 38,
    Load = 57,
    Save = 58,
    Delete = 59,
    Close = 183,
    Stop = 184,
    On = 190,
    Off = 191,
    Understood = 293,
    Continue = 687,

    // The main menu and the choice of side.
    NewGame = 25,
    Intro = 26,
    ExitGame = 65,
    MultiplayerGame = 211,
    ExpansionMissions = 714,
    FirstSideName = 662,
    FirstSideNameContinued = 663,  // only where the name takes two lines
    SecondSideName = 664,
    ChooseSide = 665,

    // The game disc.
    InsertAnyDisc = 690,
    InsertSideDisc = 691,  // disc number, label
    NoDiscDrive = 692,
    InsertExpansionDisc = 721,

    // The course of a mission.
    MissionWon = 22,
    MissionLost = 23,
    MissionLostHeading = 649,
    ScenarioUnreadable = 244,
    ReplayMovie = 644,
    Objective = 648,
    AskToRetry = 658,
    Restarting = 709,

    // The options menu.
    LoadGame = 54,
    SaveGame = 55,
    DeleteGame = 56,
    GameControls = 60,
    Resume = 62,
    AbortMission = 64,
    Options = 66,
    Confirmation = 216,
    AskToAbort = 217,
    RestateBriefing = 638,
    AskToResign = 661,
    Resign = 680,
    Abort = 707,
    Restart = 708,

    // Game, picture and sound controls.
    SoundControls = 61,
    PictureControls = 63,
    Brightness = 73,
    Tint = 76,
    Contrast = 77,
    GameSpeed = 78,
    ScrollRate = 79,
    Colour = 80,
    Shuffle = 186,
    Repeat = 187,
    MusicVolume = 188,
    EffectsVolume = 189,
    ResetValues = 215,
    Faster = 230,
    Slower = 231,
    NoSoundCard = 693,

    // Saved games.
    MissionDescription = 218,  // also the title of the expansion missions' list
    LoadFailed = 245,
    SavedGameObsolete = 246,
    DescriptionNeeded = 247,
    SaveFailed = 248,
    AskToDelete = 249,
    EmptySlot = 250,
    NoSavedGames = 650,
    ObsoleteMark = 695,
    GameSaved = 702,
    DiskFull = 703,
    Loading = 710,

    // The tabs, the side bar, the radar and their help.
    Sell = 5,
    Repair = 10,
    Map = 614,
    SidebarTab = 179,
    OptionsTab = 180,
    UnexploredTerrain = 182,
    EnemySoldier = 82,
    EnemyVehicle = 83,
    EnemyStructure = 84,
    IonCannon = 232,
    NuclearStrike = 233,
    AirStrike = 234,
    ComputerPlayer = 639,
    KillsHeading = 643,
    PowerLevel = 685,
    PowerLow = 686,

    // Houses.
    FirstSideHouse = 34,
    SecondSideHouse = 35,
    Civilian = 36,
    SpecialHouse = 37,
    FirstSideShort = 242,
    SecondSideShort = 243,

    // The ground and what lies or grows on it.
    Rock = 29,
    Tree = 39,
    ClearGround = 46,
    Water = 47,
    Road = 48,
    Slope = 50,
    Brush = 51,
    Patch = 52,
    River = 53,
    Xeronite = 67,
    SquishMark = 70,
    Crater = 71,
    ScorchMark = 72,
    Concrete = 164,
    Bib = 229,
    SteelCrate = 239,
    WoodenCrate = 240,
    FlagSpot = 241,
    BlossomTree = 637,

    // Walls.
    Sandbags = 167,      // SBAG
    ChainFence = 168,    // CYCL
    ConcreteWall = 169,  // BRIK
    BarbedWire = 170,    // BARB
    WoodenFence = 171,   // WOOD

    // Vehicles and creatures.
    FlameTank = 85,             // FTNK
    CloakedTank = 86,           // STNK
    LightTank = 87,             // LTNK
    MediumTank = 88,            // MTNK
    HeavyTank = 89,             // HTNK
    Buggy = 90,                 // BGGY
    RocketLauncher = 93,        // MSAM
    MobileHeadquarters = 94,    // MHQ
    Jeep = 95,                  // JEEP
    Harvester = 99,             // HARV
    Artillery = 100,            // ARTY
    MissileLauncher = 101,      // MLRS
    LandingCraft = 108,         // LST
    PersonnelCarrier = 111,     // APC
    Gunboat = 157,              // BOAT
    ConstructionVehicle = 158,  // MCV
    Bike = 159,                 // BIKE
    GreatCreature = 235,        // TREX
    HornedCreature = 236,       // TRIC
    SwiftCreature = 237,        // RAPT
    PlatedCreature = 238,       // STEG
    Mutant = 653,               // VICE

    // Aircraft.
    TransportHelicopter = 96,  // TRAN
    Bomber = 97,               // A10
    CargoPlane = 98,           // C17
    AttackHelicopter = 109,    // HELI
    JumpJet = 110,             // VTOL

    // Infantry and civilians.
    Rifleman = 102,         // E1
    Grenadier = 103,        // E2
    RocketSoldier = 104,    // E3
    FlameSoldier = 105,     // E4
    ChemicalSoldier = 106,  // E5
    Commando = 107,         // ZEVO
    Engineer = 601,         // E6
    CrewSurvivor = 652,
    Civilian1 = 219,
    Civilian2 = 220,
    Civilian3 = 221,
    Civilian4 = 222,
    Civilian5 = 223,
    Civilian6 = 224,
    Civilian7 = 225,
    Civilian8 = 226,
    Civilian9 = 227,
    Civilian10 = 645,
    Vandrek = 228,
    Orsane = 657,
    Tulm = 675,

    // Structures.
    AntiAirSite = 91,          // SAM
    UplinkCentre = 92,         // EYE
    GuardTower = 112,          // GTWR
    RadarCentre = 113,         // HQ
    Helipad = 114,             // HPAD
    Airfield = 115,            // AFLD
    Silo = 116,                // SILO
    ConstructionYard = 117,    // FACT
    Refinery = 118,            // PROC
    ResearchCentre = 155,      // MISS
    GunTurret = 156,           // GUN
    PowerPlant = 160,          // NUKE
    LargePowerPlant = 161,     // NUK2
    Hospital = 162,            // HOSP
    FirstSideBarracks = 163,   // PYLE
    FuelDepot = 166,           // ARCO
    VehicleFactory = 172,      // WEAP
    MissileTower = 173,        // ATWR
    LaserTower = 174,          // LASR
    BioLab = 175,              // BIO
    SecondSideBarracks = 176,  // HAND
    Temple = 177,              // TMPL
    RepairBay = 178,           // FIX
    Prison = 701,              // MISS, in the third mission

    // Civilian buildings and fields, by their number: Village1 is V01.
    CivilianBuilding = 651,
    Village1 = 119,
    Village2 = 120,
    Village3 = 121,
    Village4 = 122,
    Village5 = 123,
    Village6 = 124,
    Village7 = 125,
    Village8 = 126,
    Village9 = 127,
    Village10 = 128,
    Village11 = 129,
    Village12 = 130,
    Village13 = 131,
    Village14 = 132,
    Village15 = 133,
    Village16 = 134,
    Village17 = 135,
    Village18 = 136,
    Village19 = 165,
    Village20 = 137,
    Village21 = 138,
    Village22 = 139,
    Village23 = 140,
    Village24 = 141,
    Village25 = 142,
    Village26 = 143,
    Village27 = 144,
    Village28 = 145,
    Village29 = 146,
    Village30 = 147,
    Village31 = 148,
    Village32 = 149,
    Village33 = 150,
    Village34 = 151,
    Village35 = 152,
    Village36 = 153,
    Village37 = 154,

    // Titles of the tunes, by their file's name.
    ThemeAoi = 192,
    ThemeTrouble = 193,
    ThemeInd = 194,
    ThemeRout = 195,
    ThemeOtp = 196,
    ThemePrp = 197,
    ThemeJustDoIt = 198,
    ThemeLineFire = 199,
    ThemeMarch = 200,
    ThemeStopThem = 201,
    ThemeQvThang = 202,
    ThemeBeFeared = 203,
    ThemeWarfare = 204,
    ThemeFwp = 205,
    ThemeDie = 206,
    ThemeNoMercy = 207,
    ThemeTarget = 208,
    ThemeIAm = 209,
    ThemeWin = 210,  // WIN1 and MAP1
    ThemeAirStrike = 629,
    ThemeHeavyG = 630,
    ThemeJ1 = 631,
    ThemeJdi = 632,
    ThemeRadio = 633,
    ThemeRain = 634,
    ThemeInd2 = 635,
    ThemeHeart = 636,
    ThemeValkyrie = 647,
    ThemeChrg = 715,
    ThemeDron = 716,
    ThemeFist = 717,
    ThemeCrep = 718,
    Theme80mx = 719,
    ThemeDril = 720,
    ThemeRecn = 722,
    ThemeVoic = 723,

    // The score screens and the endings.
    ClickToContinue = 578,
    ScoreTime = 582,
    ScoreLeadership = 583,
    ScoreEconomy = 584,
    ScoreTotal = 585,
    ScoreCasualties = 586,
    ScoreCivilians = 587,
    ScoreFirstSide = 588,
    ScoreBuildingsLost = 589,
    ScoreBuildingsLostLine1 = 590,
    ScoreBuildingsLostLine2 = 591,
    HallOfFame = 592,
    ScoreCredits = 593,
    HoursAndMinutes = 594,  // hours, minutes
    Minutes = 595,          // minutes
    ScoreSecondSide = 596,
    ChooseTarget = 678,

    // The world map.
    FirstSideAdvance = 501,
    SecondSideAdvance = 502,
    MapAnalysisLine1 = 503,
    MapAnalysisLine2 = 504,
    MapAnalysisLine3 = 505,
    ChooseRegionLine1 = 506,
    ChooseRegionLine2 = 507,

    // The labels of a country's readout, with the value that follows each.
    FactSector = 508,         // the readout's row, from 1
    FactArea = 509,           // a number
    FactCapital = 510,        // a capital
    FactGovernment = 511,     // a government
    FactPopulation = 512,     // a number
    FactFlashPoint = 513,     // a flash point
    FactMilitaryPower = 514,  // a strength
    FactSympathisers = 515,   // a percentage
    FactCorruption = 516,     // a percentage
    FactReserves = 517,       // a number
    FactResistance = 518,     // a strength
    FactRisk = 519,           // a percentage and a risk

    // Countries and their capitals, in the order of each side's country shapes.
    FirstSideCountry0 = 520,
    FirstSideCountry1 = 521,
    FirstSideCountry2 = 522,
    FirstSideCountry3 = 523,
    FirstSideCountry4 = 524,
    FirstSideCountry5 = 525,
    FirstSideCountry6 = 526,
    FirstSideCountry7 = 527,
    FirstSideCountry8 = 528,
    FirstSideCountry9 = 529,
    FirstSideCountry10 = 530,
    FirstSideCountry11 = 531,
    FirstSideCountry12 = 532,
    FirstSideCountry13 = 533,
    FirstSideCountry14 = 534,
    FirstSideCountry15 = 535,
    FirstSideCountry16 = 536,
    FirstSideCountry17 = 537,
    SecondSideCountry0 = 538,
    SecondSideCountry1 = 539,
    SecondSideCountry2 = 540,
    SecondSideCountry3 = 541,
    SecondSideCountry4 = 542,
    SecondSideCountry5 = 543,
    SecondSideCountry6 = 544,
    SecondSideCountry7 = 545,
    SecondSideCountry8 = 546,
    SecondSideCountry9 = 547,
    SecondSideCountry10 = 548,
    SecondSideCountry11 = 549,
    SecondSideCountry12 = 550,
    SecondSideCountry13 = 551,
    SecondSideCountry14 = 552,
    SecondSideCountry15 = 553,
    SecondSideCountry16 = 554,
    FirstSideCapital0 = 400,
    FirstSideCapital1 = 401,
    FirstSideCapital2 = 402,
    FirstSideCapital3 = 403,
    FirstSideCapital4 = 404,
    FirstSideCapital5 = 405,
    FirstSideCapital6 = 406,
    FirstSideCapital7 = 407,
    FirstSideCapital8 = 408,
    FirstSideCapital9 = 409,
    FirstSideCapital10 = 410,
    FirstSideCapital11 = 411,
    FirstSideCapital12 = 412,
    FirstSideCapital13 = 413,
    FirstSideCapital14 = 414,
    FirstSideCapital15 = 415,
    FirstSideCapital16 = 416,
    FirstSideCapital17 = 417,
    SecondSideCapital0 = 418,
    SecondSideCapital1 = 419,
    SecondSideCapital2 = 420,
    SecondSideCapital3 = 421,
    SecondSideCapital4 = 422,
    SecondSideCapital5 = 423,
    SecondSideCapital6 = 424,
    SecondSideCapital7 = 425,
    SecondSideCapital8 = 426,
    SecondSideCapital9 = 427,
    SecondSideCapital10 = 428,
    SecondSideCapital11 = 429,
    SecondSideCapital12 = 430,
    SecondSideCapital13 = 431,
    SecondSideCapital14 = 432,
    SecondSideCapital15 = 433,
    SecondSideCapital16 = 434,

    // The words of a readout.
    FlashPointBridge = 440,
    FlashPointHarbour = 441,
    FlashPointMines = 442,
    FlashPointPass = 443,
    FlashPointDam = 444,
    FlashPointAirfield = 445,
    FlashPointBorder = 446,
    FlashPointRailway = 447,
    GovernmentRepublic = 555,
    GovernmentMonarchy = 556,
    GovernmentFederation = 557,
    GovernmentJunta = 558,
    GovernmentCouncil = 559,
    GovernmentProtectorate = 560,
    GovernmentInterim = 561,
    GovernmentNone = 562,
    StrengthNegligible = 567,
    StrengthWeak = 568,
    StrengthModest = 569,
    StrengthFair = 570,
    StrengthStrong = 571,
    StrengthFormidable = 572,
    RiskLow = 579,
    RiskMedium = 580,
    RiskHigh = 581,

    // Setting up a linked game.
    ChooseGameType = 251,
    SerialGame = 252,
    NetworkGame = 253,
    JoinNetworkGame = 255,
    HostNewGame = 256,
    Join = 257,
    SendMessage = 258,
    YourNameLabel = 259,
    SideLabel = 260,
    ColourLabel = 261,
    GamesHeading = 262,
    PlayersHeading = 263,
    ScenarioLabel = 264,
    ScenarioNotFound = 265,
    CreditsLabel = 266,
    BasesLabel = 267,
    GrowthLabel = 268,
    CratesLabel = 269,
    ComputerPlayersLabel = 270,
    UnitCountLabel = 640,
    BuildLevelLabel = 641,
    CaptureTheFlagLabel = 674,
    RequestDenied = 271,
    ScenarioMissing = 272,
    NothingToJoin = 273,
    NameNeeded = 274,
    OwnVersionOlder = 276,
    OtherVersionOlder = 277,
    OpenGame = 278,      // host's name
    GameUnderWay = 279,  // host's name
    HostNetworkGame = 280,
    Reject = 281,
    CannotRejectSelf = 282,
    SelectPlayerToReject = 283,
    BasesOn = 284,
    BasesOff = 285,
    GrowthOn = 68,
    GrowthOff = 69,
    CratesOn = 286,
    CratesOff = 287,
    ComputerPlayersOn = 288,
    ComputerPlayersOff = 289,
    CaptureTheFlag = 646,
    ScenariosHeading = 290,
    OnlyOnePlayer = 292,
    GameNameTaken = 666,
    GameClosed = 667,
    PlayerNameTaken = 668,

    // During a linked game.
    ToPlayerPrefix = 294,  // name
    ToAllPrefix = 295,
    MessagePrefix = 296,
    ConnectionLost = 297,  // name
    PlayerLeft = 298,      // name
    PlayerDefeated = 299,  // name
    NotResponding = 334,
    OutOfSync = 335,
    PacketTooLate = 336,
    ChatLine = 338,        // name, message
    ReconnectingTo = 669,  // name
    WaitingForPlayers = 670,
    TimeAllowed = 671,  // seconds
    PressEscape = 672,
    OnlyPlayerLeft = 673,
    AllianceFormed = 676,  // name, ally's name
    AllianceBroken = 677,  // name, former ally's name
    ScenariosDiffer = 684,
    QueueFull = 688,
    OptionsChanged = 689,  // name
    UnknownPlayer = 694,
    ComputerChatPrefix = 615,
    Taunt1 = 616,
    Taunt2 = 617,
    Taunt3 = 618,
    Taunt4 = 619,
    Taunt5 = 620,
    Taunt6 = 621,
    Taunt7 = 622,
    Taunt8 = 623,
    Taunt9 = 624,
    Taunt10 = 625,
    Taunt11 = 626,
    Taunt12 = 627,
    Taunt13 = 628,

    // The serial menu and its settings.
    ChooseSerialGame = 304,
    DialModem = 305,
    AnswerModem = 306,
    NullModem = 307,
    SerialSettings = 308,
    PortLabel = 309,
    IrqLabel = 310,
    BaudLabel = 311,
    InitStringLabel = 312,
    CallWaitingLabel = 313,
    ToneDialling = 314,
    PulseDialling = 315,
    HostSerialGame = 316,
    OpponentLabel = 317,
    OpponentLeft = 318,
    JoinSerialGame = 319,
    NullModemTie = 613,
    OpponentBusy = 699,
    InvalidSettings = 700,
    InvalidPortName = 704,
    PortUnusable = 705,
    IrqUnusable = 706,

    // The phone book and the modem.
    WaitingToConnect = 300,
    Reconnecting = 301,
    Redialling = 302,
    AwaitingCallBack = 303,
    PhoneBook = 320,
    Add = 321,
    Edit = 322,
    Dial = 323,
    DefaultBaud = 324,
    DefaultSettings = 325,
    CustomSettings = 326,
    PhoneBookEntry = 327,
    NameLabel = 328,  // also heads the radar's list of players
    NumberLabel = 329,
    ModemNotResponding = 330,
    NoCarrier = 331,
    LineBusy = 332,
    ModemError = 333,
    Dialling = 597,
    DiallingCancelled = 598,
    AwaitingCall = 599,
    AnsweringCancelled = 600,
    Answering = 682,
    PreparingModem = 683,
    InitStringRefused = 711,
};

// Texts with consecutive ids, which the game picks by number.
struct TextRun {
    Text First;
    Text Last;

    constexpr int Count() const { return static_cast<int>(Last) - static_cast<int>(First) + 1; }

    // No text for an index outside the run.
    constexpr Text operator[](int index) const {
        if (index < 0 || index >= Count()) return Text::None;
        return static_cast<Text>(static_cast<int>(First) + index);
    }
};

inline constexpr TextRun SideShortTexts = {Text::FirstSideShort, Text::SecondSideShort};
inline constexpr TextRun SpecialWeaponTexts = {Text::IonCannon, Text::AirStrike};
inline constexpr TextRun TauntTexts = {Text::Taunt1, Text::Taunt13};
inline constexpr TextRun FirstSideCountryTexts = {Text::FirstSideCountry0, Text::FirstSideCountry17};
inline constexpr TextRun FirstSideCapitalTexts = {Text::FirstSideCapital0, Text::FirstSideCapital17};
inline constexpr TextRun SecondSideCountryTexts = {Text::SecondSideCountry0, Text::SecondSideCountry16};
inline constexpr TextRun SecondSideCapitalTexts = {Text::SecondSideCapital0, Text::SecondSideCapital16};
inline constexpr TextRun FlashPointTexts = {Text::FlashPointBridge, Text::FlashPointRailway};
inline constexpr TextRun GovernmentTexts = {Text::GovernmentRepublic, Text::GovernmentNone};
inline constexpr TextRun StrengthTexts = {Text::StrengthNegligible, Text::StrengthFormidable};
inline constexpr TextRun RiskTexts = {Text::RiskLow, Text::RiskHigh};

// The editions' files agree up to here.
inline constexpr Text FirstShiftedText = Text::Cancel;

// The place of a text in an edition's language file.
constexpr int LanguageFileIndex(Text text, const Edition& edition) {
    return static_cast<int>(text) + (text >= FirstShiftedText ? edition.TextIdShift : 0);
}
