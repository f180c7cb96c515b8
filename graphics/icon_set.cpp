/*
 * Finds the sections of an icon set in its file bytes and draws single tiles from it.
 * SelectIconSet does the reading for both other functions, anew on each call. DrawTileIcon goes
 * from the icon number through the map to a stored tile, cuts the tile's area to the clip and the
 * view, and copies the visible rows in one of three ways.
 */
#include "graphics/icon_set.h"

namespace {

constexpr size_t IconNumbers = 256;

void DrawRemapped(Bytes source, uint8_t* destination, Bytes remap) {
    for (size_t x = 0; x < source.size(); ++x) {
        // Transparency is judged after the table, so a source pixel of 0 is drawn if the table
        // gives it another colour.
        if (const uint8_t colour = remap[source[x]]; colour != TransparentColour) destination[x] = colour;
    }
}

void DrawSeeThrough(Bytes source, uint8_t* destination) {
    for (size_t x = 0; x < source.size(); ++x)
        destination[x] = source[x] == TransparentColour ? destination[x] : source[x];
}

}  // namespace

// The header is read anew for each icon. Remembering a set by its address would go wrong as soon as
// another theater's set is loaded at the same place.
std::optional<IconSet> SelectIconSet(Bytes set) {
    ByteReader reader(set);
    IconSet icons;
    icons.Width = reader.U16();
    icons.Height = reader.U16();
    const size_t count = reader.U16();
    reader.Skip(sizeof(uint16_t) + sizeof(uint32_t));  // who owns the block, and its size
    const size_t pixelsOffset = reader.U32();
    reader.Skip(2 * sizeof(uint32_t));
    const size_t flagsOffset = reader.U32();
    const size_t mapOffset = reader.U32();

    reader.Seek(pixelsOffset);
    icons.Pixels = reader.Take(count * icons.Width * icons.Height);
    reader.Seek(flagsOffset);
    icons.SeeThrough = reader.Take(count);

    // The map's length is not stored: it runs up to whatever follows it.
    reader.Seek(mapOffset);
    size_t mapSize = std::min(reader.Remaining(), IconNumbers);
    for (const size_t next : {pixelsOffset, flagsOffset}) {
        // Only a section behind the map can end it: with the map at 100, the flags at 40 and the
        // pixels at 164, it has 64 entries.
        if (next > mapOffset) mapSize = std::min(mapSize, next - mapOffset);
    }
    icons.Map = reader.Take(mapSize);

    if (!reader.Ok()) return std::nullopt;
    return icons;
}

Bytes IconSetMap(Bytes set) {
    return SelectIconSet(set).value_or(IconSet{}).Map;
}

void DrawTileIcon(const MemoryView& view, Bytes set, int icon, int x, int y, Bytes remap, const Rect& clip) {
    const std::optional<IconSet> icons = SelectIconSet(set);
    // The cast makes a negative icon number huge, so this one test refuses it too.
    if (!icons || static_cast<size_t>(icon) >= icons->Map.size()) return;
    const size_t tile = icons->Map[icon];
    // There is one flag per stored tile, so this checks that the tile exists; NoIconTile fails
    // here in a set of up to 255 tiles.
    if (tile >= icons->SeeThrough.size()) return;

    const Rect area{clip.X + x, clip.Y + y, icons->Width, icons->Height};
    const Rect visible = Intersection(Intersection(area, clip), view.Bounds());
    const Bytes pixels = icons->Pixels.subspan(tile * area.Width * area.Height);
    const bool seeThrough = icons->SeeThrough[tile] != 0;
    for (int row = visible.Y; row < visible.Bottom(); ++row) {
        const Bytes source = pixels.subspan(
            static_cast<size_t>(row - area.Y) * area.Width + (visible.X - area.X), visible.Width);
        uint8_t* destination = view.At(visible.X, row);
        // A remap table goes before the tile's own flag, which is then ignored.
        if (IsRemapTable(remap)) {
            DrawRemapped(source, destination, remap);
        } else if (seeThrough) {
            DrawSeeThrough(source, destination);
        } else {
            std::copy(source.begin(), source.end(), destination);
        }
    }
}
