/*
 * Gives a test a fresh directory on disk, with helpers to fill and inspect it. GameFolder also
 * makes it the current directory, which the whole process shares, so nested ones must end in
 * reverse order.
 */
#include "tests/support/game_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/search_path.h"
#include "platform/host_path.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and path_ can be
    // set only afterwards.
    std::string name = fs::absolute(fs::temp_directory_path() / "korvane-test-XXXXXX");
    if (!::mkdtemp(name.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TemporaryFolder::Write(std::string_view name, Bytes contents) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << TextOf(contents);
}

ByteBuffer TemporaryFolder::Read(std::string_view name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool TemporaryFolder::Has(std::string_view name) const {
    return fs::exists(path_ / name);
}

GameFolder::GameFolder() : previous_(fs::current_path()) {
    fs::current_path(Path());
    SearchPathList.clear();
    ::unsetenv(platform::DiscVariable);
}

GameFolder::~GameFolder() {
    // The base destructor deletes the folder after this body, when the process has already left
    // it.
    fs::current_path(previous_);
    SearchPathList.clear();
    ::unsetenv(platform::DiscVariable);
}

void GameFolder::InsertDisc(std::string_view label) const {
    ::setenv(platform::DiscVariable, (Path() / label).c_str(), 1);
}
