#pragma once
// Base of the balancing classes of the five building kinds.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>
#include <string_view>

#include "content/localization/ILocalizedString.h"
#include "island/GridTileProperties.h"

namespace Korv {

class BuildingProperties : public GridTileProperties {
public:
    static constexpr std::string_view StringReferenceKey = "stringReference";

    // The translation key of the building's name.
    const std::string& StringReference() const { return _stringReference; }
    Translation::ILocalizedStringPtr LocalizedName() const;

protected:
    BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    std::string _stringReference;
};

}  // namespace Korv
