/*
 * Writes a table of 16-bit offsets from the start of the file, then the texts, each closed by a
 * zero byte.
 */
#include "tools/formats/language_text_writer.h"

namespace formats {

ByteBuffer WriteLanguageText(const std::vector<std::string>& texts) {
    ByteWriter file;
    file.Zeros(texts.size() * sizeof(uint16_t));
    for (size_t i = 0; i < texts.size(); ++i) {
        // Only the start of a text must fit 16 bits, so the last one may run past that limit.
        if (file.Size() > UINT16_MAX || texts[i].find('\0') != std::string::npos) return {};
        file.PatchU16(i * sizeof(uint16_t), static_cast<uint16_t>(file.Size()));
        file.Append(BytesOf(texts[i]));
        file.U8(0);
    }
    return file.Release();
}

}  // namespace formats
