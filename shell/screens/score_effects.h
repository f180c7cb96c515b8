// The small timed animations that run on the screen while a staged screen waits: texts that type
// themselves, shapes that loop, and the letters of a name that fly into place.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/text_id.h"
#include "graphics/colours.h"
#include "shell/screens/stage.h"

// The colours of the lettering.
enum class Ink : uint8_t {
    Orange = 1,
    Aqua = 2,
    Green = DialogTextColour,
    Yellow = 5,
    Red = 6,
    Violet = 7,
    Blue = AccentFaceColour,
    Grey = LightGreyColour,
    White = WhiteColour,
};

inline constexpr int LetterPitch = 6;

constexpr int WidthOf(std::string_view text) {
    return static_cast<int>(text.size()) * LetterPitch;
}

void PrintInInk(const MemoryView& page, std::string_view text, Point at, Ink ink);

// Prints onto the screen, over what BackPage holds there.
void PrintFigure(std::string_view text, Point at, Ink ink = Ink::White);

class ScoreEffect {
public:
    ScoreEffect(const ScoreEffect&) = delete;
    ScoreEffect& operator=(const ScoreEffect&) = delete;
    virtual ~ScoreEffect() = default;

    // Takes a step if one is due.
    void Update();

    bool IsFinished() const { return finished_; }
    virtual bool EndsByItself() const { return true; }

    // It is deleted after the next round of updates.
    void Finish() { finished_ = true; }

protected:
    ScoreEffect(Point at, int delay) : at_(at), delay_(delay) {}
    virtual void Step() = 0;

    const Point at_;

private:
    TickCountdown countdown_;
    int delay_;
    bool finished_ = false;
};

class ShapeLoopEffect : public ScoreEffect {
public:
    ShapeLoopEffect(std::string_view fileName, Point at, int frameCount, int delay)
        : ScoreEffect(at, delay), shapes_(LoadIfPresent(fileName)), frameCount_(frameCount) {}

    int Frame() const { return frame_; }
    bool EndsByItself() const override { return false; }

protected:
    void Step() override;

private:
    ByteBuffer shapes_;
    int frameCount_;
    int frame_ = 0;
};

// A loop that ticks, and rings once in each round.
class ClockEffect final : public ShapeLoopEffect {
public:
    using ShapeLoopEffect::ShapeLoopEffect;

private:
    void Step() override;

    StageSample tick_{"CLOCK1.AUD"};
    StageSample ring_{"CASHTURN.AUD"};
};

class TypedTextEffect final : public ScoreEffect {
public:
    TypedTextEffect(std::string_view text, Point at, Ink ink) : ScoreEffect(at, 1), text_(text), ink_(ink) {}

private:
    static constexpr int GlowSize = 10;

    void Step() override;
    Point PlaceOf(size_t index) const { return {at_.X + static_cast<int>(index) * LetterPitch, at_.Y}; }
    void Glow(size_t index);
    void Settle(size_t index);

    std::string text_;
    Ink ink_;
    size_t typed_ = 0;

    // The glowing character, and what it covers on the screen.
    MemoryCanvas glow_{GlowSize, GlowSize};
    MemoryCanvas beneath_{GlowSize, GlowSize};
};

// BackPage must hold what the screen shows; the character is left on both.
class LetterEffect final : public ScoreEffect {
public:
    LetterEffect(char character, Point at, Ink ink)
        : ScoreEffect(at, 1), character_(1, character), ink_(ink) {}

private:
    void Step() override;

    std::string character_;
    Ink ink_;
    size_t steps_ = 0;
};

// Waits for a free slot, of which there are eight.
void StartScoreEffect(std::unique_ptr<ScoreEffect> effect);

void TypeText(std::string_view text, Point at, Ink ink);
void TypeText(Text text, Point at, Ink ink);

void UpdateScoreEffects();
void DeleteScoreEffects();

// Loops don't count.
bool AreScoreEffectsBusy();
void WaitForScoreEffects();
