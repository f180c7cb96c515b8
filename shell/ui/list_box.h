// A framed column of text lines, one of them selected. A scroll bar stands beside it while they do not all
// fit. The list gives its code on a click and on the up and down arrows.
#pragma once

#include <string>
#include <vector>

#include "core/archive.h"
#include "shell/ui/sliders.h"

class ScrollList : public IdControl {
public:
    ScrollList(int id, const Rect& area, TextStyle style, Bytes upShape = CachedFileData("BTN-UP.SHP"),
               Bytes downShape = CachedFileData("BTN-DN.SHP"));

    // Both give the index of the last item. Text::None adds nothing.
    int AddItem(std::string_view text) { return Append({std::string(text)}); }
    int AddItemById(Text text);

    // An index that is not in the list changes nothing.
    void SetItem(int index, std::string_view text);
    void RemoveItem(int index);
    void Clear();

    int Count() const { return static_cast<int>(items_.size()); }

    // The nearest item stands in for one that is not there. An empty list gives the empty text.
    std::string_view GetItem(int index) const;
    std::string_view GetSelectedItem() const { return GetItem(selectedIndex_); }

    // 0 in an empty list.
    int GetSelectedIndex() const { return selectedIndex_; }

    // Scrolls the item into view and gives its index. One that is not in the list is refused, with Count.
    int SetSelectedIndex(int index);

    // Gives the former index.
    int MoveSelection(int delta);

    // Both are false when the list stayed where it was.
    bool SetTopLine(int line);
    bool ScrollBy(Towards end);
    int GetTopLine() const { return topLine_; }

    void SetTabStops(std::vector<int> stops) { tabStops_ = std::move(stops); }

    bool Draw(bool forced) override;
    void PeerEvent(InputFlags flags, KeyCode& key, UiControl& sender) override;

protected:
    struct Item {
        std::string Line;
        uint8_t Tint = DialogTextColour;  // shown only by a TintedListBox
    };

    bool Action(InputFlags flags, KeyCode& key) override;
    virtual void DrawItem(int index, const Rect& row, bool selected) const;

    int Append(Item item);
    bool HasItem(int index) const { return index >= 0 && index < Count(); }
    void PrintRow(std::string_view text, const Rect& row, uint8_t colour, TextStyle style) const;

    const TextStyle textStyle_;
    std::vector<Item> items_;

private:
    void FitScrollBar();
    void ShowScrollBar();
    void HideScrollBar();

    std::vector<int> tabStops_;
    int lineHeight_;
    int visibleLines_;
    bool scrollBarShown_ = false;
    ImageButton upButton_;
    ImageButton downButton_;
    StepSlider slider_;
    int selectedIndex_ = 0;
    int topLine_ = 0;
};

// How a TintedListBox marks its selected line.
enum class TintStyle : uint8_t {
    Unmarked,
    Highlighted,  // printed brightly, in the selection's colour
    Outlined,     // in the selection's colour
    Barred,       // on a bar of the selection's colour
    Inverted,     // on a bar of the item's own colour
};

// A list in which every item has its colour.
class TintedListBox : public ScrollList {
public:
    using ScrollList::ScrollList;

    int AddColouredItem(std::string_view text, uint8_t colour) { return Append({std::string(text), colour}); }
    int AddColouredItemById(Text text, uint8_t colour);
    void SetItemColour(int index, uint8_t colour);

    // Without a colour for the selection, the item's own serves.
    void SetTintStyle(TintStyle style, std::optional<uint8_t> selectedColour = {});

protected:
    void DrawItem(int index, const Rect& row, bool selected) const override;

private:
    TintStyle tintStyle_ = TintStyle::Highlighted;
    std::optional<uint8_t> selectedColour_;
};
