// A picture in palette entries, and the plain strokes from which the starter data's art is drawn.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "graphics/geometry.h"
#include "tools/datagen/art/colours.h"
#include "tools/datagen/face.h"

namespace datagen {

// Every stroke is clipped.
struct Picture {
    Picture() = default;
    Picture(int width, int height, uint8_t fill = Clear);

    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }

    // Clear outside the picture.
    uint8_t At(int x, int y) const { return Holds(x, y) ? Pixels[y * Width + x] : Clear; }

    void Set(int x, int y, uint8_t colour) {
        if (Holds(x, y)) Pixels[y * Width + x] = colour;
    }

    void Fill(Rect area, uint8_t colour);
    void Outline(Rect area, uint8_t colour);
    void Line(Point from, Point to, uint8_t colour);
    void Disc(Point centre, int radius, uint8_t colour);

    // Leaves out the other's Clear pixels.
    void Paste(const Picture& other, Point corner);

    // `corner` is the top left of the line's box.
    void Letter(const Face& face, std::string_view text, Point corner, uint8_t colour);

    Picture Cropped(Rect area) const;

    int Width = 0;
    int Height = 0;
    ByteBuffer Pixels;
};

int LetteredWidth(const Face& face, std::string_view text);

using Frames = std::vector<Picture>;

// As a shape set; empty unless all frames are of one size that the format can hold.
ByteBuffer ShapeFile(std::span<const Picture> frames);

}  // namespace datagen
