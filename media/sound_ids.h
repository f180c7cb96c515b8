// The numbers of the sound effects, the announcements and the music themes. Each is followed by the
// base name of its file.
#pragma once

#include <cstdint>

enum class SoundId : int8_t {
    None = -1,

    // The commando.
    CommandoPlantsCharge,    // BOMBIT1
    CommandoComeOn,          // CMON1
    CommandoGotIt,           // GOTIT1
    CommandoKeepThemComing,  // KEEPEM1
    CommandoLaugh,           // LAUGH1
    CommandoBoast,           // LEFTY1
    CommandoNoProblem,       // NOPRBLM1
    CommandoOnIt,            // ONIT1
    CommandoDeathCry,        // ZEVYELL1
    CommandoBattleCry,       // ROKROLL1
    CommandoTaunt,           // TUFFGUY1
    CommandoYeah,            // YEAH1
    CommandoYes,             // YES1
    CommandoYo,              // YO1

    // Civilians.
    WomanOkay,  // GIRLOKAY
    WomanYeah,  // GIRLYEAH
    ManOkay,    // GUYOKAY1
    ManYeah,    // GUYYEAH1

    // The troops' answers, each recorded in four voices.
    TooDangerous,      // 2DANGR1
    Acknowledged,      // ACKNO
    Affirmative,       // AFFIRM1
    AwaitingOrders,    // AWAIT1
    MovingOut,         // MOVOUT1
    Negative,          // NEGATV1
    NoProblem,         // NOPROB
    Ready,             // READY
    Reporting,         // REPORT1
    RightAway,         // RITWAWA
    Roger,             // ROGER
    YouGotIt,          // UGOTIT
    UnitReporting,     // UNIT1
    VehicleReporting,  // VEHIC1
    YesSir,            // YESSIR1

    // Weapons, machines and the controls.
    Bazooka,          // BAZOOK1
    Bleep,            // BLEEP2
    Bomb,             // BOMB1
    Button,           // BUTTON
    RadarOn,          // COMCNTR1
    Construction,     // CONSTRU2
    Crumble,          // CRUMBLE
    Flame,            // FLAMER2
    Pistol,           // GUN18
    Gunshot,          // GUN19
    ShellHit,         // GUN20
    GunBurst,         // GUN5
    ChainGun,         // GUN8
    Reload,           // GUNCLIP1
    StructurePlaced,  // HVYDOOR1
    HeavyGun,         // HVYGUN10
    IonCannon,        // ION1
    MachineGun,       // MGUN11
    Rifle,            // MGUN2
    NukeLaunch,       // NUKEMISL
    NukeBlast,        // NUKEXPLO
    LaserBeam,        // LASRRAY1
    LaserCharge,      // LASRPOWR
    RadarOff,         // POWRDN1
    SniperRifle,      // ZEVGUN2
    HeavyRocket,      // ROCKET1
    LightRocket,      // ROCKET2
    SamMotor,         // SAMMOTR2
    Scold,            // SCOLD2
    SideBarOpen,      // SIDBAR1C
    SideBarClose,     // SIDBAR2C
    Crush,            // SQUISH2
    Artillery,        // TNKFIRE2
    LightCannon,      // TNKFIRE3
    MediumCannon,     // TNKFIRE4
    HeavyCannon,      // TNKFIRE6
    CreditsUp,        // TONE15
    CreditsDown,      // TONE16
    Chime,            // TONE2
    Signal,           // TONE5
    GrenadeToss,      // TOSS
    Cloak,            // TRANS1
    TreeBurning,      // TREEBRN1
    TurretGun,        // TURRFIR5
    BigExplosion,     // XPLOBIG4
    HeavyExplosion,   // XPLOBIG6
    HugeExplosion,    // XPLOBIG7
    Blast,            // XPLODE
    Explosion,        // XPLOS
    SmallExplosion,   // XPLOSML2

    // Death cries. Infantry picks among them by number, so their order matters.
    DeathCry1,   // NUYELL1
    DeathCry3,   // NUYELL3
    DeathCry4,   // NUYELL4
    DeathCry5,   // NUYELL5
    DeathCry6,   // NUYELL6
    DeathCry7,   // NUYELL7
    DeathCry10,  // NUYELL10
    DeathCry11,  // NUYELL11
    DeathCry12,  // NUYELL12
    Yell,        // YELL1

    // Vandrek.
    VandrekYes,        // MYES1
    VandrekCommander,  // MCOMND1
    VandrekHello,      // MHELLO1
    VandrekHmm,        // MHMMM1
    VandrekPlan,       // MPLAN3
    VandrekOfCourse,   // MCOURSE1
    VandrekYesYes,     // MYESYES1
    VandrekXeronite,   // MXERON1
    VandrekThanks,     // MTHANKS1

    // The rest.
    Sold,             // CASHTURN
    VolumeTest,       // BLEEP2
    DinosaurMoves,    // DINOMOUT
    DinosaurAnswers,  // DINOYES
    DinosaurAttacks,  // DINOATK1
    DinosaurDies,     // DINODIE1

    Count
};

enum class SpeechId : int8_t {
    None = -1,
    MissionAccomplished,      // ACCOM1
    MissionFailed,            // FAIL1
    FactoryBusy,              // BLDG1
    ConstructionComplete,     // CONSTRU1
    UnitReady,                // UNITREDY
    NewOptions,               // NEWOPT1
    CannotDeploy,             // DEPLOY1
    TavUnitDestroyed,         // TAVDEAD1
    VekUnitDestroyed,         // VEKDEAD1
    CivilianKilled,           // CIVDEAD1
    NoCredits,                // NOCASH1
    BattleControlEnded,       // BATLCON1
    Reinforcements,           // REINFOR1
    Cancelled,                // CANCEL1
    Building,                 // BLDGING1
    LowPower,                 // LOPOWER1
    NoPower,                  // NOPOWER1
    NeedMoreCredits,          // MOCASH1
    BaseUnderAttack,          // BASEATK1
    IncomingMissile,          // INCOME1
    EnemyAircraft,            // ENEMYA
    NukeApproaching,          // NUKE1
    CannotBuild,              // NOBUILD1
    PrimaryBuildingSelected,  // PRIBLDG1
    VekStructureCaptured,     // VEKCAPT1
    TavStructureCaptured,     // TAVCAPT1
    IonCannonCharging,        // IONCHRG1
    IonCannonReady,           // IONREDY1
    NukeAvailable,            // NUKAVAIL
    NukeLaunched,             // NUKLNCH1
    UnitLost,                 // UNITLOST
    StructureLost,            // STRCLOST
    NeedHarvester,            // NEEDHARV
    SelectTarget,             // SELECT1
    AirstrikeReady,           // AIRREDY1
    NotReady,                 // NOREDY1
    TransportSighted,         // TRANSSEE
    TransportLoaded,          // TRANLOAD
    EnemyApproaching,         // ENMYAPP1
    SilosNeeded,              // SILOS1
    OnHold,                   // ONHOLD1
    Repairing,                // REPAIR1
    EnemyStructureDestroyed,  // ESTRUCX
    TavStructureDestroyed,    // TSTRUC1
    VekStructureDestroyed,    // VSTRUC1
    EnemyUnitDestroyed,       // ENMYUNIT
    Count
};

enum class ThemeId : int8_t {
    Next = -2,  // whichever comes next in the rotation
    None = -1,
    Airstrike,   // AIRSTRIK
    Eighty,      // 80MX226M
    Charge,      // CHRG226M
    Creep,       // CREP226M
    Drill,       // DRIL226M
    Drone,       // DRON226M
    Fist,        // FIST226M
    Recon,       // RECN226M
    Voice,       // VOIC226M
    HeavyG,      // HEAVYG
    J1,          // J1
    Jdi,         // JDI_V2
    Radio,       // RADIO
    Rain,        // RAIN
    Aoi,         // AOI
    QvThang,     // QVTHANG
    Die,         // DIE
    Fwp,         // FWP
    Ind,         // IND
    Ind2,        // IND2
    JustDoIt,    // JUSTDOIT
    LineOfFire,  // LINEFIRE
    March,       // MARCH
    Target,      // TARGET
    NoMercy,     // NOMERCY
    Otp,         // OTP
    Prp,         // PRP
    Rout,        // ROUT
    Heart,       // HEART
    StopThem,    // STOPTHEM
    Trouble,     // TROUBLE
    Warfare,     // WARFARE
    BeFeared,    // BEFEARED
    IAm,         // I_AM
    Score,       // WIN1
    Title,       // MAP1
    Valkyrie,    // VALKYRIE
    Count
};

// What a mission plays when its scenario names no theme.
constexpr ThemeId DefaultMissionTheme = ThemeId::Aoi;
