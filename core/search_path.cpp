/*
 * Keeps one list of folders for the whole program and tries a file name against it in order.
 * SetSearchPath appends to the list and FindOnSearchPath reads it, so the folders must be set
 * before a name is looked up. SearchPathFile keeps the bare name too, from which the search can be
 * repeated.
 */
#include "core/search_path.h"

#include <algorithm>
#include <cstdlib>

#include "core/dpmi.h"
#include "core/edition.h"
#include "core/needs.h"

std::vector<std::string> SearchPathList;

namespace {

constexpr std::string_view AnyDiscDrive = "?:";

std::vector<std::string> FoldersOf(std::string_view list) {
    std::vector<std::string> folders;
    while (!list.empty()) {
        std::string folder(list.substr(0, list.find(';')));
        // The extra 1 takes off the `;` as well; the last folder may have none, hence the min.
        list.remove_prefix(std::min(folder.size() + 1, list.size()));
        if (folder.empty()) continue;
        if (!folder.ends_with(':') && !folder.ends_with('\\')) folder += '\\';
        folders.push_back(std::move(folder));
    }
    return folders;
}

}  // namespace

SearchPathResult SetSearchPath(std::string_view list) {
    bool lastHadDrive = false;
    bool driveEmpty = false;
    for (std::string& folder : FoldersOf(list)) {
        lastHadDrive = true;
        if (folder.starts_with(AnyDiscDrive)) {
            const int drive = FirstCdDrive();
            lastHadDrive = drive != NoCdDrive;
            driveEmpty = !ProbeDrive(drive);
            if (!lastHadDrive || driveEmpty) continue;
            folder.front() = DriveLetter(drive);
        }
        SearchPathList.push_back(std::move(folder));
    }
    if (!lastHadDrive) return SearchPathResult::NoDiscDrive;
    return driveEmpty ? SearchPathResult::DriveEmpty : SearchPathResult::Added;
}

std::string FindOnSearchPath(std::string_view name) {
    if (!SearchPathList.empty() && !platform::CanReadFile(name)) {
        // Each path is a copy, as the name is appended to it.
        for (std::string path : SearchPathList) {
            if (platform::CanReadFile(path.append(name))) return path;
        }
    }
    return std::string(name);
}

int FirstCdDrive() {
    constexpr size_t DriveListParagraphs = 2;
    const std::optional<DosMemory> list = AllocDosMemory(DriveListParagraphs);
    if (!list) StopProgram(ThisEdition.StartUp.LowMemory, EXIT_FAILURE);

    CallRealModeInterrupt(MultiplexInterrupt, {.Eax = ListDiscDrivesFunction, .Es = list->Segment});
    // Real-mode code can write only to memory it can address, hence the DOS block. Its first byte
    // is read before the block is freed.
    const int drive = DosMemoryAt(list->Segment).front();
    FreeDosMemory(*list);
    return drive;
}

bool ProbeDrive(int drive) {
    return !platform::FindFiles(DriveLetter(drive) + std::string(":\\*.*")).empty();
}

const std::string& SearchPathFile::SetName(std::string_view name) {
    bareName_ = name;
    SearchAgain();
    return Name();
}
