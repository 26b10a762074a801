/*
 * Fixes the tabs' numbers, 0 for Gold to 7 for Landmarks, and pairs each with a name.
 */
#pragma once
// The tabs of the shop.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class ShopMenuTabs : std::int32_t {
    Gold = 0,
    Cash = 1,
    Chests = 2,
    Residential = 3,
    Commercial = 4,
    Community = 5,
    Decorations = 6,
    Landmarks = 7,
};

// The pairs are written out by hand, so a new tab needs an entry here too.
KORV_ENUM_NAMES(ShopMenuTabs, {ShopMenuTabs::Gold, "Gold"}, {ShopMenuTabs::Cash, "Cash"},
                {ShopMenuTabs::Chests, "Chests"}, {ShopMenuTabs::Residential, "Residential"},
                {ShopMenuTabs::Commercial, "Commercial"}, {ShopMenuTabs::Community, "Community"},
                {ShopMenuTabs::Decorations, "Decorations"}, {ShopMenuTabs::Landmarks, "Landmarks"})

}  // namespace Korv
