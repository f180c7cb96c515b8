#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/host_path.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NewFilePermissions = 0666;
constexpr mode_t ModeBits = 07777;
constexpr mode_t GroupBits = S_IRWXG;
constexpr mode_t OtherBits = S_IRWXO;
constexpr int GroupShift = 3;  // from the others' bits to the group's

FileError LastError() {
    switch (errno) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG: return FileError::NotFound;
        case EBADF: return FileError::BadHandle;
        case ENOMEM: return FileError::NoMemory;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return FileError::Denied;
        case EEXIST: return FileError::AlreadyExists;
        case EXDEV: return FileError::CrossDevice;
        case EINVAL: return FileError::InvalidArgument;
        case ENFILE: return FileError::TableOverflow;
        case EMFILE: return FileError::TooManyOpen;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileError::NoSpace;
        default: return FileError::Unknown;
    }
}

FileError ErrorOf(int status) {
    return status < 0 ? LastError() : FileError::None;
}

std::optional<int> OpenFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read: return O_RDONLY;
        case OpenMode::Write: return O_RDWR | O_CREAT | O_TRUNC;
        case OpenMode::ReadWrite: return O_RDWR;
    }
    return std::nullopt;
}

FileResult WriteWhole(int descriptor, std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t count = ::write(descriptor, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return {done, count < 0 ? LastError() : FileError::NoSpace};
        done += static_cast<size_t>(count);
    }
    return {done};
}

// The player may have made a file his own, as the settings with his phone book: its replacement keeps
// its mode, and its owner and group as far as the system lets us. The new file is never more open than
// the old one, not even before its contents are in.
void TakeOver(int descriptor, const struct stat& replaced) {
    mode_t mode = replaced.st_mode & ModeBits;
    // Only root may give a file away; others may still give it a group of their own.
    if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) < 0 &&
        ::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid) < 0) {
        // The file stays in our group, which is not to gain what the file's own group had.
        mode = (mode & ~GroupBits) | ((mode & OtherBits) << GroupShift);
    }
    // After the owner, whose change clears the set-id bits.
    ::fchmod(descriptor, mode);
}

// `replaced` is the file that this one is to replace, if there is one.
FileError WriteAndFlush(const fs::path& path, std::span<const uint8_t> contents,
                        const struct stat* replaced) {
    ::unlink(path.c_str());
    const mode_t permissions = replaced ? replaced->st_mode & NewFilePermissions : NewFilePermissions;
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (descriptor < 0) return LastError();
    if (replaced) TakeOver(descriptor, *replaced);

    FileError error = WriteWhole(descriptor, contents).Error;
    if (error == FileError::None) error = ErrorOf(::fsync(descriptor));
    const FileError closing = ErrorOf(::close(descriptor));
    return error == FileError::None ? closing : error;
}

// Makes a rename last. Not every file system can, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

FileError File::Open(std::string_view name, OpenMode mode) {
    Close();
    const std::optional<int> flags = OpenFlags(mode);
    if (!flags) return FileError::InvalidArgument;
    const std::optional<HostPath> host = FindHostPath(name);
    if (!host) return FileError::NotFound;
    if (host->OnDisc && mode != OpenMode::Read) return FileError::Denied;

    // Without O_NONBLOCK, a pipe of that name would hang the game before it could be refused.
    descriptor_ = ::open(host->Path.c_str(), *flags | O_CLOEXEC | O_NONBLOCK, NewFilePermissions);
    if (descriptor_ < 0) return LastError();

    struct stat status {};
    if (::fstat(descriptor_, &status) == 0 && !S_ISDIR(status.st_mode) && !S_ISFIFO(status.st_mode)) {
        return FileError::None;
    }
    Close();
    return FileError::Denied;
}

FileError File::Close() {
    return IsOpen() ? ErrorOf(::close(std::exchange(descriptor_, -1))) : FileError::None;
}

FileResult File::Read(std::span<uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = ::read(descriptor_, buffer.data() + done, buffer.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {done, LastError()};
        if (count == 0) break;
        done += static_cast<size_t>(count);
    }
    return {done};
}

FileResult File::Write(std::span<const uint8_t> data) {
    return WriteWhole(descriptor_, data);
}

FileResult File::Seek(int64_t offset, SeekFrom from) {
    const int whence = from == SeekFrom::Start ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    const off_t position = ::lseek(descriptor_, offset, whence);
    if (position < 0) return {0, LastError()};
    return {static_cast<size_t>(position)};
}

FileResult File::Size() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) < 0) return {0, LastError()};
    return {static_cast<size_t>(status.st_size)};
}

bool CanReadFile(std::string_view name) {
    return File().Open(name, OpenMode::Read) == FileError::None;
}

FileError RemoveFile(std::string_view name) {
    const std::optional<HostPath> host = FindHostPath(name);
    if (!host) return FileError::NotFound;
    return host->OnDisc ? FileError::Denied : ErrorOf(::unlink(host->Path.c_str()));
}

FileError ReplaceFile(std::string_view name, std::span<const uint8_t> contents) {
    const std::optional<HostPath> host = FindHostPath(name);
    if (!host) return FileError::NotFound;
    if (host->OnDisc) return FileError::Denied;

    // A link stays a link, and a write-protected file stays protected.
    std::error_code missing;
    fs::path target = fs::canonical(host->Path, missing);
    if (missing) {
        target = host->Path;
    } else if (::access(target.c_str(), W_OK) < 0) {
        return LastError();
    }

    struct stat replaced {};
    const bool replacing = ::stat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);

    // The leading point keeps what a killed program leaves behind out of FindFiles.
    const fs::path aside =
        target.parent_path() / ("." + target.filename().native() + "." + std::to_string(::getpid()));
    FileError error = WriteAndFlush(aside, contents, replacing ? &replaced : nullptr);
    if (error == FileError::None) error = ErrorOf(std::rename(aside.c_str(), target.c_str()));
    if (error == FileError::None) {
        FlushFolder(target.parent_path());
    } else {
        ::unlink(aside.c_str());
    }
    return error;
}

}  // namespace platform
