/*
 * Reads the reward for linking an account from the balancing data, with 5 gold as the default, and
 * wraps it in a Reward on request.
 */
#include "backend/FacebookProperties.h"

#include <utility>

#include "economy/city/Reward.h"

namespace Korv {

FacebookProperties::FacebookProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _linkAccountReward(GetProperty<Currency>(LinkAccountRewardKey, Currency::GoldCurrency(5))) {}

std::shared_ptr<Reward> FacebookProperties::AccountLinkReward() const {
    return std::make_shared<Reward>(_linkAccountReward);
}

}  // namespace Korv
