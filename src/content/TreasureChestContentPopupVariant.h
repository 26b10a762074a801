/*
 * Ties each popup layout value to a text name, so that code can convert between the two through
 * the enum's name table.
 */
#pragma once
// Which layout the chest contents popup uses.
#include "core/EnumNames.h"

namespace Korv {

enum class TreasureChestContentPopupVariant {
    Default = 0,
    Version1 = 1,
    Version2 = 2,
    Version3 = 3,
    Version4 = 4,
};

// An enumerator added above needs its own entry here to have a name.
KORV_ENUM_NAMES(TreasureChestContentPopupVariant, {TreasureChestContentPopupVariant::Default, "Default"},
                {TreasureChestContentPopupVariant::Version1, "Version1"},
                {TreasureChestContentPopupVariant::Version2, "Version2"},
                {TreasureChestContentPopupVariant::Version3, "Version3"},
                {TreasureChestContentPopupVariant::Version4, "Version4"})

}  // namespace Korv
