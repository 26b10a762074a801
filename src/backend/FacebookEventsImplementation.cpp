/*
 * Reports game milestones as app events of the social network. The methods for levels, tutorial,
 * spending, quests and registration each build one parameter and pass it to LogOne, which leads to
 * LogAppEvent, where the client's state is checked before sending. ReturnedToGame calls the client
 * directly and therefore makes that check itself.
 */
#include "backend/FacebookEventsImplementation.h"

#include <string>

#include "backend/SocialNetworkClient.h"
#include "engine/anim/Mathf.h"

namespace Korv {

namespace {

void LogOne(std::string_view eventName, std::optional<float> valueToSum, AnalyticsParameter parameter) {
    // The span handed on only points at this local array, so it is valid just until LogAppEvent
    // returns.
    const AnalyticsParameter parameters[] = {std::move(parameter)};
    FacebookEventsImplementation::LogAppEvent(eventName, valueToSum, parameters);
}

}  // namespace

void FacebookEventsImplementation::LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                                               std::span<const AnalyticsParameter> parameters) {
    if (!SocialNetworkClient::IsInitialized()) return;
    SocialNetworkClient::LogAppEvent(eventName, valueToSum, parameters);
}

void FacebookEventsImplementation::ReturnedToGame() {
    if (SocialNetworkClient::IsInitialized()) SocialNetworkClient::ActivateApp();
}

void FacebookEventsImplementation::LevelUp(std::int32_t level) {
    // The level travels as text, so 7 is sent as the string 7, while CompleteTutorial sends the
    // integer 1.
    LogOne(EventLevelAchieved, std::nullopt, {std::string(ParameterLevel), std::to_string(level)});
}

void FacebookEventsImplementation::CompleteTutorial() {
    LogOne(EventTutorialCompletion, std::nullopt, {std::string(ParameterSuccess), std::int64_t{1}});
}

void FacebookEventsImplementation::SpentCredits(const std::string& currency, float amount) {
    // Amounts that are practically zero produce no event; 2.5 is sent with 2.5 as the value to
    // sum.
    if (Mathf::Approximately(amount, 0.0f)) return;
    LogOne(EventSpentCredits, amount, {std::string(ParameterContentId), currency});
}

void FacebookEventsImplementation::AchievedQuest(const std::string& description) {
    LogOne(EventAchievementUnlocked, std::nullopt, {std::string(ParameterDescription), description});
}

void FacebookEventsImplementation::CompleteRegistration(const std::string& registrationMethod) {
    LogOne(EventCompleteRegistration, std::nullopt, {std::string(ParameterRegistrationMethod), registrationMethod});
}

}  // namespace Korv
