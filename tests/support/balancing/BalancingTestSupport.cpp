/*
 * Joins balancing lines into a text and builds a combined table from such a text, which
 * RegistryFromText hands to a new registry.
 */
#include "support/balancing/BalancingTestSupport.h"

namespace Korv::Testing {

std::string PropertiesText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        // Every line gets its newline, the last one too; no lines give an empty text.
        text += line;
        text += '\n';
    }
    return text;
}

std::unique_ptr<CombinedPropertiesDictionary> CombinedFromText(const std::string& text,
                                                               const PropertiesTable& overrides) {
    return CombinedPropertiesDictionary::CreateFromText(text, std::make_unique<PropertiesDictionary>(overrides));
}

std::unique_ptr<Properties> RegistryFromText(const std::string& text, const PropertiesTable& overrides) {
    return std::make_unique<Properties>(CombinedFromText(text, overrides));
}

}  // namespace Korv::Testing
