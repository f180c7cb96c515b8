/*
 * Lays out an icon set: header, tile pixels, a map from icon number to tile, and one transparency
 * flag for each tile. Icons with equal pixels share a tile, so the map can be longer than the list
 * of tiles.
 */
#include "tools/formats/icon_set_writer.h"

#include "graphics/icon_set.h"

namespace formats {

ByteBuffer WriteIconSet(const IconSetSource& source) {
    constexpr uint32_t HeaderSize = 32;
    constexpr size_t IconNumbers = 256;
    if (source.Width <= 0 || source.Width > UINT16_MAX || source.Height <= 0 || source.Height > UINT16_MAX)
        return {};
    const size_t tileSize = static_cast<size_t>(source.Width) * source.Height;

    std::vector<ByteBuffer> tiles;
    ByteBuffer map;
    for (const ByteBuffer& icon : source.Icons) {
        if (icon.empty()) {
            map.push_back(NoIconTile);
            continue;
        }
        if (icon.size() != tileSize) return {};
        const auto tile = static_cast<size_t>(std::find(tiles.begin(), tiles.end(), icon) - tiles.begin());
        if (tile == tiles.size()) tiles.push_back(icon);
        map.push_back(static_cast<uint8_t>(tile));
    }
    // Tile numbers must stay below the mark for a gap. A number that wrapped in the cast above is
    // thrown away here with the whole map.
    if (tiles.size() > NoIconTile || map.size() > IconNumbers) return {};

    // With two tiles of 24 x 24 and three icons, the map starts at 32 + 1152 = 1184, the flags at
    // 1187, and the file ends at 1189.
    const auto flagsOffset = static_cast<uint32_t>(HeaderSize + tiles.size() * tileSize + map.size());
    ByteWriter file;
    file.U16(static_cast<uint16_t>(source.Width));
    file.U16(static_cast<uint16_t>(source.Height));
    file.U16(static_cast<uint16_t>(tiles.size()));
    file.U16(0);  // not allocated by a loader
    file.U32(static_cast<uint32_t>(flagsOffset + tiles.size()));
    file.U32(HeaderSize);
    file.Zeros(2 * sizeof(uint32_t));
    file.U32(flagsOffset);
    file.U32(static_cast<uint32_t>(flagsOffset - map.size()));
    for (const ByteBuffer& tile : tiles) file.Append(tile);
    file.Append(map);
    for (const ByteBuffer& tile : tiles)
        file.U8(source.SeeThrough && std::find(tile.begin(), tile.end(), TransparentColour) != tile.end());
    return file.Release();
}

}  // namespace formats
