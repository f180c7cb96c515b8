// What the keys do during play.
#pragma once

#include "graphics/key_code.h"

void HandleCommandKey(KeyCode key);
