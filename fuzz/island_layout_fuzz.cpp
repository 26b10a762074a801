// Feeds arbitrary bytes to the island layout reader. A layout it cannot use
// is refused with its errors listed; an exception escaping, or a crash, is a
// fault. Pictures are looked up in a folder that does not exist, so only the
// text is read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Log.h"
#include "island/IslandSetupLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Korv::Log::SetSink([](Korv::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto result = Korv::IslandSetupLoader::LoadText("Fuzz.json", text, "/nonexistent-fuzz-pictures");
    // A refused layout must say why.
    if (!result.setup && result.errors.empty()) __builtin_trap();
    return 0;
}
