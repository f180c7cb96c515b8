// Writes archives (.MIX).
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "core/bytes.h"

namespace formats {

class ArchiveWriter {
public:
    // False when the name's id is taken already, by this name or by another, or the table is full.
    [[nodiscard]] bool Add(std::string_view name, Bytes contents);

    ByteBuffer Build() const;

private:
    std::map<int32_t, ByteBuffer> members_;  // signed, which is the order of the table
};

}  // namespace formats
