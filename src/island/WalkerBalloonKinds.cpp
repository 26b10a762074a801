/*
 * Carries out the island's hint and reward balloons on top of WalkerBalloon, whose availability
 * check and collect step run first in the overrides here. The hint kinds share one class driven by
 * a CityHint record: it compares two island totals, explains the gap in a popup and leads to a
 * shop tab. The reward kinds settle an amount, grant it through Earn and report it to analytics;
 * apart from the fishing rod they also fire the currencies-collected event with a sound clip. The
 * present kind adds a subscription to its event, taken when it is found available and dropped on
 * expiry or release.
 */
#include "island/WalkerBalloonKinds.h"

#include <cmath>
#include <utility>

#include "analytics/Analytics.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "core/EnumNames.h"
#include "core/Random.h"
#include "economy/GameState.h"
#include "economy/Multipliers.h"
#include "engine/render/Renderer.h"
#include "island/Island.h"
#include "island/IslandState.h"
#include "island/PresentWalkerBalloonProperties.h"
#include "island/SilverKeyBalloonProperties.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "shop/ShopPopupRequest.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

std::string TypeName(WalkerBalloonType type) { return std::string(EnumNames<WalkerBalloonType>::Name(type)); }

// Asks IsAvailable before fetching the instance, so without a sprite collection the caller gets a
// null icon.
SpritePtr UISpriteOf(UISpriteType type) {
    UISpriteAssetCollection* sprites = UISpriteAssetCollection::IsAvailable() ? UISpriteAssetCollection::Instance() : nullptr;
    return sprites ? sprites->GetAsset(type) : nullptr;
}

void RequestShop(PopupManager* popupManager, ShopMenuTabs tab) {
    if (popupManager) popupManager->RequestSinglePopup(std::make_shared<ShopPopupRequest>(tab, false));
}

// Housing, happiness, jobs and population move together; a gap above 4 is worth a hint.
constexpr int HintGap = 4;

}  // namespace

// --- Community, residential, unemployed -------------------------------------

struct CityHint {
    // The hint may show while larger() minus smaller() exceeds HintGap. Both are pointers to
    // IslandState getters, so another hint of this sort needs only a new record and a small
    // subclass.
    int (IslandState::*larger)() const;
    int (IslandState::*smaller)() const;
    const char* analyticsScreenName;
    const char* bodyKey;
    UISpriteType icon;
    ShopMenuTabs tab;
};

namespace {

// Housing 25 against happiness 20 is a gap of 5, so the hint may show; 24 against 20 is a gap of
// 4, which is not above HintGap.
const CityHint CommunityHint{&IslandState::Housing, &IslandState::Happiness, "community_walker_balloon",
                             "feedback_build_community_buildings", UISpriteType::HappinessIcon, ShopMenuTabs::Community};
const CityHint ResidentialHint{&IslandState::Jobs, &IslandState::Housing, "residential_walker_balloon",
                               "feedback_build_residential_buildings", UISpriteType::CitizensIcon,
                               ShopMenuTabs::Residential};
const CityHint UnemployedHint{&IslandState::Population, &IslandState::Jobs, "unemployed_walker_balloon",
                              "feedback_build_commercial_buildings", UISpriteType::JobsIcon, ShopMenuTabs::Commercial};

}  // namespace

// Keeps only the address of the hint, so the record must outlive the balloon. The derived kinds
// pass the constants above, which live as long as the program; a temporary would leave _hint
// dangling.
CityHintWalkerBalloon::CityHintWalkerBalloon(WalkerBalloonData* data,
                                             std::shared_ptr<const WalkerBalloonProperties> properties,
                                             const WalkerBalloonServices& s, Korv::WalkerType walkerType,
                                             Island* island, const CityHint& hint)
    : WalkerBalloon(data, std::move(properties), s.gameState, s.gameStats, s.popupManager, s.routineRunner,
                    s.gameEventSequenceManager, walkerType),
      _island(island),
      _hint(&hint) {}

// Without an island there is no hint. The difference is signed, so once the "smaller" total has
// overtaken the "larger" one it turns negative and the hint stays away.
bool CityHintWalkerBalloon::IsAvailable() const {
    if (!WalkerBalloon::IsAvailable() || !_island) return false;
    const auto& state = _island->IslandState();
    return (state.*_hint->larger)() - (state.*_hint->smaller)() > HintGap;
}

// The popup explains the gap; the request for the shop sits apart in PopupAction.
void CityHintWalkerBalloon::OnCollected() {
    WalkerBalloon::OnCollected();
    ShowPopup(_hint->analyticsScreenName, _hint->bodyKey, UISpriteOf(_hint->icon));
    Analytics::WalkerExclamationBalloonClicked(TypeName(BalloonType()));
}

void CityHintWalkerBalloon::PopupAction() { RequestShop(_popupManager, _hint->tab); }

CommunityWalkerBalloon::CommunityWalkerBalloon(WalkerBalloonData* data,
                                               std::shared_ptr<const WalkerBalloonProperties> properties,
                                               const WalkerBalloonServices& s, Korv::WalkerType walkerType,
                                               Island* island)
    : CityHintWalkerBalloon(data, std::move(properties), s, walkerType, island, CommunityHint) {}

ResidentialWalkerBalloon::ResidentialWalkerBalloon(WalkerBalloonData* data,
                                                   std::shared_ptr<const WalkerBalloonProperties> properties,
                                                   const WalkerBalloonServices& s, Korv::WalkerType walkerType,
                                                   Island* island)
    : CityHintWalkerBalloon(data, std::move(properties), s, walkerType, island, ResidentialHint) {}

UnemployedWalkerBalloon::UnemployedWalkerBalloon(WalkerBalloonData* data,
                                                 std::shared_ptr<const WalkerBalloonProperties> properties,
                                                 const WalkerBalloonServices& s, Korv::WalkerType walkerType,
                                                 Island* island)
    : CityHintWalkerBalloon(data, std::move(properties), s, walkerType, island, UnemployedHint) {}

// --- Cash, XP ---------------------------------------------------------------

CashWalkerBalloon::CashWalkerBalloon(WalkerBalloonData* data,
                                     std::shared_ptr<const WalkerBalloonProperties> properties,
                                     const WalkerBalloonServices& s, Korv::WalkerType walkerType)
    : WalkerBalloon(data, std::move(properties), s.gameState, s.gameStats, s.popupManager, s.routineRunner,
                    s.gameEventSequenceManager, walkerType) {}

void CashWalkerBalloon::OnCollected() {
    WalkerBalloon::OnCollected();
    // Both bounds grow with the level factor: with n = 3 the roll is made between 60 and 150. It
    // is rolled once, so the grant, the report and the event carry the same amount.
    const int n = LevelFactor();
    const Currency cash = Currency::CashCurrency(Random::Range(20 * n, 50 * n));
    Earn(cash);
    Analytics::WalkerRewardBalloonClicked(TypeName(BalloonType()), cash);
    FireCurrenciesCollectedEvent(cash, Decimal::One, Clip::CollectCoinsCash);
}

XPWalkerBalloon::XPWalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                                 const WalkerBalloonServices& s, Korv::WalkerType walkerType, Multipliers* serverMultipliers,
                                 LiveOpsEventQueryManager* liveOpsEventQueryManager)
    : WalkerBalloon(data, std::move(properties), s.gameState, s.gameStats, s.popupManager, s.routineRunner,
                    s.gameEventSequenceManager, walkerType),
      _serverMultipliers(serverMultipliers),
      _liveOpsEventQueryManager(liveOpsEventQueryManager) {}

// Without a game state the level cap cannot be checked, and the base answer stands.
bool XPWalkerBalloon::IsAvailable() const {
    return WalkerBalloon::IsAvailable() && !(_gameState && _gameState->ReachedMaxLevel());
}

// The multipliers are applied in two steps, each rounded to a whole number, so splitting or
// joining them changes the result. A base of 7 with a web multiplier of 1.2 is 8.4, rounded to 8,
// and an event multiplier of 2 makes 16; multiplying by 2.4 at once would give 16.8 and round to
// 17.
void XPWalkerBalloon::OnCollected() {
    WalkerBalloon::OnCollected();
    const int n = LevelFactor();
    const int base = Random::Range(2 * n, 5 * n);
    // A missing source counts as a factor of 1, here and for the event, so the base amount is
    // still granted.
    const Decimal webMultiplier =
        _serverMultipliers ? _serverMultipliers->GetMultiplier(MultiplierType::XP) : Decimal::One;
    const Decimal eventMultiplier = _liveOpsEventQueryManager ? _liveOpsEventQueryManager->GetXPMultiplier() : Decimal::One;
    // One factor at a time: their product alone may leave the decimal range.
    const std::int64_t earned = Currency::MultiplyPrice(
        Currency::MultiplyPrice(base, webMultiplier, RoundingMethod::Nearest), eventMultiplier, RoundingMethod::Nearest);
    const Currency xp = Currency::XPCurrency(earned);
    // Earn receives the event multiplier twice, as a whole number and as a fraction. lround takes
    // halves away from zero, so 1.5 is passed as 2 and as 1.5. The web multiplier is already in
    // the amount and is not passed on its own.
    const double e = eventMultiplier.ToDouble();
    Earn(xp, static_cast<int>(std::lround(e)), static_cast<float>(e));
    FireCurrenciesCollectedEvent(xp, eventMultiplier, Clip::CollectXP);
    Analytics::WalkerRewardBalloonClicked(TypeName(BalloonType()), xp);
}

// --- Silver key, fishing rod, present ---------------------------------------

SilverKeyWalkerBalloon::SilverKeyWalkerBalloon(WalkerBalloonData* data,
                                               std::shared_ptr<const SilverKeyBalloonProperties> properties,
                                               const WalkerBalloonServices& s, Korv::WalkerType walkerType)
    : WalkerBalloon(data, properties, s.gameState, s.gameStats, s.popupManager, s.routineRunner,
                    s.gameEventSequenceManager, walkerType),
      _minKeys(properties->MinSilverKeyAmount()),
      _maxKeys(properties->MaxSilverKeyAmount()) {}

void SilverKeyWalkerBalloon::OnCollected() {
    WalkerBalloon::OnCollected();
    // The + 1 is there because Range is taken to stop short of its upper bound: limits of 1 and 3
    // ask for Range(1, 4), which yields 1, 2 or 3.
    const Currency keys = Currency::SilverKeyCurrency(Random::Range(_minKeys, _maxKeys + 1));
    Earn(keys);
    Analytics::WalkerRewardBalloonClicked(TypeName(BalloonType()), keys);
    FireCurrenciesCollectedEvent(keys, Decimal::One, Clip::CollectCoinsCash);
}

FishingRodWalkerBalloon::FishingRodWalkerBalloon(WalkerBalloonData* data,
                                                 std::shared_ptr<const WalkerBalloonProperties> properties,
                                                 const WalkerBalloonServices& s, Korv::WalkerType walkerType)
    : WalkerBalloon(data, std::move(properties), s.gameState, s.gameStats, s.popupManager, s.routineRunner,
                    s.gameEventSequenceManager, walkerType) {}

void FishingRodWalkerBalloon::OnCollected() {
    WalkerBalloon::OnCollected();
    const Currency rod("FishingRod", 1);
    Earn(rod);
    // This kind plays its clip itself, since it does not fire the currencies-collected event that
    // carries the clip for the other reward kinds. Without an audio manager the rod is still
    // granted, silently.
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::CollectCoinsCash, false, 1.0f, 0.0f);
    // The fishing rod reports its group's name.
    Analytics::WalkerRewardBalloonClicked(TypeName(Properties().GroupType()), rod);
}

// The event is looked up once, here, so the balloon stays tied to the one current at its creation.
// The properties are copied to the base, not moved, because the amounts are read from them
// afterwards.
PresentWalkerBalloon::PresentWalkerBalloon(WalkerBalloonData* data,
                                           std::shared_ptr<const PresentWalkerBalloonProperties> properties,
                                           const WalkerBalloonServices& s, Korv::WalkerType walkerType,
                                           PresentsEventManager* presentsEventManager)
    : WalkerBalloon(data, properties, s.gameState, s.gameStats, s.popupManager, s.routineRunner,
                    s.gameEventSequenceManager, walkerType),
      _presentsEvent(presentsEventManager ? presentsEventManager->CurrentPresentsEvent() : nullptr),
      _minAmount(properties->MinAmount()),
      _maxAmount(properties->MaxAmount()) {}

bool PresentWalkerBalloon::IsAvailable() const {
    if (!WalkerBalloon::IsAvailable()) return false;
    if (!_presentsEvent || _presentsEvent->CurrentState() != PresentsEvent::State::Enabled) return false;
    auto* self = const_cast<PresentWalkerBalloon*>(this);
    // Subscribed only once the checks have passed, so a refused balloon leaves no handler behind.
    // The handler holds a raw pointer to the balloon, so the subscription must not outlive it. It
    // looks at the second state alone, and a value other than Enabled expires the balloon.
    _eventStateChanged = _presentsEvent->StateChangedEvent.Subscribe(
        [self](PresentsEvent::State, PresentsEvent::State state) {
            if (state != PresentsEvent::State::Enabled) self->Expire();
        });
    return true;
}

void PresentWalkerBalloon::OnCollected() {
    WalkerBalloon::OnCollected();
    // Equal limits work too: 3 and 3 ask for Range(3, 4), which yields 3.
    const Currency presents("Present", Random::Range(_minAmount, _maxAmount + 1));
    Earn(presents);
    Analytics::WalkerRewardBalloonClicked(TypeName(BalloonType()), presents);
    FireCurrenciesCollectedEvent(presents, Decimal::One, Clip::CollectCoinsCash);
}

// The subscription goes first, so that a state change during the base's expiry work cannot call
// Expire again.
void PresentWalkerBalloon::OnExpired() {
    _eventStateChanged.Reset();
    WalkerBalloon::OnExpired();
}

}  // namespace Korv
