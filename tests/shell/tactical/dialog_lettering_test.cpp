// The dialogs' texts in the starter data's own font and palette.
#include <gtest/gtest.h>

#include "graphics/drawing.h"
#include "graphics/font.h"
#include "graphics/video_mode.h"
#include "shell/ui/styled_text.h"
#include "tests/support/starter_pictures.h"
#include "tests/support/test_machine.h"

namespace {

struct DialogLettering : testing::Test {
    DialogLettering() {
        SwitchDisplayMode(GameDisplayMode);
        SetDrawPage(&VideoPage);
        Fonts = {.Gradient = CachedFileData("GRAD6FNT.FNT")};
    }

    // The destructor's body runs before the members are destroyed, so the global fonts are cleared
    // while the pictures still exist. Likewise the constructor reads the font only after machine_
    // and pictures_ are set up.
    ~DialogLettering() override {
        Fonts = {};
        CurrentFont = FontWidthTable = {};
        ForgetDisplayModes();
    }

    TestMachine machine_;
    StarterPictures pictures_;
};

TEST_F(DialogLettering, EveryShadeOfTheDialogsSchemeIsGreen) {
    const Bytes palette = CachedFileData("TEMPERAT.PAL");
    ASSERT_EQ(palette.size(), 768u);
    // Three bytes make a colour, so 768 bytes hold 256 of them and colour 10 is bytes 30 to 32.
    // Green must be strictly the largest, which makes a grey fail.
    const auto isGreen = [&](uint8_t colour) {
        const uint8_t red = palette[colour * 3];
        const uint8_t green = palette[colour * 3 + 1];
        const uint8_t blue = palette[colour * 3 + 2];
        return green > red && green > blue;
    };

    // As labels and titles, and as captions and list rows at rest and chosen.
    for (const TextStyle style :
         {TextStyle::Dialog, TextStyle::Dialog | TextStyle::RemapA, TextStyle::DialogBright,
          TextStyle::Plain | TextStyle::RemapA, TextStyle::Plain | TextStyle::RemapB}) {
        // Without a clean page the pixels of the style before would be counted and judged again.
        ClearView(VideoPage);
        PrintLabel("ABCDEFGHIJKLMNOPQRSTUVWXYZ gjpqy 0123456789", 0, 10, style);
        int drawn = 0;
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                const uint8_t colour = ReadPixel(VideoPage, x, y);
                if (colour == TransparentColour) continue;
                ++drawn;
                EXPECT_TRUE(isGreen(colour)) << "colour " << int{colour} << " at " << x << "," << y;
            }
        }
        // A label that painted nothing would pass the loop above, so some pixels must have been
        // seen.
        EXPECT_GT(drawn, 0);
    }
}

}  // namespace
