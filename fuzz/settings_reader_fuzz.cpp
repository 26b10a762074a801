// Feeds arbitrary bytes to the settings file's "key = value" reader. Any
// text reads as some table of keys; an exception escaping, or a crash, is a
// fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DeploymentSettings.h"
#include "core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Korv::Log::SetSink([](Korv::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)Korv::DeploymentSettings::Parse(text);
    return 0;
}
