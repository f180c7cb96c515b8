/*
 * Hands mixed stereo frames to an SDL audio device through SDL's own queue, without a callback, so
 * the caller must watch the queue's length and keep it filled.
 */
#include "platform/speaker.h"

#include <SDL.h>

namespace platform {

namespace {

constexpr int DeviceBufferFrames = 256;

}  // namespace

std::unique_ptr<Speaker> Speaker::Open(int rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Made only after the subsystem has started, because its destructor shuts that down again,
    // also when opening the device fails below.
    std::unique_ptr<Speaker> speaker(new Speaker);

    const SDL_AudioSpec wanted = {
        .freq = rate, .format = AUDIO_S16SYS, .channels = 2, .samples = DeviceBufferFrames};
    speaker->device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (speaker->device_ == 0) return nullptr;
    // SDL opens a device paused.
    SDL_PauseAudioDevice(speaker->device_, SDL_FALSE);
    return speaker;
}

Speaker::~Speaker() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Speaker::QueuedFrames() const {
    return static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(StereoFrame));
}

void Speaker::Queue(std::span<const StereoFrame> frames) {
    SDL_QueueAudio(device_, frames.data(), static_cast<Uint32>(frames.size_bytes()));
}

}  // namespace platform
