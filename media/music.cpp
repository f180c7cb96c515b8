/*
 * Keeps one music stream going and picks what follows it. Service has to be called regularly: once
 * the tracker is silent, it starts the queued theme and then queues Next, so the rotation carries
 * on by itself. Stop clears the queue as well as the tracker, so after it Service starts nothing
 * until a theme is queued.
 */
#include "media/music.h"

#include "core/archive_file.h"
#include "core/random.h"
#include "core/text.h"
#include "core/ticks.h"
#include "graphics/language_text.h"
#include "media/needs.h"

bool MusicReady = false;
MusicPlayer ThemeMusic;

namespace {

constexpr int FadeTicks = TicksPerSecond;

// The themes behind these play only when they are asked for.
constexpr int RotationSize = ToInt(ThemeId::BeFeared) + 1;

bool IsSoundOn() {
    return IsDigitalSoundOn() && !SoundDisabled;
}

bool CanPlay() {
    return MusicReady && IsSoundOn() && CurrentSoundSettings().MusicVolume != 0;
}

}  // namespace

void MusicPlayer::Service() {
    if (!IsSoundOn()) return;
    if (CanPlay() && !IsPlaying() && queued_ != ThemeId::None) {
        // NextTheme reads current_ before PlayTheme runs, whose Stop may clear it along with
        // queued_. For the same reason Next is queued only afterwards.
        PlayTheme(queued_ == ThemeId::Next ? NextTheme(current_) : queued_);
        queued_ = ThemeId::Next;
    }
    ServiceSound();
}

void MusicPlayer::QueueTheme(ThemeId theme) {
    // None and Next don't count as waiting: Next is what Service leaves behind after each start.
    if (!CanPlay() || (queued_ != ThemeId::None && queued_ != ThemeId::Next)) return;
    queued_ = theme;
    FadeTracker(tracker_, FadeTicks);
}

int MusicPlayer::PlayTheme(ThemeId theme) {
    if (!CanPlay()) return tracker_;
    Stop();
    current_ = IsInRange(theme) ? theme : ThemeId::None;
    if (current_ != ThemeId::None) tracker_ = StreamAudioFile(ThemeFileName(theme), FullVolume, true);
    return tracker_;
}

void MusicPlayer::Stop() {
    if (!MusicReady || !IsSoundOn() || tracker_ == NoTracker) return;
    HaltTracker(tracker_);
    tracker_ = NoTracker;
    current_ = ThemeId::None;
    queued_ = ThemeId::None;
}

bool MusicPlayer::IsPlaying() const {
    return IsSoundOn() && IsTrackerPlaying(tracker_);
}

ThemeId MusicPlayer::NextTheme(ThemeId start) const {
    const SoundSettings settings = CurrentSoundSettings();
    if (IsInRange(start) && (ThemeTable[start].Traits.Has(ThemeTrait::Loops) || settings.Repeat))
        return start;

    // Going round once also tells whether shuffling has anything else to find.
    const int first = IsInRange(start) && ToInt(start) < RotationSize ? ToInt(start) + 1 : 0;
    ThemeId next = ThemeId::None;
    // The search begins after `start` and reaches it last: with ten themes and a start of 7 it
    // tries 8, 9, 0 and so on up to 7. A start outside the rotation begins at 0.
    for (int i = 0; i < RotationSize && next == ThemeId::None; ++i) {
        const auto candidate = static_cast<ThemeId>((first + i) % RotationSize);
        if (IsThemeAllowed(candidate)) next = candidate;
    }
    if (!settings.Shuffle || next == ThemeId::None || next == start) return next;

    // This loop can end because the search above found an allowed theme other than `start`.
    do {
        next = static_cast<ThemeId>(RandomBetween(0, RotationSize - 1));
    } while (next == start || !IsThemeAllowed(next));
    return next;
}

bool MusicPlayer::IsThemeAllowed(ThemeId theme) const {
    if (!IsInRange(theme) || missing_[theme]) return false;
    const Theme& row = ThemeTable[theme];
    const SoundRules rules = CurrentSoundRules();
    const bool permittedExtra =
        row.Traits.Has(ThemeTrait::Extra) && rules.ExtraThemes && theme != ThemeId::Score;
    // Only single player is held to the scenario: a theme with FirstScenario 5 is refused in
    // scenario 4 and passes from 5 on.
    const bool reached = !rules.SinglePlayer || row.FirstScenario <= rules.ScenarioNumber;
    return (row.Traits.Has(ThemeTrait::InRotation) || permittedExtra) && reached &&
           (theme != ThemeId::J1 || rules.HiddenTheme);
}

void MusicPlayer::ScanThemeFiles() {
    // Until this has run, no theme counts as missing.
    for (const ThemeId theme : AllOf<ThemeId>) missing_[theme] = !FileExists(ThemeFileName(theme));
}

ThemeId MusicPlayer::FindTheme(std::string_view text) {
    // An empty text would be found in any title, and so match the first theme.
    if (text.empty()) return ThemeId::None;
    // All names are tried before any title, so a name further down the table beats an earlier
    // title. The title search minds case.
    for (const ThemeId theme : AllOf<ThemeId>) {
        if (EqualsIgnoringCase(ThemeTable[theme].Name, text)) return theme;
    }
    for (const ThemeId theme : AllOf<ThemeId>) {
        if (GetThemeTitle(theme).find(text) != std::string_view::npos) return theme;
    }
    return ThemeId::None;
}

std::string MusicPlayer::ThemeFileName(ThemeId theme) {
    if (!IsInRange(theme)) return {};
    if (ThemeTable[theme].Traits.Has(ThemeTrait::Extra) && CurrentSoundRules().ExtraThemes) {
        std::string variation = std::string(ThemeTable[theme].Name) + ".VAR";
        if (FileExists(variation)) return variation;
    }
    return PlainThemeFileName(theme);
}

std::string_view MusicPlayer::GetThemeTitle(ThemeId theme) {
    return IsInRange(theme) ? TextFor(ThemeTable[theme].Title) : std::string_view();
}

int MusicPlayer::GetThemeDuration(ThemeId theme) {
    return IsInRange(theme) ? ThemeTable[theme].Seconds : 0;
}
