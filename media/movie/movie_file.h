// Where a movie's bytes come from. The player reads forward only.
#pragma once

#include <string_view>

#include "core/bytes.h"

// Each operation tells whether it succeeded in full.
class MovieFile {
public:
    virtual ~MovieFile() = default;

    virtual bool Open(std::string_view name) = 0;
    virtual void Close() = 0;
    virtual bool Read(MutableBytes destination) = 0;
    virtual bool Skip(size_t count) = 0;
};
