/*
 * Maps the game's event calls onto fixed event and parameter names and hands them to the client.
 * The interface methods need an object, while LogAppEvent is static and holds the check they
 * share, so an event can also be sent without one. The class has no data members, so no call
 * depends on an earlier one.
 */
#pragma once
// App events for the social network, sent only while its client library is
// initialised; otherwise every call does nothing and nothing is kept.
#include <optional>
#include <span>
#include <string_view>

#include "analytics/IFacebookEvents.h"
#include "platform/AnalyticsService.h"

namespace Korv {

class FacebookEventsImplementation final : public IFacebookEvents {
public:
    // These strings reach the client as they stand; a changed value would be reported as a
    // different event or parameter.
    static constexpr std::string_view EventLevelAchieved = "fb_mobile_level_achieved";
    static constexpr std::string_view EventTutorialCompletion = "fb_mobile_tutorial_completion";
    static constexpr std::string_view EventSpentCredits = "fb_mobile_spent_credits";
    static constexpr std::string_view EventAchievementUnlocked = "fb_mobile_achievement_unlocked";
    static constexpr std::string_view EventCompleteRegistration = "fb_mobile_complete_registration";
    static constexpr std::string_view ParameterLevel = "fb_level";
    static constexpr std::string_view ParameterSuccess = "fb_success";
    static constexpr std::string_view ParameterContentId = "fb_content_id";
    static constexpr std::string_view ParameterDescription = "fb_description";
    static constexpr std::string_view ParameterRegistrationMethod = "fb_registration_method";

    void ReturnedToGame() override;
    void LevelUp(std::int32_t level) override;
    void CompleteTutorial() override;
    void SpentCredits(const std::string& currency, float amount) override;
    void AchievedQuest(const std::string& description) override;
    void CompleteRegistration(const std::string& registrationMethod) override;

    // Passing std::nullopt sends the event without a value to sum; SpentCredits is the one method
    // here that supplies a value. The parameters are borrowed and must stay valid during the call.
    static void LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                            std::span<const AnalyticsParameter> parameters);
};

}  // namespace Korv
