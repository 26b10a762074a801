#pragma once
// The level-up popup of one level with that level's reward. Not enqueued and
// not dismissable; it hides the whole HUD.
#include <cstdint>

#include "economy/Currency.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class LevelUpPopupRequest : public PopupRequest {
public:
    LevelUpPopupRequest(std::int32_t level, CurrenciesPtr reward);

    std::int32_t Level;
    CurrenciesPtr Reward;
};

}  // namespace Korv
