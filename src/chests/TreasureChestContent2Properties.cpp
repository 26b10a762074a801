#include "chests/TreasureChestContent2Properties.h"

#include <utility>

namespace Korv {

TreasureChestContent2Properties::TreasureChestContent2Properties(const PropertiesDictionary& propsDict,
                                                                 std::string baseKey, Properties& /*properties*/)
    : TreasureChestContentBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
