/*
 * Keeps a short stack of text lines, one of which may be open for typing. New lines go to the back
 * of a std::list, whose nodes stay put, so editLine_ can point into it; code that removes a line
 * must keep that pointer valid. Typed keys change the line in place, and Enter or Escape only
 * marks it as expired. Lines time out only when RemoveExpired is called, which then closes the
 * gaps.
 */
#include "shell/ui/message_list.h"

#include <algorithm>

#include "core/ticks.h"
#include "graphics/keyboard.h"
#include "shell/ui/cursor_guards.h"

namespace {

constexpr int MostLines = 10;
constexpr size_t LongestLine = 57;
constexpr int LargestMaximumLength = 28;

constexpr uint32_t NeverExpires = 0;
constexpr uint32_t ExpiresAtOnce = 1;

constexpr uint8_t EscapeCharacter = 27;
constexpr uint8_t LastTypedCharacter = 127;

}  // namespace

MessageList ScreenMessages;

void MessageList::Init(int x, int y, int maximumLines, int maximumLength, int lineHeight) {
    lines_.clear();
    editLine_ = nullptr;
    place_ = {x, y};
    maximumLines_ = std::min(maximumLines, MostLines);
    maximumLength_ = std::min(maximumLength, LargestMaximumLength);
    lineHeight_ = lineHeight;
}

const StaticText* MessageList::AddMessage(std::string_view text, uint8_t colour, TextStyle style, int ticks) {
    // The stored text is already cut, so the new one is cut for the comparison. An equal line is
    // given back with its expiry unchanged: repeating a message does not make it stay longer.
    for (const StaticText& line : lines_) {
        if (line.GetText() == text.substr(0, LongestLine) && line.Colour == colour && line.Style == style) {
            return &line;
        }
    }
    StaticText* const line = AddLine(text, colour, style);
    if (line && ticks != Forever) line->Expiry = SystemTimer.Elapsed() + ticks;
    return line;
}

StaticText* MessageList::AddLine(std::string_view text, uint8_t colour, TextStyle style) {
    if (!MakeRoom()) return nullptr;
    lines_.emplace_back(text.substr(0, LongestLine), place_.X, place_.Y, colour, style);
    LayOut();
    return &lines_.back();
}

bool MessageList::MakeRoom() {
    // Without a maximum, ten lines are the limit and the next is refused instead of pushing one
    // out. With a maximum of 1 and that line being typed, there is nothing to push out either.
    if (maximumLines_ <= 0 || CountLines() < maximumLines_) return CountLines() < MostLines;

    auto oldest = lines_.begin();
    if (&*oldest == editLine_) ++oldest;
    if (oldest == lines_.end()) return false;
    lines_.erase(oldest);
    return true;
}

void MessageList::LayOut() {
    int y = place_.Y;
    for (StaticText& line : lines_) {
        line.Area.Y = y;
        y += lineHeight_;
    }
}

const StaticText* MessageList::BeginEdit(uint8_t colour, TextStyle style, std::string_view prefix) {
    if (editLine_) return nullptr;
    editLine_ = AddLine(prefix, colour, style);
    prefixLength_ = std::min(prefix.size(), LongestLine);
    return editLine_;
}

std::optional<std::string> MessageList::GetEditText() const {
    if (!editLine_) return std::nullopt;
    return editLine_->GetText().substr(prefixLength_);
}

EditResult MessageList::HandleEditKey(KeyCode& key) {
    if (!key || IsMouseButton(key) || !editLine_) return EditResult::Unused;
    const uint8_t character = KeyCodeToAscii(key);
    key = {};

    if (character != '\r' && character != EscapeCharacter) return Type(character);
    editLine_->Expiry = ExpiresAtOnce;
    return character == '\r' ? EditResult::Entered : EditResult::Unused;
}

EditResult MessageList::Type(uint8_t character) {
    const std::string& text = editLine_->GetText();
    const auto typed = static_cast<int>(text.size() - prefixLength_);

    if (character == '\b' && typed > 0) {
        editLine_->SetText(text.substr(0, text.size() - 1));
        return EditResult::Removed;
    }
    // With a maximum length of 28, 27 characters can be typed; a prefix of 40 leaves only 17,
    // since the line as a whole ends at 57.
    const bool hasRoom = typed < maximumLength_ - 1 && text.size() < LongestLine;
    if (!hasRoom || character < ' ' || character > LastTypedCharacter) return EditResult::Unused;
    editLine_->SetText(text + static_cast<char>(character));
    return EditResult::Added;
}

bool MessageList::RemoveExpired() {
    // One reading of the timer serves both tests below, so the line being typed cannot expire
    // between them and leave editLine_ pointing to a removed line.
    const auto hasExpired = [now = SystemTimer.Elapsed()](const StaticText& line) {
        return line.Expiry != NeverExpires && line.Expiry < now;
    };
    if (editLine_ && hasExpired(*editLine_)) editLine_ = nullptr;
    if (lines_.remove_if(hasExpired) == 0) return false;
    LayOut();
    return true;
}

void MessageList::Draw() {
    if (lines_.empty()) return;
    const CursorHidden cursor;
    for (StaticText& line : lines_) line.Draw(true);
}

void MessageList::SetTabWidth(int width) {
    for (StaticText& line : lines_) line.MaximumWidth = width;
}
