/*
 * Gives the staged screens their common surroundings: font, waits, dissolves, shapes, samples and
 * animations. WaitScoreFrames is the centre of it, since dissolves and animations spend their time
 * there and the running effects take their steps there. Animations are drawn into BackPage and
 * copied to the screen from it, so BackPage has to be left alone between two frames.
 */
#include "shell/screens/stage.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/archive_file.h"
#include "core/random.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/page_table.h"
#include "graphics/shape_blitter.h"
#include "graphics/shape_set.h"
#include "platform/machine.h"
#include "shell/screens/pictures.h"
#include "shell/screens/score_effects.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/styled_text.h"
#include "world/needs.h"

namespace {

std::vector<int> ShuffledRun(int first, int count) {
    std::vector<int> run(count);
    std::iota(run.begin(), run.end(), first);
    // Swapping keeps every value exactly once: 4 and a count of 3 give 4, 5 and 6 in some order.
    // The count must not be zero.
    for (int& each : run) std::swap(each, run[RandomInSpan(0, count - 1)]);
    return run;
}

}  // namespace

Stage::Stage()
    : formerFont_(SelectFont(Fonts.Score)), spacing_(FontXSpacing, 0), readAhead_(StreamReadAheadHalf, true) {
    // A skip holds until the next stage begins.
    ScoreScreenSkipped = false;
}

Stage::~Stage() {
    // Effects print in the score font, so they go before the former one returns.
    DeleteScoreEffects();
    SelectFont(formerFont_);
}

void WaitScoreFrames(int ticks) {
    const TickCountdown wait(ticks);
    // Runs at least once, so even a wait of 0 ticks updates the effects. A Step that waited would
    // enter this loop again from within.
    do {
        if (KeyHeld(Key::LeftCtrl) && KeyHeld(Key::Q)) {
            ScoreScreenSkipped = true;
            FlushKeys();
        }
        PollNetwork();
        UpdateScoreEffects();
        platform::Idle();
    } while (!wait.HasRunOut());
}

void RotateColours(PaletteFile& palette, int first, int last) {
    const auto entry = [&palette](int index) { return palette.begin() + index * PrimariesPerColour; };
    // The end is exclusive, hence last + 1. For 233 to 237, entry 237 gets the old colour of 233.
    std::rotate(entry(first), entry(first + 1), entry(last + 1));
}

void DissolveCopy(const Rect& area, const MemoryView& source, const MemoryView& destination, int delay,
                  bool wedge) {
    // ShuffledRun can't draw from an empty span.
    if (area.IsEmpty()) return;
    const std::vector<int> columns = ShuffledRun(area.X, area.Width);
    const std::vector<int> rows = ShuffledRun(area.Y, area.Height);
    const auto copy = [&](int x, int y) { WritePixel(destination, x, y, ReadPixel(source, x, y)); };

    for (int pass = 0; pass < area.Height; ++pass) {
        // Even without a delay this gives the display its turn.
        WaitScoreFrames(pass % 2 == 1 ? delay : 0);
        // Each pass copies one pixel in every column, from a different row each time, so after as
        // many passes as there are rows every pixel has been copied once. An area of 140 by 96
        // takes 96 passes of 140 pixels.
        for (int index = 0; index < area.Width; ++index)
            copy(columns[index], rows[(pass + index) % area.Height]);
        // Pass 3 copies the middle column at row 3, its neighbours at row 2, the next pair at row
        // 1 and the outer pair at row 0. These are screen positions, whatever the area.
        for (int reach = 0; wedge && reach <= pass; ++reach) {
            copy(ScreenWidth / 2 - reach, pass - reach);
            copy(ScreenWidth / 2 + reach, pass - reach);
        }
    }
}

ByteBuffer LoadIfPresent(std::string_view name) {
    return FileExists(name) ? ArchiveFile(name).ReadAll() : ByteBuffer();
}

void DrawOnStage(const MemoryView& page, Bytes shapes, int frame, Point corner, Bytes remap) {
    const Rect place = {corner.X, corner.Y, ShapeSetFrameWidth(shapes), ShapeSetFrameHeight(shapes)};
    // A frame without a size, or larger than the screen, is left undrawn.
    if (place.IsEmpty() || place.Width > ScreenWidth || place.Height > ScreenHeight) return;
    ByteBuffer pixels(static_cast<size_t>(place.Width * place.Height));
    if (UnpackShapeFrame(shapes, frame, pixels) == 0) return;

    ShapeDrawFlags flags = ShapeDraw::Transparent;
    // Fading is asked for only when the caller passed a usable table.
    flags.Set(ShapeDraw::Fade, IsRemapTable(remap));
    BlitShapeWithEffects(place, pixels, page, flags, {.FadeTable = remap});
}

void DrawCentredOnStage(const MemoryView& page, Bytes shapes, int frame, Point centre, Bytes remap) {
    const Point corner = {centre.X - ShapeSetFrameWidth(shapes) / 2,
                          centre.Y - ShapeSetFrameHeight(shapes) / 2};
    DrawOnStage(page, shapes, frame, corner, remap);
}

void StageSample::Play(int level) const {
    PlayAtVolume(UserSettings.ScaleByVolume(level));
}

StageAnimation::StageAnimation(std::string_view fileName) : Palette(PaletteBuffer) {
    if (FileExists(fileName))
        handle_ = OpenFrameDeltaFile(fileName, {.DrawDirect = true, .Palette = Palette});
}

void StageAnimation::Show(int frame) const {
    Draw(frame);
    const CursorHidden hidden;
    ShowOnScreen(BackPage);
}

void StageAnimation::PlayOn(int ticksPerFrame) const {
    // Frame 0 must already be in BackPage, since frame 1 is made from it.
    for (int frame = 1; frame < FrameCount(); ++frame) {
        Show(frame);
        WaitScoreFrames(ticksPerFrame);
    }
}
