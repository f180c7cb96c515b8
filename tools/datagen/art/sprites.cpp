/*
 * Reads symbols drawn as text, one letter to a pixel, and supplies helpers for placing, ringing,
 * rimming and scaling pictures. The source comes in bands: a line that starts with @ names some
 * pictures, and the rows after it hold one word for each of them, side by side. Looking a symbol
 * up gives a copy, so callers may draw on it.
 */
#include "tools/datagen/art/sprites.h"

#include <algorithm>
#include <optional>

#include "tools/datagen/chance.h"
#include "tools/datagen/source_text.h"

namespace datagen {
namespace {

constexpr std::string_view SpriteSource = "sprites/symbols.txt";

std::optional<uint8_t> ColourOfLetter(char letter) {
    switch (letter) {
        case '.': return Clear;
        case 'b': return ink::Blue;
        case 'c': return ink::Cyan;
        case 'd': return ink::DarkGrey;
        case 'g': return ink::Green;
        case 'k': return ink::Black;
        case 'l': return ink::LightGrey;
        case 'o': return ink::Orange;
        case 'r': return ink::Red;
        case 'w': return ink::White;
        case 'y': return ink::Yellow;
        default: return std::nullopt;
    }
}

// The whole row is tested before a pixel is added, so Pixels keeps Width times Height entries.
// While Height is 0 the width is set anew, so a rejected first row fixes nothing.
bool AppendRow(Picture& picture, std::string_view row) {
    if (picture.Height == 0) picture.Width = static_cast<int>(row.size());
    if (std::ssize(row) != picture.Width ||
        !std::ranges::all_of(row, [](char letter) { return ColourOfLetter(letter).has_value(); })) {
        return false;
    }
    for (const char letter : row) picture.Pixels.push_back(*ColourOfLetter(letter));
    ++picture.Height;
    return true;
}

// Positive when `point` lies to the right of the way from `from` to `to`.
int SideOf(Point from, Point to, Point point) {
    // From (0, 0) to (1, 0), the point (0, 1) gives 1: Y grows southward, so south is to the right
    // of the way east.
    return (to.X - from.X) * (point.Y - from.Y) - (to.Y - from.Y) * (point.X - from.X);
}

}  // namespace

Sprites::Sprites(Build& build) : build_(build) {
    std::vector<Picture*> band;
    for (const SourceLine& line : build.ReadLines(SpriteSource)) {
        const std::vector<std::string_view> words = Words(line.Text);
        if (line.Text.starts_with('@')) {
            band.clear();
            // The addresses must stay good while later names are added, so pictures_ has to be a
            // map whose entries do not move. A name that comes again goes on growing its picture.
            for (const std::string_view word : words) band.push_back(&pictures_[std::string(word.substr(1))]);
            continue;
        }
        for (size_t i = 0; i < words.size(); ++i) {
            // A row may have fewer words than the band has names, so pictures side by side can
            // differ in height.
            if (i >= band.size() || !AppendRow(*band[i], words[i])) build.Complain(line.Place, "bad row");
        }
    }
}

Picture Sprites::operator[](const std::string& name) const {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    build_.Complain(SpriteSource, "has no " + name);
    return {};
}

Point PointAround(Point centre, int radius, int angle) {
    const auto rounded = [radius](int swing) {
        return (radius * swing + (radius * swing < 0 ? -FullSwing : FullSwing) / 2) / FullSwing;
    };
    // The cosine is taken off because Y grows southward, so angles run clockwise from north.
    return {centre.X + rounded(FineSine(angle)), centre.Y - rounded(FineCosine(angle))};
}

void PasteCentred(Picture& picture, const Picture& other, Point centre) {
    picture.Paste(other, {centre.X - other.Width / 2, centre.Y - other.Height / 2});
}

void DrawRing(Picture& picture, Point centre, int radius, uint8_t colour) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const int beyond = x * x + y * y - radius * radius;
            // Makes a ring about a pixel thick. At radius 5 the squares 21 to 30 are in: (5, 2) at
            // 29 is drawn, and (4, 2) at 20 is not. Radius 0 draws nothing.
            if (beyond > -radius && beyond <= radius) picture.Set(centre.X + x, centre.Y + y, colour);
        }
    }
}

void FillTriangle(Picture& picture, Point a, Point b, Point c, uint8_t colour) {
    for (int y = std::min({a.Y, b.Y, c.Y}); y <= std::max({a.Y, b.Y, c.Y}); ++y) {
        for (int x = std::min({a.X, b.X, c.X}); x <= std::max({a.X, b.X, c.X}); ++x) {
            const auto [least, most] =
                std::minmax({SideOf(a, b, {x, y}), SideOf(b, c, {x, y}), SideOf(c, a, {x, y})});
            // Taking both signs lets the corners come in either order, and zero takes in the
            // edges.
            if (least >= 0 || most <= 0) picture.Set(x, y, colour);
        }
    }
}

Picture Rimmed(const Picture& picture, uint8_t colour) {
    const Picture rim = Silhouette(picture, colour);
    Picture rimmed(picture.Width, picture.Height);
    // Four shifted copies rim the straight neighbours but not the diagonal ones. The picture goes
    // on last, to cover them, and a rim beyond the border is lost.
    for (const Point step : {Point{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) rimmed.Paste(rim, step);
    rimmed.Paste(picture, {});
    return rimmed;
}

Picture Silhouette(Picture picture, uint8_t colour) {
    for (uint8_t& pixel : picture.Pixels) {
        if (pixel != Clear) pixel = colour;
    }
    return picture;
}

Picture Stretched(const Picture& picture, int width, int height) {
    Picture stretched(width, height);
    for (int y = 0; y < height; ++y) {
        // Samples at the middle of the new pixel: from 4 to 2 it takes entries 1 and 3, and from 2
        // to 4 entries 0, 0, 1, 1.
        const int row = (2 * y + 1) * picture.Height / (2 * height);
        for (int x = 0; x < width; ++x) {
            stretched.Set(x, y, picture.At((2 * x + 1) * picture.Width / (2 * width), row));
        }
    }
    return stretched;
}

}  // namespace datagen
