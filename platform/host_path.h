// Where on the host a file name of the game leads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char HardDriveLetter = 'C';
inline constexpr char DiscDriveLetter = 'D';
inline constexpr const char* DiscVariable = "KORVANE_DISC";

struct HostPath {
    std::filesystem::path Path;
    bool OnDisc = false;
};

// Each part of the name is spelt as the host has it; a part that does not exist stays as it was
// given. Nothing for a drive that the machine does not have.
std::optional<HostPath> FindHostPath(std::string_view name);

// The folder that is in the disc drive, whether or not it exists; nothing without a drive.
std::optional<std::filesystem::path> DiscFolder();

std::string InCapitals(std::string_view name);

}  // namespace platform
