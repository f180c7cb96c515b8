// The sounds of data/sounds.txt, by name.
#pragma once

#include <map>

#include "tools/datagen/build.h"
#include "tools/datagen/sound/synth.h"

namespace datagen {

class SoundBook {
public:
    explicit SoundBook(Build& build);

    // `pitch` is in percent. A name that is not in the book is a problem of the build.
    Sound Play(std::string_view name, int pitch = 100) const;

    // The names under a heading, in their order.
    std::vector<std::string> Under(std::string_view heading) const;

private:
    Build& build_;
    std::map<std::string, std::vector<Layer>, std::less<>> sounds_;
    std::multimap<std::string, std::string> headings_;
};

}  // namespace datagen
