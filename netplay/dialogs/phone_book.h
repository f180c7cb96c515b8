// The phone book, from which the number to dial is chosen.
#pragma once

// True when the player wants to dial the entry at PhoneBookIndex.
bool DialDirectoryDialog();
