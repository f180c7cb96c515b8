/*
 * Checks three parts of the window code: how a picture is fitted into a window, how it is painted
 * there, and how host keys become game keys. The painter and the mouse share the viewport's
 * mapping, so the painting test uses PixelAt to work out which colour each window pixel should
 * have. The painter remembers what it last painted, which makes the order of paint calls part of
 * that test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/host_keys.h"
#include "platform/painter.h"
#include "platform/viewport.h"

namespace platform {
namespace {

TEST(Viewport, IsCentredAtFourToThreeAndReachesTheEdges) {
    const Viewport wide = Viewport::Fit(1920, 1080, 320, 200);
    // A height of 1080 allows a width of 1440 at 4:3, leaving (1920 - 1440) / 2 = 240 on each
    // side. Positions in the bars are clamped to the nearest picture pixel.
    EXPECT_EQ(wide, (Viewport{{240, 1440, 320}, {0, 1080, 200}}));
    EXPECT_EQ(wide.Across.PixelAt(-5), 0);
    EXPECT_EQ(wide.Across.PixelAt(1919), 319);
    EXPECT_EQ(wide.Down.PixelAt(1079), 199);
    // Here the width is the limit: 400 * 3 / 4 = 300 rows, starting at (1000 - 300) / 2 = 350.
    EXPECT_EQ(Viewport::Fit(400, 1000, 320, 200).Down, (ViewportAxis{350, 300, 200}));
}

TEST(Painter, KeepsEveryWindowPixelInTheColourThatAClickThereWouldHit) {
    // Two sizes that stretch the picture unevenly, and one smaller than the picture, where some
    // pixels are skipped.
    for (const auto& [width, height] : {std::pair{641, 777}, {1001, 480}, {200, 150}}) {
        const Viewport viewport = Viewport::Fit(width, height, 320, 200);
        std::vector<uint32_t> window(static_cast<size_t>(width * height));
        Picture picture{320, 200, std::vector<uint8_t>(64000)};
        for (size_t i = 0; i < picture.Pixels.size(); ++i)
            picture.Pixels[i] = static_cast<uint8_t>(i * 7 % 251);
        Painter::ColourTable colours;
        // The colours are distinct and not 0, so a wrong pixel shows, as does paint outside the
        // viewport, where the window stays 0.
        for (uint32_t i = 0; i < colours.size(); ++i) colours[i] = 1000 + i;

        Painter painter;
        const auto paint = [&, pitch = width] {
            return painter.Paint(picture, colours, viewport, {window, pitch});
        };
        paint();
        // Only the palette changes here, so the painter can't rely on comparing picture pixels
        // alone.
        colours[5] = 1;
        paint();
        // The pattern stops at 250, so 255 is sure to be a change.
        picture.Pixels[100 * 320 + 319] = 255;
        const Painter::Band band = paint();
        EXPECT_EQ(viewport.Down.PixelAt(band.Top), 100);
        // One picture row covers at most 3 window rows at these sizes, since 481 / 200 is about
        // 2.4. With nothing changed, the band below is empty.
        EXPECT_LE(band.Bottom - band.Top, 3);
        EXPECT_EQ(paint().Bottom, 0);

        std::vector<uint32_t> expected(window.size());
        for (int y = viewport.Down.Start; y < viewport.Down.Start + viewport.Down.Length; ++y) {
            for (int x = viewport.Across.Start; x < viewport.Across.Start + viewport.Across.Length; ++x) {
                expected[y * width + x] =
                    colours[picture.At(viewport.Across.PixelAt(x), viewport.Down.PixelAt(y))];
            }
        }
        EXPECT_TRUE(window == expected) << width << " x " << height;
    }
}

TEST(HostKeys, LettersFollowTheLayoutAndDigitsTheirPosition) {
    // Scan codes are USB usage numbers.
    const struct {
        const char* what;
        int scanCode;
        // The character that the layout gives the key, or for F12 and the logo key the scan code
        // with a high bit set. It decides for Latin letters and the comma. Digits go by scan code,
        // as AZERTY types an apostrophe on the 4 key, and so does the Cyrillic letter, which falls
        // back to the S position.
        int keyCode;
        Key key;
    } cases[] = {
        {"AZERTY a", 0x14, 'a', Key::A},         {"AZERTY m", 0x33, 'm', Key::M},
        {"AZERTY comma", 0x10, ',', Key::Comma}, {"AZERTY 4", 0x21, '\'', Key::Digit4},
        {"AZERTY 0", 0x27, 0xE0, Key::Digit0},   {"QWERTZ z", 0x1C, 'z', Key::Z},
        {"Cyrillic", 0x16, 0x44B, Key::S},       {"F12", 0x45, 0x40000045, Key::F12},
        {"Enter", 0x28, '\r', Key::Enter},       {"logo key", 0xE3, 0x400000E3, Key::Unknown},
    };
    for (const auto& [what, scanCode, keyCode, key] : cases)
        EXPECT_EQ(KeyFromHost(scanCode, keyCode), key) << what;
}

}  // namespace
}  // namespace platform
