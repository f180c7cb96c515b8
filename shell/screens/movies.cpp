/*
 * Plays movies out of the game's archives. OpenMovie joins a movie handle to a file adapter and
 * the shell's configuration, and PlayMovie wraps it in the fade, the music and the check for
 * Escape. The intro, the trailer and the teaser all go through PlayMovie and so follow its rules.
 */
#include "shell/screens/movies.h"

#include <optional>

#include "core/archive_file.h"
#include "core/edition.h"
#include "core/ticks.h"
#include "graphics/keyboard.h"
#include "graphics/video_mode.h"
#include "media/digital_sound.h"
#include "media/music.h"
#include "platform/machine.h"
#include "shell/program/start_up.h"
#include "shell/screens/pictures.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/needs.h"
#include "world/game_state.h"
#include "world/map/theater_data.h"

bool MovieSkipFadeOut = false;
bool MovieEscapeAllowed = true;

namespace {

// Set by the check made at each frame, and read by PlayMovie once Play has returned.
bool MovieAborted = false;

// Holds a file only between Open and Close; Read and Skip need it open. A read that comes up short
// counts as a failure.
class MovieFileCallback : public MovieFile {
public:
    bool Open(std::string_view name) override {
        file_.emplace(name);
        return file_->Exists() && file_->Open();
    }
    void Close() override { file_.reset(); }
    bool Read(MutableBytes destination) override { return file_->Read(destination) == destination.size(); }

    bool Skip(size_t count) override {
        // Turns the relative skip into an absolute position, so that the result can be checked:
        // from 100, skipping 50 must land on 150.
        const size_t target = file_->Seek(0, SeekFrom::Current) + count;
        return file_->Seek(static_cast<int64_t>(target)) == target;
    }

private:
    std::optional<ArchiveFile> file_;
};

bool MovieAbortCheck(Bytes /*frame*/, int /*number*/) {
    PollNetwork();
    if (!MovieEscapeAllowed || !PeekKey()) return false;
    // Any other key is taken and dropped, and the movie goes on.
    MovieAborted = TakeKey() == Key::Escape;
    FlushKeys();
    return MovieAborted;
}

MovieConfig ShellMovieConfig() {
    MovieConfig config;
    config.OnFrame = MovieAbortCheck;
    config.RetracePolarity = RetracePolarity;
    config.SoundCard = ConfiguredSoundCard.Card;
    config.SoundDriver = GetSoundDriverHandle();
    config.SoundBlockSize = 8192;
    config.SoundRate = 22'050;
    config.Options = {MovieOption::ShareSound, MovieOption::Captions, MovieOption::EventTexts};
    config.Options.Set(MovieOption::SlowPalette, SlowPaletteOption);
    config.Options.Set(MovieOption::Sound, !SoundDisabled && config.SoundDriver != NoSoundDriver);
    return config;
}

}  // namespace

std::unique_ptr<MovieHandle> OpenMovie(std::string_view fileName) {
    std::unique_ptr<MovieHandle> movie = MovieHandle::Create();
    movie->SetIoCallback(std::make_unique<MovieFileCallback>());
    if (movie->Open(fileName, ShellMovieConfig()) != MovieResult::Ok) return nullptr;
    return movie;
}

void PlayMovie(std::string_view name, ThemeId theme, AfterMovie after) {
    if (IsMultiplayer()) return;

    const CursorHidden hidden;
    ThemeMusic.QueueTheme(theme);
    if (!MovieSkipFadeOut) {
        FadeTo(BlackPalette, QuickFade);
        BlackOut();
    }
    // Holds for one movie only. In a multiplayer game the early return leaves it set.
    MovieSkipFadeOut = false;
    FlushKeys();

    // A movie that can't be opened never runs the check, so a true left from the last one would
    // black out a picture that should be kept.
    MovieAborted = false;
    if (const auto movie = OpenMovie(std::string(name) + ".KFM")) movie->Play();
    if (MovieAborted || after == AfterMovie::GoBlack) BlackOut();
}

void PlayIntroMovie(IntroReel reel) {
    if (reel == IntroReel::Logo) {
        PlayMovie("LOGO", ThemeId::None, AfterMovie::KeepPicture);
    } else {
        PlayMovie("INTRO2");
    }
}

void ShowStillThenMovie(std::string_view movie) {
    constexpr int PictureTicks = 3 * TicksPerSecond;

    FadeTo(BlackPalette, QuickFade);
    LoadCompressedPicture(ThisEdition.PreviewPicture, VideoPage);
    FadeTo(PaletteBuffer, QuickFade);
    FlushKeys();
    // Keys don't shorten the three seconds; the network is served meanwhile.
    for (const TickCountdown shown(PictureTicks); !shown.HasRunOut(); platform::Idle()) PollNetwork();
    FadeTo(BlackPalette, QuickFade);
    PlayMovie(movie);
}

void ShowTrailer() {
    if (FileExists("TRAILER.KFM")) ShowStillThenMovie("TRAILER");
}

void PlayPreviews() {
    const CursorHidden hidden;
    ShowTrailer();
    if (!ThisEdition.TeaserMovie.empty()) ShowStillThenMovie(ThisEdition.TeaserMovie);
}
