// The plain file. Every operation either succeeds or goes through ReportError, which lets the player
// retry or ends the program, so no caller ever sees an error code.
#pragma once

#include <string>
#include <string_view>

#include "core/bytes.h"
#include "platform/files.h"

using platform::FileError;
using platform::OpenMode;
using platform::SeekFrom;

enum class Retry : bool { Refused, Offered };

class RetryFile {
public:
    RetryFile() = default;
    explicit RetryFile(std::string_view name) : name_(name) {}
    virtual ~RetryFile() = default;

    const std::string& Name() const { return name_; }
    virtual const std::string& SetName(std::string_view name);

    // Leaves an empty file of this name.
    bool Create();
    // False when there is no such file.
    bool Delete();

    // With `force`, a missing file brings up the error prompt.
    virtual bool Exists(bool force = false);
    virtual bool IsOpen() const { return file_.IsOpen(); }

    bool OpenNamed(std::string_view name, OpenMode mode = OpenMode::Read);
    bool Open(OpenMode mode = OpenMode::Read);
    virtual void Close();

    // These open a closed file for the one operation. Read delivers less only at the end of the file.
    virtual size_t Read(MutableBytes buffer);
    virtual size_t Write(Bytes data);
    virtual size_t Size();

    // Returns the new position.
    virtual size_t Seek(int64_t offset, SeekFrom from = SeekFrom::Start);

    // All from the current position on; the whole of a closed file.
    ByteBuffer ReadAll();
    std::string ReadText() { return std::string(TextBeforeNul(ReadAll())); }

    // Gives the file new contents in one step. On failure it is false, with no prompt, and the
    // earlier file is whole.
    bool Replace(Bytes contents);

protected:
    // Returns only when the failed operation is to be repeated. `attempt` counts from 1.
    virtual void ReportError(FileError error, Retry retry, int attempt);

    // One attempt at opening the stored name.
    virtual FileError TryOpen(OpenMode mode) { return OpenOnDisk(name_, mode); }
    FileError OpenOnDisk(std::string_view name, OpenMode mode) { return file_.Open(name, mode); }

private:
    template <class Operation> size_t Persist(Operation operation);
    template <class Operation> size_t WhileOpen(OpenMode mode, Operation operation);

    std::string name_;
    platform::File file_;
};
