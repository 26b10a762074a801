/*
 * Builds a text table from two parallel arrays on the first query and answers later queries from
 * it. The current culture's identifier is tried first, then the fallback identifier if the caller
 * allows it.
 */
#include "content/localization/JSONLocalization.h"

#include <algorithm>

#include "content/localization/Localization.h"

namespace Korv::Translation {

JSONLocalization::~JSONLocalization() = default;

void JSONLocalization::LoadLocalization(const std::vector<std::string>* locales,
                                        const std::vector<std::string>* localizations, Table& insertIntoDict) {
    // A table with entries counts as built, so later changes to the arrays are not picked up. If
    // the arrays gave nothing, the next call tries again.
    if (!locales || !localizations || !insertIntoDict.empty()) return;
    const size_t count = std::min(locales->size(), localizations->size());
    for (size_t i = 0; i < count; ++i) insertIntoDict.emplace((*locales)[i], (*localizations)[i]);
}

std::optional<std::string> JSONLocalization::GetLocalization(const std::vector<std::string>* locales,
                                                             const std::vector<std::string>* localizations,
                                                             Table& insertIntoDict, bool canUseFallback) {
    LoadLocalization(locales, localizations, insertIntoDict);
    // Before a culture is chosen this is null, and only the fallback can answer.
    if (const auto current = Localization::CurrentCulture()) {
        if (auto it = insertIntoDict.find(current->Identifier()); it != insertIntoDict.end()) return it->second;
    }
    if (canUseFallback) {
        if (auto it = insertIntoDict.find(std::string(Localization::FallbackLanguageIdentifier));
            it != insertIntoDict.end()) {
            return it->second;
        }
    }
    return std::nullopt;
}

}  // namespace Korv::Translation
