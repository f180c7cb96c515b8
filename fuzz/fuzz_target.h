// One kind of input that comes from outside, and what the game does with it. fuzz/run feeds each to
// libFuzzer.
#pragma once

#include <string_view>
#include <vector>

#include "core/bytes.h"

// Define one as a constant, in any source of this folder. The current directory is an empty, temporary one.
struct FuzzTarget {
    using Seeds = std::vector<ByteBuffer>;

    // `prepare` runs once, and gives sound inputs to start from.
    FuzzTarget(std::string_view name, Seeds (*prepare)(), void (*run)(Bytes input));

    std::string_view Name;
    Seeds (*Prepare)();
    void (*Run)(Bytes input);
};

// Into the current directory.
void WriteFuzzFile(const char* name, Bytes contents);
