/*
 * Gathers members under the ids of their names, then writes the count, the size of the data, a
 * table and the contents.
 */
#include "tools/formats/archive_writer.h"

#include "core/archive.h"

namespace formats {

bool ArchiveWriter::Add(std::string_view name, Bytes contents) {
    // The count is stored as a signed 16-bit number.
    if (members_.size() == INT16_MAX) return false;
    const auto id = static_cast<int32_t>(ArchiveFileId(name));
    return members_.try_emplace(id, contents.begin(), contents.end()).second;
}

ByteBuffer ArchiveWriter::Build() const {
    ByteWriter table;
    uint32_t dataSize = 0;
    for (const auto& [id, contents] : members_) {
        const auto size = static_cast<uint32_t>(contents.size());
        table.I32(id);
        // Offsets count from the end of the table: sizes 10 and 4 give 0 and 10.
        table.U32(dataSize);
        table.U32(size);
        dataSize += size;
    }

    ByteWriter file;
    file.I16(static_cast<int16_t>(members_.size()));
    file.U32(dataSize);
    file.Append(table.Data());
    for (const auto& [id, contents] : members_) file.Append(contents);
    return file.Release();
}

}  // namespace formats
