/*
 * Finds numbered texts in a block that begins with a table of 16-bit offsets.
 */
#include "graphics/language_text.h"

#include "core/edition.h"

Bytes LanguageText;

std::string_view IndexedString(Bytes block, int number) {
    if (number < 0) return {};

    // No count is stored: the table of offsets ends where the texts begin.
    ByteReader reader(block);
    const size_t firstText = reader.U16();
    reader.Seek(static_cast<size_t>(number) * sizeof(uint16_t));
    const size_t offset = reader.U16();
    // Both offsets must lie behind the entry just read: if the texts start at 6, number 2 ends at
    // 6 and passes, number 3 ends at 8 and fails.
    if (std::min(firstText, offset) < reader.Position()) return {};

    reader.Seek(offset);
    const std::string_view text = TextBeforeNul(reader.Rest());
    const bool terminated = text.size() < reader.Remaining();
    return terminated ? text : std::string_view();
}

std::string_view TextFor(Text text) {
    return IndexedString(LanguageText, LanguageFileIndex(text, ThisEdition));
}
