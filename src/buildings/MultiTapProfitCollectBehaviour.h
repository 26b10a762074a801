#pragma once
// A conversion's yield, taken in portions: each collect takes at most the
// collect amount from the first currency still above 0.
#include <string_view>

#include "buildings/ProfitCollectBehaviour.h"
#include "core/Event.h"

namespace Korv {

class MultiTapProfitCollectBehaviour final : public ProfitCollectBehaviour {
public:
    static constexpr std::string_view RemainingProfitKey = "RemainingProfit";
    static constexpr std::string_view CollectAmountKey = "CollectAmount";

    // The collect amount is the total over all currencies divided by the
    // steps, rounded down, and at least 1.
    MultiTapProfitCollectBehaviour(CurrenciesPtr profit, Korv::CurrenciesEarnedReason currenciesEarnedReason,
                                   int maxCollectSteps);
    explicit MultiTapProfitCollectBehaviour(const StorageDictionary& storage);

    // Some amount above 0 is left. A stored negative or zero leftover is
    // nothing to collect, so the building drops it rather than wait on it.
    bool CanCollect() const override;
    BehaviourType ProfitCollectBehaviourType() const override { return BehaviourType::MultiTap; }
    CurrenciesPtr Collect() override;
    StorageDictionary Serialize() const override;

    const CurrenciesPtr& RemainingProfit() const { return _remainingProfit; }
    void SetRemainingProfit(CurrenciesPtr remainingProfit) { _remainingProfit = std::move(remainingProfit); }
    int CollectAmount() const { return _collectAmount; }

    Event<> CollectedEvent;
    void FireCollectedEvent() { CollectedEvent.Fire(); }

private:
    static const StoredFields<MultiTapProfitCollectBehaviour>& Fields();

    CurrenciesPtr _remainingProfit;
    int _collectAmount = 1;
};

}  // namespace Korv
