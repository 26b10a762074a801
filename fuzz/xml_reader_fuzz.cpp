// Feeds arbitrary bytes to the XML reader and walks whatever tree it builds
// (without recursion, so deep input tests the reader, not this walk).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/xml/XMLParser.h"
#include "core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Korv::Log::SetSink([](Korv::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Korv;
    XMLParser parser;
    std::shared_ptr<XMLElement> root;
    try {
        root = parser.Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        // The reader's own refusals (too deep, for one) are errors it reports.
        return 0;
    }
    if (!root) return 0;
    std::size_t seen = 0;
    std::vector<XMLNodePtr> stack{root};
    while (!stack.empty()) {
        XMLNodePtr node = stack.back();
        stack.pop_back();
        seen += node->value().size();
        for (const XMLAttribute& a : node->Attributes()) seen += a.name.size() + a.value.size();
        for (const XMLNodePtr& child : node->Children()) stack.push_back(child);
    }
    if (seen == SIZE_MAX) return 1;  // keeps the walk from being optimised away
    return 0;
}
