// Feeds arbitrary bytes to the balancing file's line format and every value
// found to the value grammar. A malformed text may only fail with the
// parser's own errors (which the game logs and falls back from); anything
// else escaping, or a crash, is a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/PropertiesParser.h"
#include "core/Log.h"

namespace {

template <typename T>
void TryParse(std::string_view value) {
    try {
        (void)Korv::PropertiesParser::Parse<T>(value);
    } catch (const Korv::PropertyParseError&) {
    }
}

void ParseValue(std::string_view value) {
    using namespace Korv;
    TryParse<bool>(value);
    TryParse<std::int32_t>(value);
    TryParse<std::int64_t>(value);
    TryParse<double>(value);
    TryParse<float>(value);
    TryParse<Decimal>(value);
    TryParse<std::string>(value);
    TryParse<DateTime>(value);
    TryParse<Currency>(value);
    TryParse<CurrenciesPtr>(value);
    TryParse<std::vector<std::int32_t>>(value);
    TryParse<std::vector<double>>(value);
    TryParse<std::vector<std::string>>(value);
    TryParse<std::vector<Currency>>(value);
    TryParse<std::vector<std::vector<std::int64_t>>>(value);
    TryParse<std::vector<std::vector<Decimal>>>(value);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Korv::Log::SetSink([](Korv::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The whole input as one value, then as a file whose values are parsed.
    ParseValue(text);
    try {
        bool hasComments = false;
        const Korv::PropertiesTable table = Korv::PropertiesParser::ParsePropertyFileFormat(text, hasComments);
        for (const auto& [key, value] : table) ParseValue(value);
    } catch (const Korv::PropertyParseError&) {
    } catch (const Korv::DuplicatePropertyKeyError&) {
    }
    return 0;
}
