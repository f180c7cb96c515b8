// What the score screens, the world map, the choice of side and the endings are staged with: their
// lettering, samples, shapes and animations, and the waits during which their effects run.
#pragma once

#include <string_view>

#include "core/ticks.h"
#include "graphics/delta_anim.h"
#include "graphics/palette.h"
#include "media/digital_sound.h"
#include "world/game_state.h"

// For as long as it lives, the score font is selected and effects may run. It deletes them when it goes.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

private:
    Bytes formerFont_;
    ScopedValue<int> spacing_;
    ScopedValue<bool> readAhead_;
};

// Raised by Ctrl+Q: the screen no longer waits for keys.
inline bool ScoreScreenSkipped = false;

// Keeps the effects, the music and the links going meanwhile.
void WaitScoreFrames(int ticks);

// The palette's entries `first` to `last` each take the colour of the next, and the last that of the first.
void RotateColours(PaletteFile& palette, int first, int last);

// Copies an area pixel by pixel in random order. With `wedge`, a wedge also opens downwards from the middle
// of the top edge.
void DissolveCopy(const Rect& area, const MemoryView& source, const MemoryView& destination, int delay = 0,
                  bool wedge = false);

// Empty when there is no such file.
ByteBuffer LoadIfPresent(std::string_view name);

// Leaves out colour 0. `corner` is the frame's top left.
void DrawOnStage(const MemoryView& page, Bytes shapes, int frame, Point corner, Bytes remap = {});
void DrawCentredOnStage(const MemoryView& page, Bytes shapes, int frame, Point centre, Bytes remap = {});

// Silent when its file is missing or sound is off.
class StageSample {
public:
    static constexpr int UsualLevel = 90;

    explicit StageSample(std::string_view fileName) : data_(LoadSample(fileName)) {}
    StageSample(const StageSample&) = delete;
    StageSample& operator=(const StageSample&) = delete;
    ~StageSample() { FreeSample(data_); }

    // In 256ths of the player's volume.
    void Play(int level = UsualLevel) const;

    // Whatever the player's volume.
    void PlayAtVolume(int volume) const { StartSample(data_, TopPriority, volume); }

    bool IsPlaying() const { return !data_.empty() && IsSamplePlaying(data_); }

private:
    ByteBuffer data_;
};

// One that is missing or damaged has no frames, and the palette that was loaded last. It keeps no frame of
// its own: each is made from the one before, in BackPage, which must hold that frame when the next is drawn.
class StageAnimation {
public:
    explicit StageAnimation(std::string_view fileName);

    int FrameCount() const { return DeltaAnimFrameCount(handle_); }

    // Into BackPage.
    void Draw(int frame) const { DrawDeltaAnimFrame(handle_, BackPage, frame); }

    // Through BackPage onto the screen.
    void Show(int frame) const;

    // From frame 1 to the last.
    void PlayOn(int ticksPerFrame) const;

    PaletteFile Palette;

private:
    DeltaAnimHandle handle_;
};
