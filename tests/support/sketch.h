// Small pictures as text, for tests that draw: '.' is colour 0, a digit or a to z is 1 to 35, and a space
// parts the rows.
#pragma once

#include <string>
#include <string_view>

#include "graphics/surface.h"

inline constexpr std::string_view SketchColours = ".123456789abcdefghijklmnopqrstuvwxyz";

inline ByteBuffer PixelsOf(std::string_view sketch) {
    ByteBuffer pixels;
    for (const char letter : sketch) {
        if (letter != ' ') pixels.push_back(static_cast<uint8_t>(SketchColours.find(letter)));
    }
    return pixels;
}

inline std::string SketchOf(const MemoryView& view) {
    std::string sketch;
    for (int y = 0; y < view.Height(); ++y) {
        if (y > 0) sketch += ' ';
        for (const uint8_t colour : Bytes(view.At(0, y), view.Width()))
            sketch += colour < SketchColours.size() ? SketchColours[colour] : '?';
    }
    return sketch;
}

// A canvas that starts out as the sketch.
class SketchedCanvas : public MemoryCanvas {
public:
    explicit SketchedCanvas(std::string_view sketch)
        : MemoryCanvas(static_cast<int>(sketch.substr(0, sketch.find(' ')).size()),
                       static_cast<int>(std::count(sketch.begin(), sketch.end(), ' ')) + 1) {
        const ByteBuffer pixels = PixelsOf(sketch);
        std::copy(pixels.begin(), pixels.end(), Address());
    }
};

// The remap table that adds `amount` to every colour.
inline ByteBuffer TableAdding(int amount) {
    ByteBuffer table(RemapTableSize);
    for (size_t colour = 0; colour < table.size(); ++colour)
        table[colour] = static_cast<uint8_t>(colour + amount);
    return table;
}
