// A headless machine with sound started, files to serve and an ear on the mixer.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "media/digital_sound.h"
#include "tests/support/game_folder.h"
#include "tests/support/heard_sound.h"
#include "tests/support/served_files.h"
#include "tests/support/sound_needs.h"
#include "tests/support/test_machine.h"
#include "tools/formats/sample_writer.h"

constexpr platform::SoundFormat Mono8 = {22'050, 8, 1};
constexpr platform::SoundFormat Mono16 = {22'050, 16, 1};
constexpr platform::SoundFormat Stereo16 = {22'050, 16, 2};

// A tone that never touches silence, and whose period fits no block or piece.
inline std::vector<int16_t> Tone(size_t count) {
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(12'000 + 8'000 * std::sin(0.0731 * i));
    return samples;
}

// A sample that holds one level, 16,384.
inline ByteBuffer Hum(int ticks) {
    return formats::WriteSample(ByteBuffer(22'050 * ticks / 60, 0xC0), Mono8, SampleCoding::Raw);
}

// Whether what was heard is the tone at `volume` of 32,767, sample for sample. ADPCM needs a moment to
// catch up with the tone's start.
inline testing::AssertionResult IsTone(const std::vector<int>& heard, size_t count, int volume,
                                       int tolerance) {
    constexpr size_t CatchingUp = 32;
    if (heard.size() != count)
        return testing::AssertionFailure() << heard.size() << " samples, not " << count;
    const std::vector<int16_t> tone = Tone(count);
    for (size_t i = CatchingUp; i < count; ++i) {
        if (std::abs(heard[i] - tone[i] * volume / 32'767) > tolerance) {
            return testing::AssertionFailure() << "sample " << i << " is " << heard[i] << " for " << tone[i];
        }
    }
    return testing::AssertionSuccess();
}

class SoundFixture : public testing::Test {
protected:
    SoundFixture() {
        StandInSoundRules = {};
        StandInSoundSettings = {};
        StandInPlaceOutsideView.reset();
        SoundConfigured = StartDigitalSound({.Card = 1});
    }
    ~SoundFixture() override { StopDigitalSound(); }

    TestMachine machine;
    GameFolder folder;
    ServedFiles files;
    HeardSound heard;
};
