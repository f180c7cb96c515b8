// The host's audio device: a queue of mixed sound that it plays at its own pace.
#pragma once

#include <memory>

#include "platform/sound.h"

namespace platform {

class Speaker {
public:
    // Null when the host has no audio device.
    static std::unique_ptr<Speaker> Open(int rate);

    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    int QueuedFrames() const;
    void Queue(std::span<const StereoFrame> frames);

private:
    Speaker() = default;

    uint32_t device_ = 0;
};

}  // namespace platform
