/*
 * Lists the places that can offer a rewarded video and ties each to a text name. Code passes the
 * enum value around, for example when asking whether a video is ready, and turns it into text
 * through EnumNames for telemetry.
 */
#pragma once
// Where a rewarded video was offered; analytics reports it.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// The numbers are written out, so inserting or reordering an entry does not shift the others. Zero
// is Unknown, which makes a value-initialized source Unknown; WatchVideoButton also uses it as its
// default.
enum class VideoSource : std::int32_t {
    Unknown = 0,
    CheatMenu = 1,
    Interstitial = 2,
    CurrencyConversionSpeedup = 3,
    FreeKeys = 4,
    OpenWoodenChest = 5,
    DoubleWoodenChestReward = 6,
    DoubleDailyReward = 7,
    DoubleOngoingQuestReward = 8,
    DoubleDailyQuestReward = 9,
    DoubleFishingQuestReward = 10,
    DoubleStartingCurrencies = 11,
    MultiplyCashProfit = 12,
    CollectAllProfit = 13,
    DoubleWeeklyChallengeReward = 14,
    WeeklyChallengeSpeedupCooldown = 15,
    HUDVideoButton = 16,
};

// Each of the 17 values has a row whose text equals its identifier. A new value needs a row here
// as well as in the enum. The text is what VideoMultipliedReward sends as "video_source", so
// rewording a row changes the reported data.
KORV_ENUM_NAMES(VideoSource,
                {VideoSource::Unknown, "Unknown"},
                {VideoSource::CheatMenu, "CheatMenu"},
                {VideoSource::Interstitial, "Interstitial"},
                {VideoSource::CurrencyConversionSpeedup, "CurrencyConversionSpeedup"},
                {VideoSource::FreeKeys, "FreeKeys"},
                {VideoSource::OpenWoodenChest, "OpenWoodenChest"},
                {VideoSource::DoubleWoodenChestReward, "DoubleWoodenChestReward"},
                {VideoSource::DoubleDailyReward, "DoubleDailyReward"},
                {VideoSource::DoubleOngoingQuestReward, "DoubleOngoingQuestReward"},
                {VideoSource::DoubleDailyQuestReward, "DoubleDailyQuestReward"},
                {VideoSource::DoubleFishingQuestReward, "DoubleFishingQuestReward"},
                {VideoSource::DoubleStartingCurrencies, "DoubleStartingCurrencies"},
                {VideoSource::MultiplyCashProfit, "MultiplyCashProfit"},
                {VideoSource::CollectAllProfit, "CollectAllProfit"},
                {VideoSource::DoubleWeeklyChallengeReward, "DoubleWeeklyChallengeReward"},
                {VideoSource::WeeklyChallengeSpeedupCooldown, "WeeklyChallengeSpeedupCooldown"},
                {VideoSource::HUDVideoButton, "HUDVideoButton"})

}  // namespace Korv
