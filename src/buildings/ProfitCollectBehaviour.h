#pragma once
// The profit waiting at a commercial building and how the player takes it:
// all at once (FullProfitCollectBehaviour) or in portions over repeated taps
// (MultiTapProfitCollectBehaviour). The building keeps one until it can no
// longer collect and stores it with its own save.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/storage/StorageDictionary.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/money/Currency.h"

namespace Korv {

template <typename Model>
class StoredFields;

class ProfitCollectBehaviour : public IStorable {
public:
    static constexpr std::string_view ProfitKey = "TotalProfit";
    static constexpr std::string_view CurrencyEarnedReasonKey = "CurrencyEarnedReason";

    // Stored as int beside the behaviour; the building picks the class by it.
    enum class BehaviourType : std::int32_t { Unknown = -1, Full = 0, MultiTap = 1 };

    ~ProfitCollectBehaviour() override = default;

    virtual bool CanCollect() const = 0;
    virtual BehaviourType ProfitCollectBehaviourType() const = 0;
    // The next portion; an empty set when nothing is left.
    virtual CurrenciesPtr Collect() = 0;
    StorageDictionary Serialize() const override;

    // The profit as created; never changed afterwards.
    const CurrenciesPtr& Profit() const { return _profit; }
    Korv::CurrenciesEarnedReason CurrenciesEarnedReason() const { return _currenciesEarnedReason; }

protected:
    ProfitCollectBehaviour(CurrenciesPtr profit, Korv::CurrenciesEarnedReason currenciesEarnedReason);
    explicit ProfitCollectBehaviour(const StorageDictionary& storage);

private:
    static const StoredFields<ProfitCollectBehaviour>& Fields();

    CurrenciesPtr _profit;
    Korv::CurrenciesEarnedReason _currenciesEarnedReason = Korv::CurrenciesEarnedReason::Unknown;
};

using ProfitCollectBehaviourPtr = std::shared_ptr<ProfitCollectBehaviour>;

}  // namespace Korv
