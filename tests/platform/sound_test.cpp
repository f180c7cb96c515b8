/*
 * Checks the mixer by comparing the samples that it puts out with values worked out by hand. The
 * fixture opens sound at 22,050 samples a second and captures the output, while the test machine's
 * ticks make the mixer run. One tick covers about 367 samples, so the short voices start and end
 * within one. Without a tick nothing is played, and the last test relies on that.
 */
#include "platform/sound.h"

#include <gmock/gmock.h>

#include "tests/support/heard_sound.h"
#include "tests/support/test_machine.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Mixer : public testing::Test {
protected:
    Mixer() { OpenSound(22'050); }
    ~Mixer() override { CloseSound(); }

    TestMachine machine;
    HeardSound heard;
};

TEST_F(Mixer, ConvertsEachFormatAndRate) {
    // 8-bit samples are unsigned around 0x80 and scaled by 256: 0x81 gives 256 and 0x00 gives
    // -32768. 16-bit ones have the low byte first, and an odd last byte is dropped. At half the
    // rate a midpoint goes before each sample, 1024 between 512 and 1536; at twice the rate every
    // second sample is kept. The closing 0 shows silence after the end.
    const struct {
        SoundFormat format;
        std::vector<uint8_t> bytes;
        std::vector<int> left, right;
    } cases[] = {
        {{22'050, 8, 1}, {0x81, 0x00, 0xFF}, {256, -32768, 32512, 0}, {256, -32768, 32512, 0}},
        {{22'050, 8, 2}, {0x81, 0x7F}, {256, 0}, {-256, 0}},
        {{22'050, 16, 2}, {0x34, 0x12, 0xFE, 0xFF, 0x55}, {0x1234, 0}, {-2, 0}},
        {{11'025, 8, 1}, {0x82, 0x86}, {256, 512, 1024, 1536, 0}, {256, 512, 1024, 1536, 0}},
        {{44'100, 8, 1}, {0x81, 0x82, 0x83, 0x84}, {512, 1024, 0}, {512, 1024, 0}},
    };
    for (const auto& each : cases) {
        heard.Forget();
        const VoiceId voice = StartVoice({.Format = each.format, .FirstPiece = each.bytes});
        machine.RunTicks(1);
        heard.Left.resize(each.left.size());
        heard.Right.resize(each.right.size());
        EXPECT_EQ(heard.Left, each.left);
        EXPECT_EQ(heard.Right, each.right);
        EXPECT_FALSE(IsVoicePlaying(voice));
    }
}

TEST_F(Mixer, AddsVoicesWithTheirVolumeAndPanAndClips) {
    const uint8_t loud[] = {0xC0, 0xFF};
    // A quarter of the volume turns 16384 into 4096, and this pan halves the left side to 2048 but
    // leaves the right whole.
    StartVoice({.Volume = LoudestVoice / 4 + 1, .Pan = 0xC000, .FirstPiece = loud});
    StartVoice({.Pan = 0, .FirstPiece = loud});
    machine.RunTicks(1);
    // The second sample would be 32512 + 4064 = 36576 and is clipped.
    EXPECT_THAT(heard.Sounding(), ElementsAre(16384 + 2048, 32767));
    EXPECT_EQ(heard.Right[0], 4096);
}

TEST_F(Mixer, PlaysPieceAfterPieceAtThePaceOfTheClock) {
    const std::vector<uint8_t> piece(1001, 0x90);
    // The first piece is already counted, so the callback supplies 29 more and then an empty one,
    // which ends the voice. 1001 bytes never line up with a tick, so a gap at a seam would show
    // among the 30,030 samples.
    int pieces = 1;
    const VoiceId voice = StartVoice({.FirstPiece = piece, .NextPiece = [&] {
                                          return ++pieces <= 30 ? SoundPiece(piece) : SoundPiece();
                                      }});
    machine.RunTicks(60);
    EXPECT_EQ(VoiceBytesPlayed(voice), 22'050u);
    machine.RunTicks(60);
    EXPECT_EQ(heard.Sounding(), std::vector<int>(30'030, 4096));
}

TEST_F(Mixer, RefusesNonsenseAndAVoiceTooMany) {
    const uint8_t piece[] = {0x90};
    EXPECT_EQ(StartVoice({.Format = {.Rate = 0}, .FirstPiece = piece}), VoiceId::None);
    EXPECT_EQ(StartVoice({.Format = {.Bits = 12}, .FirstPiece = piece}), VoiceId::None);
    // No ticks run, so even voices of one byte keep their places.
    for (int i = 0; i < VoiceCount; ++i) EXPECT_NE(StartVoice({.FirstPiece = piece}), VoiceId::None);
    EXPECT_EQ(StartVoice({.FirstPiece = piece}), VoiceId::None);
}

}  // namespace
}  // namespace platform
