// The short lines of chat and notices, shown over the tactical view and in the multiplayer set-up. One of
// them can be the line on which the player is typing.
#pragma once

#include <list>
#include <optional>

#include "shell/ui/buttons.h"

enum class EditResult { Unused, Added, Removed, Entered };

class MessageList {
public:
    static constexpr int Forever = -1;

    // Drops every line. `maximumLines` may be 0, for as many as there is room for; `maximumLength` is one
    // more than the characters that can be typed.
    void Init(int x, int y, int maximumLines, int maximumLength, int lineHeight);

    // Gives the new line or its equal, if one is shown already; null when there is no room. In a full list
    // it pushes out the oldest line that is not being typed.
    const StaticText* AddMessage(std::string_view text, uint8_t colour, TextStyle style, int ticks);

    // Null while another line is being typed, or when there is no room.
    const StaticText* BeginEdit(uint8_t colour, TextStyle style, std::string_view prefix);
    bool IsEditing() const { return editLine_ != nullptr; }

    // What has been typed behind the prefix.
    std::optional<std::string> GetEditText() const;

    // While a line is being typed it consumes every key but the mouse buttons. Enter and Escape (which gives
    // Unused) let the line expire; until then its text can be read.
    EditResult HandleEditKey(KeyCode& key);

    // True when a line went.
    bool RemoveExpired();

    void Draw();
    int CountLines() const { return static_cast<int>(lines_.size()); }

    // Cuts the lines that there are now short of this width.
    void SetTabWidth(int width);

private:
    StaticText* AddLine(std::string_view text, uint8_t colour, TextStyle style);
    bool MakeRoom();
    void LayOut();
    EditResult Type(uint8_t character);

    std::list<StaticText> lines_;  // the oldest first
    Point place_;
    int maximumLines_ = 0;
    int maximumLength_ = 0;
    int lineHeight_ = 0;
    StaticText* editLine_ = nullptr;
    size_t prefixLength_ = 0;
};

extern MessageList ScreenMessages;
