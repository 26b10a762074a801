#pragma once
// While the shop is open, the icons of what the player earns in it land on
// the shop's own bars instead of the HUD it covers. Key icons land only
// while the bars show the key currencies.
#include <vector>

#include "game/hud/feedback/CurrencyAnimationTarget.h"

namespace Korv {

class ShopPopupCurrencyAnimationTargetFinder : public CurrencyAnimatorTargetFinderBase {
public:
    static constexpr int ShopPriority = 3;
    int Priority() const override { return ShopPriority; }
    CurrencyAnimationTarget* FindCurrencyAnimationTarget(const Currency& currency) override;
    void ToggleKeyTargets(bool enabled) { _keyTargets = enabled; }
    bool KeyTargets() const { return _keyTargets; }

    // Scene data: which bar catches which currency.
    void AddTarget(CurrencyType type, CurrencyAnimationTarget* target) { _targets.push_back({type, target}); }

private:
    std::vector<SerializedCurrencyAnimationTarget> _targets;
    bool _keyTargets = false;
};

}  // namespace Korv
