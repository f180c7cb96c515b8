/*
 * Checks how linked controls share input, redraws, focus and capture, and then how buttons,
 * sliders, lists and edit fields behave on their own. A test builds a chain, passes a script of
 * mouse and key commands to Serve() or IdsFrom(), and compares the codes that come back with the
 * control's state and with single pixels. Serve() returns each code, including plain keys and
 * mouse releases, while IdsFrom() keeps just those that carry a control's id. The list that was
 * last served, the focus and the capture are global, so they carry over from one call to the next
 * within a test.
 */
#include <memory>

#include "core/text.h"
#include "graphics/font.h"
#include "shell/ui/list_box.h"
#include "shell/ui/text_edit.h"
#include "tests/shell/ui/ui_fixture.h"
#include "tools/formats/font_writer.h"

namespace {

using Codes = std::vector<KeyCode>;

// Counts the draws that the base class reports as carried out. A call to Draw() that finds nothing
// due returns false and adds 0.
struct Probe : IdControl {
    using IdControl::IdControl;

    bool Draw(bool forced) override {
        const bool due = IdControl::Draw(forced);
        Draws += due;
        return due;
    }

    int Draws = 0;
};

// Counts from the given control to the end of the chain, so it gives the full length only when
// called on the head.
int LengthOf(const UiControl& head) {
    return 1 + (head.Next() ? LengthOf(*head.Next()) : 0);
}

// The first control covers 10 to 29 in both directions and lies wholly within the second, which
// covers 0 to 99. The second also takes right presses, so a point under both can tell the order of
// the chain from the choice of button.
struct Chain : UiTest {
    Chain() { second.AppendTo(first); }

    Probe first{1, {10, 10, 20, 20}, InputEvent::LeftPress};
    Probe second{2, {0, 0, 100, 100}, {InputEvent::LeftPress, InputEvent::RightPress}};
};

TEST_F(Chain, APressGoesToTheFirstEnabledControlUnderIt) {
    // Areas exclude their far edge: x 30 is already outside the first control, and x 100 misses
    // both, so five clicks give four ids. The right click at (10, 10) passes the first control,
    // which takes left presses alone.
    EXPECT_EQ(IdsFrom(first, "click 10 10\nclick 30 10\nclick 9 10\nclick 10 10 right\nclick 100 5"),
              (Ids{1, 2, 2, 2}));
    first.Disable();
    EXPECT_EQ(IdsFrom(first, "click 10 10"), Ids{2});
    second.SetId(NoId);
    // Without an id the second control still swallows the press but has no code to give, so just
    // the release comes back.
    EXPECT_EQ(Serve(first, "click 10 10"), Codes{LeftRelease});
}

TEST_F(Chain, OnlyANewChainIsRedrawnWhole) {
    // The first pass draws both controls, the next one just the second, and the pass after
    // ForgetActiveList() both again. That makes 2 draws for the first and 3 for the second.
    first.Input();
    second.RequestRedraw();
    EXPECT_TRUE(first.AnyRedrawPending());
    first.Input();
    EXPECT_FALSE(first.AnyRedrawPending());
    UiControl::ForgetActiveList();
    first.Input();
    EXPECT_EQ(first.Draws, 2);
    EXPECT_EQ(second.Draws, 3);
}

TEST_F(Chain, TheFocusTakesKeysButNotClicksAndEndsWithTheChain) {
    // This pass makes the chain the active list before the focus is set. Forgetting the list later
    // ends the focus too, and the last key then comes back as a plain Key::A.
    first.Input();
    second.SetFocus();
    EXPECT_EQ(IdsFrom(first, "key a\nclick 10 10"), (Ids{2, 1}));
    UiControl::ForgetActiveList();
    EXPECT_EQ(Serve(first, "key a"), Codes{Key::A});
}

TEST_F(Chain, ACaptureShutsOthersOutAndDiesWithItsControl) {
    // Held in an optional so that the control can be destroyed while it still has the capture.
    std::optional<IdControl> sticky;
    sticky.emplace(3, Rect{200, 0, 10, 10}, InputFlags{}, Capture::Sticky);
    sticky->InsertAtHead(first);
    // The right click at (50, 50) would belong to the second control, but the capture keeps it
    // away and no id 2 appears.
    EXPECT_EQ(IdsFrom(*sticky, "press 200 0\nclick 50 50 right"), Ids{3});

    sticky.reset();
    EXPECT_EQ(StickyControl, nullptr);
    EXPECT_EQ(ActiveControlList, nullptr);
    EXPECT_EQ(first.Prev(), nullptr);
}

TEST_F(Chain, ControlsAreFoundByIdAndDeletedWithTheirParts) {
    EXPECT_EQ(first.FindById(2), &second);
    // The search runs forward from the control it is called on, so the second one cannot find the
    // first.
    EXPECT_EQ(second.FindById(1), nullptr);

    // Both controls are released from their smart pointers, which leaves the list to delete them.
    // DeleteList() is called on the second control and must still reach the head.
    UiControl* const head = std::make_unique<StepSlider>(1, Rect{10, 10, 50, 5}).release();
    std::make_unique<CaptionButton>().release()->AppendTo(*head);
    EXPECT_EQ(head->FindById(NoId), nullptr);
    head->Next()->DeleteList();  // the sanitizer reports a control that is missed or freed twice
}

using Buttons = UiTest;

TEST_F(Buttons, GiveTheirCodeOnlyWhenReleasedOnThem) {
    CaptionButton button(609, "12345678", TextStyle::Dialog, 20, 20);
    // Eight characters advance by 5 each in this style, which makes 40, and the button is 8 wider.
    EXPECT_EQ(button.Area, (Rect{20, 20, 48, 10}));

    // The press is served alone, so the pressed look can be checked before the button is let go.
    // The pressed state lasts into the next script, where leaving and coming back still counts as
    // a click.
    EXPECT_EQ(Serve(button, "press 25 25"), Codes{});
    EXPECT_EQ(Pixel(20, 20), DialogShadeColour);
    EXPECT_EQ(IdsFrom(button, "move 5 5\nmove 25 25\nlift 25 25"), Ids{609});
    EXPECT_EQ(IdsFrom(button, "press 25 25\nmove 5 5\nlift 5 5"), Ids{});
    EXPECT_EQ(Pixel(20, 20), DialogEdgeColour);
    // A press that began outside does not arm the button, even if the mouse is let go over it.
    EXPECT_EQ(IdsFrom(button, "press 5 5\nmove 25 25\nlift 25 25"), Ids{});
}

TEST_F(Buttons, ShowTheirStateInFrameAndCaption) {
    const struct {
        TextStyle Style;
        bool On, Disabled;
        uint8_t Fill, Caption;
    } cases[] = {
        {TextStyle::Plain, false, false, 141, 159}, {TextStyle::Plain, true, false, 141, 4},
        {TextStyle::Plain, false, true, 13, 3},     {TextStyle::Small, false, false, 14, 15},
        {TextStyle::Small, true, false, 14, 8},     {TextStyle::Small, false, true, 13, 14},
    };
    for (const auto& [style, on, disabled, fill, caption] : cases) {
        // The caption is meant to be shown as it stands. Taken as a format, "%s" would ask for an
        // argument that is not there.
        CaptionButton button(1, "%s", style, 0, 0, 40, 9);
        button.SetOn(on);
        button.SetEnabled(!disabled);
        button.Draw(false);
        EXPECT_EQ(Pixel(2, 5), fill);
        EXPECT_EQ(Pixel(14, 1), caption);
    }

    // The fixture fills frame n of this picture with colour 100 + n. The pixel read is the last
    // one of the 8 x 6 picture, and it shows frame 0 for up, 1 for pressed and 2 for disabled.
    ImageButton image(1, CachedFileData("BTN-UP.SHP"), 100, 100);
    image.ShowPressed();
    EXPECT_EQ(Pixel(107, 105), 101);
    image.Draw(false);
    EXPECT_EQ(Pixel(107, 105), 100);
    image.Disable();
    image.Draw(false);
    EXPECT_EQ(Pixel(107, 105), 102);
}

using Sliders = UiTest;

TEST_F(Sliders, ABarMapsPixelsToValuesAndFollowsADrag) {
    LevelBar bar(7, {20, 10, 100, 7});
    // The values run between pixels 21 and 118, one pixel inside each end of the bar. A press at x
    // 70 is 49 pixels from the start and gives 128.
    EXPECT_EQ(bar.ValueToPixel(255), 118);
    EXPECT_EQ(bar.PixelToValue(21), 0);

    EXPECT_EQ(IdsFrom(bar, "press 70 12"), Ids{7});
    EXPECT_EQ(bar.GetValue(), 128);
    EXPECT_EQ(Pixel(68, 12), DialogBrightColour);
    EXPECT_EQ(Pixel(80, 12), DialogFaceColour);
    // A drag goes on outside the bar and stops at the highest value. The move to x 30 comes after
    // the release and changes nothing, hence two codes and not three.
    EXPECT_EQ(IdsFrom(bar, "move 300 90\nlift 300 90\nmove 30 12"), (Ids{7, 7}));
    EXPECT_EQ(bar.GetValue(), 255);

    bar.SetInteractive(false);
    EXPECT_EQ(Serve(bar, "click 30 12"), Codes{});
    EXPECT_EQ(bar.GetValue(), 255);
    bar.SetValue(-5);
    EXPECT_EQ(bar.GetValue(), 0);
}

TEST_F(Sliders, ASliderPagesStepsAndTakesItsButtonsAlong) {
    UiControl head;
    StepSlider slider(7, {20, 10, 100, 7});
    slider.AppendTo(head);
    slider.SetRange(100, 20, 1000);
    // The value may not exceed the maximum less the visible part: 1000 is cut to 100 - 20 = 80.
    EXPECT_EQ(slider.GetValue(), 80);

    // A press beside the thumb pages by the visible 20, from 80 to 60, and gives no id.
    EXPECT_EQ(IdsFrom(head, "press 30 12"), Ids{});
    Serve(head, "lift 30 12");
    EXPECT_EQ(slider.GetValue(), 60);
    // The step buttons lie outside the slider's own area, at x 123 and x 15. Two steps up and one
    // down turn 60 into 61.
    EXPECT_EQ(IdsFrom(head, "click 123 11\nclick 123 11\nclick 15 11"), (Ids{7, 7, 7}));
    EXPECT_EQ(slider.GetValue(), 61);

    // This press lands on the thumb, so the value stays until the mouse moves.
    Serve(head, "press 90 12");
    EXPECT_EQ(slider.GetValue(), 61);
    Serve(head, "move 0 12\nlift 0 12");
    EXPECT_EQ(slider.GetValue(), 0);

    slider.Remove();
    EXPECT_EQ(LengthOf(head), 1);
}

// Rows are 7 high, so 4 of them fit.
struct Lists : UiTest {
    // Item i is named after its number and tinted 20 + i, so a pixel can tell which item a row
    // shows.
    void Fill(int count) {
        for (int i = 0; i < count; ++i)
            list.AddColouredItem(Formatted("%d", i), static_cast<uint8_t>(20 + i));
    }

    TintedListBox list{5, {10, 10, 100, 30}, TextStyle::Plain};
};

TEST_F(Lists, TheScrollBarIsThereOnlyWhileItIsNeeded) {
    Fill(5);
    UiControl head;
    list.AppendTo(head);
    // Five items need a scroll bar, which takes 8 pixels from the width. The chain then holds the
    // head, the list and three controls of the bar.
    EXPECT_EQ(list.Area.Width, 92);
    EXPECT_EQ(LengthOf(head), 5);

    list.SetSelectedIndex(4);
    // Rows 1 to 4 are shown now, the least scrolling that brings item 4 into sight. Removing it
    // moves the selection to item 3, and four items fit again without scrolling.
    EXPECT_EQ(list.GetTopLine(), 1);
    list.RemoveItem(4);
    EXPECT_EQ(list.Area.Width, 100);
    EXPECT_EQ(LengthOf(head), 2);
    EXPECT_EQ(list.GetSelectedIndex(), 3);
    EXPECT_EQ(list.GetTopLine(), 0);
}

TEST_F(Lists, ClicksAndArrowKeysSelect) {
    EXPECT_EQ(IdsFrom(list, "click 20 30\nkey down"), (Ids{5, 5}));
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_EQ(list.GetSelectedItem(), "");

    Fill(3);
    // Rows start at y 11, so y 38 is in row 3, past the last item, and the click selects item 2
    // instead. The down key stays there and the up key leads to item 1.
    Serve(list, "click 20 38");
    EXPECT_EQ(list.GetSelectedItem(), "2");
    EXPECT_EQ(Serve(list, "key down\nkey up\nkey a"), (Codes{ButtonCode(5), ButtonCode(5), Key::A}));
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    // The call hands back the index it was given, but 3 is out of range and the selection stays.
    EXPECT_EQ(list.SetSelectedIndex(3), 3);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
}

TEST_F(Lists, TheScrollBarScrollsWithoutACode) {
    Fill(20);
    EXPECT_EQ(IdsFrom(list, "click 105 37\nclick 105 37\nclick 105 12"), Ids{});
    EXPECT_EQ(list.GetTopLine(), 1);
    EXPECT_EQ(IdsFrom(list, "click 105 32"), Ids{});
    EXPECT_EQ(list.GetTopLine(), 5);
    Serve(list, "click 20 19");
    EXPECT_EQ(list.GetSelectedIndex(), 6);
    list.SetTopLine(1000);
    // The last full page of 20 items starts at 20 - 4 = 16.
    EXPECT_EQ(list.GetTopLine(), 16);
}

TEST_F(Lists, TintsStayWithTheirItems) {
    Fill(2);
    list.AddItem("plain");
    list.RemoveItem(0);
    list.SetTintStyle(TintStyle::Inverted);
    list.Draw(false);
    // Item 0 is gone, so the first row is item "1" with tint 21. Inverted, the tint fills the row
    // and the letters are black, while the untinted item below keeps the usual text colour.
    EXPECT_EQ(Pixel(11, 11), BlackColour);
    EXPECT_EQ(Pixel(60, 11), 21);
    EXPECT_EQ(Pixel(11, 18), DialogTextColour);
}

TEST_F(Lists, AMissingFontDoesNotDivideByZero) {
    FontHeight = 1;
    // TextStyle::SameFont is passed so that the list's style does not replace the height set
    // above.
    ScrollList bare(1, {0, 0, 50, 50}, TextStyle::SameFont, {}, {});
    bare.AddItem("");
    EXPECT_EQ(IdsFrom(bare, "click 5 5"), Ids{1});
}

using EditFields = UiTest;

TEST_F(EditFields, TakeWhatPassesTheFilterAndFits) {
    const struct {
        Flags<EditFilter> Filter;
        size_t Length;
        int Width;
        const char* Result;
    } cases[] = {
        {EditFilter::Printable, 20, 100, "a1 -B"},
        {EditFilter::Printable, 2, 100, "a1"},
        {EditFilter::Printable, 20, 22, "a1 "},
        {{EditFilter::Digits, EditFilter::UpperCase}, 20, 100, "1 "},
        {{EditFilter::Letters, EditFilter::UpperCase}, 20, 100, "A B"},
    };
    for (const auto& [filter, length, width, result] : cases) {
        std::string text;
        TextEditControl field(1, text, length, TextStyle::Plain, {0, 0, width, AutoSize}, filter);
        // The click gives the field its focus. The backspace finds nothing to remove and the
        // leading blank is refused, while the later blank is kept in each case. With width 22,
        // three characters of 5 pixels fit and a fourth does not.
        EXPECT_EQ(IdsFrom(field, "click 5 5\nkey backspace\nkey space\ntype a1 -B\nkey f1"), Ids{});
        EXPECT_EQ(text, result);
    }
}

TEST_F(EditFields, ACapitalIsMeasuredAsItWillBeShown) {
    formats::FontSource narrowSmallLetters{.Height = 9};
    narrowSmallLetters.Glyphs['a'] = {4, {}};
    narrowSmallLetters.Glyphs['A'] = {12, {}};
    const ByteBuffer font = formats::WriteFont(narrowSmallLetters);
    Fonts.Gradient = font;

    // In TextStyle::Plain the small letter advances by 2 and the capital by 10, which no longer fits.
    std::string text;
    TextEditControl field(1, text, 20, TextStyle::Plain, {0, 0, 12, AutoSize},
                          {EditFilter::Letters, EditFilter::UpperCase});
    Serve(field, "click 5 5\ntype a");
    EXPECT_EQ(text, "");
}

TEST_F(EditFields, EnterAndEscapeGiveUpTheFocus) {
    std::string text = "too long";
    TextEditControl field(4, text, 3, TextStyle::Plain, {0, 0, 100, 11});
    // The text is first cut to its limit of 3, "too", and the backspace then leaves "to". The
    // underscore follows two characters of 5 pixels, at x 11.
    Serve(field, "click 5 5\nkey backspace");
    EXPECT_EQ(text, "to");
    EXPECT_EQ(Pixel(11, 1), 4);  // the underscore

    // Escape comes back to the caller and ends the focus, so the x after it is no longer typed
    // into the field.
    EXPECT_EQ(Serve(field, "key escape\nkey x"), (Codes{Key::Escape, Key::X}));
    EXPECT_EQ(Pixel(11, 1), BlackColour);
    // The first Enter gives the field's code and ends the focus. The second finds no one to take
    // it and comes back without an id.
    EXPECT_EQ(IdsFrom(field, "click 5 5\nkey enter\nkey enter"), Ids{4});
}

}  // namespace
