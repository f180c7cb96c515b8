// The kinds of effect animation: explosions, muzzle flashes, fires, smoke and the symbols of crates.
#pragma once

#include "media/sound_ids.h"
#include "world/kinds/entity_kind.h"

inline constexpr int AllFrames = -1;

struct EffectAnimTraits {
    int Size = 0;         // pixels, for the cells that it overlaps
    int MiddleFrame = 0;  // when it acts on the ground
    int FireDamage = 0;   // to what it is attached to, in 1/256 of a strength point at each stage
    uint8_t Rate = 1;     // game frames to a stage
    int FirstFrame = 0;
    int ListedFrameCount = AllFrames;  // ask FrameCount
    int LoopStart = 0;
    int ListedLoopEnd = AllFrames;  // ask LoopEnd
    uint8_t Loops = 1;              // 0 plays once, however many loops are asked for
    SoundId Sound = SoundId::None;
    EffectId ChainTo = EffectId::None;

    bool SpeedScaled = false;
    bool GroundLayer = false;
    bool Translucent = false;
    bool WhiteTranslucent = false;
    bool Flames = false;  // sets fires ahead of it
    bool Scorches = false;
    bool Craters = false;
    bool FollowsBoat = false;
};

class EffectAnimKind final : public EntityKind, public EffectAnimTraits {
public:
    EffectId Index;

    constexpr EffectAnimKind(EffectId index, KindName name, const EffectAnimTraits& effect)
        : EntityKind(name, Text::None, {.Immune = true, .Thinks = true}),
          EffectAnimTraits(effect),
          Index(index) {}

    ClassId ClassIdOf() const override { return ClassId::EffectAnimKind; }

    // In stages, with AllFrames worked out from the picture.
    int FrameCount() const;
    int LoopEnd() const;
};

// One of the eight effects that begin with the northward one.
constexpr EffectId DirectedEffect(EffectId north, CompassDirection direction) {
    return static_cast<EffectId>(ToInt(north) + ToInt(direction));
}

extern const EnumArray<EffectId, EffectAnimKind> EffectAnimKinds;

// Null for a number that names no kind.
inline const EffectAnimKind* EffectAnimKindByIndex(EffectId index) {
    return RowAt(EffectAnimKinds, index);
}
