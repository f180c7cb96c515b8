// Ten archive files behind small handles, for code that keeps a file open across calls.
#pragma once

#include <string_view>

#include "core/archive_file.h"

enum class FileHandle : int16_t { None = -1 };

inline constexpr int FileHandleCount = 10;

// None when all ten are in use.
FileHandle OpenFileHandle(std::string_view name, OpenMode mode = OpenMode::Read);

// With None or a closed handle, these do nothing and give 0.
void CloseFileHandle(FileHandle handle);
size_t ReadFileHandle(FileHandle handle, MutableBytes buffer);
size_t SeekFileHandle(FileHandle handle, int64_t offset, SeekFrom from = SeekFrom::Start);
size_t FileHandleSize(FileHandle handle);
