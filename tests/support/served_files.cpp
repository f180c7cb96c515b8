/*
 * Packs each file into an archive of its own, loads that into memory and puts it at the head of
 * the open archives.
 */
#include "tests/support/served_files.h"

#include <cstdlib>

#include "core/game_disc.h"
#include "tests/support/game_folder.h"
#include "tools/formats/archive_writer.h"

ServedFiles::ServedFiles(std::initializer_list<std::pair<std::string_view, Bytes>> files) {
    for (const auto& [name, contents] : files) Add(name, contents);
}

void ServedFiles::Add(std::string_view name, Bytes contents) {
    formats::ArchiveWriter writer;
    if (!writer.Add(name, contents)) std::abort();
    // The folder vanishes when this call returns, so the cache must be loaded before then.
    const TemporaryFolder folder;
    folder.Write("SERVED.MIX", writer.Build());

    // No disc is asked for while the archive opens and loads; the previous requirement is then
    // restored.
    const GameDisc required = std::exchange(RequiredDisc, GameDisc::NoCheck);
    MixArchive& archive =
        *archives_.emplace_back(std::make_unique<MixArchive>((folder.Path() / "SERVED.MIX").native()));
    archive.LoadCache();
    RequiredDisc = required;

    if (ChainLink* others = archive.Remove()) archive.InsertAtHead(*others);
    OpenArchives = &archive;
}
