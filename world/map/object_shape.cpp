#include "world/map/object_shape.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/loaded_data.h"
#include "graphics/shape_set.h"
#include "world/game_state.h"

namespace {

constexpr size_t LargestFrame = 20000;

// Enough for a crowded view; once they are all taken, the next drawing starts again with none.
constexpr size_t MostKeptFrames = 192;
constexpr size_t Slots = 512;  // of the table that finds them, kept at most a little over a third full

struct KeptFrame {
    Bytes Set;
    int Frame = 0;
    size_t Size = 0;  // 0 for a frame that draws nothing
    ByteBuffer Pixels;
};

// The frames stay from one drawing to the next, for as long as nothing is loaded: a set that is freed and
// loaded again may come back at the same address with other pictures.
struct FrameStore {
    int Keepers = 0;
    uint32_t Generation = 0;
    size_t Count = 0;
    std::array<KeptFrame, MostKeptFrames> Kept;
    std::array<uint16_t, Slots> SlotToKept{};  // 1 + the index, or 0 for a free slot
};

FrameStore& Store() {
    static FrameStore store;
    return store;
}

// The buffers stay; only the count and the table start again.
void StartAfresh(FrameStore& store) {
    store.Generation = LoadedDataGeneration();
    store.Count = 0;
    store.SlotToKept.fill(0);
}

size_t SlotOf(const uint8_t* set, int frame) {
    const auto key = reinterpret_cast<uintptr_t>(set) ^ static_cast<uintptr_t>(frame) * 0x9E3779B1u;
    return (key ^ key >> 9) % Slots;
}

bool IsSameSet(Bytes kept, Bytes set) {
    return kept.data() == set.data() && kept.size() == set.size();
}

// The frame's pixels, and their count (0 for none).
std::pair<Bytes, size_t> Unpacked(Bytes shapes, int frame) {
    static std::array<uint8_t, LargestFrame> scratch;
    FrameStore& store = Store();
    if (store.Keepers == 0) return {scratch, UnpackShapeFrame(shapes, frame, scratch)};
    if (store.Generation != LoadedDataGeneration()) StartAfresh(store);

    size_t slot = SlotOf(shapes.data(), frame);
    for (; store.SlotToKept[slot] != 0; slot = (slot + 1) % Slots) {
        const KeptFrame& kept = store.Kept[store.SlotToKept[slot] - 1];
        if (IsSameSet(kept.Set, shapes) && kept.Frame == frame) return {kept.Pixels, kept.Size};
    }
    if (store.Count == MostKeptFrames) return {scratch, UnpackShapeFrame(shapes, frame, scratch)};

    KeptFrame& kept = store.Kept[store.Count++];
    store.SlotToKept[slot] = static_cast<uint16_t>(store.Count);
    kept.Set = shapes;
    kept.Frame = frame;
    const auto area = static_cast<size_t>(ShapeSetFrameWidth(shapes) * ShapeSetFrameHeight(shapes));
    kept.Pixels.resize(std::min(area, LargestFrame));  // a larger one fails as it would in the scratch
    kept.Size = area > LargestFrame ? 0 : UnpackShapeFrame(shapes, frame, kept.Pixels);
    return {kept.Pixels, kept.Size};
}

}  // namespace

UnpackedFrames::UnpackedFrames() {
    FrameStore& store = Store();
    if (store.Keepers++ == 0 && store.Count == MostKeptFrames) StartAfresh(store);
}

UnpackedFrames::~UnpackedFrames() {
    --Store().Keepers;
}

void DrawObjectShape(Bytes shapes, int frame, int x, int y, ShapeDrawFlags style, Bytes remap,
                     Bytes translucency, WindowId window) {
    if (!DrawPage) return;
    const auto [pixels, size] = Unpacked(shapes, frame);
    if (size == 0) return;

    constexpr ShapeDrawFlags ghost = {ShapeDraw::Fade, ShapeDraw::Distort};
    if (style.Has(ghost)) {
        style.Clear(ghost);
        style.Set(ShapeDraw::Translucent);
        translucency = TheaterTables.Ghost;
    }

    // A shimmer takes its pixels from the side on which the window has room.
    const Rect area = TextWindowTable[window].Area();
    const int distortStep = x > area.Width / 2 ? -GameFrame : GameFrame;

    BlitShapeWithEffects({x, y, ShapeSetFrameWidth(shapes), ShapeSetFrameHeight(shapes)}, pixels,
                         MemoryView(*DrawPage, area), style | ShapeDraw::Transparent,
                         {.TranslucencyTable = translucency, .FadeTable = remap, .DistortStep = distortStep});
}
