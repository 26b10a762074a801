#pragma once
// A profit cycle's result, taken in one tap. The profit multiplier offer can
// raise its collect multiplier before the player takes it; XP never grows
// with that multiplier.
#include <string_view>

#include "buildings/ProfitCollectBehaviour.h"
#include "core/Event.h"

namespace Korv {

class FullProfitCollectBehaviour final : public ProfitCollectBehaviour {
public:
    static constexpr std::string_view ProfitMultiplierKey = "ProfitMultiplier";
    static constexpr std::string_view IsCollectedKey = "IsCollected";
    static constexpr std::string_view MaxedKey = "Maxed";

    FullProfitCollectBehaviour(CurrenciesPtr profit, Korv::CurrenciesEarnedReason currenciesEarnedReason, bool maxed);
    explicit FullProfitCollectBehaviour(const StorageDictionary& storage);

    bool CanCollect() const override { return !_isCollected; }
    BehaviourType ProfitCollectBehaviourType() const override { return BehaviourType::Full; }
    // The whole TotalProfit the first time, an empty set afterwards.
    CurrenciesPtr Collect() override;
    StorageDictionary Serialize() const override;

    // Profit times the collect multiplier, with the XP of Profit unmultiplied
    // (an "XP" entry of 0 when Profit holds none).
    CurrenciesPtr TotalProfit() const;
    // Only ever raises the multiplier.
    void ApplyCollectMultiplier(int multiplier);
    int ProfitMultiplier() const { return _profitMultiplier; }
    void SetProfitMultiplier(int multiplier);
    // The cycle ended fully staffed.
    bool Maxed() const { return _maxed; }

    Event<> CollectTimesRemainingChangedEvent;
    void FireCollectTimesRemainingChangedEvent() { CollectTimesRemainingChangedEvent.Fire(); }

private:
    static const StoredFields<FullProfitCollectBehaviour>& Fields();

    bool _isCollected = false;
    int _profitMultiplier = 1;
    bool _maxed = false;
};

}  // namespace Korv
