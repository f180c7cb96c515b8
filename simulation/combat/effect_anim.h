// Explosions, fire, smoke, muzzle flashes and markers. Some do damage, so all are part of the shared
// state, even those that only one player sees.
#pragma once

#include "world/entities/map_entity.h"
#include "world/kinds/effect_anim_kind.h"
#include "world/motion.h"
#include "world/pool.h"

class EffectAnim final : public MapEntity {
public:
    static constexpr ClassId Class = ClassId::EffectAnim;

    EffectAnim() = default;  // blank, for a saved game to fill
    explicit EffectAnim(EffectId kind);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    const EffectAnimKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    Coordinate MidpointCoord() const override;
    bool FlagFootprint(Footprint mode) override;
    void ForgetTarget(TargetRef gone, bool all) override;
    LayerId DisplayLayer() const override;
    uint32_t LayerSortKey() const override;
    CellOffsets CoveredCells() const override;
    bool DrawIfDue(bool force) override;
    void DrawBody(int x, int y) override;
    void Fields(SavedRecord& record) override;

    void AttachTo(MapEntity* object);
    void MakeInvisible() { Hidden = true; }

    // Lets everything that is attached to the object end with its present pass.
    static void DetachAllFrom(const MapEntity* object);
    static bool IsAnyAttachedTo(const MapEntity& object);

    StageCounter Counter;
    MapEntity* Attached = nullptr;  // while set, Coord is the offset from that object
    HouseId Owner = HouseId::None;  // on whose behalf it does damage
    uint8_t LoopsLeft = 0;
    bool Finished = false;
    bool JustMade = false;
    bool Hidden = false;
    uint8_t Delay = 0;
    uint8_t FireCarry = 0;

private:
    friend EffectAnim* StartEffect(EffectId kind, Coordinate where, int delay, int loops);

    void Start();
    void Play();
    int StageRate() const;
    CompassDirection SprayDirection() const;
    void RedrawCoveredCells() const;
    void BurnAttached();
    void EndPassWhenDue();
    void Detach();

    // What it does to the ground, and to all that stands there.
    void MiddleFrameEffect();

    const EffectAnimKind* kind_ = nullptr;
};

extern IndexedObjectPool<EffectAnim> EffectAnimPool;

// Makes an effect and puts it on the map; null when the pool is full.
EffectAnim* StartEffect(EffectId kind, Coordinate where, int delay = 0, int loops = 1);
