#include "chests/TreasureChestContent3Properties.h"

#include <utility>

namespace Korv {

TreasureChestContent3Properties::TreasureChestContent3Properties(const PropertiesDictionary& propsDict,
                                                                 std::string baseKey, Properties& /*properties*/)
    : TreasureChestContentBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
