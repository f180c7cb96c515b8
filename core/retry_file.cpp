/*
 * Turns the platform's error codes into repeated attempts: an operation runs until it succeeds,
 * with ReportError called after each failure. Persist is that loop for an open file, and Open has
 * its own, since a missing file is the one error for which a retry is offered. WhileOpen puts an
 * opening and a closing around an operation on a closed file. Replace stands apart and hands its
 * failure to the caller.
 */
#include "core/retry_file.h"

#include "core/file_error.h"
#include "core/loaded_data.h"

using platform::FileResult;

// `operation` runs again after each failure, so it must carry on from what it has already done.
template <class Operation> size_t RetryFile::Persist(Operation operation) {
    for (int attempt = 1;; ++attempt) {
        const FileResult result = operation();
        if (result.Error == FileError::None) return result.Value;
        ReportError(result.Error, Retry::Refused, attempt);
    }
}

// Read, Write and Size pass in a call to themselves, which then finds the file open.
template <class Operation> size_t RetryFile::WhileOpen(OpenMode mode, Operation operation) {
    Open(mode);
    const size_t result = operation();
    Close();
    return result;
}

const std::string& RetryFile::SetName(std::string_view name) {
    name_ = name;
    return name_;
}

bool RetryFile::Create() {
    Open(OpenMode::Write);
    Close();
    return true;
}

bool RetryFile::Delete() {
    Close();
    if (name_.empty()) ReportError(FileError::NotFound, Retry::Refused, 1);
    if (!Exists()) return false;

    Persist([&] {
        const FileError error = platform::RemoveFile(name_);
        // A file that vanished after the check above counts as deleted.
        return FileResult{.Error = error == FileError::NotFound ? FileError::None : error};
    });
    return true;
}

bool RetryFile::Exists(bool force) {
    if (IsOpen()) return true;
    if (!force) return platform::CanReadFile(name_);
    // Open returns only once it has succeeded, so getting past it proves that the file is there.
    Open();
    Close();
    return true;
}

bool RetryFile::OpenNamed(std::string_view name, OpenMode mode) {
    SetName(name);
    return Open(mode);
}

bool RetryFile::Open(OpenMode mode) {
    Close();
    for (int attempt = 1;; ++attempt) {
        const FileError error = TryOpen(mode);
        if (error == FileError::None) return true;
        // A file without a name can't turn up later, so no retry is offered for it.
        const bool mayTurnUp = error == FileError::NotFound && !name_.empty();
        ReportError(error, mayTurnUp ? Retry::Offered : Retry::Refused, attempt);
    }
}

void RetryFile::Close() {
    // The file is gone even when closing fails, so there is nothing to repeat and data may be lost.
    const FileError error = file_.Close();
    if (error != FileError::None) PromptForFileError(error, Retry::Refused, name_);
}

size_t RetryFile::Read(MutableBytes buffer) {
    if (!IsOpen()) return WhileOpen(OpenMode::Read, [&] { return Read(buffer); });

    // Kept across attempts: if 300 of 1,000 bytes arrive before an error, the retry asks for the
    // other 700 and the result is 1,000.
    size_t done = 0;
    return Persist([&] {
        const FileResult result = file_.Read(buffer.subspan(done));
        done += result.Value;
        return FileResult{done, result.Error};
    });
}

size_t RetryFile::Write(Bytes data) {
    if (!IsOpen()) return WhileOpen(OpenMode::Write, [&] { return Write(data); });

    size_t done = 0;
    return Persist([&] {
        const FileResult result = file_.Write(data.subspan(done));
        done += result.Value;
        return FileResult{done, result.Error};
    });
}

size_t RetryFile::Size() {
    if (!IsOpen()) return WhileOpen(OpenMode::Read, [&] { return Size(); });
    return Persist([&] { return file_.Size(); });
}

size_t RetryFile::Seek(int64_t offset, SeekFrom from) {
    return Persist([&] { return file_.Seek(offset, from); });
}

ByteBuffer RetryFile::ReadAll() {
    ByteBuffer contents;
    const auto readRest = [&] {
        contents.resize(Size());
        return Read(contents);
    };
    // The outer resize cuts off what Read did not fill, as when the position is already past the
    // start.
    contents.resize(IsOpen() ? readRest() : WhileOpen(OpenMode::Read, readRest));
    NoteDataLoaded();
    return contents;
}

bool RetryFile::Replace(Bytes contents) {
    Close();
    return platform::ReplaceFile(name_, contents) == FileError::None;
}

void RetryFile::ReportError(FileError error, Retry retry, int) {
    PromptForFileError(error, retry, name_);
}
