// Feeds arbitrary bytes to the input-script reader at the shortest frame the
// command line allows. A bad script ends in "file:line: message"; an
// exception escaping, a crash, or a script that makes the reader hold more
// than libFuzzer's memory limit is a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "engine/input/Input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Korv::Log::SetSink([](Korv::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Korv::InputScriptSettings settings;
    settings.stepSeconds = 0.001;
    std::string error;
    const auto script = Korv::InputScript::Parse(text, "fuzz.txt", settings, error);
    if (!script && error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
    return 0;
}
