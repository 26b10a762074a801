// Feeds arbitrary bytes to the JSON reader. Beyond not crashing, whatever it
// reads must survive the writer: for UTF-8 input the tree read back from the
// written text equals the first one; for any input, a second round trip
// changes nothing (the first one turns bytes that are not UTF-8 into U+FFFD,
// which can merge keys).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Json.h"
#include "core/Log.h"
#include "core/Utf.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The depth warning would flood the output.
    Korv::Log::SetSink([](Korv::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Korv::Json;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Korv::JsonValue first = Json::Deserialize(text);
    const std::string written = Json::Serialize(first);
    const Korv::JsonValue second = Json::Deserialize(written);
    if (Korv::Utf::IsValidUtf8(text) && !(second == first)) std::abort();
    const std::string rewritten = Json::Serialize(second);
    const Korv::JsonValue third = Json::Deserialize(rewritten);
    if (!(third == second) || Json::Serialize(third) != rewritten) std::abort();
    return 0;
}
