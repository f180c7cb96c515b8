// The lettering of data/fonts/ as plain ink, from which the fonts are made and with which pictures can be
// lettered.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/build.h"

namespace datagen {

struct Letter {
    int Top = 0;
    std::vector<std::string> Rows;  // all of one length; '#' is ink

    int Width() const { return Rows.empty() ? 0 : static_cast<int>(Rows.front().size()); }
    int Height() const { return static_cast<int>(Rows.size()); }
    int Bottom() const { return Top + Height(); }

    // False for any point outside the letter.
    bool HasInk(int x, int y) const;
};

// By character, in code page 437. Letters stand one pixel apart.
using Face = std::map<char, Letter>;

// "tiny", "small", "square" or "large".
Face LoadFace(Build& build, std::string_view name);

// Twice the size, with the steps of slanted strokes filled in.
Face Doubled(const Face& face);

}  // namespace datagen
