// korvane-datagen: builds one edition's starter data from the sources in data/.
#include <fstream>
#include <iostream>

#include "platform/console.h"
#include "tools/datagen/steps.h"

namespace datagen {
namespace {

// Null for an unknown edition, which main answers with the usage line, just as it does a wrong
// number of arguments.
const Edition* EditionNamed(std::string_view name) {
    return name == "french" ? &FrenchEdition : name == "german" ? &GermanEdition : nullptr;
}

void WriteFiles(Build& build, const std::filesystem::path& folder) {
    // Packing comes before the folder is touched, so an archive that cannot be packed leaves the
    // disk as it was.
    const std::optional<FileMap> files = build.Files().Pack(build.TargetEdition());
    if (!files) return build.Complain(folder.string(), "an archive has too many members");

    std::error_code ignored;  // a missing folder shows when its files are written
    std::filesystem::create_directories(folder, ignored);
    for (const auto& [name, contents] : *files) {
        const std::filesystem::path path = folder / name;
        // The game keeps the player's settings there.
        if (name == SettingsFile && std::filesystem::exists(path, ignored)) continue;

        std::ofstream file(path, std::ios::binary);
        file << TextOf(contents);
        // Closing writes out what is still buffered, so a full disk may show only now; the stream
        // is tested after it. One failed file does not keep the others from being written.
        file.close();
        if (!file) build.Complain(name, "cannot be written");
    }
}

}  // namespace
}  // namespace datagen

int main(int argc, char** argv) {
    const Edition* edition = argc == 4 ? datagen::EditionNamed(argv[2]) : nullptr;
    if (!edition) {
        std::cerr << "usage: korvane-datagen SOURCE-FOLDER french|german OUTPUT-FOLDER\n";
        return 2;
    }

    datagen::Build build(argv[1], *edition);
    datagen::AddStarterData(build);
    // Nothing is written if a step has complained. WriteFiles can add complaints of its own, so
    // the list is printed and the exit code chosen after it: 0 for success, 1 for problems, 2 for
    // wrong usage.
    if (build.Problems().empty()) datagen::WriteFiles(build, argv[3]);

    for (const std::string& problem : build.Problems()) {
        std::cerr << platform::Utf8FromCodePage437(problem) << '\n';
    }
    return build.Problems().empty() ? 0 : 1;
}
