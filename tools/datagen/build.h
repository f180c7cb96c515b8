// One run of the data builder: the sources that it reads, the files made so far, and what went wrong.
//
// The same sources must give the same bytes on every machine. So no step uses floating point, the host's
// random numbers or an unordered container, and none draws twice in one expression.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/data_set.h"

namespace datagen {

struct SourceLine {
    std::string Place;  // file:line
    std::string Text;   // in code page 437
};

class Build {
public:
    Build(std::filesystem::path sources, const Edition& edition)
        : sources_(std::move(sources)), edition_(edition) {}

    const Edition& TargetEdition() const { return edition_; }

    // Picks this edition's wording.
    template <class T> T InLanguage(T french, T german) const {
        return &edition_ == &GermanEdition ? german : french;
    }

    // The trimmed lines of a UTF-8 source, without the blank ones and those that start with '#'.
    std::vector<SourceLine> ReadLines(std::string_view path);

    // A whole UTF-8 source as the game reads text: in code page 437, with CR LF.
    std::string ReadDosText(std::string_view path);

    // A clash of ids is a problem, and so is an empty file, which is how the format writers fail.
    void Add(Archive archive, std::string_view name, ByteBuffer contents);
    void AddLoose(std::string_view name, ByteBuffer contents) { files_.AddLoose(name, std::move(contents)); }
    const DataSet& Files() const { return files_; }

    // The build goes on, so that one run reports everything; but nothing will be written.
    void Complain(std::string_view place, std::string_view problem);
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<SourceLine> ReadEveryLine(std::string_view path);

    std::filesystem::path sources_;
    const Edition& edition_;
    DataSet files_;
    std::vector<std::string> problems_;
};

}  // namespace datagen
