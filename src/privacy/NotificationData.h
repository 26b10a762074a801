/*
 * Describes a notification as plain values that no longer depend on the enums or the localized
 * string they came from. The constructor turns the id into its number, the channel into its name
 * and the description into text, and the getters only hand these back.
 */
#pragma once
// One local notification of the game: due `Seconds` after it is scheduled,
// titled with the game's title, its text translated when it is made.
#include <cstdint>
#include <string>

#include "content/types/ILocalizedString.h"
#include "core/EnumNames.h"

namespace Korv {

// The number itself is what NotificationData keeps, so renumbering an entry changes the id its
// readers get.
enum class NotificationId : std::int32_t {
    Crash = 0,
    CommercialBuildingsReady = 1,
    ComeBack = 2,
    DailyRewards = 3,
    TreasureChests = 4,
    CurrencyConversionReady = 5,
    PresentsEvent = 6,
    WeeklyChallengesEvent = 7,
    FishingEvent = 8,
    Test = 100,
};

// A new id needs its entry here as well as in the enum.
KORV_ENUM_NAMES(NotificationId, {NotificationId::Crash, "Crash"},
                {NotificationId::CommercialBuildingsReady, "CommercialBuildingsReady"},
                {NotificationId::ComeBack, "ComeBack"}, {NotificationId::DailyRewards, "DailyRewards"},
                {NotificationId::TreasureChests, "TreasureChests"},
                {NotificationId::CurrencyConversionReady, "CurrencyConversionReady"},
                {NotificationId::PresentsEvent, "PresentsEvent"},
                {NotificationId::WeeklyChallengesEvent, "WeeklyChallengesEvent"},
                {NotificationId::FishingEvent, "FishingEvent"}, {NotificationId::Test, "Test"})

enum class NotificationChannelId : std::int32_t {
    General = 1,
    Profit = 2,
    FreeRewards = 3,
    Events = 4,
};

// These names are what ChannelId() returns: Profit gives "Profit", not 2. Renaming one therefore
// changes the channel id string.
KORV_ENUM_NAMES(NotificationChannelId, {NotificationChannelId::General, "General"},
                {NotificationChannelId::Profit, "Profit"}, {NotificationChannelId::FreeRewards, "FreeRewards"},
                {NotificationChannelId::Events, "Events"})

class NotificationData {
public:
    static constexpr const char* GameTitle = "Harborfell 5";

    // The enum type is written Korv::NotificationId because the getter of the same name hides it
    // inside the class. A null description becomes an empty text, and a later language change does
    // not alter text already translated.
    NotificationData(Korv::NotificationId notificationId, NotificationChannelId channelId, int seconds,
                     const Translation::ILocalizedStringPtr& description, bool sound)
        : _notificationId(static_cast<int>(notificationId)),
          _channelId(EnumNames<NotificationChannelId>::Name(channelId)),
          _seconds(seconds),
          _description(description ? description->Translate() : std::string()),
          _sound(sound) {}

    int NotificationId() const { return _notificationId; }
    const std::string& ChannelId() const { return _channelId; }
    int Seconds() const { return _seconds; }
    std::string Title() const { return GameTitle; }
    const std::string& Description() const { return _description; }
    bool Sound() const { return _sound; }

private:
    int _notificationId;
    std::string _channelId;
    int _seconds;
    std::string _description;
    bool _sound;
};

}  // namespace Korv
