// Archives (.MIX), which hold nearly all of the game's data. A member has no name, only an id made
// from it. The open archives form a chain, and the first that holds an id wins.
//
// The file: i16 entry count, u32 size of the data area, the entries in the signed order of their
// ids, the data area.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/chain_link.h"
#include "core/memory.h"

uint32_t RotateAddChecksum(Bytes data);

// Blind to letter case.
uint32_t ArchiveFileId(std::string_view name);

// -1, 0 or 1. Ids sort as signed numbers.
int CompareArchiveIds(uint32_t a, uint32_t b);

struct MixEntry {
    uint32_t Id = 0;
    uint32_t Offset = 0;  // from the start of the data area
    uint32_t Size = 0;
};

class MixArchive;

struct ArchiveMember {
    MixArchive* Archive = nullptr;
    Bytes Data;         // empty unless the archive is cached
    size_t Offset = 0;  // in the cache if there is one, else in the archive's file
    size_t Size = 0;
};

class MixArchive : public ChainLink {
public:
    static constexpr size_t HeaderSize = 6;
    static constexpr size_t EntrySize = 12;

    // Asks for RequiredDisc first. An archive that is missing or whose table is damaged has no
    // entries and does not join the chain.
    explicit MixArchive(std::string_view name);
    ~MixArchive() override;

    MixArchive* Next() const override { return static_cast<MixArchive*>(ChainLink::Next()); }

    // Reads the whole data area into memory, or ends the program. False for an archive that is not open.
    bool LoadCache();

    bool IsOpen() const { return open_; }
    bool IsCached() const { return static_cast<bool>(*cache_); }
    const std::string& FileName() const { return fileName_; }

    std::optional<ArchiveMember> FindMember(uint32_t id);

    // A file that is open on a member shares the cache, and so outlives a change of disc.
    std::shared_ptr<const HeapBlock> Cache() const { return cache_; }

private:
    bool ReadTable();

    std::string fileName_;
    std::vector<MixEntry> entries_;
    size_t dataStart_ = 0;
    size_t dataSize_ = 0;
    std::shared_ptr<HeapBlock> cache_ = std::make_shared<HeapBlock>();
    bool open_ = false;
};

// The first of the chain.
extern MixArchive* OpenArchives;

std::optional<ArchiveMember> FindInArchives(std::string_view name);

// A member of a cached archive, in place, for as long as the archive is open; empty for any other name.
Bytes CachedFileData(std::string_view name);

// The first open archive whose file name ends with this one.
MixArchive* FindArchiveByName(std::string_view name);

// False when no such archive is open.
bool CacheArchive(std::string_view name);
