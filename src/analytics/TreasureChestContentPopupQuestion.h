#pragma once
// The offer-decision service's question of which chest contents popup to
// show. Until the service exists it is never enabled and never answered;
// the service's client sets what it hears.
#include <functional>

#include "content/TreasureChestContentPopupVariant.h"

namespace Korv {

class Korv5StoreProduct;

class TreasureChestContentPopupQuestion {
public:
    bool IsEnabled() const { return _enabled; }
    bool HasReceivedAnswer() const { return _answered; }
    TreasureChestContentPopupVariant SuggestedOption() const { return _suggested; }
    // A purchase made after the question was used; the service learns of it.
    void TryReward(const Korv5StoreProduct& product) {
        if (_onReward) _onReward(product);
    }

    // What the client sets once the service answers.
    void SetEnabled(bool enabled) { _enabled = enabled; }
    void SetAnswer(TreasureChestContentPopupVariant suggested) {
        _suggested = suggested;
        _answered = true;
    }
    void SetRewardSink(std::function<void(const Korv5StoreProduct&)> onReward) { _onReward = std::move(onReward); }

private:
    bool _enabled = false;
    bool _answered = false;
    TreasureChestContentPopupVariant _suggested = TreasureChestContentPopupVariant::Default;
    std::function<void(const Korv5StoreProduct&)> _onReward;
};

}  // namespace Korv
