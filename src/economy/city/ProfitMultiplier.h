#pragma once
// The offer at the start of a play session: the cash the commercial
// buildings of every unlocked island have waiting can be multiplied, and
// collected all at once, each for gold or for a rewarded video. While the
// player keeps closing the gold offer unused it comes again; after enough
// refusals the video offer comes, and after enough video offers the cycle
// starts over. Two feature flags switch it on; "profitMultiplier" tunes it.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class BaseVideoAdsManager;
class CommercialBuilding;
class FeatureFlagProperties;
class GameState;
class IslandsManager;
class PopupManager;
class PopupSequence;
class ProfitMultiplierProperties;
template <typename Model>
class StoredFields;

// One shown offer. It holds the gathered buildings weakly: one stored or
// demolished while a payment or a video runs is skipped.
class ProfitMultiplierOffer {
public:
    virtual ~ProfitMultiplierOffer() = default;

    // The waiting profit of every full behaviour not yet multiplied.
    CurrenciesPtr NonMultipliedProfit() const;
    // The waiting profit of every full behaviour, times its collect multiplier.
    CurrenciesPtr MultipliedProfit() const;

    virtual void CollectProfit(const std::shared_ptr<PopupSequence>& popupSequence) = 0;
    virtual void MultiplyProfit(const std::shared_ptr<PopupSequence>& popupSequence) = 0;

    std::int32_t Multiplier() const { return _multiplier; }
    bool MultiplierEnabled() const { return _multiplierEnabled; }
    bool CollectionEnabled() const { return _collectionEnabled; }
    bool HasBeenUsed() const { return _hasBeenUsed; }

    Event<> ProfitMultipliedEvent;
    void FireProfitMultipliedEvent() { ProfitMultipliedEvent.Fire(); }

protected:
    ProfitMultiplierOffer(GameState& gameState, std::vector<std::weak_ptr<CommercialBuilding>> commercialBuildings,
                          std::int32_t multiplier, bool multiplierEnabled, bool collectionEnabled);

    // False, with the error logged, when the action is switched off.
    bool CheckMultiplyEnabled() const;
    bool CheckCollectEnabled() const;
    void MultiplyStep();
    void CollectStep();

    GameState& _gameState;

private:
    template <typename F>
    void ForEachBuilding(F&& visit) const;

    std::vector<std::weak_ptr<CommercialBuilding>> _commercialBuildings;
    std::int32_t _multiplier;
    bool _multiplierEnabled;
    bool _collectionEnabled;
    bool _hasBeenUsed = false;
};

using ProfitMultiplierOfferPtr = std::shared_ptr<ProfitMultiplierOffer>;

// Paid with the prices' currencies through the game state.
class ProfitMultiplierOfferCurrency final : public ProfitMultiplierOffer {
public:
    ProfitMultiplierOfferCurrency(GameState& gameState, std::vector<std::weak_ptr<CommercialBuilding>> commercialBuildings,
                                  std::int32_t multiplier, bool multiplierEnabled, bool collectionEnabled,
                                  Currency multiplyPrice, Currency collectPrice);

    void CollectProfit(const std::shared_ptr<PopupSequence>& popupSequence) override;
    void MultiplyProfit(const std::shared_ptr<PopupSequence>& popupSequence) override;

    const Currency& MultiplyPrice() const { return _multiplyPrice; }
    const Currency& CollectPrice() const { return _collectPrice; }

private:
    Currency _multiplyPrice;
    Currency _collectPrice;
};

// Paid by watching a rewarded video.
class ProfitMultiplierOfferVideo final : public ProfitMultiplierOffer {
public:
    ProfitMultiplierOfferVideo(GameState& gameState, std::vector<std::weak_ptr<CommercialBuilding>> commercialBuildings,
                               std::int32_t multiplier, bool multiplierEnabled, bool collectionEnabled,
                               BaseVideoAdsManager& videoAdsManager);

    void CollectProfit(const std::shared_ptr<PopupSequence>& popupSequence) override;
    void MultiplyProfit(const std::shared_ptr<PopupSequence>& popupSequence) override;

    BaseVideoAdsManager& VideoAdsManager() const { return _videoAdsManager; }

private:
    BaseVideoAdsManager& _videoAdsManager;
};

class ProfitMultiplier;

// The popup's request: the offer, and the manager that counts it when the
// popup closes.
class ProfitMultiplierPopupRequest final : public PopupRequest {
public:
    ProfitMultiplierPopupRequest(ProfitMultiplierOfferPtr offer, ProfitMultiplier* profitMultiplier);

    const ProfitMultiplierOfferPtr& ProfitMultiplierOffer() const { return _offer; }
    ProfitMultiplier* Owner() const { return _profitMultiplier; }

private:
    ProfitMultiplierOfferPtr _offer;
    ProfitMultiplier* _profitMultiplier;
};

class ProfitMultiplier : public IStorable {
public:
    static constexpr std::string_view ProfitMultipliersIgnoredKey = "ProfitMultipliersIgnored";
    static constexpr std::string_view TimesProfitMultipliedWithVideoKey = "TimesProfitMultipliedWithVideo";

    // Reads the counters, then offers the popup when worthwhile.
    ProfitMultiplier(StorageDictionary storageDictionary, IslandsManager& islandsManager, PopupManager& popupManager,
                     std::shared_ptr<const ProfitMultiplierProperties> profitMultiplierProperties,
                     BaseVideoAdsManager& videoAds3Manager, GameState& gameState,
                     const FeatureFlagProperties& featureFlagProperties);

    void TryShowPopup();
    // Counts a closed offer; the popup calls it when it closes.
    void ProfitMultiplierDismissed(const ProfitMultiplierOffer& profitMultiplierOffer);
    StorageDictionary Serialize() const override;

    std::int32_t ProfitMultipliersIgnored() const { return _profitMultipliersIgnored; }
    std::int32_t TimesVideoVariantSeen() const { return _timesVideoVariantSeen; }

private:
    static const StoredFields<ProfitMultiplier>& Fields();

    StorageDictionary _storage;
    IslandsManager& _islandsManager;
    PopupManager& _popupManager;
    BaseVideoAdsManager& _videoAds3Manager;
    GameState& _gameState;
    const FeatureFlagProperties& _featureFlagProperties;
    std::shared_ptr<const ProfitMultiplierProperties> _profitMultiplierProperties;
    std::int32_t _profitMultipliersIgnored = 0;
    std::int32_t _timesVideoVariantSeen = 0;
};

}  // namespace Korv
