// The archives that stay open for the whole run, and the game disc on which some of them lie.
// RequestGameDisc, which changes the disc, is declared in core/needs.h.
#pragma once

// Fonts, language texts and the cursor: all that is needed to ask for the disc.
void OpenLocalArchive();

// Ends the program unless there is a search path, or one of the game's discs can be had.
void FindGameDisc();

void OpenGameArchives();

// The shapes, and the effects if they will be heard.
void CacheGameArchives();

// Once the settings are read, which may ask for them.
void CacheAlternativeSounds();
