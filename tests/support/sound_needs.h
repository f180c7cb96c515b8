// What the stand-ins answer when sound asks the world and the shell.
#pragma once

#include "media/needs.h"

inline SoundRules StandInSoundRules;
inline SoundSettings StandInSoundSettings;
inline std::optional<OffViewPlace> StandInPlaceOutsideView;
