/*
 * Lets a loose file and a stretch of an archive be read in the same way. TryOpen prefers the disk
 * and, for reading only, falls back on the archives; TryOpenMember then works out where the member
 * lies and sets member_. While that is set, reads and seeks keep to the stretch and its own
 * position, and otherwise they pass to RetryFile.
 */
#include "core/archive_file.h"

#include <algorithm>

#include "core/file_error.h"
#include "core/game_disc.h"

namespace {

// An error that outlasts this many requests for the disc has nothing to do with the disc.
constexpr int MostDiscRequests = 3;

// Ends the search for an archive whose file has gone and which holds a member of its own name.
constexpr int DeepestNesting = 8;

}  // namespace

bool ArchiveFile::Exists(bool) {
    return FindInArchives(Name()) || RetryFile::Exists();
}

FileError ArchiveFile::TryOpen(OpenMode mode) {
    const FileError error = OpenOnDisk(Name(), mode);
    if (error == FileError::None || mode != OpenMode::Read) return error;

    const std::optional<ArchiveMember> found = FindInArchives(Name());
    return found ? TryOpenMember(*found) : error;
}

// Works outward through the archives that hold one another, to a cache or to a file on disk.
FileError ArchiveFile::TryOpenMember(const ArchiveMember& found) {
    Member member = {.Start = found.Offset, .Length = found.Size};
    // Cuts the stretch to what its container holds, start first so that the subtraction cannot
    // wrap. In 100 bytes, a start of 90 and a length of 30 leave a length of 10.
    const auto keepWithin = [&](size_t size) {
        member.Start = std::min(member.Start, size);
        member.Length = std::min(member.Length, size - member.Start);
    };

    const MixArchive* archive = found.Archive;
    for (int depth = 0; !archive->IsCached(); ++depth) {
        const FileError error = OpenOnDisk(FindOnSearchPath(archive->FileName()), OpenMode::Read);
        if (error == FileError::None) {
            keepWithin(RetryFile::Size());
            member_ = member;
            return error;
        }

        const std::optional<ArchiveMember> outer = FindInArchives(archive->FileName());
        // The depth counts from 0, so at most nine archives are tried on disk before the last
        // error is returned.
        if (!outer || depth == DeepestNesting) return error;
        // Start still counts from the inner archive here, so it is checked against that archive's
        // size before the outer offset is added: 226 in an archive at 5000 becomes 5226.
        keepWithin(outer->Size);
        member.Start += outer->Offset;
        archive = outer->Archive;
    }
    member.Cache = archive->Cache();
    member_ = member;
    return FileError::None;
}

void ArchiveFile::Close() {
    member_.reset();
    RetryFile::Close();
}

size_t ArchiveFile::Read(MutableBytes buffer) {
    if (!member_) return RetryFile::Read(buffer);

    const size_t from = member_->Start + member_->Position;
    size_t count = std::min(buffer.size(), member_->Length - member_->Position);
    if (member_->Cache) {
        std::copy_n(member_->Cache->Data().subspan(from, count).data(), count, buffer.data());
    } else {
        // Seeks before each read, since the position is kept in member_ and not taken from the
        // file on disk.
        RetryFile::Seek(static_cast<int64_t>(from));
        count = RetryFile::Read(buffer.first(count));
    }
    member_->Position += count;
    return count;
}

size_t ArchiveFile::Write(Bytes data) {
    if (!member_) return RetryFile::Write(data);
    ReportError(FileError::Denied, Retry::Refused, 1);
    return 0;
}

size_t ArchiveFile::Size() {
    return member_ ? member_->Length : RetryFile::Size();
}

size_t ArchiveFile::Seek(int64_t offset, SeekFrom from) {
    if (!member_) return RetryFile::Seek(offset, from);

    const auto length = static_cast<int64_t>(member_->Length);
    int64_t origin = 0;
    if (from == SeekFrom::Current) origin = static_cast<int64_t>(member_->Position);
    if (from == SeekFrom::End) origin = length;
    // Clamps the offset and not the sum, which therefore cannot overflow. At position 40 of 100,
    // an offset of -50 becomes -40 and leads to 0.
    member_->Position = static_cast<size_t>(origin + std::clamp(offset, -origin, length - origin));
    return member_->Position;
}

void ArchiveFile::ReportError(FileError error, Retry, int attempt) {
    // The first three attempts only ask for the disc; from the fourth on, the error is reported
    // with no retry offered.
    if (attempt > MostDiscRequests) PromptForFileError(error, Retry::Refused, Name());
    InsistOnRequiredDisc();
    SearchAgain();
}

bool FileExists(std::string_view name) {
    return ArchiveFile(name).Exists();
}
