/*
 * Maps a chest type to the text style of its header, with a fallback for types outside the four
 * cases.
 */
#include "chests/ChestEnumExtensions.h"

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv::EnumExtensions {

TextStyleType ToHeaderStyle(TreasureChestType type) {
    switch (type) {
        case TreasureChestType::Wooden: return TextStyleType::ChestWoodenHeader;
        case TreasureChestType::Silver: return TextStyleType::ChestSilverHeader;
        case TreasureChestType::Gold: return TextStyleType::ChestGoldHeader;
        case TreasureChestType::Platinum: return TextStyleType::ChestPlatinumHeader;
        default:
            // An unmapped type is logged by name and then drawn in the gold style, so the caller
            // still gets a usable value.
            Log::Warning(Fmt("No Header Style found for {0} {1}. Using default colors.", "TreasureChestType",
                             EnumNames<TreasureChestType>::Name(type)));
            return TextStyleType::ChestGoldHeader;
    }
}

}  // namespace Korv::EnumExtensions
