// Movies as the game plays them: from its archives, between fades, and cut short by Escape.
#pragma once

#include <memory>
#include <string_view>

#include "media/movie/movie_handle.h"
#include "media/sound_ids.h"

// The next movie starts over what is on the screen. PlayMovie clears this.
extern bool MovieSkipFadeOut;

extern bool MovieEscapeAllowed;

enum class AfterMovie : bool { KeepPicture, GoBlack };

// The name has no extension. Nothing happens in a multiplayer game; a movie that is missing is skipped.
void PlayMovie(std::string_view name, ThemeId theme = ThemeId::None, AfterMovie after = AfterMovie::GoBlack);

// For playing later. The name has its extension; null when the movie can't be opened.
std::unique_ptr<MovieHandle> OpenMovie(std::string_view fileName);

enum class IntroReel { Logo, Story };

void PlayIntroMovie(IntroReel reel);

// The still announces another game. Both expect the cursor to be hidden; the trailer is optional.
void ShowStillThenMovie(std::string_view movie);
void ShowTrailer();

// The trailer and the teaser, as far as this edition has them.
void PlayPreviews();
