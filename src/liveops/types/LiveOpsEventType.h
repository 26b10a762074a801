/*
 * Gives the live-ops event kinds explicit numbers from 0 to 14 and pairs them with text names
 * through KORV_ENUM_NAMES.
 */
#pragma once
// The kinds of live-ops event, by their fixed numbers.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// The order of the lines carries no meaning because the values are written out; changing a value
// would give another meaning to any number already stored under the old one.
enum class LiveOpsEventType : std::int32_t {
    SingleIAP = 0,
    MultiCurrencyIAP = 1,
    Expansion = 2,
    Island = 3,
    Building = 4,
    GoldProfitBuilding = 5,
    ExtraXP = 6,
    Upgrade = 7,
    CurrencyExchange = 8,
    VIPTrial = 9,
    Presents = 10,
    KeyToSuccess = 11,
    WeeklyChallenges = 12,
    BuildingPack = 13,
    Announcement = 14,
};

// The rows are listed by hand, so a new kind is added both above and here. The text is a literal
// of its own: renaming an enumerator leaves its string as it was.
KORV_ENUM_NAMES(LiveOpsEventType,
                {LiveOpsEventType::SingleIAP, "SingleIAP"},
                {LiveOpsEventType::MultiCurrencyIAP, "MultiCurrencyIAP"},
                {LiveOpsEventType::Expansion, "Expansion"},
                {LiveOpsEventType::Island, "Island"},
                {LiveOpsEventType::Building, "Building"},
                {LiveOpsEventType::GoldProfitBuilding, "GoldProfitBuilding"},
                {LiveOpsEventType::ExtraXP, "ExtraXP"},
                {LiveOpsEventType::Upgrade, "Upgrade"},
                {LiveOpsEventType::CurrencyExchange, "CurrencyExchange"},
                {LiveOpsEventType::VIPTrial, "VIPTrial"},
                {LiveOpsEventType::Presents, "Presents"},
                {LiveOpsEventType::KeyToSuccess, "KeyToSuccess"},
                {LiveOpsEventType::WeeklyChallenges, "WeeklyChallenges"},
                {LiveOpsEventType::BuildingPack, "BuildingPack"},
                {LiveOpsEventType::Announcement, "Announcement"})

}  // namespace Korv
