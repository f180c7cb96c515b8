// The files behind the effects, the announcements and the themes. Nothing here needs the rest of the
// game, so tools can link it too.
#include "media/effects.h"
#include "media/music.h"
#include "media/speech.h"

namespace {

// Marks a row whose base name has a second recording. EffectFileName gives BAZOOK1.JUV when the
// caller asks for the alternative and BAZOOK1.AUD when not.
constexpr auto Alternative = EffectVariants::Alternative;
// Marks a row that never gets .AUD or .JUV. Its variant number picks one of .V00 to .V03 instead,
// and the wish for an alternative has no effect on it.
constexpr auto FourVoices = EffectVariants::FourVoices;

// A theme's traits form a list that may be empty or hold several: DIE has none, AOI has both this
// one and Extra.
constexpr auto InRotation = ThemeTrait::InRotation;
// Independent of InRotation: ROUT and HEART have this trait alone, TROUBLE has both. Code that
// looks for one must not take the other for granted.
constexpr auto Extra = ThemeTrait::Extra;
// Set for the last three rows only, WIN1, MAP1 and VALKYRIE, and none of these is InRotation.
constexpr auto Loops = ThemeTrait::Loops;

// Turns the sign and the parity of a variant number into one of four extensions: -1 gives .V00, 1
// gives .V01, -2 gives .V02 and 2 gives .V03. Every int has an answer, so no range check is
// needed; 0 counts as even and not negative and gives .V03.
std::string_view VoiceExtension(int variant) {
    // Compared with 0 and not with 1, because the remainder of a negative odd number is -1 in C++.
    // A test for 1 would send variant -1 to .V02.
    const bool odd = variant % 2 != 0;
    // The views returned here and below point to string literals, which last as long as the
    // program, so the caller may keep them.
    if (variant < 0) return odd ? ".V00" : ".V02";
    return odd ? ".V01" : ".V03";
}

}  // namespace

// Name, priority, variants.
constexpr EnumArray<SoundId, EffectSound> EffectSoundTable = {{{
    {"BOMBIT1", 20},                // CommandoPlantsCharge
    {"CMON1", 20},                  // CommandoComeOn
    {"GOTIT1", 20},                 // CommandoGotIt
    {"KEEPEM1", 20},                // CommandoKeepThemComing
    {"LAUGH1", 20},                 // CommandoLaugh
    {"LEFTY1", 20},                 // CommandoBoast
    {"NOPRBLM1", 20},               // CommandoNoProblem
    {"ONIT1", 20},                  // CommandoOnIt
    {"ZEVYELL1", 20},               // CommandoDeathCry
    {"ROKROLL1", 20},               // CommandoBattleCry
    {"TUFFGUY1", 20},               // CommandoTaunt
    {"YEAH1", 20},                  // CommandoYeah
    {"YES1", 20},                   // CommandoYes
    {"YO1", 20},                    // CommandoYo
    {"GIRLOKAY", 20},               // WomanOkay
    {"GIRLYEAH", 20},               // WomanYeah
    {"GUYOKAY1", 20},               // ManOkay
    {"GUYYEAH1", 20},               // ManYeah
    {"2DANGR1", 10, FourVoices},    // TooDangerous
    {"ACKNO", 10, FourVoices},      // Acknowledged
    {"AFFIRM1", 10, FourVoices},    // Affirmative
    {"AWAIT1", 10, FourVoices},     // AwaitingOrders
    {"MOVOUT1", 10, FourVoices},    // MovingOut
    {"NEGATV1", 10, FourVoices},    // Negative
    {"NOPROB", 10, FourVoices},     // NoProblem
    {"READY", 10, FourVoices},      // Ready
    {"REPORT1", 10, FourVoices},    // Reporting
    {"RITWAWA", 10, FourVoices},    // RightAway
    {"ROGER", 10, FourVoices},      // Roger
    {"UGOTIT", 10, FourVoices},     // YouGotIt
    {"UNIT1", 10, FourVoices},      // UnitReporting
    {"VEHIC1", 10, FourVoices},     // VehicleReporting
    {"YESSIR1", 10, FourVoices},    // YesSir
    {"BAZOOK1", 1, Alternative},    // Bazooka
    {"BLEEP2", 1, Alternative},     // Bleep
    {"BOMB1", 1, Alternative},      // Bomb
    {"BUTTON", 1, Alternative},     // Button
    {"COMCNTR1", 10, Alternative},  // RadarOn
    {"CONSTRU2", 10, Alternative},  // Construction
    {"CRUMBLE", 1, Alternative},    // Crumble
    {"FLAMER2", 4, Alternative},    // Flame
    {"GUN18", 4, Alternative},      // Pistol
    {"GUN19", 4, Alternative},      // Gunshot
    {"GUN20", 4, Alternative},      // ShellHit
    {"GUN5", 4, Alternative},       // GunBurst
    {"GUN8", 4, Alternative},       // ChainGun
    {"GUNCLIP1", 1, Alternative},   // Reload
    {"HVYDOOR1", 5, Alternative},   // StructurePlaced
    {"HVYGUN10", 1, Alternative},   // HeavyGun
    {"ION1", 1, Alternative},       // IonCannon
    {"MGUN11", 1, Alternative},     // MachineGun
    {"MGUN2", 1, Alternative},      // Rifle
    {"NUKEMISL", 1, Alternative},   // NukeLaunch
    {"NUKEXPLO", 1, Alternative},   // NukeBlast
    {"LASRRAY1", 1, Alternative},   // LaserBeam
    {"LASRPOWR", 1, Alternative},   // LaserCharge
    {"POWRDN1", 1, Alternative},    // RadarOff
    {"ZEVGUN2", 1, Alternative},    // SniperRifle
    {"ROCKET1", 1, Alternative},    // HeavyRocket
    {"ROCKET2", 1, Alternative},    // LightRocket
    {"SAMMOTR2", 1, Alternative},   // SamMotor
    {"SCOLD2", 1, Alternative},     // Scold
    {"SIDBAR1C", 1, Alternative},   // SideBarOpen
    {"SIDBAR2C", 1, Alternative},   // SideBarClose
    {"SQUISH2", 1, Alternative},    // Crush
    {"TNKFIRE2", 1, Alternative},   // Artillery
    {"TNKFIRE3", 1, Alternative},   // LightCannon
    {"TNKFIRE4", 1, Alternative},   // MediumCannon
    {"TNKFIRE6", 1, Alternative},   // HeavyCannon
    {"TONE15", 0, Alternative},     // CreditsUp
    {"TONE16", 0, Alternative},     // CreditsDown
    {"TONE2", 1, Alternative},      // Chime
    {"TONE5", 10, Alternative},     // Signal
    {"TOSS", 1, Alternative},       // GrenadeToss
    {"TRANS1", 1, Alternative},     // Cloak
    {"TREEBRN1", 1, Alternative},   // TreeBurning
    {"TURRFIR5", 1, Alternative},   // TurretGun
    {"XPLOBIG4", 5, Alternative},   // BigExplosion
    {"XPLOBIG6", 5, Alternative},   // HeavyExplosion
    {"XPLOBIG7", 5, Alternative},   // HugeExplosion
    {"XPLODE", 1, Alternative},     // Blast
    {"XPLOS", 4, Alternative},      // Explosion
    {"XPLOSML2", 5, Alternative},   // SmallExplosion
    {"NUYELL1", 10},                // DeathCry1
    {"NUYELL3", 10},                // DeathCry3
    {"NUYELL4", 10},                // DeathCry4
    {"NUYELL5", 10},                // DeathCry5
    {"NUYELL6", 10},                // DeathCry6
    {"NUYELL7", 10},                // DeathCry7
    {"NUYELL10", 10},               // DeathCry10
    {"NUYELL11", 10},               // DeathCry11
    {"NUYELL12", 10},               // DeathCry12
    {"YELL1", 1},                   // Yell
    {"MYES1", 10},                  // VandrekYes
    {"MCOMND1", 10},                // VandrekCommander
    {"MHELLO1", 10},                // VandrekHello
    {"MHMMM1", 10},                 // VandrekHmm
    {"MPLAN3", 10},                 // VandrekPlan
    {"MCOURSE1", 10},               // VandrekOfCourse
    {"MYESYES1", 10},               // VandrekYesYes
    {"MXERON1", 10},                // VandrekXeronite
    {"MTHANKS1", 10},               // VandrekThanks
    {"CASHTURN", 10},               // Sold
    {"BLEEP2", 10},                 // VolumeTest
    {"DINOMOUT", 10},               // DinosaurMoves
    {"DINOYES", 10},                // DinosaurAnswers
    {"DINOATK1", 10},               // DinosaurAttacks
    {"DINODIE1", 10},               // DinosaurDies
}}};

// Rows stand in the order of SpeechId, starting with MissionAccomplished at 0, and the enum value
// is the index. A row added or moved here without the same change in the enum gives the wrong
// announcement, and the compiler does not notice. None is -1 and has no row. The names carry no
// extension; SpeechFileName adds it.
constexpr EnumArray<SpeechId, std::string_view> SpeechTable = {{
    "ACCOM1",    // MissionAccomplished
    "FAIL1",     // MissionFailed
    "BLDG1",     // FactoryBusy
    "CONSTRU1",  // ConstructionComplete
    "UNITREDY",  // UnitReady
    "NEWOPT1",   // NewOptions
    "DEPLOY1",   // CannotDeploy
    "TAVDEAD1",  // TavUnitDestroyed
    "VEKDEAD1",  // VekUnitDestroyed
    "CIVDEAD1",  // CivilianKilled
    "NOCASH1",   // NoCredits
    "BATLCON1",  // BattleControlEnded
    "REINFOR1",  // Reinforcements
    "CANCEL1",   // Cancelled
    "BLDGING1",  // Building
    "LOPOWER1",  // LowPower
    "NOPOWER1",  // NoPower
    "MOCASH1",   // NeedMoreCredits
    "BASEATK1",  // BaseUnderAttack
    "INCOME1",   // IncomingMissile
    "ENEMYA",    // EnemyAircraft
    "NUKE1",     // NukeApproaching
    "NOBUILD1",  // CannotBuild
    "PRIBLDG1",  // PrimaryBuildingSelected
    "VEKCAPT1",  // VekStructureCaptured
    "TAVCAPT1",  // TavStructureCaptured
    "IONCHRG1",  // IonCannonCharging
    "IONREDY1",  // IonCannonReady
    "NUKAVAIL",  // NukeAvailable
    "NUKLNCH1",  // NukeLaunched
    "UNITLOST",  // UnitLost
    "STRCLOST",  // StructureLost
    "NEEDHARV",  // NeedHarvester
    "SELECT1",   // SelectTarget
    "AIRREDY1",  // AirstrikeReady
    "NOREDY1",   // NotReady
    "TRANSSEE",  // TransportSighted
    "TRANLOAD",  // TransportLoaded
    "ENMYAPP1",  // EnemyApproaching
    "SILOS1",    // SilosNeeded
    "ONHOLD1",   // OnHold
    "REPAIR1",   // Repairing
    "ESTRUCX",   // EnemyStructureDestroyed
    "TSTRUC1",   // TavStructureDestroyed
    "VSTRUC1",   // VekStructureDestroyed
    "ENMYUNIT",  // EnemyUnitDestroyed
}};

// Name, title, first scenario, seconds, traits.
constexpr EnumArray<ThemeId, Theme> ThemeTable = {{{
    {"AIRSTRIK", Text::ThemeAirStrike, 0, 200, {}},
    {"80MX226M", Text::Theme80mx, 0, 248, {}},
    {"CHRG226M", Text::ThemeChrg, 0, 256, {InRotation}},
    {"CREP226M", Text::ThemeCrep, 0, 222, {InRotation}},
    {"DRIL226M", Text::ThemeDril, 0, 272, {InRotation}},
    {"DRON226M", Text::ThemeDron, 0, 275, {InRotation}},
    {"FIST226M", Text::ThemeFist, 0, 212, {InRotation}},
    {"RECN226M", Text::ThemeRecn, 0, 261, {InRotation}},
    {"VOIC226M", Text::ThemeVoic, 0, 306, {InRotation}},
    {"HEAVYG", Text::ThemeHeavyG, 0, 180, {InRotation}},
    {"J1", Text::ThemeJ1, 4, 187, {InRotation}},
    {"JDI_V2", Text::ThemeJdi, 5, 183, {InRotation}},
    {"RADIO", Text::ThemeRadio, 6, 183, {InRotation}},
    {"RAIN", Text::ThemeRain, 7, 156, {InRotation}},
    {"AOI", Text::ThemeAoi, 0, 168, {InRotation, Extra}},
    {"QVTHANG", Text::ThemeQvThang, 12, 193, {InRotation}},
    {"DIE", Text::ThemeDie, 11, 162, {}},
    {"FWP", Text::ThemeFwp, 10, 53, {InRotation}},
    {"IND", Text::ThemeInd, 1, 175, {InRotation}},
    {"IND2", Text::ThemeInd2, 1, 38, {InRotation}},
    {"JUSTDOIT", Text::ThemeJustDoIt, 9, 142, {InRotation}},
    {"LINEFIRE", Text::ThemeLineFire, 8, 125, {InRotation}},
    {"MARCH", Text::ThemeMarch, 7, 157, {InRotation}},
    {"TARGET", Text::ThemeTarget, 0, 173, {InRotation}},
    {"NOMERCY", Text::ThemeNoMercy, 2, 204, {InRotation}},
    {"OTP", Text::ThemeOtp, 3, 182, {InRotation}},
    {"PRP", Text::ThemePrp, 4, 211, {InRotation}},
    {"ROUT", Text::ThemeRout, 12, 121, {Extra}},
    {"HEART", Text::ThemeHeart, 5, 206, {Extra}},
    {"STOPTHEM", Text::ThemeStopThem, 0, 190, {InRotation}},
    {"TROUBLE", Text::ThemeTrouble, 6, 191, {InRotation, Extra}},
    {"WARFARE", Text::ThemeWarfare, 0, 182, {InRotation}},
    {"BEFEARED", Text::ThemeBeFeared, 13, 164, {Extra}},
    {"I_AM", Text::ThemeIAm, 6, 161, {}},
    {"WIN1", Text::ThemeWin, 0, 41, {Extra, Loops}},
    {"MAP1", Text::ThemeWin, 0, 61, {Loops}},
    {"VALKYRIE", Text::ThemeValkyrie, 0, 306, {Loops}},
}}};

// Builds the file name from the base name in the effect's row and an extension chosen by the kind
// of row. Depending on that kind, either the variant or the alternative flag counts, never both,
// so callers can pass both without knowing which sort of effect they have.
std::string EffectFileName(SoundId effect, int variant, bool alternative) {
    // The effect must be a real one, from 0 up to but not including Count, as nothing here checks
    // it. Two effects may share a base name: Bleep and VolumeTest both use BLEEP2, but only Bleep
    // is marked as having an alternative.
    const EffectSound& row = EffectSoundTable[effect];
    // The table holds views of constant text, so the name is copied into a string of its own
    // before an extension is added.
    std::string name(row.Name);
    // Voiced rows leave here, before the alternative flag is looked at: Acknowledged with variant
    // -2 is ACKNO.V02 whatever the flag says.
    if (row.Variants == FourVoices) return name.append(VoiceExtension(variant));
    // Both conditions must hold for .JUV. A row without the mark keeps .AUD even when the caller
    // asks for the alternative, so the flag can be passed for every effect alike.
    return name.append(row.Variants == Alternative && alternative ? ".JUV" : ".AUD");
}

// Lists each file that the effect can play under the given flag: four names for a voiced effect,
// one for any other. It goes through EffectFileName, so a change to the naming rule there is
// followed here too.
std::vector<std::string> EffectFileNames(SoundId effect, bool alternative) {
    // The variant passed for such a row is a mere placeholder, since EffectFileName reads it only
    // for voiced rows.
    if (EffectSoundTable[effect].Variants != FourVoices)
        return {EffectFileName(effect, DefaultVariant, alternative)};
    std::vector<std::string> names;
    // These four numbers reach each extension exactly once and in order: Ready gives READY.V00,
    // READY.V01, READY.V02 and READY.V03. Other numbers would only repeat one of them, as 3 gives
    // .V01 again.
    for (const int variant : {-1, 1, -2, 2}) names.push_back(EffectFileName(effect, variant, alternative));
    return names;
}

// Expects a real announcement and does not check for None or Count; RequestSpeech turns those away
// before a speech gets this far.
std::string SpeechFileName(SpeechId speech) {
    // The view becomes a string first, since a string_view cannot be joined to a literal with a
    // plus sign.
    return std::string(SpeechTable[speech]) + ".AUD";
}

// Uses the theme's base name alone and takes no notice of its traits, so a theme marked Extra gets
// the plain name here as well: Aoi gives AOI.AUD. Next and None are negative and have no row, so
// the caller must settle on a real theme first.
std::string PlainThemeFileName(ThemeId theme) {
    return std::string(ThemeTable[theme].Name) + ".AUD";
}
