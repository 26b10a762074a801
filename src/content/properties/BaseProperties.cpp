/*
 * Binds a balancing object to its base key and holds the logging that the header's list-parsing
 * templates call.
 */
#include "content/properties/BaseProperties.h"

namespace Korv {

BaseProperties::BaseProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : _propsDict(&propsDict), _baseKey(std::move(baseKey)) {
    // A missing base key is logged but does not stop construction.
    if (!propsDict.HasBaseKey(_baseKey)) Log::Error(Fmt("Properties does not have a base key '{0}'", _baseKey));
    // GetProperty reads through _propsDict and _baseKey, so both must be set before this.
    _type = GetProperty<std::string>("type", std::string(), true);
}

void BaseProperties::LogUnevenList() {
    Log::Error("Cannot parse to Key-Value as the list contains an uneven amount of elements.");
}

void BaseProperties::LogBadValue(std::string_view value, const std::string& typeName) {
    Log::Error(Fmt("Cannot parse value '{0}' to '{1}'", value, typeName));
}

void BaseProperties::LogRepeatedKey(std::string_view key) {
    Log::Error(Fmt("Cannot add the key '{0}' twice to a Key-Value list; its first value is kept.", key));
}

}  // namespace Korv
