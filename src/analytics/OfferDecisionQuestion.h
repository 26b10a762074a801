#pragma once
// One question of the offer-decision service: whether it is enabled, the
// option it suggests once answered, which option the game used, and the
// purchases made after it was used, which the service learns of. Until the
// service exists no question is enabled or answered; its client (or a test)
// sets what it hears.
#include <functional>
#include <optional>

#include "core/Event.h"

namespace Korv {

class Korv5StoreProduct;

template <typename TOption>
class OfferDecisionQuestion {
public:
    explicit OfferDecisionQuestion(TOption defaultOption = TOption{}) : _suggested(defaultOption) {}

    bool IsEnabled() const { return _enabled; }
    bool HasReceivedAnswer() const { return _answered; }
    TOption SuggestedOption() const { return _suggested; }
    // The option the game applied; none before the first use.
    std::optional<TOption> UsedOption() const { return _used; }
    void Use(TOption option) { _used = option; }
    // A purchase made after the question was used; the service learns of it.
    void TryReward(const Korv5StoreProduct& product) {
        if (_onReward) _onReward(product);
    }

    // What the client sets once the service answers.
    void SetEnabled(bool enabled) { _enabled = enabled; }
    void SetAnswer(TOption suggested) {
        _suggested = suggested;
        _answered = true;
        AnswerReceivedEvent.Fire();
    }
    void SetRewardSink(std::function<void(const Korv5StoreProduct&)> onReward) { _onReward = std::move(onReward); }

    Event<> AnswerReceivedEvent;

private:
    bool _enabled = false;
    bool _answered = false;
    TOption _suggested;
    std::optional<TOption> _used;
    std::function<void(const Korv5StoreProduct&)> _onReward;
};

}  // namespace Korv
