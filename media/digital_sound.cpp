/*
 * Plays samples and streams on a set of trackers that exists only while sound is on; with the set
 * empty, the calls find nothing to work on. A new sound goes through ChooseTracker, which finds an
 * idle tracker or takes one from a sound of equal or lower priority. After that a timer drives the
 * trackers through Maintain, and the main loop through Service.
 */
#include "media/digital_sound.h"

#include <utility>
#include <vector>

#include "core/ticks.h"
#include "graphics/keyboard.h"
#include "media/sample_tracker.h"
#include "platform/clock.h"
#include "platform/console.h"

bool SoundDisabled = false;
bool SoundConfigured = false;
bool StreamReadAheadHalf = false;

namespace {

constexpr int TheSoundDriver = 0;

// Empty while sound is off.
std::vector<SampleTracker> Trackers;
bool ReverseStereo = false;
platform::TimerId TickEvent = platform::TimerId::None;
platform::TimerId MaintenanceEvent = platform::TimerId::None;

void SoundMaintenance() {
    for (SampleTracker& tracker : Trackers) tracker.Maintain();
}

void StartTickEvent() {
    if (!IsTimerExternal()) return;
    TickEvent = platform::StartTimer(TicksPerSecond, TickInterrupt);
    SystemTimer.Start();
}

void ReportMissingCard(const SoundSetup& setup) {
    const bool detecting = setup.Port == SoundSetup::Detect || setup.Irq == SoundSetup::Detect ||
                           setup.Dma == SoundSetup::Detect;
    platform::ConsolePrint(detecting ? "Cannot find sound card specified.\n"
                                     : "Unable to initialize the sound driver.\n");
    TakeAsciiKey();
}

// Gives null for NoTracker and other numbers out of range, so callers may pass on whatever number
// they hold.
SampleTracker* TrackerNumbered(int number) {
    return number >= 0 && number < std::ssize(Trackers) ? &Trackers[number] : nullptr;
}

// Searches from the highest number down. When the only idle tracker is the one passed over, the
// answer is NoTracker and ChooseTracker may take a playing one instead.
int FindFreeTracker() {
    for (int number = static_cast<int>(Trackers.size()) - 1; number >= 0; --number) {
        if (Trackers[number].IsPlaying()) continue;
        // The tracker that the music has just left is passed over once: the music player still watches it.
        if (Trackers[number].IsStreamTracker() && !std::exchange(SampleTracker::StreamTrackerSkipped, true))
            continue;
        return number;
    }
    return NoTracker;
}

// Equal priorities give way, so that the newest of many shots is the one that is heard.
int FindYieldingTracker(int priority) {
    // The first that qualifies is taken, not the lowest: for a new priority of 100 against 200, 90
    // and 50, tracker 1 yields.
    for (int number = 0; number < std::ssize(Trackers); ++number) {
        if (Trackers[number].Priority() <= priority) return number;
    }
    return NoTracker;
}

// The chosen tracker is halted at once, so the sound it played is lost even if the new one then
// fails to start.
int ChooseTracker(int priority) {
    int number = FindFreeTracker();
    if (number == NoTracker) number = FindYieldingTracker(priority);
    if (SampleTracker* tracker = TrackerNumbered(number)) {
        tracker->Halt();
        tracker->Prepare();
    }
    return number;
}

SampleTracker* TrackerPlaying(Bytes sample) {
    for (SampleTracker& tracker : Trackers) {
        if (tracker.IsPlaying(sample)) return &tracker;
    }
    return nullptr;
}

}  // namespace

bool StartDigitalSound(const SoundSetup& setup) {
    // Lets sound be started a second time: the old timers, device and trackers go first.
    StopDigitalSound();
    SampleTracker::StreamVolume = FullVolume;
    SampleTracker::StreamTrackerSkipped = false;
    StartTickEvent();

    if (setup.Card == NoSoundCard) return false;
    if (!platform::OpenSound(setup.Rate)) {
        ReportMissingCard(setup);
        return false;
    }

    // One voice is kept for a movie.
    Trackers = std::vector<SampleTracker>(std::clamp(setup.TrackerCount, 1, platform::VoiceCount - 1));
    ReverseStereo = setup.Reverse;
    // Started last, because its handler walks Trackers; StopDigitalSound likewise stops it before
    // clearing them.
    MaintenanceEvent = platform::StartTimer(TicksPerSecond, SoundMaintenance);
    return true;
}

void StopDigitalSound() {
    platform::StopTimer(std::exchange(MaintenanceEvent, platform::TimerId::None));
    platform::StopTimer(std::exchange(TickEvent, platform::TimerId::None));
    platform::CloseSound();
    Trackers.clear();
}

bool IsDigitalSoundOn() {
    return !Trackers.empty();
}

int GetSoundDriverHandle() {
    return IsDigitalSoundOn() ? TheSoundDriver : NoSoundDriver;
}

ByteBuffer LoadSample(std::string_view fileName) {
    if (!IsDigitalSoundOn() || fileName.empty() || !FileExists(fileName)) return {};
    return ArchiveFile(fileName).ReadAll();
}

// The same sample may play on several trackers and StopSample halts just one, hence the loop. Only
// then may the bytes go, since the trackers borrow them.
void FreeSample(ByteBuffer& sample) {
    while (IsSamplePlaying(sample)) StopSample(sample);
    sample = ByteBuffer();
}

int StartSample(Bytes sample, int priority, int volume, int pan) {
    // What cannot be played must not cost another sound its tracker.
    if (!ReadSampleHeader(sample)) return NoTracker;
    const int number = ChooseTracker(priority);
    if (number == NoTracker) return NoTracker;
    // With the sides swapped, a pan of 10,000 to the right is passed on as -10,000.
    return Trackers[number].StartSample(sample, priority, volume, ReverseStereo ? -pan : pan) ? number
                                                                                              : NoTracker;
}

void StopSample(Bytes sample) {
    if (SampleTracker* tracker = TrackerPlaying(sample)) tracker->Halt();
}

bool IsSamplePlaying(Bytes sample) {
    return TrackerPlaying(sample) != nullptr;
}

int StreamAudioFile(std::string_view fileName, int volume, bool preload) {
    if (!IsDigitalSoundOn()) return NoTracker;
    // Opened before the old stream is halted, so a missing file leaves the old one playing.
    std::shared_ptr<AudioStream> stream = AudioStream::Open(fileName);
    if (!stream) return NoTracker;

    // Halts whatever stream is left, so that two do not play together.
    for (SampleTracker& tracker : Trackers) {
        if (tracker.IsStreamTracker()) tracker.Halt();
    }
    const int number = ChooseTracker(TopPriority);
    if (number == NoTracker) return NoTracker;
    Trackers[number].StartStream(std::move(stream), volume, preload);
    // Whether the start succeeded is read from the tracker itself: one that is not playing now
    // gives NoTracker.
    return IsTrackerPlaying(number) ? number : NoTracker;
}

int SetStreamVolume(int volume) {
    // Kept within 0 to 255, so 300 becomes 255. The new value is stored first, and the trackers
    // are then told to apply their volume again.
    const int previous = std::exchange(SampleTracker::StreamVolume, std::clamp(volume, 0, FullVolume));
    for (SampleTracker& tracker : Trackers) tracker.ApplyVolume();
    return previous;
}

void HaltTracker(int number) {
    if (SampleTracker* tracker = TrackerNumbered(number)) tracker->Halt();
}

void FadeTracker(int number, int ticks) {
    if (SampleTracker* tracker = TrackerNumbered(number)) tracker->Fade(ticks);
}

bool IsTrackerPlaying(int number) {
    const SampleTracker* tracker = TrackerNumbered(number);
    return tracker && tracker->IsPlaying();
}

void ServiceSound() {
    for (SampleTracker& tracker : Trackers) tracker.Service();
}
