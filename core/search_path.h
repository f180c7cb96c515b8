// The folders in which a file is looked for when it is not in the current directory, and the disc
// drive, which is one of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/retry_file.h"

// Each entry ends in `\` or `:`.
extern std::vector<std::string> SearchPathList;

enum class SearchPathResult { Added = 0, NoDiscDrive = 1, DriveEmpty = 2 };

// Appends the folders of a list separated by `;`, in which "?:" stands for the disc drive.
// A list without any folder counts as NoDiscDrive.
SearchPathResult SetSearchPath(std::string_view list);

// The name as it is, if it can be read or is found nowhere; else with the first folder that has it.
std::string FindOnSearchPath(std::string_view name);

// Drives are numbered from 0 for A:, which is also the answer when there is no disc drive.
inline constexpr int NoCdDrive = 0;
int FirstCdDrive();

constexpr char DriveLetter(int drive) {
    return static_cast<char>('A' + drive);
}

// Whether the drive holds any file or folder. A missing drive or disc never brings up a prompt.
bool ProbeDrive(int drive);

// A file that looks for its name along the search path.
class SearchPathFile : public RetryFile {
public:
    SearchPathFile() = default;
    explicit SearchPathFile(std::string_view name) : RetryFile(FindOnSearchPath(name)), bareName_(name) {}

    const std::string& SetName(std::string_view name) override;

protected:
    // For when the disc has changed since the file was named.
    void SearchAgain() { RetryFile::SetName(FindOnSearchPath(bareName_)); }

private:
    std::string bareName_;
};
