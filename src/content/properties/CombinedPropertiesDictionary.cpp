/*
 * Builds a table from a packaged or handed-in text and answers reads from the override layer
 * first, then from its own entries. The constructor strips the protection tag from the file's keys
 * and remembers them, so reads use plain keys while those entries keep the file's value.
 */
#include "content/properties/CombinedPropertiesDictionary.h"

#include <algorithm>

#include "engine/Resources.h"

namespace Korv {

namespace {

// Replaces a null layer with an empty dictionary, so the other methods can dereference
// _overriddenProperties without a check.
std::unique_ptr<PropertiesDictionary> OrEmpty(std::unique_ptr<PropertiesDictionary> overrides) {
    if (overrides) return overrides;
    return std::make_unique<PropertiesDictionary>(PropertiesTable{});
}

}  // namespace

CombinedPropertiesDictionary::CombinedPropertiesDictionary(PropertiesTable data, bool isExternal, std::string source,
                                                           std::unique_ptr<PropertiesDictionary> overriddenProperties)
    : PropertiesFile(std::move(data), isExternal, std::move(source)),
      _overriddenProperties(OrEmpty(std::move(overriddenProperties))) {
    // The base class already holds the table here. Until this has run, a protected entry can be
    // found only under its tagged key.
    CollectNotOverridableKeys();
}

std::unique_ptr<CombinedPropertiesDictionary> CombinedPropertiesDictionary::Create(
    std::string_view fileName, bool allowPropertyFileOverrides,
    std::unique_ptr<PropertiesDictionary> overriddesProperties) {
    std::string text = allowPropertyFileOverrides ? LoadPropertiesFile(fileName) : LoadFromAsset(fileName);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<CombinedPropertiesDictionary>(
        new CombinedPropertiesDictionary(PropertiesParser::ParsePropertyFileFormat(text), false,
                                         std::string(InternalAssetSource), std::move(overriddesProperties)));
}

std::unique_ptr<CombinedPropertiesDictionary> CombinedPropertiesDictionary::Create(std::string_view fileName,
                                                                                   bool allowPropertyFileOverrides) {
    return Create(fileName, allowPropertyFileOverrides, nullptr);
}

std::unique_ptr<CombinedPropertiesDictionary> CombinedPropertiesDictionary::Create(std::string_view text) {
    return CreateFromText(text, nullptr);
}

std::unique_ptr<CombinedPropertiesDictionary> CombinedPropertiesDictionary::CreateFromText(
    std::string_view text, std::unique_ptr<PropertiesDictionary> overriddesProperties) {
    return std::unique_ptr<CombinedPropertiesDictionary>(
        new CombinedPropertiesDictionary(PropertiesParser::ParsePropertyFileFormat(text), true,
                                         std::string(DownloadedDataSource), std::move(overriddesProperties)));
}

std::string CombinedPropertiesDictionary::LoadPropertiesFile(std::string_view fileName) {
    return LoadFromAsset(fileName);
}

std::string CombinedPropertiesDictionary::LoadFromAsset(std::string_view assetName) {
    std::optional<TextAsset> asset = Resources::LoadText(std::string(assetName));
    if (!asset) {
        Log::Error(Fmt("Unable to open TextAsset {0}.", assetName));
        return {};
    }
    // A text resource is handed over decoded: no byte-order mark.
    if (asset->text.starts_with("\xEF\xBB\xBF")) asset->text.erase(0, 3);
    // The text is a member of the optional's value, so without std::move the return would copy it.
    return std::move(asset->text);
}

std::string_view CombinedPropertiesDictionary::GetValue(std::string_view fullKey) const {
    if (HasOverridenFullKey(fullKey)) return _overriddenProperties->GetValue(fullKey);
    // OwnValue throws std::out_of_range when the table lacks the key.
    return OwnValue(fullKey);
}

bool CombinedPropertiesDictionary::HasOverridenFullKey(std::string_view fullKey) const {
    if (!_overriddenProperties->HasFullKey(fullKey)) return false;
    // A linear search, reached only for keys the override layer holds.
    return std::find(_notOverridableKeys.begin(), _notOverridableKeys.end(), fullKey) == _notOverridableKeys.end();
}

void CombinedPropertiesDictionary::CollectNotOverridableKeys() {
    for (const auto& [key, value] : _data) {
        if (key.starts_with(NotOverridableTag)) {
            // "[NotOverridable]shop.price" is remembered as "shop.price".
            _notOverridableKeys.emplace_back(key.substr(NotOverridableTag.size()));
        }
    }
    // Renaming adds and removes entries of _data, so it waits until the loop over _data is done.
    // RenameKeys then indexes the base keys again, which moves the entry from the base key
    // "[NotOverridable]shop" to "shop". If the file also holds the untagged key, the tagged
    // entry's value replaces it.
    std::vector<std::pair<std::string, std::string>> renames;
    renames.reserve(_notOverridableKeys.size());
    for (const std::string& key : _notOverridableKeys) renames.emplace_back(std::string(NotOverridableTag) + key, key);
    RenameKeys(renames);
}

}  // namespace Korv
