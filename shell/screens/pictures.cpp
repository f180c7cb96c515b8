/*
 * Loads full-screen pictures and takes the screen to and from black. Pixels go to a page and
 * colours to a palette buffer, so the colours on the screen change only with a fade or SetPalette.
 */
#include "shell/screens/pictures.h"

#include "core/archive_file.h"
#include "core/picture.h"
#include "graphics/page_table.h"
#include "shell/program/start_up.h"
#include "shell/ui/needs.h"
#include "world/map/theater_data.h"

PaletteFile PaletteBuffer{};

void LoadCompressedPicture(std::string_view name, MemoryCanvas& page, PaletteFile& palette) {
    // A missing file is caught first, so the loader isn't called for it.
    if (!FileExists(name) || !LoadIffPicture(name, page.Data(), palette)) FailForFile(name);
}

void LoadTitlePicture() {
    LoadCompressedPicture("TITLE.CPS");
}

void DrawTitleBackground() {
    LoadTitlePicture();
    ShowOnScreen(BackPage);
}

void FadeTo(const PaletteFile& palette, int ticks) {
    TimedPaletteFade(palette, ticks, PollNetwork);
}

void BlankScreen() {
    PageDrawTable.ClearScreen(ScreenPage, 0);
}

void BlackOut() {
    BlankScreen();
    ForgetPalette();  // a movie may have written colours of its own
    SetPalette(BlackPalette);
}
