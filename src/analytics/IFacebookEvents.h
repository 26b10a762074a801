#pragma once
// The game milestones reported to the social network's app-event service.
#include <cstdint>
#include <string>

namespace Korv {

class IFacebookEvents {
public:
    virtual ~IFacebookEvents() = default;
    virtual void ReturnedToGame() = 0;
    virtual void LevelUp(std::int32_t level) = 0;
    virtual void CompleteTutorial() = 0;
    virtual void SpentCredits(const std::string& currency, float amount) = 0;
    virtual void AchievedQuest(const std::string& description) = 0;
    virtual void CompleteRegistration(const std::string& registrationMethod) = 0;
};

}  // namespace Korv
