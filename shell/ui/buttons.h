// Push buttons, with a caption or a picture, and labels. A button gives its code when the left mouse button
// is pressed on it and released on it.
#pragma once

#include <optional>
#include <string>

#include "shell/ui/boxes.h"
#include "shell/ui/control.h"
#include "shell/ui/styled_text.h"

class TwoStateButton : public IdControl {
public:
    TwoStateButton(int id, const Rect& area) : IdControl(id, area, {}, Capture::Sticky) {}

    // On is a look that the dialog gives the button; clicks do not change it.
    void TurnOn() { SetOn(true); }
    void TurnOff() { SetOn(false); }
    void SetOn(bool on);
    bool IsOn() const { return on_; }

    bool IsPressed() const { return pressed_; }

    // Draws the button pressed, as when a key has stood in for it. Its next drawing releases it.
    void ShowPressed();

protected:
    bool Action(InputFlags flags, KeyCode& key) override;

private:
    void SetPressed(bool pressed);

    bool pressed_ = false;
    bool on_ = false;
};

enum class Border : bool { None, Outlined };

class CaptionButton : public TwoStateButton {
public:
    CaptionButton() : TwoStateButton(NoId, {}) {}
    CaptionButton(int id, std::string_view text, TextStyle style, int x, int y, int width = AutoSize,
                  int height = AutoSize, Border border = Border::None);
    CaptionButton(int id, Text text, TextStyle style, int x, int y, int width = AutoSize,
                  int height = AutoSize, Border border = Border::None)
        : CaptionButton(id, TextFor(text), style, x, y, width, height, border) {}

    // The size that AutoSize gives.
    static int WidthFor(std::string_view text, TextStyle style);
    static int HeightFor(TextStyle style);

    void SetText(std::string_view text, bool resize = false);

    // False, and no change, for Text::None.
    bool SetTextId(Text text, bool resize = false);

    void SetTextStyle(TextStyle style) { textStyle_ = style; }

    bool Draw(bool forced) override;

private:
    void DrawFrame() const;
    void DrawCaption() const;
    BoxStyle FrameStyle() const;
    TextStyle SchemeShade() const;
    uint8_t GreyCaptionColour() const;

    std::string text_;
    TextStyle textStyle_ = TextStyle::EightPoint;
    Border border_ = Border::None;
};

// The shape set's frames show the button at rest, pressed and disabled.
class ImageButton : public TwoStateButton {
public:
    ImageButton() : TwoStateButton(NoId, {}) {}
    ImageButton(int id, Bytes shape, int x, int y) : TwoStateButton(id, {x, y}) { SetShape(shape); }

    // The button takes the shape's size, if there is a shape.
    void SetShape(Bytes shape);

    bool Draw(bool forced) override;

private:
    Bytes shape_;
};

class StaticText : public UiControl {
public:
    StaticText(std::string_view text, int x, int y, uint8_t colour, TextStyle style)
        : UiControl({x, y, 1, 1}, {}), Colour(colour), Style(style), text_(text) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) { text_ = text; }

    bool Draw(bool forced) override;

    uint8_t Colour;
    TextStyle Style;
    std::optional<int> MaximumWidth;

    // For the message list: the system tick after which the line goes; 0 for never.
    uint32_t Expiry = 0;

private:
    std::string text_;
};
