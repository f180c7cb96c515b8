/*
 * Keeps a fixed table of archive files and hands out their indexes as handles. Opening claims the
 * first slot that is not in use. The other calls turn the handle back into its slot with SlotOf,
 * and a null from it becomes a plain 0 instead of an access to the table.
 */
#include "core/file_handles.h"

#include <array>

#include "core/enums.h"

namespace {

struct Slot {
    ArchiveFile File;
    bool InUse = false;  // from before the file is open: a request for the disc may open others
};

std::array<Slot, FileHandleCount> FileHandleTable;

Slot* SlotOf(FileHandle handle) {
    // None, which is -1, turns into a huge unsigned number, so the one bound check refuses
    // negative handles too.
    const auto index = static_cast<size_t>(ToInt(handle));
    return index < FileHandleTable.size() && FileHandleTable[index].InUse ? &FileHandleTable[index] : nullptr;
}

}  // namespace

FileHandle OpenFileHandle(std::string_view name, OpenMode mode) {
    for (size_t index = 0; index < FileHandleTable.size(); ++index) {
        Slot& slot = FileHandleTable[index];
        if (slot.InUse) continue;
        slot.InUse = true;
        slot.File.OpenNamed(name, mode);
        return static_cast<FileHandle>(index);
    }
    return FileHandle::None;
}

void CloseFileHandle(FileHandle handle) {
    if (Slot* slot = SlotOf(handle)) {
        slot->File.Close();
        slot->InUse = false;
    }
}

size_t ReadFileHandle(FileHandle handle, MutableBytes buffer) {
    Slot* slot = SlotOf(handle);
    return slot ? slot->File.Read(buffer) : 0;
}

size_t SeekFileHandle(FileHandle handle, int64_t offset, SeekFrom from) {
    Slot* slot = SlotOf(handle);
    return slot ? slot->File.Seek(offset, from) : 0;
}

size_t FileHandleSize(FileHandle handle) {
    Slot* slot = SlotOf(handle);
    return slot ? slot->File.Size() : 0;
}
