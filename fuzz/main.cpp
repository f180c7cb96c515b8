// libFuzzer's way into the target that FUZZ_TARGET names; with none it lists them. The target's seeds go
// into the folder FUZZ_CORPUS.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "core/text.h"
#include "fuzz/fuzz_target.h"
#include "tests/support/game_folder.h"

namespace {

// The targets register from constructors in several sources, whose order is not fixed. A static
// inside a function exists as soon as the first one asks for it.
std::map<std::string_view, const FuzzTarget*>& Targets() {
    static std::map<std::string_view, const FuzzTarget*> targets;
    return targets;
}

const FuzzTarget* Chosen = nullptr;

}  // namespace

FuzzTarget::FuzzTarget(std::string_view name, Seeds (*prepare)(), void (*run)(Bytes))
    : Name(name), Prepare(prepare), Run(run) {
    Targets()[name] = this;
}

void WriteFuzzFile(const char* name, Bytes contents) {
    std::ofstream(name, std::ios::binary) << TextOf(contents);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    // Without a name the listing is what was asked for, so the exit is a success; an unknown name
    // is a failure.
    if (!name || !Targets().contains(name)) {
        for (const auto& target : Targets()) std::puts(std::string(target.first).c_str());
        std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    Chosen = Targets()[name];

    // Made before Prepare, which may write files, and static so that it lasts through the inputs.
    static const GameFolder folder;
    const char* corpus = std::getenv("FUZZ_CORPUS");
    int number = 0;
    // Prepare runs even without a corpus folder, because some targets also set up their devices
    // there.
    for (const ByteBuffer& seed : Chosen->Prepare()) {
        if (corpus) WriteFuzzFile(Formatted("%s/seed-%d", corpus, number++).c_str(), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Chosen->Run({data, size});
    return 0;
}
