// Every file that the game asks for is in each edition's starter data, where the game looks for it. The
// names come from the game: its tables, its loaders, its edition records and the file names written in its
// code; the scenarios add the movies and themes that they name.
#include <gmock/gmock.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <set>

#include "core/archive.h"
#include "core/edition.h"
#include "core/profile.h"
#include "core/text.h"
#include "graphics/shape_set.h"
#include "media/effects.h"
#include "media/music.h"
#include "media/speech.h"
#include "simulation/scenario/scenario.h"
#include "tests/support/core_stand_ins.h"
#include "tests/support/game_folder.h"
#include "tools/datagen/scenarios/scenarios.h"
#include "world/game_state.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/effect_anim_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/kind_shapes.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/projectile_kind.h"
#include "world/kinds/smudge_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/terrain_kind.h"
#include "world/kinds/theater.h"
#include "world/kinds/tile_set_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/map/theater_data.h"
#include "world/options.h"

namespace datagen {
namespace {

namespace fs = std::filesystem;

// What the game may do without: it looks for these and goes on when they are missing.
constexpr std::string_view OptionalFiles[] = {"TRAILER.KFM"};
constexpr std::string_view OptionalEndings[] = {".VAR", ".JUV"};

// Files that the game writes itself.
constexpr std::string_view WrittenFiles[] = {"HALLFAME.DAT"};

// The floors of the game, whose code names the files that it opens.
constexpr const char* GameFolders[] = {"core",       "graphics", "media",   "world",
                                       "simulation", "shell",    "netplay", "platform"};

// The ending chosen by clicking one of the four quarters of the last map.
constexpr int EndingCount = 4;

bool IsOptional(std::string_view name) {
    return std::ranges::find(OptionalFiles, name) != std::end(OptionalFiles) ||
           std::ranges::any_of(OptionalEndings, [&](std::string_view end) { return name.ends_with(end); });
}

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-';
}

// NAME.EXT, with an extension of three that starts with a letter.
bool IsFileName(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == 0 || dot == text.npos || text.size() - dot != 4) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[dot + 1]))) return false;
    return std::ranges::all_of(text.substr(0, dot), IsNameLetter) &&
           std::ranges::all_of(text.substr(dot + 1), IsNameLetter);
}

// Capitals and digits, with perhaps a number to be filled in at the end.
bool IsMovieName(std::string_view text) {
    if (text.ends_with("%d")) text.remove_suffix(2);
    return !text.empty() && std::ranges::all_of(text, [](char letter) {
        return std::isupper(static_cast<unsigned char>(letter)) ||
               std::isdigit(static_cast<unsigned char>(letter));
    });
}

// The strings in quotes on a line of code, up to a comment.
std::vector<std::string_view> QuotedTexts(std::string_view line) {
    std::vector<std::string_view> texts;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line.substr(at).starts_with("//")) break;
        if (line[at] != '"') continue;
        const size_t end = line.find('"', at + 1);
        if (end == line.npos) break;
        texts.push_back(line.substr(at + 1, end - at - 1));
        at = end;
    }
    return texts;
}

struct NamesInCode {
    std::set<std::string> Files;        // upper-cased
    std::set<std::string> RemapTables;  // which each theater has, by a name of its own
};

// The file names in the game's code: whole names in quotes, the movies that are played by name alone, and
// the names of remap tables.
NamesInCode NamesInTheCode() {
    NamesInCode names;
    for (const char* folder : GameFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(KORVANE_SOURCE_FOLDER) / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                const bool playsMovie =
                    line.find("PlayMovie(") != line.npos || line.find("ShowStillThenMovie(") != line.npos;
                const bool namesRemapTable = line.find("RemapFileName(\"") != line.npos;
                for (const std::string_view text : QuotedTexts(line)) {
                    if (IsFileName(text)) names.Files.insert(UpperCase(text));
                    if (namesRemapTable) names.RemapTables.insert(std::string(text));
                    if (!playsMovie || !IsMovieName(text)) continue;
                    if (text.find('%') == text.npos) {
                        names.Files.insert(std::string(text) + ".KFM");
                        continue;
                    }
                    for (int ending = 1; ending <= EndingCount; ++ending)
                        names.Files.insert(Formatted(std::string(text).c_str(), ending) + ".KFM");
                }
            }
        }
    }
    return names;
}

// One edition's data, as the game opens it: the lasting archives at once, the theater's one at a time.
class EditionData {
public:
    explicit EditionData(const Edition& edition) : edition_(edition) {
        const fs::path built = fs::path(KORVANE_BUILD_FOLDER) / "data" / FolderName();
        for (const auto& entry : fs::directory_iterator(built)) fs::copy(entry.path(), folder_.Path());
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".MIX") || IsTheaterArchive(name)) continue;
            archives_.emplace_back(name).LoadCache();
        }
    }

    std::string FolderName() const { return &edition_ == &GermanEdition ? "german" : "french"; }

    // A member of an open archive, or a file beside them.
    bool Has(std::string_view name) const { return FindInArchives(name).has_value() || folder_.Has(name); }

    // With the remap tables cleared first, so that one that is not read shows.
    void OpenTheater(Theater theater) {
        TheaterTables = {};
        SetTheater(theater);
        LoadTheaterKindShapes(theater);
    }

private:
    static bool IsTheaterArchive(std::string_view name) {
        return std::ranges::any_of(AllOf<Theater>, [&](Theater theater) {
            return name == std::string(TheaterTable[theater].FileRoot) + ".MIX";
        });
    }

    const Edition& edition_;
    ScopedValue<GameDisc> noDisc_{RequiredDisc, GameDisc::NoCheck};
    GameFolder folder_;
    std::list<MixArchive> archives_;
};

std::vector<std::string> EditionFiles(const Edition& edition) {
    const EditionScreens& screens = edition.Screens;
    std::vector<std::string> names;
    for (const std::string_view name :
         {edition.LanguageFile, edition.BriefingFile, edition.SpeechArchive, edition.SoundArchive,
          edition.PreviewPicture, screens.FirstSideVoice, screens.SecondSideVoice,
          screens.MultiplayerScoreAnimation, screens.FirstSideZoom, screens.SecondSideZoom,
          screens.FirstSideFinalMap, screens.SecondSideFinalMap, screens.FinalSpeech}) {
        names.emplace_back(name);
    }
    if (!edition.TeaserMovie.empty()) names.push_back(std::string(edition.TeaserMovie) + ".KFM");
    return names;
}

std::vector<std::string> SoundFiles() {
    std::vector<std::string> names;
    for (const SoundId effect : AllOf<SoundId>)
        std::ranges::move(EffectFileNames(effect, false), back_inserter(names));
    for (const SpeechId speech : AllOf<SpeechId>) names.push_back(SpeechFileName(speech));
    return names;
}

// The movies and themes that the scenarios name, and the themes that the game starts by itself.
std::vector<std::string> ScenarioFiles() {
    Build build(KORVANE_DATA_SOURCES, FrenchEdition);
    std::set<ThemeId> themes = {DefaultMissionTheme, ThemeId::Score, ThemeId::Title};
    std::vector<std::string> names;
    for (const Outline& outline : ReadOutlines(build)) {
        const std::string ini = outline.Name + ".INI";
        names.push_back(ini);
        const std::string text(TextOf(CachedFileData(ini)));
        for (const char* key : {"Intro", "Brief", "Action", "Win", "Lose"}) {
            const std::string movie = ProfileGetString("Basic", key, NoMovie, text);
            if (movie != NoMovie) names.push_back(movie + ".KFM");
        }
        themes.insert(MusicPlayer::FindTheme(ProfileGetString("Basic", "Theme", "", text)));
    }
    themes.erase(ThemeId::None);
    for (const ThemeId theme : themes) names.push_back(PlainThemeFileName(theme));
    return names;
}

// Every picture that the kinds' loaders asked for in this theater, by kind name.
std::vector<std::string> MissingTheaterPictures(Theater theater) {
    std::vector<std::string> missing;
    const auto expect = [&](bool present, KindName name, std::string_view what) {
        if (!present) missing.push_back(name + what);
    };
    for (const TileSetKind& kind : TileSetKinds)
        expect(kind.Image.empty() != kind.Theaters.Has(theater), kind.Name, " template");
    for (const TerrainKind& kind : TerrainKinds)
        expect(kind.Image.empty() != kind.Theaters.Has(theater), kind.Name, " terrain");
    for (const OverlayKind& kind : OverlayKinds) expect(!kind.Image.empty(), kind.Name, " overlay");
    for (const SmudgeKind& kind : SmudgeKinds) expect(!kind.Image.empty(), kind.Name, " smudge");
    for (const StructureKind& kind : StructureKinds) expect(!kind.Image.empty(), kind.Name, " structure");

    const auto tableRead = [](Bytes table) {
        return std::ranges::any_of(table, [](uint8_t b) { return b != 0; });
    };
    const TheaterColourTables& tables = TheaterTables;
    for (const Bytes table :
         {Bytes(tables.Green), Bytes(tables.Yellow), Bytes(tables.Red), Bytes(tables.Mouse),
          Bytes(tables.Translucent), Bytes(tables.White), Bytes(tables.ShroudEdge), Bytes(tables.UnitShadow),
          Bytes(tables.Shade), Bytes(tables.Light)}) {
        if (!tableRead(table)) missing.push_back("a remap table");
    }
    return missing;
}

// The pictures that the kinds' loaders gave, by what they show, where the game needs one.
std::vector<std::pair<std::string, Bytes>> KindPictures() {
    std::vector<std::pair<std::string, Bytes>> pictures;
    const auto add = [&](Bytes picture, KindName name, std::string_view what) {
        pictures.emplace_back(name + what, picture);
    };
    for (const VehicleKind& kind : VehicleKinds) {
        add(kind.Image, kind.Name, "");
        if (kind.Buildable) add(kind.BuildIconData, kind.Name, " icon");
    }
    for (const AircraftKind& kind : AircraftKinds) {
        add(kind.Image, kind.Name, "");
        add(kind.BuildIconData, kind.Name, " icon");
    }
    for (const InfantryKind& kind : InfantryKinds) {
        add(kind.Image, kind.Name, "");
        add(kind.BuildIconData, kind.Name, " icon");
    }
    for (const StructureKind& kind : StructureKinds) {
        if (!kind.TheaterImage) add(kind.Image, kind.Name, "");  // else only with a theater
        if (!kind.Buildable) continue;
        add(kind.BuildIconData, kind.Name, " icon");
        // A wall goes up at once, and is sold as a piece of the ground.
        if (!kind.Wall) add(kind.BuildUpShape, kind.Name, " build-up");
    }
    for (const EffectAnimKind& kind : EffectAnimKinds) add(kind.Image, kind.Name, "");
    for (const ProjectileKind& kind : ProjectileKinds) {
        if (!kind.Invisible) add(kind.Image, kind.Name, "");
    }
    for (const auto& [picture, name] : {std::pair{WakeShapes, "WAKE"},
                                        {LeftRotorShapes, "LROTOR"},
                                        {RightRotorShapes, "RROTOR"},
                                        {FactoryRoofShapes, "WEAP2"}}) {
        pictures.emplace_back(name, picture);
    }
    return pictures;
}

std::vector<std::string> MissingKindPictures() {
    std::vector<std::string> missing;
    for (const auto& [name, picture] : KindPictures()) {
        if (picture.empty()) missing.push_back(name);
    }
    return missing;
}

// Leaves no kind with a picture of archives that are gone.
void ForgetPictures() {
    LoadKindShapes();
    LoadTheaterKindShapes(Theater::Temperate);
}

struct CreatureMode {
    ScopedValue<bool> Hidden{HiddenModeFlag, true};
    ScopedValue<Flags<Special>> Creatures{SpecialOptions, {Special::Creatures}};
};

class AskedFiles : public testing::TestWithParam<const Edition*> {};

TEST_P(AskedFiles, AreAllInTheStarterData) {
    EditionData data(*GetParam());
    std::vector<std::string> fileErrors;
    const ScopedValue<std::function<bool(std::string_view)>> recordErrors(
        CoreStandIn.OnFileErrorWindow, [&](std::string_view message) {
            fileErrors.emplace_back(message);
            return false;
        });

    const NamesInCode inCode = NamesInTheCode();
    std::set<std::string> names = inCode.Files;
    for (const char* name : {"MOUSE.SHP", "VEKEND4.KFM", "6POINT.FNT"})
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_TRUE(inCode.RemapTables.contains("CLOCK"));
    for (const auto& list : {EditionFiles(*GetParam()), SoundFiles(), ScenarioFiles()})
        names.insert(list.begin(), list.end());
    std::map<uint32_t, std::string> byId;  // two names of one id would find the same member
    for (const std::string& name : names) {
        const auto [other, isNew] = byId.emplace(ArchiveFileId(name), name);
        EXPECT_TRUE(isNew) << name << " and " << other->second;
        if (IsOptional(name) || std::ranges::find(WrittenFiles, name) != std::end(WrittenFiles)) continue;
        EXPECT_TRUE(data.Has(name)) << name;
    }

    const CreatureMode creatures;
    LoadKindShapes();
    EXPECT_THAT(MissingKindPictures(), testing::IsEmpty());
    for (const Theater theater : AllOf<Theater>) {
        SCOPED_TRACE(TheaterTable[theater].Name);
        data.OpenTheater(theater);
        EXPECT_THAT(MissingTheaterPictures(theater), testing::IsEmpty());
        for (const std::string& table : inCode.RemapTables)
            EXPECT_TRUE(data.Has(RemapFileName(table, theater))) << table;
    }
    CloseTheaterArchive();
    ForgetPictures();
    EXPECT_THAT(fileErrors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothEditions, AskedFiles, testing::Values(&FrenchEdition, &GermanEdition),
                         [](const auto& test) { return test.index == 0 ? "French" : "German"; });

// The frames of a picture steer the simulation, so that a linked game needs the same counts on every
// machine, whatever its edition.
TEST(BothEditions, HaveTheSameFrameCounts) {
    const CreatureMode creatures;
    std::map<std::string, int> counts[2];
    for (const int edition : {0, 1}) {
        EditionData data(edition == 0 ? FrenchEdition : GermanEdition);
        LoadKindShapes();
        for (const auto& [name, picture] : KindPictures())
            counts[edition][name] = ShapeSetFrameCount(picture);
        for (const Theater theater : AllOf<Theater>) {
            data.OpenTheater(theater);
            for (const StructureKind& kind : StructureKinds) {
                if (kind.TheaterImage)
                    counts[edition][kind.Name + TheaterTable[theater].Extension] =
                        ShapeSetFrameCount(kind.Image);
            }
        }
        CloseTheaterArchive();
        ForgetPictures();
    }
    EXPECT_GT(counts[0].size(), 200u);
    EXPECT_EQ(counts[0], counts[1]);
}

}  // namespace
}  // namespace datagen
