/*
 * Checks text from stored bytes to pixels on a page: looking up language texts, filling in
 * printf-style directives, drawing glyphs, and wrapping, scrolling and pausing in text windows.
 * Expected bytes and pictures are mostly worked out by hand, so a writer and a reader that share a
 * mistake still fail. Font, spacing, remap table, window table and prompt handler are globals,
 * which the fixtures set up and put back. The window tests build on the glyph fixture with a font
 * whose pixels can be read back as characters.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/needs.h"
#include "graphics/drawing.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/language_text.h"
#include "graphics/palette.h"
#include "graphics/text_window.h"
#include "graphics/video_mode.h"
#include "platform/clock.h"
#include "tests/support/core_stand_ins.h"
#include "tests/support/sketch.h"
#include "tests/support/test_machine.h"
#include "tools/formats/font_writer.h"
#include "tools/formats/language_text_writer.h"

namespace {

using namespace std::string_view_literals;

TEST(LanguageText, MatchesBytesWorkedOutByHandAndHasAnEnd) {
    // Three little-endian offsets (6, 9, 10) come first, then the texts with their terminators:
    // "Ja" at 6, an empty text at 9 and "\b" at 10.
    const ByteBuffer block = {6, 0, 9, 0, 10, 0, 'J', 'a', 0, 0, 8, 0};
    EXPECT_EQ(formats::WriteLanguageText({"Ja", "", "\b"}), block);
    EXPECT_EQ(IndexedString(block, 0), "Ja");
    EXPECT_EQ(IndexedString(block, 2), "\b");
    // Only 0 to 2 are real texts. Number 3 would take the letters "Ja" for an offset, 0x614A, far
    // past the twelve bytes, and 6 lies wholly beyond the block.
    for (const int number : {-1, 1, 3, 5, 6, INT_MAX}) EXPECT_EQ(IndexedString(block, number), "") << number;
    EXPECT_EQ(IndexedString({}, 0), "");
    EXPECT_EQ(IndexedString(Bytes(block).first(8), 0), "") << "no terminator";
}

TEST(LanguageText, IsLookedUpAndFilledInByTextId) {
    // Just long enough for Text::Ok to be the last entry, so back() is its text.
    std::vector<std::string> texts(ToInt(Text::Ok) + 1);
    texts.back() = "%s: %d";
    const ByteBuffer block = formats::WriteLanguageText(texts);
    LanguageText = block;
    EXPECT_EQ(FormatText(Text::Ok, std::string("Ana"), 3), "Ana: 3");
    LanguageText = {};
}

TEST(FormatText, ConvertsLikePrintf) {
    EXPECT_EQ(FormatText("%d|%3d|%-3d|%03d|%.2d|%ld", INT_MIN, 7, 7, -7, 7, 8L),
              "-2147483648|  7|7  |-07|07|8");
    EXPECT_EQ(FormatText("%u|%x|%04X|%c|100%%", -1, 255, 171, 'E'), "4294967295|ff|00AB|E|100%");
    EXPECT_EQ(FormatText("%s|%.4s|%1.1s|%5s", "a", "abcdef"sv, "xy", "b"), "a|abcd|x|    b");
}

TEST(FormatText, LeavesAloneWhatItCannotFillIn) {
    // A directive whose argument has the wrong type stays as written but still uses that argument
    // up: 1 goes to %s, "two" to the first %d, 3 to the second, and nothing is left for the last
    // %s.
    EXPECT_EQ(FormatText("%s %d %d %s", 1, "two", 3), "%s %d 3 %s");
    EXPECT_EQ(FormatText("%n 5% %d %", 1), "%n 5% 1 %");
    // Inserted text is not scanned again, so the spare 1 has no directive to fill.
    EXPECT_EQ(FormatText("%s", "%d", 1), "%d");
    EXPECT_EQ(FormatText("%99999999999d", 1).size(), 255u);
}

// Three rows high, for the characters 0 to 2: nothing, a glyph 3 wide with one stored row, and a blank one.
// clang-format off
const ByteBuffer HandMadeFont = {
    37, 0,  0, 5,  14, 0,  20, 0,  26, 0,  35, 0,  29, 0,
    0, 0, 0, 0, 3, 3,
    0, 0,  35, 0,  0, 0,
    0, 3, 2,
    0, 0,  1, 1,  1, 0,
    0x21, 0x00,
};
// clang-format on

class Printing : public testing::Test {
protected:
    Printing() { SelectFont(HandMadeFont); }
    // These globals outlive the fixture, so a later test would otherwise print with this font,
    // spacing or remapping.
    ~Printing() override {
        CurrentFont = {};
        FontXSpacing = FontYSpacing = 0;
        SetTextRemapSpan(TableAdding(0), 0, 15);
    }
};

TEST_F(Printing, PaintsGlyphCellsButNeitherSpacingNorColourZero) {
    // Glyph 1 is 3 wide and glyph 2 is 2 wide, each followed by one column of spacing that stays
    // unpainted: 3 + 1 + 2 + 1 ends at 7.
    FontXSpacing = 1;
    const SketchedCanvas canvas("zzzzzzzzzzz zzzzzzzzzzz zzzzzzzzzzz");
    EXPECT_EQ(PrintIntoBuffer(canvas, "\1\2", 0, 0, 7, 8), (Point{7, 0}));
    // First entry 18 acts as 2, so values 2 and 3 become colours 5 and 6. The glyph's middle row
    // 1, 2, 0 then gives 7, 5 and an untouched pixel, because background 0 is not painted.
    SetTextRemapSpan(PixelsOf("56"), 18, 3);
    EXPECT_EQ(PrintIntoBuffer(canvas, "\1", 7, 0, 7, 0), (Point{11, 0}));
    EXPECT_EQ(SketchOf(canvas), "888z88zzzzz 728zzzz75zz 888zzzzzzzz");
}

TEST_F(Printing, WriterLaysOutAGlyphAsWorkedOutByHand) {
    // After the 20 bytes of header come 256 two-byte offsets up to 0x214, 256 widths up to 0x314,
    // 256 pairs of blank rows above and stored rows up to 0x514, then the pixels. Only the middle
    // row is stored, two pixels to a byte with the left one in the low half, hence 0x21.
    const ByteBuffer font = formats::WriteFont({.Height = 3, .Glyphs = {{1, {3, PixelsOf("... 12. ...")}}}});
    ByteBuffer expected = {0x16, 5, 0, 5, 14, 0, 20, 0, 0x14, 2, 0x14, 5,
                           0x14, 3, 0, 0, 0,  0, 3,  3, 0,    0, 0x14, 5};
    expected.resize(0x516);
    expected[0x215] = 3;
    expected[0x316] = expected[0x317] = 1;
    expected[0x514] = 0x21;
    EXPECT_EQ(font, expected);
}

TEST_F(Printing, BreaksLinesAndRunsOutOfRoom) {
    FontYSpacing = 1;
    const MemoryCanvas canvas(8, 7);
    // A line takes 3 + 1 rows. Wrapping and \r go back to the starting column, while \n goes to
    // column 0, so glyph 2 ends at 4 or at 2. There is no next place once a line would pass the
    // bottom (5 + 3 > 7), or when a glyph does not fit even at its starting column (6 + 3 > 8).
    const struct {
        const char* text;
        int x, y;
        std::optional<Point> next;
    } cases[] = {{"\1\1", 2, 0, Point{8, 0}},   {"\1\1\2", 2, 0, Point{4, 4}}, {"\1\r\2", 2, 0, Point{4, 4}},
                 {"\1\n\2", 2, 0, Point{2, 4}}, {"\r", 0, 1, std::nullopt},    {"", 0, 5, std::nullopt},
                 {"\1", 6, 0, std::nullopt}};
    for (const auto& [text, x, y, next] : cases) EXPECT_EQ(PrintIntoBuffer(canvas, text, x, y, 1, 0), next);

    // The widest line counts, here glyphs 1 and 2 with 3 + 2.
    EXPECT_EQ(TextExtent("\2\r\1\2\r"), 5);
    // An empty font is not taken up; the call hands back the current one and the height stays.
    EXPECT_EQ(SelectFont({}).data(), HandMadeFont.data());
    EXPECT_EQ(FontHeight, 3);
}

TEST_F(Printing, StaysInsideTheViewWhateverThePlaceTheSpacingOrTheFont) {
    const MemoryCanvas canvas(6, 5);
    const MemoryView view(canvas, 1, 1, 4, 3);
    // Each glyph advances by 2, so they start at -2, 0 and 2. The row above the view and the
    // columns on both sides must be cut off without marking the canvas border.
    FontXSpacing = -1;
    PrintIntoBuffer(view, "\1\1\1", -2, -1, 7, 8);
    EXPECT_EQ(SketchOf(canvas), "...... .7272. .8888. ...... ......");

    const MemoryCanvas exact(4, 3);
    // Each byte in turn is either changed or made the last one of a shortened font. Nothing is
    // compared: the point is that printing, even of a character that the font lacks, stays within
    // its buffers.
    for (size_t at = 0; at < HandMadeFont.size(); ++at) {
        ByteBuffer spoilt = HandMadeFont;
        spoilt[at] ^= 0x17;
        for (const ByteBuffer& font :
             {spoilt, ByteBuffer(HandMadeFont.begin(), HandMadeFont.begin() + at + 1)}) {
            SelectFont(font);
            PrintIntoBuffer(exact, "\1\2\xFF", 0, 0, 7, 8);
        }
    }
}

// Each character is one row of eight pixels that spell its code, so the page can be read back as text.
class Window : public Printing {
protected:
    Window() {
        formats::FontSource source{.Height = 1};
        for (int code = 1; code < 256; ++code) {
            formats::GlyphSource& glyph = source.Glyphs[static_cast<uint8_t>(code)];
            glyph.Width = 8;
            // The lowest bit is the leftmost pixel, the order in which TextIn puts the code
            // together again.
            for (int bit = 0; bit < 8; ++bit) glyph.Pixels.push_back(code >> bit & 1);
        }
        // Wider than the whole 80-pixel window, for the case of a glyph that can never fit. The
        // cell width is set to 8 below so that this one does not count.
        source.Glyphs['#'] = {200, {}};
        font_ = formats::WriteFont(source);
        SelectFont(font_);
        FontMaxWidth = 8;
        // Otherwise a text that fills the page would stop for a key; tests of the prompt turn it
        // on themselves.
        MorePromptEnabled = false;
        KeyboardStartup();
        Open(10, 3);
    }
    ~Window() override {
        KeyboardShutdown();
        TextWindowTable = windowsBefore_;
        MorePromptEnabled = true;
        MorePromptHandler = PagePause;
    }

    void Open(int columns, int rows) {
        TextWindowTable[WindowId::Spare] = {1, 2, columns, rows, Ink, Paper};
        SelectTextWindow(WindowId::Spare);
        ClearTextWindow();
    }

    // Turns each group of eight pixels back into a character, counting only pixels of the given
    // ink, so text in another colour reads as blank. The view's width must be a multiple of 8.
    static std::string TextIn(const MemoryView& view, uint8_t ink = Ink) {
        std::string text;
        for (int y = 0; y < view.Height(); ++y) {
            for (int x = 0; x < view.Width(); x += 8) {
                int code = 0;
                for (int bit = 0; bit < 8; ++bit) code |= (ReadPixel(view, x + bit, y) == ink) << bit;
                text += code ? static_cast<char>(code) : ' ';
            }
            // The bar that ends the row before stops this search, so only the current row's
            // trailing blanks go.
            text.erase(text.find_last_not_of(' ') + 1);
            text += '|';
        }
        return text;
    }

    std::string Shown(uint8_t ink = Ink) const {
        return TextIn(MemoryView(page_, TextWindowTable[WindowId::Spare].Area()), ink);
    }

    static constexpr uint8_t Ink = 15;
    static constexpr uint8_t Paper = 12;
    TestMachine machine_;
    // Member initialisers run before the constructor body, so this copy is taken before Open
    // changes the table.
    const EnumArray<WindowId, TextWindow> windowsBefore_ = TextWindowTable;
    MemoryCanvas page_{ScreenWidth, 10};
    DrawingOn drawing_{page_};
    // The selected font refers to these bytes rather than to a copy, so they must last as long as
    // the test prints.
    ByteBuffer font_;
};

TEST_F(Window, WrapsWordsScrollsAndObeysCodes) {
    // Escapes are octal: \30 sets the column and \31 the row, both held to the window, so 63
    // becomes column 9 or row 2. \6 takes a colour and also ends a word, which lets "ab" stay
    // behind when the next word wraps. \23 blanks cells as it moves, as the lost b, c and d show.
    // A completely filled line has already moved on, so the \r after it leaves an empty row.
    const struct {
        std::string_view text;
        const char* shown;
    } cases[] = {{"one two three", "one two|three||"},
                 {"0123456789\rx", "0123456789||x|"},
                 {"abcdefghijklm", "abcdefghij|klm||"},
                 {"ab\6\17cdefghijklmno", "ab|cdefghijkl|mno|"},
                 {"a\rb\rc\rd", "b|c|d|"},
                 {"a\tb", "a      b|||"},
                 {"\30\10\tb", "b|||"},
                 {"abcd\31\0\30\1\23x"sv, "a      x|||"},
                 {"abcdefghi\23x", "abcdefgx|||"},
                 {"abcdefghi\31\0\30\10\23x"sv, "abcdefgh|x||"},
                 {"\30\77x", "         x|||"},
                 {"\31\77x", "||x|"},
                 {"a\rb\fc", "bc|||"},
                 {"\33\x5B\35\t", "\xDA\t|||"},
                 {"\xC0\xFF", "unpp|||"},
                 {"a#b", "ab|||"}};
    for (const auto& [text, shown] : cases) {
        Open(10, 3);
        PrintIntoWindow(text);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(Window, FillsInDirectivesUnlessPrintingLiterally) {
    Open(30, 2);
    // A null string leaves its %s standing, just as a missing argument leaves the %d after it.
    PrintIntoWindow("%D %S%s %s %d\r", INT_MIN, "%d", "", static_cast<const char*>(nullptr));
    PrintLiterallyIntoWindow("\x82%s\f.MIX");
    EXPECT_EQ(Shown(), "-2147483648 %d %s %d|\x82%s\f.MIX|");
}

TEST_F(Window, KeepsItsCursorButNotItsColoursFromCallToCall) {
    PrintIntoWindow("\6\3a");
    // The inner call returns the window that was selected, which the outer one selects again; b
    // must then follow a in column 1.
    SelectTextWindow(SelectTextWindow(WindowId::Screen));
    PrintIntoWindow("b");
    EXPECT_EQ(Shown(3), "a|||");
    EXPECT_EQ(Shown(), " b|||");
}

TEST_F(Window, PausesAheadOfScrollingAFullPage) {
    MorePromptEnabled = true;
    MorePromptText = "More";
    // Static, so that the handler can reach it without a capture.
    static std::string paused;
    MorePromptHandler = [](std::string_view text, int cells, uint8_t foreground, uint8_t background) {
        // Appending would reveal a second pause; the two lines after the first one do not fill
        // another page.
        paused += TextIn(MemoryView(*DrawPage, TextWindowTable[WindowId::Spare].Area()));
        PagePause(text, cells, foreground, background);
    };
    paused.clear();
    machine_.Feed("wait 5\nkey space\n");
    PrintIntoWindow("a\rb\rc\rd\re");
    MorePromptText = "--More--";
    EXPECT_EQ(paused, "a|b|c|");
    EXPECT_EQ(Shown(), "c|d|e|");
}

TEST_F(Window, LeavesRoomForThePromptOnAPagesLastLine) {
    MorePromptEnabled = true;
    static std::string paused;
    MorePromptHandler = [](std::string_view, int, uint8_t, uint8_t) {
        paused = TextIn(MemoryView(*DrawPage, TextWindowTable[WindowId::Spare].Area()));
    };
    // The prompt's 8 cells leave 2 of the 10 columns on the page's last line, enough for "cc" but
    // not for "dd", which waits until after the pause.
    PrintIntoWindow("a\rb\rcc dd ee ff");
    EXPECT_EQ(paused, "a|b|cc|");
    EXPECT_EQ(Shown(), "b|cc|dd ee ff|");
}

TEST_F(Window, CopesWithoutAFontOrWithoutRoom) {
    Open(0, 0);
    PrintIntoWindow("a b\r\tc");
    // With zero cell sizes, a loop that waits for the cursor to advance or a division by the cell
    // width would fail here.
    FontMaxWidth = FontHeight = 0;
    FontWidthTable = CurrentFont = {};
    Open(10, 3);
    PrintIntoWindow(std::string(500, 'x'));
    EXPECT_EQ(Shown(), "|||");
}

TEST_F(Window, FileErrorPromptShowsItsMessageAndPutsEverythingBack) {
    ForgetDisplayModes();
    EXPECT_EQ(PrepareFileErrorPrompt(), PromptPlace::Console);
    SwitchDisplayMode(GameDisplayMode);
    EXPECT_EQ(PrepareFileErrorPrompt(), PromptPlace::Window);

    ClearView(VideoPage, 3);
    FontYSpacing = 2;
    std::string shown;
    // The prompt blocks until a key arrives, so a timer looks at the screen meanwhile. Ink at the
    // window's corner tells that it is up.
    const auto watch = platform::StartTimer(60, [&] {
        if (ReadPixel(VideoPage, 8, 75) == Ink) shown = TextIn(MemoryView(VideoPage, 16, 83, 288, 1));
    });
    // Space answers the first prompt and asks for another try; escape answers the second and
    // declines.
    machine_.Feed("wait 5\nkey space\nwait 5\nkey escape\n");
    EXPECT_TRUE(ShowFileErrorWindow("DR\x9A%s.MIX"));
    EXPECT_FALSE(ShowFileErrorWindow("DR\x9A%s.MIX"));
    platform::StopTimer(watch);
    EXPECT_EQ(shown, "DR\x9A%s.MIX|");
    // All 320 x 200 pixels have the colour they were cleared to, so what lay under the window is
    // back.
    EXPECT_EQ(std::count(VideoPage.Data().begin(), VideoPage.Data().end(), 3), 64000);
    EXPECT_EQ(DrawPage, &page_);
    EXPECT_EQ(CurrentTextWindow, WindowId::Spare);
    EXPECT_EQ(FontYSpacing, 2);
    EXPECT_EQ(TextWindowTable[WindowId::FileError].Area(), (Rect{8, 75, 304, 100}));

    CurrentFont = {};
    EXPECT_EQ(PrepareFileErrorPrompt(), PromptPlace::ConsoleNoRetry);
    EXPECT_EQ(platform::DisplayMode(), TextDisplayMode);
    ForgetDisplayModes();
}

// As a mission's start leaves the screen: faded to black, with the text colours of the last style, which
// gave a shadow and a rim the colour of the letters.
TEST_F(Window, FileErrorPromptShowsItsLettersPlainlyUnderTheInterfacePalette) {
    SwitchDisplayMode(GameDisplayMode);
    constexpr uint8_t StyledColour = 6;
    // Every pixel value now draws in one colour, which would make the letters solid blocks if the
    // prompt kept this table.
    SetTextRemapSpan(ByteBuffer(FontPixelValues, StyledColour), 0, FontPixelValues - 1);
    const PaletteFile black{};
    SetPalette(black);
    PaletteFile interfacePalette{};
    interfacePalette[StyledColour * PrimariesPerColour] = 40;
    CoreStandIn.InterfacePalette.assign(interfacePalette.begin(), interfacePalette.end());

    // Shadow, rim, a shade and the ink.
    const ByteBuffer font = formats::WriteFont({.Height = 1, .Glyphs = {{'x', {4, PixelsOf("23f1")}}}});
    SelectFont(font);
    PaletteFile shown{};
    std::string letters;
    const auto watch = platform::StartTimer(60, [&] {
        if (ReadPixel(VideoPage, 8, 75) != Ink) return;
        shown = PaletteShadow;
        letters = SketchOf(MemoryView(VideoPage, 16, 83, 4, 1));
    });
    machine_.Feed("wait 5\nkey space\n");
    EXPECT_TRUE(ShowFileErrorWindow("x"));
    platform::StopTimer(watch);
    CoreStandIn.InterfacePalette.clear();

    // Shadow and rim come out in the paper colour and the other two in ink.
    EXPECT_EQ(letters, "ccff");
    const auto colour = [&](uint8_t entry) {
        const auto first = shown.begin() + entry * PrimariesPerColour;
        return std::vector<int>(first, first + PrimariesPerColour);
    };
    // The interface palette holds black for this entry, so the prompt must supply white itself.
    EXPECT_EQ(colour(Ink), std::vector<int>(3, 63));
    EXPECT_EQ(colour(Paper), std::vector<int>(3, 0));
    EXPECT_EQ(colour(StyledColour), (std::vector<int>{40, 0, 0}));
    EXPECT_EQ(PaletteShadow, black);
    EXPECT_EQ(TextRemapTable()[3], StyledColour);
    ForgetDisplayModes();
}

}  // namespace
