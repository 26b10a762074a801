#include "economy/LevelUpPopupRequest.h"

#include <utility>

#include "economy/LevelUpPopup.h"

namespace Korv {

LevelUpPopupRequest::LevelUpPopupRequest(std::int32_t level, CurrenciesPtr reward)
    : PopupRequest(typeid(LevelUpPopup), false, false, true, false, false, HUDRegionType::All),
      Level(level),
      Reward(std::move(reward)) {}

}  // namespace Korv
