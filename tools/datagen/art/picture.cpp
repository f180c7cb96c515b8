/*
 * Draws into a grid of palette bytes and packs finished frames into a shape set. The strokes end
 * in Set, which drops what falls outside, so callers need not clip. Outline is built on Fill, and
 * Cropped on Paste.
 */
#include "tools/datagen/art/picture.h"

#include <algorithm>
#include <cstdlib>

#include "tools/formats/shape_set_writer.h"

namespace datagen {

Picture::Picture(int width, int height, uint8_t fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width * height), fill) {}

void Picture::Fill(Rect area, uint8_t colour) {
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x) Set(x, y, colour);
    }
}

void Picture::Outline(Rect area, uint8_t colour) {
    Fill({area.X, area.Y, area.Width, 1}, colour);
    Fill({area.X, area.Y + area.Height - 1, area.Width, 1}, colour);
    Fill({area.X, area.Y, 1, area.Height}, colour);
    Fill({area.X + area.Width - 1, area.Y, 1, area.Height}, colour);
}

void Picture::Line(Point from, Point to, uint8_t colour) {
    // At least one step, so that a line of a single point does not divide by zero.
    const int steps = std::max({std::abs(to.X - from.X), std::abs(to.Y - from.Y), 1});
    for (int step = 0; step <= steps; ++step) {
        // Rounds to the nearest pixel, halves away from zero; the sign matters because division
        // cuts towards zero. A span of 3 over 6 steps gives (6 + 6) / 12 = 1 at step 1.
        const auto along = [&](int span) {
            return (2 * span * step + (span < 0 ? -steps : steps)) / (2 * steps);
        };
        Set(from.X + along(to.X - from.X), from.Y + along(to.Y - from.Y), colour);
    }
}

void Picture::Disc(Point centre, int radius, uint8_t colour) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // The slack of half a radius blunts the four tips: at radius 2 the limit is 5, so (2,
            // 1) is in, and (2, 2), at 8, is out.
            if (x * x + y * y <= radius * radius + radius / 2) Set(centre.X + x, centre.Y + y, colour);
        }
    }
}

void Picture::Paste(const Picture& other, Point corner) {
    for (int y = 0; y < other.Height; ++y) {
        for (int x = 0; x < other.Width; ++x) {
            if (const uint8_t colour = other.At(x, y); colour != Clear)
                Set(corner.X + x, corner.Y + y, colour);
        }
    }
}

void Picture::Letter(const Face& face, std::string_view text, Point corner, uint8_t colour) {
    for (const char character : text) {
        const auto found = face.find(character);
        // A character that the face lacks takes no room, and LetteredWidth skips it likewise.
        if (found == face.end()) continue;
        const datagen::Letter& letter = found->second;
        for (int y = letter.Top; y < letter.Bottom(); ++y) {
            for (int x = 0; x < letter.Width(); ++x) {
                if (letter.HasInk(x, y)) Set(corner.X + x, corner.Y + y, colour);
            }
        }
        corner.X += letter.Width() + 1;
    }
}

Picture Picture::Cropped(Rect area) const {
    Picture part(area.Width, area.Height);
    // Parts of the area that lie beyond this picture stay Clear.
    part.Paste(*this, {-area.X, -area.Y});
    return part;
}

int LetteredWidth(const Face& face, std::string_view text) {
    int width = 0;
    for (const char character : text) {
        if (const auto found = face.find(character); found != face.end()) width += found->second.Width() + 1;
    }
    // Takes off the gap after the last letter: widths 5 and 3 give 6 + 4 - 1 = 9. Text without
    // known letters gives 0, not -1.
    return std::max(width - 1, 0);
}

ByteBuffer ShapeFile(std::span<const Picture> frames) {
    if (frames.empty()) return {};
    formats::ShapeSetSource source{.Width = frames.front().Width, .Height = frames.front().Height};
    for (const Picture& frame : frames) {
        if (frame.Width != source.Width || frame.Height != source.Height) return {};
        source.Frames.push_back(frame.Pixels);
    }
    return formats::WriteShapeSet(source);
}

}  // namespace datagen
