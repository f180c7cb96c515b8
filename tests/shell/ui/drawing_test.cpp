/*
 * Draws boxes, frames and styled text on an empty page and compares the pixels with expected
 * numbers. Text is judged by the fixture's block font, whose glyphs show just one coloured row, so
 * that GlyphColumns() can tell where each letter starts. In the dialog style letters are 5 pixels
 * apart, and most expected columns follow from that. Printing leaves its font and spacing in
 * globals, which the style test reads back.
 */
#include "graphics/drawing.h"

#include "graphics/font.h"
#include "shell/ui/boxes.h"
#include "shell/ui/buttons.h"
#include "shell/ui/styled_text.h"
#include "tests/shell/ui/ui_fixture.h"

namespace {

struct UiDrawing : UiTest {
    static ByteBuffer Pixels(const Rect& area) {
        ByteBuffer pixels(area.Width * area.Height);
        CopyViewToLinear(VideoPage, area, pixels);
        return pixels;
    }

    // Where the glyphs of a line printed in white start.
    static std::vector<int> GlyphColumns(int y) {
        std::vector<int> columns;
        for (int x = 0; x < ScreenWidth; ++x) {
            // A glyph's top row begins with a pixel in the text colour and one in the background
            // colour. White followed by 0 therefore marks its left edge, and y must be the top row
            // of the line.
            if (Pixel(x, y) == WhiteColour && Pixel(x + 1, y) == 0) columns.push_back(x);
        }
        return columns;
    }
};

TEST_F(UiDrawing, BoxesAreBevelledOrOutlined) {
    DrawStyledBox({0, 0, 3, 3}, BoxStyle::Raised);
    // Read row by row: light edges at the top and left, dark ones at the bottom and right, and the
    // face colour in the middle and in the two corners where light meets dark.
    EXPECT_EQ(Pixels({0, 0, 3, 3}), (ByteBuffer{159, 159, 141, 159, 141, 140, 141, 140, 140}));
    DrawStyledBox({10, 0, 3, 3}, BoxStyle::GreyDisabled, BoxFill::Hollow);
    // The middle pixel stays 0 because a hollow box leaves its inside untouched.
    EXPECT_EQ(Pixels({10, 0, 3, 3}), (ByteBuffer{15, 15, 14, 15, 0, 12, 14, 12, 12}));
    DrawStyledBox({20, 0, 1, 3}, BoxStyle::Field);
    // A box one pixel wide must not spill into the next column.
    EXPECT_EQ(Pixels({20, 0, 2, 3}), (ByteBuffer{159, 0, 159, 0, 159, 0}));
    DrawBox({30, 0, 5, 5});
    EXPECT_EQ(Pixels({30, 2, 6, 1}), (ByteBuffer{12, 159, 12, 159, 12, 0}));
    DrawWindow(WindowId::Dialog, BoxStyle::Raised);
    // A second edge lies four pixels inside the first one.
    EXPECT_EQ(Pixels({40, 50, 6, 1}), (ByteBuffer{159, 141, 141, 141, 159, 141}));
}

TEST_F(UiDrawing, TheFrameTakesItsOrnamentsFromTheTitle) {
    DrawDialogFrame(Text::SoundControls, 20, 10, 200);
    // The ornaments are frames of OPTIONS.SHP, which the fixture fills with 100 plus the frame
    // number: 16 and 17 for this title, 0 when there is none.
    EXPECT_EQ(Pixel(32, 21), 116);
    EXPECT_EQ(Pixel(206, 21), 117);
    // The title reads "Text", 4 x 5 = 20 pixels centred on 20 + 200 / 2 = 120. Its underline runs
    // from 110 to 130, and without a title there is none.
    EXPECT_EQ(Pixels({109, 22, 2, 1}), (ByteBuffer{0, 3}));
    EXPECT_EQ(Pixels({130, 22, 2, 1}), (ByteBuffer{3, 0}));

    DrawDialogFrame(Text::None, 20, 50, 200);
    EXPECT_EQ(Pixel(32, 61), 100);
    EXPECT_EQ(Pixel(120, 62), 0);
}

TEST_F(UiDrawing, StylesChooseColoursAndSpacing) {
    // The letter is printed with colour 3 on 7. These two numbers in a row mostly stand for the
    // caller's own colours, and the others come from the style. The styles 0x5016 and 0x6016
    // replace even the text colour.
    const struct {
        uint16_t Style;
        ByteBuffer Colours;  // of the pixel values 1, 2, 3, 9 and 15
        Point Spacing;
    } cases[] = {
        {0x0001, {3, 7, 12, 15, 205}, {-1, 0}}, {0x0011, {3, 7, 7, 15, 205}, {-2, -1}},
        {0x0022, {3, 12, 7, 3, 3}, {-2, -2}},   {0x0032, {3, 7, 7, 3, 3}, {-1, -2}},
        {0x0043, {3, 7, 12, 3, 3}, {1, 0}},     {0x0084, {3, 232, 7, 3, 3}, {-3, 0}},
        {0x4046, {3, 12, 12, 0, 167}, {-2, 0}}, {0x5016, {159, 7, 7, 159, 159}, {-2, -1}},
        {0x6016, {4, 7, 7, 4, 4}, {-2, -1}},    {0x0000, {3, 7, 7, 7, 7}, {0, 0}},
    };
    for (const auto& [style, colours, spacing] : cases) {
        // The page is cleared so that no pixel of the previous style can pass for one of this
        // style.
        ClearView(VideoPage);
        PrintStyledText("A", 0, 0, 3, 7, static_cast<TextStyle>(style));
        EXPECT_EQ(Pixels({0, 0, 5, 1}), colours) << std::hex << style;
        EXPECT_EQ((Point{FontXSpacing, FontYSpacing}), spacing) << std::hex << style;
    }
}

TEST_F(UiDrawing, TextIsJustifiedAndSkippedWhenItStartsOffTheScreen) {
    const auto print = [](int x, int y, TextStyle justification) {
        PrintStyledText("AB", x, y, WhiteColour, 0, TextStyle::Dialog | justification);
        return GlyphColumns(y);
    };
    // Two letters are 10 wide, so centred on 50 they start at 45, and right-justified at 40. Both
    // flags together cancel out and the text starts at 50.
    EXPECT_EQ(print(50, 0, TextStyle::Centre), (std::vector{45, 50}));
    EXPECT_EQ(print(50, 10, TextStyle::Right), (std::vector{40, 45}));
    EXPECT_EQ(print(50, 20, TextStyle::Centre | TextStyle::Right), (std::vector{50, 55}));
    // Centred on 4 the text would start at -1. It is dropped as a whole, including the part that
    // would be visible.
    EXPECT_TRUE(print(4, 30, TextStyle::Centre).empty());
}

TEST_F(UiDrawing, OnlyFormatsAreFormatted) {
    // As a format, "%%" would show one sign.
    PrintStyledText("%s%%", 0, 0, WhiteColour, 0, TextStyle::Dialog);
    // Four glyphs mean that both percent pairs were printed as they stand, with no argument read.
    EXPECT_EQ(GlyphColumns(0).size(), 4u);
    StaticText line("%%", 0, 20, WhiteColour, TextStyle::Dialog);
    // A line with a maximum width and one without are both tried, since neither may treat its text
    // as a format.
    for (const std::optional<int> width : {std::optional<int>(), std::optional<int>(100)}) {
        ClearView(VideoPage);
        line.MaximumWidth = width;
        line.Draw(true);
        EXPECT_EQ(GlyphColumns(20).size(), 2u);
    }
    PrintFormatted("%s%d", 0, 10, WhiteColour, 0, TextStyle::Dialog, "abc", 12);
    EXPECT_EQ(GlyphColumns(10).size(), 5u);
}

TEST_F(UiDrawing, TabsLeadToTheirStopsAndRowsAreCutShort) {
    const struct {
        const char* Text;
        int Width;
        std::vector<int> Stops;
        std::vector<int> Columns;
    } cases[] = {
        {"ab\tc\td", 100, {5, 30, 60}, {0, 5, 30, 60}},
        {"a\tb\tc", 100, {30}, {0, 30}},
        {"abcd\te", 15, {}, {0, 5}},
        {"abcd", 16, {}, {0, 5, 10}},
        {"a\tb", 320, {}, {0, 300}},
        {"\ta", 320, {}, {50}},
    };
    for (const auto& [text, width, stops, columns] : cases) {
        ClearView(VideoPage);
        PrintTabbed(text, 0, 0, WhiteColour, 0, TextStyle::Dialog, width, stops);
        EXPECT_EQ(GlyphColumns(0), columns) << text;
    }
}

TEST_F(UiDrawing, WrappingBreaksAtBlanksAndCutsOverlongWords) {
    const struct {
        const char* Text;
        int Width;
        const char* Wrapped;
        int Lines;
        int Widest;
    } cases[] = {
        {"", 20, "", 0, 0},
        {"ab cd", 20, "ab\rcd", 2, 10},
        {"ab cd", 25, "ab cd", 1, 25},
        {"abcd ef", 20, "abcd\ref", 2, 20},
        {"a\r\rbc\r", 50, "a\r\rbc\r", 3, 10},
        {"a bcdefghij", 20, "a\rbcd\refg\rhij", 4, 15},
        {"abc", 0, "a\rb\rc", 3, 5},
    };
    for (const auto& [source, width, wrapped, lines, widest] : cases) {
        // WrapText() changes the string it is given, turning blanks into line breaks or inserting
        // them, so it works on a copy.
        std::string text = source;
        const WrappedSize size = WrapText(text, width);
        EXPECT_EQ(text, wrapped);
        EXPECT_EQ(size.Lines, lines) << source;
        EXPECT_EQ(size.Widest, widest) << source;
        EXPECT_EQ(size.Height, lines * 8) << source;
    }
}

}  // namespace
