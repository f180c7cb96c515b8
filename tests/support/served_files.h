// Serves files from memory through cached archives, so that CachedFileData, ArchiveFile and the file
// handles find them for as long as the object lives.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/archive.h"
#include "core/bytes.h"

class ServedFiles {
public:
    ServedFiles() = default;
    ServedFiles(std::initializer_list<std::pair<std::string_view, Bytes>> files);

    // The contents are copied. A later file hides an earlier one of the same name.
    void Add(std::string_view name, Bytes contents);
    void Add(std::string_view name, std::string_view text) { Add(name, BytesOf(text)); }

private:
    std::vector<std::unique_ptr<MixArchive>> archives_;
};
