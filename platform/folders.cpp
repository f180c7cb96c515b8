// The folders behind the game's files: what a pattern finds in one, free space, the current
// directory, and the folder that stands for the disc.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "platform/files.h"
#include "platform/host_path.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

// Remembers only the latest `*`. On a mismatch that star swallows one more character and matching
// resumes behind it; earlier stars need no second try, as the latest can take up any slack. "AAB"
// against "*AB" first fails at the second A, then matches with the star holding one A.
bool MatchesWildcards(std::string_view name, std::string_view pattern) {
    size_t inName = 0;
    size_t inPattern = 0;
    size_t lastStar = pattern.npos;
    size_t starReach = 0;
    while (inName < name.size()) {
        // The zero stands for the end of the pattern; no host file name contains one, so it equals
        // no character.
        const char wanted = inPattern < pattern.size() ? pattern[inPattern] : '\0';
        if (wanted == '*') {
            lastStar = inPattern++;
            starReach = inName;
        } else if (wanted == '?' || wanted == name[inName]) {
            ++inPattern;
            ++inName;
        } else if (lastStar != pattern.npos) {
            inPattern = lastStar + 1;
            inName = ++starReach;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left: "A" matches "A**" but not "A?".
    return pattern.find_first_not_of('*', inPattern) == pattern.npos;
}

bool Matches(const std::string& name, std::string_view pattern) {
    if (name.starts_with('.')) return false;
    // "README" fails "*.*", but "README." passes.
    return MatchesWildcards(name, pattern) ||
           (name.find('.') == name.npos && MatchesWildcards(name + '.', pattern));
}

}  // namespace

std::vector<FolderEntry> FindFiles(std::string_view pattern) {
    const size_t lastSeparator = pattern.find_last_of("\\/:");
    const size_t nameStart = lastSeparator == pattern.npos ? 0 : lastSeparator + 1;
    // The separator stays with the folder, so "D:*.DAT" looks in "D:" and "\*.DAT" in the root.
    const std::optional<HostPath> folder = FindHostPath(nameStart == 0 ? "." : pattern.substr(0, nameStart));
    if (!folder) return {};

    const std::string wanted = InCapitals(pattern.substr(nameStart));
    std::vector<FolderEntry> found;
    std::error_code error;
    // An error makes the iterator equal to `end`, so a folder that cannot be read yields an empty
    // list.
    for (fs::directory_iterator entry(folder->Path, error), end; entry != end; entry.increment(error)) {
        std::string name = InCapitals(entry->path().filename().native());
        struct stat status {};
        // stat follows links, so a link whose target is gone is left out.
        if (!Matches(name, wanted) || ::stat(entry->path().c_str(), &status) < 0) continue;
        found.push_back({.Name = std::move(name),
                         .Size = static_cast<uint64_t>(status.st_size),
                         .WrittenAt = status.st_mtim.tv_sec * NanosecondsPerSecond + status.st_mtim.tv_nsec,
                         .IsFolder = S_ISDIR(status.st_mode)});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    return found;
}

uint64_t FreeSpace() {
    std::error_code error;
    const fs::space_info space = fs::space(".", error);
    return error ? 0 : space.available;
}

std::string CurrentDirectory() {
    std::error_code error;
    return fs::current_path(error).native();
}

bool ChangeDirectory(std::string_view name) {
    const std::optional<HostPath> host = FindHostPath(name);
    if (!host) return false;

    // A disc that was named from the old directory must stay in the drive.
    std::error_code error;
    // Has to precede the change, because fs::absolute resolves against the current directory.
    if (const auto disc = DiscFolder()) ::setenv(DiscVariable, fs::absolute(*disc, error).c_str(), 1);
    fs::current_path(host->Path, error);
    return !error;
}

std::optional<int> DiscDrive() {
    if (!DiscFolder()) return std::nullopt;
    // Tells only that there is a drive; its folder may be missing, in which case DiscLabel returns
    // nothing.
    return DiscDriveLetter - 'A';
}

std::optional<std::string> DiscLabel() {
    const std::optional<fs::path> disc = DiscFolder();
    std::error_code error;
    if (!disc || !fs::is_directory(*disc, error)) return std::nullopt;

    // With a separator added, "TAV", "TAV/" and "TAV/." all come to the same form.
    const fs::path folder = (fs::absolute(*disc, error) / "").lexically_normal();
    // The added separator leaves an empty last part, which parent_path takes off: "/x/TAV/" gives
    // "/x/TAV", and so "TAV".
    return InCapitals(folder.parent_path().filename().native());
}

}  // namespace platform
