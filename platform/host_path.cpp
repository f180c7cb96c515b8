/*
 * Turns a name of the game's into a host path: the drive picks the starting folder, and Descend
 * then adds one part at a time, whatever its letter case. A result does not mean that the file
 * exists.
 */
#include "platform/host_path.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The exact spelling wins. Of several others the first by name does, so that the choice never
// depends on the order of the host's directory.
fs::path Descend(const fs::path& folder, const fs::path& part) {
    std::error_code error;
    if (part.empty() || fs::exists(folder / part, error)) return folder / part;

    const std::string wanted = InCapitals(part.native());
    fs::path best;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const fs::path name = entry->path().filename();
        if (InCapitals(name.native()) == wanted && (best.empty() || name < best)) best = name;
    }
    // Without a match the given spelling stays, so that a new file can be created under it.
    return folder / (best.empty() ? part : best);
}

}  // namespace

std::string InCapitals(std::string_view name) {
    std::string capitals(name);
    for (char& letter : capitals) {
        // Only ASCII letters change, whatever the locale.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return capitals;
}

std::optional<fs::path> DiscFolder() {
    const char* folder = std::getenv(DiscVariable);
    if (!folder || !*folder) return std::nullopt;
    return folder;
}

std::optional<HostPath> FindHostPath(std::string_view name) {
    // A zero inside would cut the path short in the host's calls.
    if (name.empty() || name.find('\0') != name.npos) return std::nullopt;

    char drive = HardDriveLetter;
    if (name.size() >= 2 && name[1] == ':') {
        drive = InCapitals(name)[0];
        name.remove_prefix(2);
    }
    std::string slashed(name);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');

    HostPath found;
    if (drive == HardDriveLetter) {
        // "C:GAME" starts from the current directory, "C:\GAME" from the host's root.
        found.Path = slashed.starts_with('/') ? "/" : ".";
    } else if (const auto disc = DiscFolder(); disc && drive == DiscDriveLetter) {
        found = {.Path = *disc, .OnDisc = true};
    } else {
        return std::nullopt;
    }
    // relative_path drops the leading slash; appending an absolute path would replace the starting
    // folder.
    for (const fs::path& part : fs::path(slashed).relative_path()) found.Path = Descend(found.Path, part);
    return found;
}

}  // namespace platform
