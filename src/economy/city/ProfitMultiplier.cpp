/*
 * Gathers the commercial buildings of the unlocked islands into an offer, hands it to a popup, and
 * keeps two stored counters that choose between payment by currency and by video. TryShowPopup
 * builds the offer; the popup then calls MultiplyProfit or CollectProfit on it, and a successful
 * payment runs MultiplyStep or CollectStep in the shared base class. Both steps walk the buildings
 * again, so they work on what stands at the moment of payment, not of opening. When the popup
 * closes, ProfitMultiplierDismissed moves the counters, which Serialize writes back.
 */
#include "economy/city/ProfitMultiplier.h"

#include <algorithm>
#include <utility>

#include "analytics/BaseVideoAdsManager.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/FullProfitCollectBehaviour.h"
#include "content/FeatureFlagProperties.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "economy/city/ProfitMultiplierPopup.h"
#include "economy/ProfitMultiplierProperties.h"
#include "island/Island.h"
#include "island/types/IslandId.h"
#include "island/IsometricGrid.h"
#include "island/IslandsManager.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

// Decides which buildings MultiplyStep touches, and is the amount TryShowPopup weighs against the
// minimum.
constexpr const char* Cash = GameState::CashCurrency;

// Null when the building's present behaviour is of another type, so callers test the result before
// use. The pointer is not an owning one; fetch it anew on each visit instead of keeping it.
FullProfitCollectBehaviour* FullBehaviourOf(const CommercialBuilding& building) {
    return dynamic_cast<FullProfitCollectBehaviour*>(building.ProfitCollectBehaviour().get());
}

}  // namespace

// ---- ProfitMultiplierOffer ----

ProfitMultiplierOffer::ProfitMultiplierOffer(GameState& gameState,
                                             std::vector<std::weak_ptr<CommercialBuilding>> commercialBuildings,
                                             std::int32_t multiplier, bool multiplierEnabled, bool collectionEnabled)
    : _gameState(gameState),
      _commercialBuildings(std::move(commercialBuildings)),
      _multiplier(multiplier),
      _multiplierEnabled(multiplierEnabled),
      _collectionEnabled(collectionEnabled) {}

// A building that went meanwhile (demolished, or stored in the warehouse
// and so taken off its grid) is skipped.
template <typename F>
void ProfitMultiplierOffer::ForEachBuilding(F&& visit) const {
    for (const auto& weak : _commercialBuildings) {
        std::shared_ptr<CommercialBuilding> building = weak.lock();
        // A live pointer is not enough: a building held elsewhere outlives its place on the grid,
        // so the grid is asked as well. The locked pointer keeps the building alive while visit
        // runs.
        if (!building || !building->Grid().ContainsGridObject(*building)) continue;
        visit(*building);
    }
}

// Starts from an empty sum, so the result is never null, even with no building left. A multiplier
// of 1 marks profit not yet multiplied; once MultiplyStep has applied, say, 3, the building drops
// out of this sum.
CurrenciesPtr ProfitMultiplierOffer::NonMultipliedProfit() const {
    CurrenciesPtr sum = std::make_shared<Currencies>();
    ForEachBuilding([&](CommercialBuilding& building) {
        const FullProfitCollectBehaviour* full = FullBehaviourOf(building);
        if (full && full->ProfitMultiplier() == 1) sum = sum + full->Profit();
    });
    return sum;
}

// Counts the full buildings at any multiplier. With 100 waiting at multiplier 1 and 50 at
// multiplier 3, this gives 100 + 150 = 250, while NonMultipliedProfit gives 100.
CurrenciesPtr ProfitMultiplierOffer::MultipliedProfit() const {
    CurrenciesPtr sum = std::make_shared<Currencies>();
    ForEachBuilding([&](CommercialBuilding& building) {
        if (const FullProfitCollectBehaviour* full = FullBehaviourOf(building)) sum = sum + full->TotalProfit();
    });
    return sum;
}

// Asked before the payment starts, so that a switched-off action neither spends currency nor plays
// a video.
bool ProfitMultiplierOffer::CheckMultiplyEnabled() const {
    if (_multiplierEnabled) return true;
    Log::Error("ProfitMultiplierOffer Tried multiplying profit while it was not enabled!");
    return false;
}

bool ProfitMultiplierOffer::CheckCollectEnabled() const {
    if (_collectionEnabled) return true;
    Log::Error("ProfitMultiplierOffer Tried collecting profit while it was not enabled!");
    return false;
}

// Runs only after a successful payment. The event fires last because the popup's handler reads
// MultipliedProfit, which must already include the new multipliers.
void ProfitMultiplierOffer::MultiplyStep() {
    _hasBeenUsed = true;
    ForEachBuilding([&](CommercialBuilding& building) {
        FullProfitCollectBehaviour* full = FullBehaviourOf(building);
        // Full profit that holds no cash keeps the multiplier it had.
        if (full && full->Profit()->Contains(Cash)) full->ApplyCollectMultiplier(_multiplier);
    });
    FireProfitMultipliedEvent();
}

// Pools the profit of the buildings into one sum and earns it in one call. The two multipliers
// passed along are the highest found, not a sum or product: buildings at 1, 3 and 3 report 3. Both
// start at 1, which is also what is reported when nothing was collected.
void ProfitMultiplierOffer::CollectStep() {
    _hasBeenUsed = true;
    CurrenciesPtr sum = std::make_shared<Currencies>();
    Decimal xpMultiplier = Decimal::One;
    int profitMultiplier = 1;
    ForEachBuilding([&](CommercialBuilding& building) {
        Decimal buildingXp;
        int buildingMultiplier = 1;
        // A null profit means there was nothing to take from this building, and its two output
        // values are then left unread.
        if (CurrenciesPtr profit = building.CollectProfitForProfitMultiplier(buildingXp, buildingMultiplier)) {
            sum = sum + profit;
            xpMultiplier = std::max(xpMultiplier, buildingXp);
            profitMultiplier = std::max(profitMultiplier, buildingMultiplier);
        }
    });
    CommercialBuilding::EarnProfit(sum, _gameState, CurrenciesEarnedReason::CollectAllProfit, xpMultiplier,
                                   profitMultiplier, this);
}

// ---- Gold offer ----

ProfitMultiplierOfferCurrency::ProfitMultiplierOfferCurrency(
    GameState& gameState, std::vector<std::weak_ptr<CommercialBuilding>> commercialBuildings, std::int32_t multiplier,
    bool multiplierEnabled, bool collectionEnabled, Currency multiplyPrice, Currency collectPrice)
    : ProfitMultiplierOffer(gameState, std::move(commercialBuildings), multiplier, multiplierEnabled, collectionEnabled),
      _multiplyPrice(std::move(multiplyPrice)),
      _collectPrice(std::move(collectPrice)) {}

void ProfitMultiplierOfferCurrency::MultiplyProfit(const std::shared_ptr<PopupSequence>& popupSequence) {
    (void)popupSequence;
    if (!CheckMultiplyEnabled()) return;
    // The step runs only on success, so a failed payment leaves HasBeenUsed false and closing the
    // popup still counts as a refusal.
    _gameState.SpendCurrencies(_multiplyPrice, CurrenciesSpentReason::MultiplyCashProfit,
                               [this](bool success, const CurrenciesPtr&, const StorePurchasePtr&) {
                                   if (success) MultiplyStep();
                               });
}

void ProfitMultiplierOfferCurrency::CollectProfit(const std::shared_ptr<PopupSequence>& popupSequence) {
    (void)popupSequence;
    if (!CheckCollectEnabled()) return;
    _gameState.SpendCurrencies(_collectPrice, CurrenciesSpentReason::CollectAllProfit,
                               [this](bool success, const CurrenciesPtr&, const StorePurchasePtr&) {
                                   if (success) CollectStep();
                               });
}

// ---- Video offer ----

ProfitMultiplierOfferVideo::ProfitMultiplierOfferVideo(GameState& gameState,
                                                       std::vector<std::weak_ptr<CommercialBuilding>> commercialBuildings,
                                                       std::int32_t multiplier, bool multiplierEnabled,
                                                       bool collectionEnabled, BaseVideoAdsManager& videoAdsManager)
    : ProfitMultiplierOffer(gameState, std::move(commercialBuildings), multiplier, multiplierEnabled, collectionEnabled),
      _videoAdsManager(videoAdsManager) {}

void ProfitMultiplierOfferVideo::MultiplyProfit(const std::shared_ptr<PopupSequence>& popupSequence) {
    if (!CheckMultiplyEnabled()) return;
    // Unlike the gold offer, this one passes the popup sequence on to the ad manager. The
    // callback's second flag plays no part in the outcome.
    _videoAdsManager.ShowAd([this](bool success, bool) { if (success) MultiplyStep(); }, VideoSource::MultiplyCashProfit,
                            popupSequence);
}

void ProfitMultiplierOfferVideo::CollectProfit(const std::shared_ptr<PopupSequence>& popupSequence) {
    if (!CheckCollectEnabled()) return;
    _videoAdsManager.ShowAd([this](bool success, bool) { if (success) CollectStep(); }, VideoSource::CollectAllProfit,
                            popupSequence);
}

// ---- The request ----


ProfitMultiplierPopupRequest::ProfitMultiplierPopupRequest(ProfitMultiplierOfferPtr offer,
                                                           ProfitMultiplier* profitMultiplier)
    : PopupRequest(typeid(ProfitMultiplierPopup), true, false, true, false, false),
      _offer(std::move(offer)),
      _profitMultiplier(profitMultiplier) {}

// ---- ProfitMultiplier ----

const StoredFields<ProfitMultiplier>& ProfitMultiplier::Fields() {
    // Built once, on the first call. The constructor reads and Serialize writes through this same
    // table, so the keys of both directions cannot drift apart.
    static const StoredFields<ProfitMultiplier> fields{
        Stored(ProfitMultipliersIgnoredKey, &ProfitMultiplier::_profitMultipliersIgnored, 0),
        Stored(TimesProfitMultipliedWithVideoKey, &ProfitMultiplier::_timesVideoVariantSeen, 0),
    };
    return fields;
}

ProfitMultiplier::ProfitMultiplier(StorageDictionary storageDictionary, IslandsManager& islandsManager,
                                   PopupManager& popupManager,
                                   std::shared_ptr<const ProfitMultiplierProperties> profitMultiplierProperties,
                                   BaseVideoAdsManager& videoAds3Manager, GameState& gameState,
                                   const FeatureFlagProperties& featureFlagProperties)
    : _storage(std::move(storageDictionary)),
      _islandsManager(islandsManager),
      _popupManager(popupManager),
      _videoAds3Manager(videoAds3Manager),
      _gameState(gameState),
      _featureFlagProperties(featureFlagProperties),
      _profitMultiplierProperties(std::move(profitMultiplierProperties)) {
    // The counters have to be loaded before TryShowPopup, which picks the kind of offer from the
    // ignored count.
    Fields().Read(*this, _storage);
    TryShowPopup();
}

// Builds the offer first and then lets its own sum decide whether it is worth showing. An offer
// dropped here moves no counter.
void ProfitMultiplier::TryShowPopup() {
    const bool multiplierEnabled = _featureFlagProperties.ProfitMultiplierEnabled();
    const bool collectionEnabled = _featureFlagProperties.ProfitCollectionEnabled();
    // One flag is enough to go on; the popup hides the half that is switched off.
    if (!multiplierEnabled && !collectionEnabled) return;

    std::vector<std::weak_ptr<CommercialBuilding>> buildings;
    for (IslandId id : EnumNames<IslandId>::Values()) {
        if (!_islandsManager.IsUnlocked(id)) continue;
        Island* island = _islandsManager.GetIsland(id);
        if (!island) continue;
        for (CommercialBuilding* building : island->IsometricGrid().FindGridObjects<CommercialBuilding>()) {
            // shared_from_this needs the building to be owned by a shared_ptr already. The list
            // keeps only weak references, so an open offer does not hold a removed building in
            // memory.
            buildings.push_back(std::static_pointer_cast<CommercialBuilding>(building->shared_from_this()));
        }
    }

    const ProfitMultiplierProperties& p = *_profitMultiplierProperties;
    ProfitMultiplierOfferPtr offer;
    // With a threshold of 3, ignored counts 0, 1 and 2 give the gold offer, and 3 or more gives
    // the video offer.
    if (_profitMultipliersIgnored < p.ClosedWithoutSpendingThreshold()) {
        offer = std::make_shared<ProfitMultiplierOfferCurrency>(_gameState, std::move(buildings), p.Multiplier(),
                                                                multiplierEnabled, collectionEnabled,
                                                                p.MultipliedProfitPrice(), p.CollectProfitPrice());
    } else {
        offer = std::make_shared<ProfitMultiplierOfferVideo>(_gameState, std::move(buildings), p.Multiplier(),
                                                             multiplierEnabled, collectionEnabled, _videoAds3Manager);
    }
    // Only profit not yet multiplied counts here, so buildings multiplied earlier do not bring the
    // offer back by themselves. An amount equal to the minimum is enough.
    if (offer->NonMultipliedProfit()->GetValue(Cash) < p.MinimumCash()) return;
    // The request stores a plain pointer to this object, which must therefore outlive the popup.
    _popupManager.RequestSinglePopup(std::make_shared<ProfitMultiplierPopupRequest>(offer, this));
}

// A video offer counts whether it was used or not, a gold offer only when unused; a used gold
// offer leaves the count as it is and does not reset it.
void ProfitMultiplier::ProfitMultiplierDismissed(const ProfitMultiplierOffer& profitMultiplierOffer) {
    if (dynamic_cast<const ProfitMultiplierOfferVideo*>(&profitMultiplierOffer)) {
        ++_timesVideoVariantSeen;
        // The comparison is strict: with a threshold of 2 the first two video offers only count,
        // and the third makes 3 > 2 and clears both counters, so the next offer is for gold again.
        if (_timesVideoVariantSeen > _profitMultiplierProperties->VideosSeenThreshold()) {
            _timesVideoVariantSeen = 0;
            _profitMultipliersIgnored = 0;
        }
        return;
    }
    if (!profitMultiplierOffer.HasBeenUsed()) ++_profitMultipliersIgnored;
}

// Writes the current counters into the storage the constructor read from, then returns it.
StorageDictionary ProfitMultiplier::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
