#pragma once
// Building names in the order of the current language: ICU collation keys
// of the translated names, made once per kind and language and kept, so a
// shop tab sorts by comparing bytes instead of collating strings.
#include <map>
#include <memory>
#include <string>

namespace Korv {

class BuildingProperties;

class BuildingNameCollation {
public:
    // The key of the kind's translated name in the current language.
    static const std::string& SortKey(const BuildingProperties& buildingProperties);
    // Forgets every key (tests; a changed translation table).
    static void Clear();
};

}  // namespace Korv
