/*
 * Keeps the running animations in a fixed set of slots and moves them on a step at a time.
 * StartScoreEffect hands an effect to a slot, and UpdateScoreEffects, run from WaitScoreFrames,
 * steps those that are due and deletes those that have finished. Nothing moves unless the caller
 * waits through that function, and waiting for a free slot or for the texts to end goes the same
 * way. BackPage serves as the clean background from which figures and flying letters are wiped.
 */
#include "shell/screens/score_effects.h"

#include <algorithm>
#include <array>

#include "graphics/font.h"
#include "graphics/language_text.h"
#include "graphics/page_table.h"
#include "shell/ui/cursor_guards.h"

namespace {

std::array<std::unique_ptr<ScoreEffect>, 8> Slots;

// The squares through which a letter shrinks towards its place.
constexpr struct {
    int X;
    int Size;
} LetterFlight[] = {{228, 80}, {180, 60}, {134, 40}, {107, 30}, {80, 20}};

// A character without the row above it that is kept for accents.
constexpr Rect LetterCell = {0, 1, 5, 5};

}  // namespace

void PrintInInk(const MemoryView& page, std::string_view text, Point at, Ink ink) {
    std::array<uint8_t, 16> colours{};
    // All sixteen entries get the one ink, so it doesn't matter which of them a character's pixels
    // use.
    colours.fill(ToInt(ink));
    SetTextRemapSpan(colours, 0, colours.size() - 1);
    // Cut rather than wrapped.
    const int room = std::max(0, (page.Width() - at.X) / LetterPitch);
    PrintIntoBuffer(page, text.substr(0, room), at.X, at.Y, ToInt(ink), TransparentColour);
}

void PrintFigure(std::string_view text, Point at, Ink ink) {
    // The background comes back first, or the old figure would show through the new one. Only the
    // new text's width is restored, so a figure that may get shorter has to be padded.
    ShowOnScreen(BackPage, {at.X, at.Y, WidthOf(text), FontHeight});
    PrintInInk(VideoPage, text, at, ink);
}

void ScoreEffect::Update() {
    // An effect finished from outside takes no further step while it waits to be deleted.
    if (finished_ || !countdown_.HasRunOut()) return;
    countdown_.Set(delay_);
    const CursorHidden hidden;
    Step();
}

void ShapeLoopEffect::Step() {
    // The frame moves on before it is drawn, so a loop opens with frame 1 and frame 0 closes each
    // round.
    frame_ = (frame_ + 1) % frameCount_;
    DrawOnStage(VideoPage, shapes_, frame_, at_);
}

void ClockEffect::Step() {
    constexpr int TickingFrames = 22;
    constexpr int RingingFrame = 24;
    constexpr int Level = 70;

    // This comes first so that the sounds go with the frame just drawn.
    ShapeLoopEffect::Step();
    if (Frame() < TickingFrames) tick_.Play(Level);
    if (Frame() == RingingFrame) ring_.Play(Level);
}

// Each step settles the last character and lets the next one glow, so a text takes one step more
// than it has characters. "AB" glows A, then settles A and glows B, then settles B and finishes.
void TypedTextEffect::Step() {
    if (typed_ > 0) Settle(typed_ - 1);
    if (typed_ < text_.size()) {
        Glow(typed_++);
    } else {
        Finish();
    }
}

void TypedTextEffect::Glow(size_t index) {
    ClearView(glow_);
    for (const Point copy : {Point{0, 0}, {0, 2}, {1, 1}, {0, 1}}) {
        PrintInInk(glow_, text_.substr(index, 1), copy, Ink::White);
    }
    // The glow starts a row above the text, so its copy at {0, 1} lies exactly where the character
    // will settle.
    const Point corner = {PlaceOf(index).X, at_.Y - 1};
    // The screen must be saved before the glow covers it, because Settle restores from this copy.
    BlitView(VideoPage, beneath_, {corner.X, corner.Y, GlowSize, GlowSize}, {});
    BlitView(glow_, VideoPage, glow_.Bounds(), corner, Transparency::SkipColourZero);
}

void TypedTextEffect::Settle(size_t index) {
    // Only the glow's own pixels go: a line close by may have been typed meanwhile.
    const Point place = PlaceOf(index);
    // Has to run before the next Glow, which overwrites both canvases.
    for (int y = 0; y < GlowSize; ++y) {
        for (int x = 0; x < GlowSize; ++x) {
            if (ReadPixel(glow_, x, y) == TransparentColour) continue;
            WritePixel(VideoPage, place.X + x, place.Y - 1 + y, ReadPixel(beneath_, x, y));
        }
    }
    PrintInInk(VideoPage, text_.substr(index, 1), place, ink_);
}

void LetterEffect::Step() {
    const auto square = [this](size_t step) {
        return Rect{LetterFlight[step].X, at_.Y, LetterFlight[step].Size, LetterFlight[step].Size};
    };
    // Wipes the square of the step before. The first five steps draw a shrinking letter and the
    // sixth prints it in place.
    if (steps_ > 0) ShowOnScreen(BackPage, square(steps_ - 1));
    if (steps_ == std::size(LetterFlight)) {
        PrintInInk(BackPage, character_, at_, ink_);
        PrintInInk(VideoPage, character_, at_, ink_);
        Finish();
        return;
    }
    const MemoryCanvas letter(2 * LetterPitch, 2 * LetterPitch);
    PrintInInk(letter, character_, {}, ink_);
    // The letter is enlarged from its 5 by 5 cell, first to 80 by 80 and at last to 20 by 20.
    ScaleBlit(letter, VideoPage, LetterCell, square(steps_++), Transparency::SkipColourZero);
}

void StartScoreEffect(std::unique_ptr<ScoreEffect> effect) {
    // Searched afresh each time, since the wait between searches is what empties slots. A loop
    // holds its slot until somebody finishes or deletes it.
    const auto freeSlot = [] { return std::find(Slots.begin(), Slots.end(), nullptr); };
    while (freeSlot() == Slots.end()) WaitScoreFrames(1);
    *freeSlot() = std::move(effect);
}

void TypeText(std::string_view text, Point at, Ink ink) {
    StartScoreEffect(std::make_unique<TypedTextEffect>(text, at, ink));
}

void TypeText(Text text, Point at, Ink ink) {
    TypeText(TextFor(text), at, ink);
}

void UpdateScoreEffects() {
    for (auto& effect : Slots) {
        if (!effect) continue;
        effect->Update();
        // Pointers to an effect kept elsewhere are dead from here on.
        if (effect->IsFinished()) effect.reset();
    }
}

void DeleteScoreEffects() {
    for (auto& effect : Slots) effect.reset();
}

bool AreScoreEffectsBusy() {
    return std::ranges::any_of(Slots, [](const auto& effect) { return effect && effect->EndsByItself(); });
}

void WaitForScoreEffects() {
    while (AreScoreEffectsBusy()) WaitScoreFrames(1);
}
