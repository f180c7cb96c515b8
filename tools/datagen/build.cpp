/*
 * Turns source text into lines that each carry their file:line place, and gathers the made files
 * and the problems of a run. Both public readers go through ReadEveryLine, which numbers the lines
 * before any is dropped. Nothing here throws on bad input: Complain records it, and work goes on
 * with empty or partial data.
 */
#include "tools/datagen/build.h"

#include <fstream>

#include "tools/datagen/source_text.h"

namespace datagen {

std::vector<SourceLine> Build::ReadEveryLine(std::string_view path) {
    std::ifstream file(sources_ / path, std::ios::binary);
    if (!file) Complain(path, "cannot be read");

    std::vector<SourceLine> lines;
    for (std::string line; std::getline(file, line);) {
        // The file is opened as binary, so a CR LF source still has its CR here.
        if (line.ends_with('\r')) line.pop_back();
        const std::string place = std::string(path) + ':' + std::to_string(lines.size() + 1);
        const std::optional<std::string> text = CodePage437FromUtf8(line);
        if (!text) Complain(place, "has a character that is not in code page 437");
        // A line that fails to convert is kept as an empty one, since the next place is counted
        // from lines.size().
        lines.push_back({place, text.value_or("")});
    }
    return lines;
}

std::vector<SourceLine> Build::ReadLines(std::string_view path) {
    std::vector<SourceLine> lines;
    for (const SourceLine& line : ReadEveryLine(path)) {
        const std::string_view text = Trimmed(line.Text);
        if (!text.empty() && !text.starts_with('#')) lines.push_back({line.Place, std::string(text)});
    }
    return lines;
}

std::string Build::ReadDosText(std::string_view path) {
    std::string text;
    for (const SourceLine& line : ReadEveryLine(path)) text += line.Text + "\r\n";
    return text;
}

void Build::Add(Archive archive, std::string_view name, ByteBuffer contents) {
    if (contents.empty()) Complain(name, "is empty, or too much for its format");
    if (const auto rival = files_.Add(archive, name, std::move(contents))) {
        Complain(name, "has the same file id as " + *rival);
    }
}

void Build::Complain(std::string_view place, std::string_view problem) {
    problems_.push_back(std::string(place) + ": " + std::string(problem));
}

}  // namespace datagen
