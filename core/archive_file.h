// The file that nearly all of the game uses: a loose file if there is one, else the member of that
// name in an open archive. Writing always goes to a loose file. A failure asks for the game disc.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/archive.h"
#include "core/memory.h"
#include "core/search_path.h"

class ArchiveFile : public SearchPathFile {
public:
    using SearchPathFile::SearchPathFile;

    // Never prompts, even with `force`.
    bool Exists(bool force = false) override;
    bool IsOpen() const override { return member_ || RetryFile::IsOpen(); }
    void Close() override;

    // Within a member, reading and seeking stop at its two ends, and writing is refused.
    size_t Read(MutableBytes buffer) override;
    size_t Write(Bytes data) override;
    size_t Size() override;
    size_t Seek(int64_t offset, SeekFrom from = SeekFrom::Start) override;

protected:
    void ReportError(FileError error, Retry retry, int attempt) override;
    FileError TryOpen(OpenMode mode) override;

private:
    struct Member {
        std::shared_ptr<const HeapBlock> Cache;  // null when the member is read from disk
        size_t Start = 0;                        // in the cache, or in the file on disk
        size_t Length = 0;
        size_t Position = 0;
    };

    FileError TryOpenMember(const ArchiveMember& found);

    std::optional<Member> member_;
};

// Whether the name is a loose file or a member of an open archive.
bool FileExists(std::string_view name);
