/*
 * Opens archives, finds their members by id and reads whole data areas into memory. The
 * constructor locates the file, reads its table and joins the chain, which the searches by name
 * walk from OpenArchives on. LoadCache fills a shared block, after which FindMember can give a
 * member's bytes in place. Files are read through ArchiveFile, which itself falls back on the open
 * archives, so one archive may lie inside another.
 */
#include "core/archive.h"

#include <algorithm>
#include <array>

#include "core/archive_file.h"
#include "core/edition.h"
#include "core/loaded_data.h"
#include "core/needs.h"
#include "core/text.h"

MixArchive* OpenArchives = nullptr;

namespace {

[[noreturn]] void FailAsCorrupt(const std::string& name, size_t wanted, size_t found) {
    FatalExit("%s",
              ThisEdition.CorruptArchive(name.c_str(), static_cast<long>(wanted), static_cast<long>(found))
                  .c_str());
}

HeapBlock ReadDataArea(const std::string& name, size_t start, size_t size) {
    ArchiveFile file(name);
    file.Open();
    // The minimum keeps the subtraction from wrapping: with a file of 100 bytes and a start of
    // 150, nothing is present.
    const size_t present = file.Size() - std::min(start, file.Size());
    if (present < size) FailAsCorrupt(name, size, present);

    HeapBlock data(size);
    if (!data) FatalExit("%s", ThisEdition.CannotLoadArchive(name.c_str()).c_str());

    file.Seek(static_cast<int64_t>(start));
    const size_t delivered = file.Read(data.Data());
    if (delivered < size) FailAsCorrupt(name, size, delivered);
    return data;
}

}  // namespace

MixArchive::MixArchive(std::string_view name) : fileName_(name) {
    // The request may change the disc, and with it the chain and what the search path holds, so
    // neither is looked at before it.
    InsistOnRequiredDisc();
    fileName_ = FindOnSearchPath(fileName_);
    open_ = ReadTable();
    if (open_) OpenArchives = OpenArchives ? static_cast<MixArchive*>(&AppendTo(*OpenArchives)) : this;
}

MixArchive::~MixArchive() {
    // Moves the head on while this archive's link can still be read, before the base destructor
    // runs.
    if (OpenArchives == this) OpenArchives = MixArchive::Next();
}

bool MixArchive::ReadTable() {
    ArchiveFile file(fileName_);
    if (!file.Exists()) return false;
    file.Open();

    std::array<uint8_t, HeaderSize> headerBytes{};
    // The reader gets only the bytes that were delivered, so that a header cut short shows in
    // header.Ok() below.
    ByteReader header(Bytes(headerBytes).first(file.Read(headerBytes)));
    const int count = header.I16();
    dataSize_ = header.U32();
    if (!header.Ok() || count < 0) return false;

    ByteBuffer tableBytes(static_cast<size_t>(count) * EntrySize);
    if (file.Read(tableBytes) < tableBytes.size()) return false;
    // Ten entries, for example, put the data area at 6 + 10 * 12 = 126.
    dataStart_ = HeaderSize + tableBytes.size();

    for (ByteReader table(tableBytes); !table.AtEnd();) {
        // Initialisers in braces are evaluated from left to right, so the reads follow the order
        // of the fields in the file.
        const MixEntry entry = {.Id = table.U32(), .Offset = table.U32(), .Size = table.U32()};
        // Added in 64 bits, because 0xFFFFFFF0 + 0x20 would wrap to 0x10 and pass. An entry that
        // reaches past the data area is left out, and the rest keep their order.
        if (uint64_t{entry.Offset} + entry.Size <= dataSize_) entries_.push_back(entry);
    }
    return true;
}

bool MixArchive::LoadCache() {
    if (!open_) return false;
    if (IsCached()) return true;

    // A failed read asks for the disc, which may destroy this archive: only copies are used from here.
    const std::string name = fileName_;
    const std::shared_ptr<HeapBlock> cache = cache_;
    *cache = ReadDataArea(name, dataStart_, dataSize_);
    NoteDataLoaded();
    return true;
}

std::optional<ArchiveMember> MixArchive::FindMember(uint32_t id) {
    // The binary search relies on the signed order of the table, in which 0x80000000 is negative
    // and comes before 1.
    const auto entry = std::partition_point(entries_.begin(), entries_.end(), [id](const MixEntry& other) {
        return CompareArchiveIds(other.Id, id) < 0;
    });
    if (entry == entries_.end() || entry->Id != id) return std::nullopt;

    ArchiveMember member = {.Archive = this, .Offset = entry->Offset, .Size = entry->Size};
    if (IsCached()) {
        member.Data = cache_->Data().subspan(entry->Offset, entry->Size);
    } else {
        // Turns the offset into one from the start of the file: 100 in a data area that starts at
        // 126 becomes 226.
        member.Offset += dataStart_;
    }
    return member;
}

std::optional<ArchiveMember> FindInArchives(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const uint32_t id = ArchiveFileId(name);
    for (MixArchive* archive = OpenArchives; archive; archive = archive->Next()) {
        if (const auto member = archive->FindMember(id)) return member;
    }
    return std::nullopt;
}

Bytes CachedFileData(std::string_view name) {
    const std::optional<ArchiveMember> member = FindInArchives(name);
    return member ? member->Data : Bytes();
}

MixArchive* FindArchiveByName(std::string_view name) {
    for (MixArchive* archive = OpenArchives; archive; archive = archive->Next()) {
        // Comparing only the end lets a bare name match an archive that was found under a longer
        // path.
        if (UpperCase(archive->FileName()).ends_with(UpperCase(name))) return archive;
    }
    return nullptr;
}

bool CacheArchive(std::string_view name) {
    MixArchive* archive = FindArchiveByName(name);
    return archive && archive->LoadCache();
}
