/*
 * Plays samples from memory and streams from files through the mixer and examines what a simulated
 * card would have sounded. Time passes only through RunTicks, and ServiceSound does the regular
 * work of feeding and fading, so the tests decide how the two interleave. Much of it pins down
 * which of the five trackers a new sound gets, as later calls depend on that number.
 * StreamReadAheadHalf is a global, so tests that set it clear it again.
 */
#include "core/ticks.h"
#include "media/audio_stream.h"
#include "tests/media/sound_fixture.h"

namespace {

constexpr int FullLevel = 127 * 255;

class DigitalSound : public SoundFixture {
protected:
    // Ends only when the tracker does; servicing comes before the ticks so that the next data is
    // ready before time moves on.
    void PlayOut(int tracker) {
        while (IsTrackerPlaying(tracker)) {
            ServiceSound();
            machine.RunTicks(4);
        }
    }

    // Services once a tick and returns how many ticks passed before anything sounded, giving up at
    // 50.
    int FramesUntilHeard() {
        int frames = 0;
        for (heard.Forget(); frames < 50 && heard.Sounding().empty(); machine.RunTicks(1), ++frames)
            ServiceSound();
        return frames;
    }

    const ByteBuffer hum = Hum(120);
};

TEST_F(DigitalSound, WithoutACardOnlyTheTickRuns) {
    files.Add("HUM.AUD", hum);
    TimerStartup(TicksPerSecond, true);
    EXPECT_FALSE(StartDigitalSound({}));
    EXPECT_EQ(GetSoundDriverHandle(), NoSoundDriver);
    EXPECT_EQ(StartSample(hum), NoTracker);
    EXPECT_EQ(StreamAudioFile("HUM.AUD", FullVolume, true), NoTracker);
    // The file is there, but nothing is loaded when there is no card to play it.
    EXPECT_TRUE(LoadSample("HUM.AUD").empty());
    machine.RunTicks(30);
    EXPECT_EQ(SystemTicks(), 30u);
    StopDigitalSound();
    machine.RunTicks(30);
    // Stopping digital sound also ends the tick, even though no card was ever opened.
    EXPECT_EQ(SystemTicks(), 30u);
    TimerShutdown();
}

TEST_F(DigitalSound, ACardThatWillNotOpenIsReportedAndTheGameGoesOn) {
    testing::internal::CaptureStdout();
    // A rate of 0 makes the card fail to open.
    EXPECT_FALSE(StartDigitalSound({.Card = 1, .Port = 0x220, .Irq = 5, .Dma = 1, .Rate = 0}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unable to initialize the sound driver.\n");
    EXPECT_EQ(StartSample(hum), NoTracker);
}

TEST_F(DigitalSound, SamplesAndStreamsLoseAndRepeatNothingAtTheSeams) {
    // The tone moves by up to 580 a sample, so one that slips shows in every coding.
    const struct {
        platform::SoundFormat format;
        SampleCoding coding;
        size_t count;
        int tolerance;
    } cases[] = {
        {Mono16, SampleCoding::Raw, 300'000, 0},
        {Mono8, SampleCoding::Delta, 700'000, 256},
        {Mono16, SampleCoding::Adpcm, 600'000, 200},
        {Mono16, SampleCoding::Raw, 100, 0},
        {Mono16, SampleCoding::Raw, (3 * AudioStream::BlockSize - 12) / 2, 0},
        {Mono16, SampleCoding::Raw, (20 * AudioStream::BlockSize - 12) / 2, 0},
    };
    for (const auto& each : cases) {
        const ByteBuffer sample = formats::WriteSample(
            formats::PlainSound(Tone(each.count), each.format.Bits), each.format, each.coding);
        folder.Write("TONE.AUD", sample);
        // The same sound is played once from the file in blocks and once from memory in one piece.
        for (const bool streamed : {true, false}) {
            heard.Forget();
            StreamReadAheadHalf = each.coding == SampleCoding::Adpcm;
            PlayOut(streamed ? StreamAudioFile("TONE.AUD", FullVolume, true) : StartSample(sample));
            EXPECT_TRUE(IsTone(heard.Sounding(), each.count, FullLevel, each.tolerance)) << streamed;
        }
    }
    StreamReadAheadHalf = false;
}

TEST_F(DigitalSound, AStreamPreloadsTwoBlocksAFrameAndFollowsTheStreamVolume) {
    folder.Write("LONG.AUD", Hum(600));
    StreamAudioFile("LONG.AUD", FullVolume, true);
    EXPECT_EQ(FramesUntilHeard(), 9);  // the tenth reading was the start itself

    // Returns the volume that was set before.
    EXPECT_EQ(SetStreamVolume(100), FullVolume);
    // Without the preload, the stream is heard after a single frame.
    StreamAudioFile("LONG.AUD", FullVolume, false);
    EXPECT_EQ(FramesUntilHeard(), 1);
    EXPECT_EQ(heard.Left.back(), 16'384 * 127 * 100 / 32'767);
}

TEST_F(DigitalSound, ATrackerGoesToAnEqualOrHigherPriority) {
    int expected = 5;
    // Free trackers are handed out from 4 down to 0, leaving priorities 9, 7, 9, 5, 9 on trackers
    // 0 to 4.
    for (const int priority : {9, 5, 9, 7, 9}) EXPECT_EQ(StartSample(hum, priority), --expected);
    EXPECT_EQ(StartSample(hum, 4), NoTracker);
    // With none free, the search goes up from 0 and takes the first tracker whose priority is not
    // above the new one. That is tracker 1 with 7, although tracker 3 has only 5; priority 6 then
    // passes over 1 and takes 3.
    EXPECT_EQ(StartSample(hum, 7), 1);
    EXPECT_EQ(StartSample(hum, 6), 3);
    HaltTracker(2);
    EXPECT_EQ(StartSample(hum, 0), 2);
}

TEST_F(DigitalSound, TheTrackerOfAStreamThatEndedIsPassedOverOnce) {
    folder.Write("LONG.AUD", hum);
    HaltTracker(StreamAudioFile("LONG.AUD", FullVolume, false));
    // The stream had tracker 4, which is free again but skipped for one start.
    EXPECT_EQ(StartSample(hum), 3);
    EXPECT_EQ(StartSample(hum), 4);
}

TEST_F(DigitalSound, AnEffectDuringThePreloadDoesNotUseUpTheNewStreamsPassingOver) {
    folder.Write("LONG.AUD", Hum(600));
    HaltTracker(StreamAudioFile("LONG.AUD", FullVolume, false));
    // The new stream itself skips 4 and so uses up the old stream's passing over, which is why the
    // effect below gets 4.
    ASSERT_EQ(StreamAudioFile("LONG.AUD", FullVolume, true), 3);
    EXPECT_EQ(StartSample(hum), 4);
    // Enough frames to finish the preload, so that tracker 3 is halted as a playing stream and is
    // skipped in its turn.
    for (int frame = 0; frame < 10; ++frame) ServiceSound();
    HaltTracker(3);
    EXPECT_EQ(StartSample(hum), 2);
}

TEST_F(DigitalSound, APreloadingStreamKeepsItsTrackerFromEffects) {
    folder.Write("LONG.AUD", Hum(600));
    for (int i = 0; i < 4; ++i) StartSample(hum, 9);
    ASSERT_EQ(StreamAudioFile("LONG.AUD", FullVolume, true), 0);
    // The search would start with tracker 0, whose stream has made no sound yet, but that one is
    // reserved; tracker 1 holds an equal priority and gives way.
    EXPECT_EQ(StartSample(hum, 9), 1);
}

TEST_F(DigitalSound, AStreamReadsAheadOnlyOnceItsRingHasRunLow) {
    folder.Write("LONG.AUD", ByteBuffer(80 * AudioStream::BlockSize));
    const struct {
        bool half;
        int played, left;  // blocks, of the 31 that follow the first in a full ring
    } cases[] = {{false, 1, 30}, {false, 2, 31}, {true, 14, 17}, {true, 15, 31}};
    // A full ring holds 32 blocks. Normally two must be gone before more is read; with the half
    // setting, reading waits until 16 or fewer are left, so 14 played leave 17 and the fifteenth
    // brings the count back to 31.
    for (const auto& each : cases) {
        const auto stream = AudioStream::Open("LONG.AUD");
        stream->FillStream(false);
        stream->TakeBlock();
        stream->StreamRefill();

        // Set only now, so that the ring is filled the same way in all cases.
        StreamReadAheadHalf = each.half;
        for (int i = 0; i < each.played; ++i) stream->TakeBlock();
        stream->StreamRefill();
        StreamReadAheadHalf = false;

        int left = 0;
        while (!stream->TakeBlock().empty()) ++left;
        EXPECT_EQ(left, each.left) << each.played;
    }
}

TEST_F(DigitalSound, StoppingASampleLooksPastATrackerThatHasFinishedIt) {
    const ByteBuffer blip = Hum(10);
    for (int i = 0; i < 2; ++i) StartSample(blip);
    // Both blips on trackers 4 and 3 are over by then. Tracker 3 last held the same sample and
    // comes before 4 in an upward search, so stopping must not end there.
    machine.RunTicks(12);
    ASSERT_EQ(StartSample(blip), 4);
    StopSample(blip);
    EXPECT_FALSE(IsTrackerPlaying(4));
}

TEST_F(DigitalSound, OnlyMonoIsPannedAndReverseMirrorsIt) {
    // A steady value above the 8-bit middle of 0x80, so each side that is heard reads as positive.
    const ByteBuffer stereo = formats::WriteSample(ByteBuffer(4000, 0xC0), {22'050, 8, 2}, SampleCoding::Raw);
    const auto sidesOf = [&](Bytes sample, bool reverse) {
        StartDigitalSound({.Card = 1, .Reverse = reverse});
        StartSample(sample, TopPriority, FullVolume, FullPan);
        machine.RunTicks(1);
        return std::pair(heard.Left.back() > 0, heard.Right.back() > 0);
    };
    EXPECT_EQ(sidesOf(hum, false), std::pair(false, true));
    EXPECT_EQ(sidesOf(hum, true), std::pair(true, false));
    EXPECT_EQ(sidesOf(stereo, false), std::pair(true, true));
}

TEST_F(DigitalSound, AFadeTakesItsTicksAndThenFreesTheTracker) {
    // Fading no tracker has to be harmless.
    FadeTracker(NoTracker, 60);
    const int tracker = StartSample(hum);
    FadeTracker(tracker, 60);
    machine.RunTicks(31);
    ServiceSound();
    // Full level is 16384 * FullLevel / 32767, about 16193, and just past half of the 60 ticks
    // about half of it is left.
    EXPECT_NEAR(heard.Left.back(), 8100, 300);
    machine.RunTicks(29);
    ServiceSound();
    EXPECT_FALSE(IsTrackerPlaying(tracker));
}

TEST_F(DigitalSound, FreeingASampleStopsItOnEveryTracker) {
    files.Add("HUM.AUD", hum);
    ByteBuffer loaded = LoadSample("HUM.AUD");
    EXPECT_EQ(loaded, hum);
    StartSample(loaded);
    StartSample(loaded);
    // Two trackers are reading this buffer, and both have to let go of it before it is released.
    FreeSample(loaded);
    machine.RunTicks(60);
    EXPECT_TRUE(heard.Sounding().empty());
}

TEST_F(DigitalSound, DamagedSamplesAreRefusedOrEndEarly) {
    ByteBuffer noRate = hum;
    noRate[0] = noRate[1] = 0;
    // A zero rate, a header one byte short, and a complete header with no sound after it.
    for (const ByteBuffer& sample : {noRate, ByteBuffer(&hum[0], &hum[11]), ByteBuffer(&hum[0], &hum[12])}) {
        folder.Write("BAD.AUD", sample);
        EXPECT_EQ(StartSample(sample), NoTracker);
        EXPECT_EQ(StreamAudioFile("BAD.AUD", FullVolume, false), NoTracker);
    }
    // The header promises more than the 100 bytes that follow it; playing stops where the data
    // does.
    const ByteBuffer cutOff(&hum[0], &hum[112]);
    PlayOut(StartSample(cutOff));
    EXPECT_EQ(heard.Sounding().size(), 100u);
}

}  // namespace
