// Bars that hold a value from 0 to a maximum, and give their code when it is dragged. One that is wider than
// it is high lies flat; any other stands, with 0 at the top.
#pragma once

#include "shell/ui/buttons.h"

// Up is towards 0.
enum class Towards { Up = -1, Down = 1 };

// Filled up to its value.
class LevelBar : public IdControl {
public:
    LevelBar(int id, const Rect& area);

    // Both are false when nothing changed. The value is held in range.
    virtual bool SetMaximum(int maximum);
    virtual bool SetValue(int value);

    int GetMaximum() const { return maximum_; }
    int GetValue() const { return value_; }

    // Otherwise the bar has no thumb and swallows its input.
    void SetInteractive(bool interactive) { interactive_ = interactive; }

    // Pixels are screen coordinates along the bar.
    int PixelToValue(int pixel) const;
    int ValueToPixel(int value) const;

    bool Draw(bool forced) override;

protected:
    static constexpr int ShortestThumb = 4;

    bool Action(InputFlags flags, KeyCode& key) override;

    virtual int ThumbLength() const { return ShortestThumb; }
    virtual int ThumbStart() const;
    virtual bool ShowsFill() const { return true; }
    virtual bool ShowsThumb() const { return interactive_; }

    // Along the bar.
    int Start() const { return horizontal_ ? Area.X : Area.Y; }
    int Span() const { return horizontal_ ? Area.Width : Area.Height; }
    int MousePosition() const;

private:
    void GrabThumb();
    void DrawFill() const;
    void DrawThumb() const;

    bool horizontal_;
    bool interactive_ = true;
    int maximum_ = 255;
    int value_ = 0;
    int dragOffset_ = 0;  // from the thumb's start to where the mouse holds it
};

enum class StepButtons : bool { None, MinusAndPlus };

// Its thumb is one page of the range long, so the value ends a page short of the maximum. A click beside the
// thumb moves it by a page; the buttons move it by one, and give the slider's code.
class StepSlider : public LevelBar {
public:
    StepSlider(int id, const Rect& area, StepButtons buttons = StepButtons::MinusAndPlus);

    bool SetValue(int value) override;
    void SetPageSize(int size);

    // Sets all three in the order in which each bounds the next.
    void SetRange(int maximum, int pageSize, int value);

    bool PageStep(Towards end) { return SetValue(GetValue() + ToInt(end) * pageSize_); }
    bool Step(Towards end) { return SetValue(GetValue() + ToInt(end)); }

    void PeerEvent(InputFlags flags, KeyCode& key, UiControl& sender) override;

protected:
    bool Action(InputFlags flags, KeyCode& key) override;

    int ThumbLength() const override;
    int ThumbStart() const override;
    bool ShowsFill() const override { return false; }
    bool ShowsThumb() const override { return !plusButton_ || LevelBar::ShowsThumb(); }

private:
    void AddButton(std::optional<ImageButton>& button, std::string_view shapeName, int x);

    std::optional<ImageButton> plusButton_;
    std::optional<ImageButton> minusButton_;
    int pageSize_ = 1;
};
