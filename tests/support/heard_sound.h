// Listens to the mixer for as long as it lives.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/sound.h"

class HeardSound {
public:
    HeardSound() {
        platform::CaptureSound([this](std::span<const platform::StereoFrame> frames) {
            for (const platform::StereoFrame& frame : frames) {
                Left.push_back(frame.Left);
                Right.push_back(frame.Right);
            }
        });
    }
    HeardSound(const HeardSound&) = delete;
    HeardSound& operator=(const HeardSound&) = delete;
    ~HeardSound() { platform::CaptureSound({}); }

    void Forget() {
        Left.clear();
        Right.clear();
    }

    // The left side without the silence ahead of it and behind it.
    std::vector<int> Sounding() const {
        const auto sounds = [](int sample) { return sample != 0; };
        const auto first = std::find_if(Left.begin(), Left.end(), sounds);
        return {first, std::max(first, std::find_if(Left.rbegin(), Left.rend(), sounds).base())};
    }

    std::vector<int> Left;
    std::vector<int> Right;
};
