/*
 * Supplies the translation service with texts from a folder or a map, then selects a culture. Both
 * loaders answer an unknown name with nullopt, and UseLocalization is the path every start takes.
 */
#include "support/localization/LocalizationFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/Paths.h"

namespace Korv::Testing {

using Translation::Localization;

Translation::TextResourceLoader FolderLoader(std::string folder) {
    // The closure owns the folder string, so the loader stays valid after this call returns.
    return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
        // Binary mode keeps the bytes as stored, with no line-ending conversion.
        std::ifstream in(folder + "/" + name, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

Translation::TextResourceLoader MapLoader(std::map<std::string, std::string> texts) {
    return [texts = std::move(texts)](const std::string& name) -> std::optional<std::string> {
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
}

Localization::CulturePtr FindCulture(const std::string& identifier) {
    for (const auto& culture : Localization::AvailableCultures()) {
        if (culture->Identifier() == identifier) return culture;
    }
    return nullptr;
}

void UseLocalization(Translation::TextResourceLoader loader, const std::string& identifier) {
    // Comes before the lookup, which searches the cultures of the service just started.
    Localization::Initialize(std::move(loader));
    if (identifier.empty()) return;
    auto culture = FindCulture(identifier);
    // A misspelt identifier stops the test here instead of letting it run on in another culture.
    if (!culture) throw std::runtime_error("No culture '" + identifier + "' to make current");
    Localization::SetCurrentCulture(culture);
}

void UseShippedLocalization(const std::string& identifier) {
    UseLocalization(FolderLoader(Paths::PackagedDataDir()), identifier);
}

}  // namespace Korv::Testing
