/*
 * Lets the user type into a string that belongs to the caller; the field holds only a pointer, so
 * the string must outlive it. Keys reach Action, which hands characters to AddCharacter; that asks
 * Accepts and HasRoomFor, changes the string at once and requests a redraw. Giving up the focus
 * therefore keeps whatever was typed.
 */
#include "shell/ui/text_edit.h"

#include "core/text.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "shell/ui/boxes.h"
#include "shell/ui/cursor_guards.h"

TextEditControl::TextEditControl(int id, std::string& buffer, size_t maximumLength, TextStyle style,
                                 const Rect& area, Flags<EditFilter> filter)
    : IdControl(id, area, InputEvent::LeftPress), textStyle_(style), filter_(filter) {
    // Must come before the fit, which measures the buffer and reads the maximum length.
    SetBuffer(buffer, maximumLength);
    if (area.Width == AutoSize || area.Height == AutoSize) FitAreaToText();
}

void TextEditControl::FitAreaToText() {
    SelectTextStyle(textStyle_);
    if (Area.Height == AutoSize) Area.Height = FontHeight + 2;
    if (Area.Width != AutoSize) return;

    // With a maximum of 11 an empty buffer is given 12 cells as wide as an X. Text already there
    // sets the width instead: an extent of 40 makes the field 46 wide.
    const int cells = static_cast<int>(maximumLength_) + 1;
    Area.Width = buffer_->empty() ? (CharAdvance('X') + FontXSpacing) * cells + 2 : TextExtent(*buffer_) + 6;
}

void TextEditControl::SetBuffer(std::string& buffer, size_t maximumLength) {
    buffer_ = &buffer;
    maximumLength_ = maximumLength;
    SetText(buffer);
}

// The cut text is built as a new string first, because SetBuffer passes the buffer itself, and the
// view must not be read while its own string is overwritten.
void TextEditControl::SetText(std::string_view text) {
    *buffer_ = std::string(text.substr(0, maximumLength_));
    RequestRedraw();
}

void TextEditControl::SetColour(uint8_t scheme) {
    textColour_ = scheme;
    RequestRedraw();
}

void TextEditControl::ClearFocus() {
    if (HasFocus()) RequestRedraw();  // the underscore must go
    IdControl::ClearFocus();
}

bool TextEditControl::Action(InputFlags flags, KeyCode& key) {
    if (flags.Has(InputEvent::LeftPress)) {
        SetFocus();
        RequestRedraw();
    } else if (IsPressOf(key, Key::Escape)) {
        ClearFocus();
    } else if (const auto character = static_cast<char>(KeyCodeToAscii(key)); character == '\r') {
        ClearFocus();
        return IdControl::Action(flags, key);
    } else {
        AddCharacter(character);
        key = {};
    }
    // The base class is given no flags here, so it does not learn of the click; only Enter passes
    // the real ones on.
    return IdControl::Action({}, key);
}

void TextEditControl::AddCharacter(char character) {
    // A capital is measured as it will be shown, since it is wider than its small letter.
    if (filter_.Has(EditFilter::UpperCase)) character = UpperCase(character);
    // On an empty buffer a backspace falls through to Accepts, which refuses it as lower than a
    // blank.
    if (character == '\b' && !buffer_->empty()) {
        buffer_->pop_back();
        RequestRedraw();
    } else if (Accepts(character) && HasRoomFor(character)) {
        buffer_->push_back(character);
        RequestRedraw();
    }
}

bool TextEditControl::HasRoomFor(char character) const {
    // In a field 100 wide whose text takes 90, a character 7 wide fits, since 97 is below 98, but
    // one 8 wide does not.
    return buffer_->size() < maximumLength_ && TextExtent(*buffer_) + CharAdvance(character) < Area.Width - 2;
}

bool TextEditControl::Accepts(char character) const {
    if (character == ' ') return !buffer_->empty();
    if (character >= '0' && character <= '9') return filter_.Has(EditFilter::Digits);
    if (UpperCase(character) >= 'A' && UpperCase(character) <= 'Z') return filter_.Has(EditFilter::Letters);
    return character > ' ' && character <= '~' && filter_.Has(EditFilter::Others);
}

bool TextEditControl::Draw(bool forced) {
    if (!IdControl::Draw(forced)) return false;
    const CursorHiddenOver cursor(Area);
    DrawStyledBox(Area, BoxStyle::Field);
    DrawText();
    return true;
}

void TextEditControl::DrawText() const {
    // The look follows the font that the dialog around the field was last printed in.
    const bool schemed = CurrentFont.data() == Fonts.Gradient.data();
    const uint8_t colour = schemed ? textColour_ : HasFocus() ? AccentColour : WhiteColour;
    const TextStyle style = schemed && HasFocus() ? textStyle_ | TextStyle::RemapB : textStyle_;

    const int x = Area.X + 1;
    const int y = Area.Y + 1;
    PrintTabbed(*buffer_, x, y, colour, TransparentColour, style, Area.Width - 2);
    // The underscore goes once the text has its maximum length, as nothing more can be typed.
    if (HasFocus() && buffer_->size() < maximumLength_) {
        PrintStyledText("_", x + TextExtent(*buffer_), y, colour, TransparentColour, style);
    }
}
