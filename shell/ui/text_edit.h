// A field for one line of text, which is typed into a string of the dialog's. A click gives it the focus.
// Enter gives up the focus with the field's code; Escape gives it up and goes on to the dialog.
#pragma once

#include <string>

#include "shell/ui/control.h"
#include "shell/ui/styled_text.h"

// Blanks pass any filter, but never start the text.
enum class EditFilter : uint8_t {
    Letters = 0x1,
    Digits = 0x2,
    Others = 0x4,
    UpperCase = 0x8,  // letters become capitals
    Printable = Letters | Digits | Others,
};

class TextEditControl : public IdControl {
public:
    // `maximumLength` counts characters: 11 for a name that is stored in 12 bytes.
    TextEditControl(int id, std::string& buffer, size_t maximumLength, TextStyle style, const Rect& area,
                    Flags<EditFilter> filter = EditFilter::Printable);

    // Both cut the text to the maximum length.
    void SetBuffer(std::string& buffer, size_t maximumLength);
    void SetText(std::string_view text);

    void SetColour(uint8_t scheme);

    void ClearFocus() override;
    bool Draw(bool forced) override;

protected:
    bool Action(InputFlags flags, KeyCode& key) override;

private:
    void FitAreaToText();
    void AddCharacter(char character);
    bool HasRoomFor(char character) const;
    bool Accepts(char character) const;
    void DrawText() const;

    TextStyle textStyle_;
    Flags<EditFilter> filter_;
    std::string* buffer_ = nullptr;
    size_t maximumLength_ = 0;
    uint8_t textColour_ = DialogTextColour;
};
