/*
 * Keeps the members of all archives in one map by file id, and packs them into one file per
 * archive. Add decides what may share an id, so Find, Names and Pack have to tell members apart by
 * their home archive. Iterating the map by id gives a fixed order whatever the order of adding.
 */
#include "tools/datagen/data_set.h"

#include "core/archive.h"
#include "core/enums.h"
#include "core/text.h"
#include "tools/formats/archive_writer.h"

namespace datagen {
namespace {

bool IsTheater(Archive archive) {
    // Relies on the theaters coming last in the enum; an archive added after Desert would count as
    // one.
    return archive >= Archive::Desert;
}

bool CanBeOpenTogether(Archive a, Archive b) {
    // Two different theaters are the only pair that may hold the same id.
    return a == b || !IsTheater(a) || !IsTheater(b);
}

}  // namespace

std::string_view ArchiveName(Archive archive, const Edition& edition) {
    switch (archive) {
        case Archive::Local: return "LOCAL.MIX";
        case Archive::Main: return "KORVANE.MIX";
        case Archive::Sounds: return edition.SoundArchive;
        case Archive::Speech: return edition.SpeechArchive;
        case Archive::General: return "GENERAL.MIX";
        case Archive::Transit: return "TRANSIT.MIX";
        case Archive::Movies: return "MOVIES.MIX";
        case Archive::Scores: return "SCORES.MIX";
        case Archive::Desert: return "DESERT.MIX";
        case Archive::Jungle: return "JUNGLE.MIX";
        case Archive::Temperate: return "TEMPERAT.MIX";
        case Archive::Winter: return "WINTER.MIX";
        case Archive::Count: break;
    }
    return {};
}

std::optional<std::string> DataSet::Add(Archive archive, std::string_view name, ByteBuffer contents) {
    const uint32_t id = ArchiveFileId(name);
    // An id can have several holders, one per theater, so all of them are checked. On a clash the
    // new contents are dropped and the first holder stays.
    for (auto [entry, end] = members_.equal_range(id); entry != end; ++entry) {
        if (CanBeOpenTogether(archive, entry->second.Home)) return entry->second.Name;
    }
    members_.emplace(id, Member{archive, UpperCase(name), std::move(contents)});
    return std::nullopt;
}

void DataSet::AddLoose(std::string_view name, ByteBuffer contents) {
    // A second loose file of the same name replaces the first.
    looseFiles_[UpperCase(name)] = std::move(contents);
}

Bytes DataSet::Find(Archive archive, std::string_view name) const {
    for (auto [entry, end] = members_.equal_range(ArchiveFileId(name)); entry != end; ++entry) {
        const Member& member = entry->second;
        // The id alone is not enough: another theater may hold it, or a different name may hash to
        // it.
        if (member.Home == archive && EqualsIgnoringCase(member.Name, name)) return member.Contents;
    }
    return {};
}

std::vector<std::string> DataSet::Names(Archive archive) const {
    std::vector<std::string> names;
    for (const auto& [id, member] : members_) {
        if (member.Home == archive) names.push_back(member.Name);
    }
    return names;
}

std::optional<FileMap> DataSet::Pack(const Edition& edition) const {
    EnumArray<Archive, formats::ArchiveWriter> writers;
    for (const auto& [id, member] : members_) {
        // One refused member gives up the whole set, so no partial FileMap gets out.
        if (!writers[member.Home].Add(member.Name, member.Contents)) return std::nullopt;
    }
    FileMap files = looseFiles_;
    for (const Archive archive : AllOf<Archive>) {
        // Runs over every archive rather than over the members, so that empty archives are written
        // too.
        files[std::string(ArchiveName(archive, edition))] = writers[archive].Build();
    }
    return files;
}

}  // namespace datagen
