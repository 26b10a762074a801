#pragma once
// The balancing file's table with a layer of server override values over it.
// An override applies only to a full key the file itself holds and does not
// mark "[NotOverridable]"; keys only the overrides know stay unknown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/PropertiesFile.h"

namespace Korv {

class CombinedPropertiesDictionary : public PropertiesFile {
public:
    static constexpr std::string_view NotOverridableTag = "[NotOverridable]";

    // The packaged resource fileName with the given overrides. A missing
    // resource logs and gives an empty table; a repeated key throws
    // DuplicatePropertyKeyError.
    static std::unique_ptr<CombinedPropertiesDictionary> Create(
        std::string_view fileName, bool allowPropertyFileOverrides,
        std::unique_ptr<PropertiesDictionary> overriddesProperties);
    static std::unique_ptr<CombinedPropertiesDictionary> Create(std::string_view fileName,
                                                                bool allowPropertyFileOverrides);
    // A text handed in at run time (external, "Downloaded data"), no overrides.
    static std::unique_ptr<CombinedPropertiesDictionary> Create(std::string_view text);
    // A text handed in at run time with overrides; tools and tests build
    // balancing data from texts this way.
    static std::unique_ptr<CombinedPropertiesDictionary> CreateFromText(
        std::string_view text, std::unique_ptr<PropertiesDictionary> overriddesProperties);

    // The text of the packaged text resource; a missing one logs
    // "Unable to open TextAsset <name>." and gives empty text.
    static std::string LoadFromAsset(std::string_view assetName);

    std::string_view GetValue(std::string_view fullKey) const override;
    using PropertiesDictionary::GetValue;

    bool HasOverridenFullKey(std::string_view fullKey) const;
    const std::vector<std::string>& NotOverridableKeys() const { return _notOverridableKeys; }
    const PropertiesDictionary& OverriddenProperties() const { return *_overriddenProperties; }

protected:
    bool IsOverridden(std::string_view fullKey) const override { return HasOverridenFullKey(fullKey); }

private:
    CombinedPropertiesDictionary(PropertiesTable data, bool isExternal, std::string source,
                                 std::unique_ptr<PropertiesDictionary> overriddenProperties);
    static std::string LoadPropertiesFile(std::string_view fileName);
    void CollectNotOverridableKeys();

    std::unique_ptr<PropertiesDictionary> _overriddenProperties;
    std::vector<std::string> _notOverridableKeys;
};

}  // namespace Korv
