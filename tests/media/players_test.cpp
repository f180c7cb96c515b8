#include <set>

#include "graphics/language_text.h"
#include "media/effects.h"
#include "media/music.h"
#include "media/speech.h"
#include "tests/media/sound_fixture.h"
#include "tools/formats/language_text_writer.h"
#include "world/geometry.h"

namespace {

using testing::ElementsAre;

// How loud Hum is at a volume of 0-255.
int HumAt(int volume) {
    // Volume is first halved to 0-127, so 254 and 255 are equally loud: 127 * 255 = 32,385, which
    // scales 16,384 down to 16,192. The product stays within 32 bits.
    return 16'384 * (volume / 2 * 255) / 32'767;
}

using Effects = SoundFixture;

TEST_F(Effects, TheVariantAndTheAlternativeSetPickTheFile) {
    EXPECT_THAT(EffectFileNames(SoundId::Roger, true),
                ElementsAre("ROGER.V00", "ROGER.V01", "ROGER.V02", "ROGER.V03"));
    // Variants at or below zero also pick one of the four files: -3 gives the first and 0 the
    // last.
    EXPECT_EQ(EffectFileName(SoundId::Roger, -3, false), "ROGER.V00");
    EXPECT_EQ(EffectFileName(SoundId::Roger, 0, false), "ROGER.V03");
    EXPECT_EQ(EffectFileName(SoundId::Sold, 1, true), "CASHTURN.AUD");

    // Only the alternative file exists, so the effect is silent until the rules ask for that set.
    // Each refusal, whether for a missing file, SoundId::None or zero volume, is reported as
    // NoTracker.
    files.Add("BUTTON.JUV", Hum(5));
    EXPECT_EQ(PlayEffect(SoundId::Button), NoTracker);
    StandInSoundRules.AlternativeEffects = true;
    EXPECT_NE(PlayEffect(SoundId::Button), NoTracker);
    EXPECT_EQ(PlayEffect(SoundId::None), NoTracker);
    StandInSoundSettings.EffectsVolume = 0;
    EXPECT_EQ(PlayEffectByIndex(SoundId::Button, FullVolume), NoTracker);
}

// Without a place the effect is in view and plays at full volume on both sides. Further away it
// gets quieter, 107 at 10 and 25 at 70. A negative second value weakens the right side and a
// positive one the left, down to silence at 60.
TEST_F(Effects, FadeAndPanWithTheirDistanceFromTheView) {
    constexpr int TenCells = 10 * 256;
    const struct {
        std::optional<OffViewPlace> place;
        int left, right;
    } cases[] = {
        {std::nullopt, HumAt(254), HumAt(254)},
        {OffViewPlace{10, 0, TenCells}, HumAt(107), HumAt(107)},
        {OffViewPlace{10, -3, TenCells}, HumAt(107), HumAt(107) / 2},
        {OffViewPlace{70, 60, TenCells}, 0, HumAt(25)},
    };
    files.Add("XPLOS.AUD", Hum(5));
    for (const auto& each : cases) {
        StandInPlaceOutsideView = each.place;
        const int tracker = PlayEffectAt(SoundId::Explosion, Coordinate());
        // Nothing is heard until time passes, and the tracker is halted afterwards so that this
        // hum cannot mix with the next case's.
        machine.RunTicks(1);
        EXPECT_NEAR(heard.Left.back(), each.left, 1);
        EXPECT_NEAR(heard.Right.back(), each.right, 1);
        HaltTracker(tracker);
    }
}

// No ticks run here, so the first five are still playing and leave no tracker free. The limit is
// exact: volume 127 is turned away, while 128 takes over a tracker.
TEST_F(Effects, AQuietOneGivesWayToALoudOne) {
    files.Add("CRUMBLE.AUD", Hum(5));
    for (int i = 0; i < 5; ++i) PlayEffect(SoundId::Crumble);
    EXPECT_EQ(PlayEffectByIndex(SoundId::Crumble, 127), NoTracker);
    EXPECT_NE(PlayEffectByIndex(SoundId::Crumble, 128), NoTracker);
}

// Sets up the speech buffer before any request. The hums differ in length, 20, 40 and 300 ticks,
// so a sample count tells which speeches were heard.
class Speech : public SoundFixture {
protected:
    Speech() {
        AllocateSpeechBuffer();
        files.Add("ACCOM1.AUD", Hum(20));
        files.Add("FAIL1.AUD", Hum(40));
        files.Add("SILOS1.AUD", Hum(300));
    }

    // Runs until speech falls silent and counts only samples at the hum's full level, leaving out
    // gaps. The loop does not pump, so a waiting speech has to start without that call.
    size_t SamplesSpoken() {
        heard.Forget();
        while (IsSpeechActive()) machine.RunTicks(1);
        return std::ranges::count(heard.Left, HumAt(255));
    }
};

TEST_F(Speech, OneWaitsForAnotherAndAThirdIsDropped) {
    RequestSpeech(SpeechId::MissionAccomplished);
    // Starts the first speech, which frees the waiting place for the second; the third then finds
    // it taken. 20 + 40 ticks make one second, 22,050 samples.
    PumpSpeech();
    RequestSpeech(SpeechId::MissionFailed);
    RequestSpeech(SpeechId::SilosNeeded);
    EXPECT_EQ(SamplesSpoken(), 22'050u);
}

// 300 ticks would be 110,250 samples, but 49,988 are heard. LowPower has no file; asking for it
// twice and then for a real speech shows that a failed request blocks nothing.
TEST_F(Speech, AMissingFileIsSilentAndALongOneIsCutOff) {
    for (const auto& [speech, samples] : {std::pair{SpeechId::SilosNeeded, 49'988u},
                                          {SpeechId::LowPower, 0u},
                                          {SpeechId::LowPower, 0u},
                                          {SpeechId::SilosNeeded, 49'988u}}) {
        RequestSpeech(speech);
        EXPECT_EQ(SamplesSpoken(), samples);
    }
}

TEST_F(Speech, CanBeCancelledAndIsNeverActiveWithoutSound) {
    RequestSpeech(SpeechId::MissionFailed);
    PumpSpeech();
    RequestSpeech(SpeechId::SilosNeeded);
    // One speech is playing and another waiting; cancelling must clear both at once, without a
    // tick.
    CancelSpeech();
    EXPECT_FALSE(IsSpeechActive());

    StopDigitalSound();
    RequestSpeech(SpeechId::MissionFailed);
    EXPECT_FALSE(IsSpeechActive());
}

// Holds MusicReady on for the life of each test, then turns it off again.
class Music : public SoundFixture {
protected:
    Music() { MusicReady = true; }
    ~Music() override { MusicReady = false; }

    // The scan has to follow the adding, as themes are found by it. Files from earlier calls in
    // the same test remain.
    void Provide(std::initializer_list<std::string_view> names, int ticks = 30) {
        for (const std::string_view name : names) files.Add(name, Hum(ticks));
        player.ScanThemeFiles();
    }

    void Serve(int ticks) {
        // The player is serviced before each tick, so Serve(1) is enough to start a queued theme.
        for (int i = 0; i < ticks; ++i, machine.RunTicks(1)) player.Service();
    }

    MusicPlayer player;
};

// Each theme lasts 30 ticks and gets 32, with the check halfway through. DIE.AUD is present but is
// not part of the rotation, so Charge follows Warfare.
TEST_F(Music, PlaysTheRotationInOrderAndGoesRound) {
    Provide({"CHRG226M.AUD", "AOI.AUD", "WARFARE.AUD", "DIE.AUD"});
    player.QueueTheme(ThemeId::Next);
    for (const ThemeId theme : {ThemeId::Charge, ThemeId::Aoi, ThemeId::Warfare, ThemeId::Charge}) {
        Serve(16);
        EXPECT_EQ(player.CurrentTheme(), theme);
        Serve(16);
    }
}

// The fade is still running after 55 ticks and is over within 70. The first queued theme holds its
// place against the second.
TEST_F(Music, AQueuedThemeFollowsTheFadeAndASecondIsIgnored) {
    Provide({"AOI.AUD", "WIN1.AUD", "MAP1.AUD"}, 200);
    player.PlayTheme(ThemeId::Aoi);
    Serve(10);
    player.QueueTheme(ThemeId::Score);
    player.QueueTheme(ThemeId::Title);
    Serve(55);
    EXPECT_EQ(player.CurrentTheme(), ThemeId::Aoi);
    Serve(300);
    EXPECT_EQ(player.CurrentTheme(), ThemeId::Score);  // for the second time: it loops

    player.QueueTheme(ThemeId::None);
    Serve(70);
    EXPECT_FALSE(player.IsPlaying());
}

// Volume zero does not use up the request: the theme starts at the first service after the volume
// is raised.
TEST_F(Music, AtVolumeZeroAQueuedThemeWaits) {
    Provide({"AOI.AUD"});
    player.QueueTheme(ThemeId::Aoi);
    StandInSoundSettings.MusicVolume = 0;
    Serve(5);
    EXPECT_FALSE(player.IsPlaying());
    StandInSoundSettings.MusicVolume = 1;
    Serve(1);
    EXPECT_TRUE(player.IsPlaying());
}

// Each row replaces all the rules, with unnamed ones at their defaults. Prp is barred in scenario
// 3 but open outside single player; Heart needs the extra themes and J1 the hidden one, even in
// scenario 9; Score stays barred from the choice.
TEST_F(Music, TheScenarioAndTheOptionsDecideWhatIsAllowed) {
    const struct {
        ThemeId theme;
        SoundRules rules;
        bool allowed;
    } cases[] = {
        {ThemeId::Otp, {.ScenarioNumber = 3}, true},
        {ThemeId::Prp, {.ScenarioNumber = 3}, false},
        {ThemeId::Prp, {.SinglePlayer = false}, true},
        {ThemeId::Heart, {.ScenarioNumber = 9}, false},
        {ThemeId::Heart, {.ExtraThemes = true, .ScenarioNumber = 9}, true},
        {ThemeId::Score, {.ExtraThemes = true}, false},
        {ThemeId::J1, {.ScenarioNumber = 9}, false},
        {ThemeId::J1, {.HiddenTheme = true, .ScenarioNumber = 9}, true},
    };
    for (const auto& each : cases) {
        StandInSoundRules = each.rules;
        EXPECT_EQ(player.IsThemeAllowed(each.theme), each.allowed) << ToInt(each.theme);
    }
}

// Shuffling avoids the theme just played, yet must not search for ever when there is no other: no
// files give None, and a lone theme follows itself.
TEST_F(Music, TheChoiceAlwaysComesToAnEnd) {
    StandInSoundSettings.Shuffle = true;
    Provide({});
    EXPECT_EQ(player.NextTheme(ThemeId::Aoi), ThemeId::None);
    Provide({"AOI.AUD"});
    EXPECT_EQ(player.NextTheme(ThemeId::Aoi), ThemeId::Aoi);

    Provide({"TARGET.AUD", "HEAVYG.AUD"});
    std::set<ThemeId> drawn;
    // AOI.AUD is still there but must not be drawn after itself. Forty draws make it very unlikely
    // that either of the other two is missed.
    for (int i = 0; i < 40; ++i) drawn.insert(player.NextTheme(ThemeId::Aoi));
    EXPECT_THAT(drawn, ElementsAre(ThemeId::HeavyG, ThemeId::Target));

    // Repeat takes precedence over Shuffle, which is still on.
    StandInSoundSettings.Repeat = true;
    EXPECT_EQ(player.NextTheme(ThemeId::Aoi), ThemeId::Aoi);
    EXPECT_EQ(player.PlayTheme(static_cast<ThemeId>(99)), NoTracker);
}

TEST_F(Music, FindsThemesAndTheirFiles) {
    std::vector<std::string> texts(200);
    texts[195] = "Grande retraite";
    const ByteBuffer language = formats::WriteLanguageText(texts);
    LanguageText = language;
    EXPECT_EQ(MusicPlayer::FindTheme("ind2"), ThemeId::Ind2);
    // Part of the displayed title is enough. An empty text, though contained in every title, must
    // find nothing.
    EXPECT_EQ(MusicPlayer::FindTheme("retraite"), ThemeId::Rout);
    EXPECT_EQ(MusicPlayer::FindTheme("nothing"), ThemeId::None);
    EXPECT_EQ(MusicPlayer::FindTheme(""), ThemeId::None);
    LanguageText = {};

    Provide({"AOI.VAR", "RAIN.VAR"});
    EXPECT_EQ(MusicPlayer::ThemeFileName(ThemeId::Aoi), "AOI.AUD");
    // The variant file is used only when the extra themes are on, and only by some themes: Rain
    // keeps its usual name although RAIN.VAR exists.
    StandInSoundRules.ExtraThemes = true;
    EXPECT_EQ(MusicPlayer::ThemeFileName(ThemeId::Aoi), "AOI.VAR");
    EXPECT_EQ(MusicPlayer::ThemeFileName(ThemeId::Rain), "RAIN.AUD");
    EXPECT_EQ(MusicPlayer::ThemeFileName(ThemeId::Rout), "ROUT.AUD");
}

}  // namespace
