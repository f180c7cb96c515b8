// The files of a data set, sorted into the archives where the game looks for them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/edition.h"

namespace datagen {

// What the game uses in place (shapes, fonts, palettes, effects) must be in an archive that it caches.
enum class Archive {
    Local,    // cached from the start: fonts, language texts, MOUSE.SHP, TEMPERAT.PAL
    Main,     // cached: the shapes of objects and of the interface
    Sounds,   // cached: effects and unit voices
    Speech,   // the announcer
    General,  // scenarios, briefings, pictures, the score screens and the world maps
    Transit,  // the choice of side
    Movies,
    Scores,  // the tunes

    // One of these is cached at a time, so a name may recur among them.
    Desert,
    Jungle,
    Temperate,
    Winter,

    Count
};

std::string_view ArchiveName(Archive archive, const Edition& edition);

using FileMap = std::map<std::string, ByteBuffer>;

class DataSet {
public:
    // Refuses a name whose id is taken in any archive that can be open at the same time, and gives the name
    // that took it. Names are blind to case.
    [[nodiscard]] std::optional<std::string> Add(Archive archive, std::string_view name, ByteBuffer contents);

    // A file beside the archives.
    void AddLoose(std::string_view name, ByteBuffer contents);

    // Empty when there is no such member.
    Bytes Find(Archive archive, std::string_view name) const;

    // The names of an archive's members, in the order of their file ids.
    std::vector<std::string> Names(Archive archive) const;

    // Every archive, the empty ones too, and the loose files. Nothing when an archive has too many members.
    std::optional<FileMap> Pack(const Edition& edition) const;

private:
    struct Member {
        Archive Home;
        std::string Name;
        ByteBuffer Contents;
    };

    std::multimap<uint32_t, Member> members_;  // by file id
    FileMap looseFiles_;
};

}  // namespace datagen
