// The game's file names on the host's folders. Names are blind to letter case and to `\` against `/`.
// "C:" is the host's own file system, and "D:" the read-only disc that KORVANE_DISC names.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The numbers index the texts of the file error prompt.
enum class FileError : uint8_t {
    None = 0,
    NotFound = 1,
    BadHandle = 4,
    NoMemory = 5,
    Denied = 6,
    AlreadyExists = 7,
    CrossDevice = 8,
    InvalidArgument = 9,
    TableOverflow = 10,
    TooManyOpen = 11,
    NoSpace = 12,
    Unknown = 255,
};

// Write creates the file or empties it; ReadWrite needs it to exist.
enum class OpenMode : uint8_t { Read = 1, Write = 2, ReadWrite = 3 };

enum class SeekFrom : uint8_t { Start, Current, End };

// A count of bytes or a position, unless there was an error.
struct FileResult {
    size_t Value = 0;
    FileError Error = FileError::None;
};

class File {
public:
    constexpr File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { Close(); }

    FileError Open(std::string_view name, OpenMode mode);
    FileError Close();
    bool IsOpen() const { return descriptor_ >= 0; }

    // Delivers less than was asked for only at the end of the file.
    FileResult Read(std::span<uint8_t> buffer);
    // Alongside an error, the value is what had been written by then.
    FileResult Write(std::span<const uint8_t> data);
    FileResult Seek(int64_t offset, SeekFrom from);
    FileResult Size() const;

private:
    int descriptor_ = -1;
};

bool CanReadFile(std::string_view name);
FileError RemoveFile(std::string_view name);

// Writes aside, flushes and renames: whenever the program dies or the disk fills, the file holds
// either all that it held before or all of the new contents.
FileError ReplaceFile(std::string_view name, std::span<const uint8_t> contents);

struct FolderEntry {
    std::string Name;  // in capitals, without its folder
    uint64_t Size = 0;
    int64_t WrittenAt = 0;  // nanoseconds since 1970
    bool IsFolder = false;
};

// What matches a name whose last part may hold `*` and `?`, in the order of the names. A pattern
// that ends in ".*" also matches names without an extension.
std::vector<FolderEntry> FindFiles(std::string_view pattern);

// Bytes free for the game's files in the current directory.
uint64_t FreeSpace();

std::string CurrentDirectory();
bool ChangeDirectory(std::string_view name);

// The disc drive's number (0 would be A:). The machine has one when KORVANE_DISC is set.
std::optional<int> DiscDrive();

// The name of the disc's folder, in capitals; nothing while the drive is empty.
std::optional<std::string> DiscLabel();

}  // namespace platform
