#include "buildings/BuildingProperties.h"

#include <utility>

#include "content/localization/Localization.h"

namespace Korv {

BuildingProperties::BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)),
      _stringReference(GetProperty<std::string>(StringReferenceKey, std::string(UnknownString))) {}

Translation::ILocalizedStringPtr BuildingProperties::LocalizedName() const {
    return Translation::Localization::Key(_stringReference);
}

}  // namespace Korv
