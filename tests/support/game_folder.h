// A temporary folder for a test's files.
#pragma once

#include <filesystem>
#include <string_view>

#include "core/bytes.h"

// A new, empty folder, removed again with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

    // Names are the host's, exact in case. Write makes the folders that a name needs.
    void Write(std::string_view name, Bytes contents) const;
    void Write(std::string_view name, std::string_view text) const { Write(name, BytesOf(text)); }
    ByteBuffer Read(std::string_view name) const;
    std::string ReadText(std::string_view name) const { return std::string(TextOf(Read(name))); }
    bool Has(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// While it lives it is the current directory, and the machine starts with no search path and no disc
// drive.
class GameFolder : public TemporaryFolder {
public:
    GameFolder();
    ~GameFolder();

    // Puts the folder `label`, below this one, into the disc drive. Until a file has been written
    // there, as "TAV/MOVIES.MIX", the drive is empty.
    void InsertDisc(std::string_view label) const;

private:
    std::filesystem::path previous_;
};
