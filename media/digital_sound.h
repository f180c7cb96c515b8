// The sound library: opens the sound card, and plays samples and streams on a few trackers, each with
// a priority, a volume and a stereo position. While sound is off every call does nothing.
#pragma once

#include <string_view>

#include "core/bytes.h"

constexpr int NoSoundCard = 0;
constexpr int NoSoundDriver = -1;
constexpr int NoTracker = -1;
constexpr int FullVolume = 255;
constexpr int TopPriority = 255;
constexpr int FullPan = 32'767;  // to the right; its negative is to the left

// Set by the "-X" switch.
extern bool SoundDisabled;

// Set by start-up once it has started sound with the configured card.
extern bool SoundConfigured;

// Set by the score screens: streams go to the disc less often.
extern bool StreamReadAheadHalf;

struct SoundSetup {
    static constexpr int Detect = -1;

    int Card = NoSoundCard;
    int Port = Detect;
    int Irq = Detect;
    int Dma = Detect;
    int Rate = 22'050;
    int BitsPerSample = 8;  // of the card; the mixer itself never has less than 16
    int TrackerCount = 5;
    bool Reverse = false;  // left and right are swapped
};

// Also sets the game's tick going, with or without a card. False when the game will be silent.
bool StartDigitalSound(const SoundSetup& setup);
void StopDigitalSound();

bool IsDigitalSoundOn();
int GetSoundDriverHandle();

// A sample file, whole; empty when sound is off or there is no such file.
ByteBuffer LoadSample(std::string_view fileName);

// Stops the sample wherever it plays, and releases it.
void FreeSample(ByteBuffer& sample);

// Gives the tracker, or NoTracker. The tracker borrows the sample: stop it before its bytes go.
int StartSample(Bytes sample, int priority = TopPriority, int volume = FullVolume, int pan = 0);
void StopSample(Bytes sample);
bool IsSamplePlaying(Bytes sample);

// Plays a long file from the disc, in place of any other stream. With `preload` its start is read a
// little each frame, and not all at once.
int StreamAudioFile(std::string_view fileName, int volume, bool preload);

// Gives the volume that streams had before.
int SetStreamVolume(int volume);

void HaltTracker(int number);
void FadeTracker(int number, int ticks);
bool IsTrackerPlaying(int number);

// Once a frame: reads ahead for the stream, and frees the trackers that have faded out.
void ServiceSound();
