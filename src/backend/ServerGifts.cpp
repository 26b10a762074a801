/*
 * Gathers rewards from the web service's answers, push messages and other callers in _undelivered,
 * announces them in a reward popup and holds them in _pending until the popup reports them
 * collected. The constructor restores the saved state, goes through the answer the web service
 * already holds, claims a waiting push gift and announces what has gathered. Both AddGift forms
 * only gather, so ReceiveUndeliveredGifts has to follow before the player sees anything. Serialize
 * writes both rewards as one, which is how an announced but uncollected reward comes back at the
 * next start.
 */
#include "backend/ServerGifts.h"

#include <algorithm>

#include "backend/FirebaseManager.h"
#include "backend/IFirebaseMessagingGifts.h"
#include "core/storage/StoredFields.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

const StoredFields<ServerGifts>& ServerGifts::Fields() {
    static const StoredFields<ServerGifts> fields{
        Stored(OwnerIdKey, &ServerGifts::_ownerId, std::int64_t(-1)),
        Stored(ConsumedGiftsKey, &ServerGifts::_consumedGifts, std::vector<std::string>()),
    };
    return fields;
}

ServerGifts::ServerGifts(StorageDictionary storage, WebService& webService, PopupManager& popupManager,
                         Properties& properties)
    : _storage(std::move(storage)), _webService(webService), _popupManager(popupManager), _properties(properties) {
    Fields().Read(*this, _storage);
    // The undelivered reward is read with the balancing data (its buildings
    // are looked up), which the field table's forms cannot carry.
    _undelivered = _storage.Contains(UndeliveredKey)
                       ? std::make_shared<Reward>(_storage.GetStorageDict(UndeliveredKey), _properties)
                       : std::make_shared<Reward>();
    // Must exist before the pull handler is called below, because announcing a gift already adds
    // to it.
    _pending = std::make_shared<Reward>();
    _pullSubscription =
        _webService.PullRequestCompletedEvent.Subscribe([this](const auto& props) { OnPullRequestCompleted(props); });
    OnPullRequestCompleted(_webService.Properties());
    if (FirebaseManager::IsAvailable()) {
        IFirebaseMessagingGifts& gifts = FirebaseManager::MessagingGifts();
        _pushSubscription = gifts.ReceivedGiftEvent.Subscribe([this] { OnReceivedFirebaseMessagingGift(); });
        if (gifts.HasUnclaimedGift()) AddGift(gifts.ClaimGift(_properties));
    }
    ReceiveUndeliveredGifts(true);
}

void ServerGifts::AddGift(const RewardPtr& reward) { _undelivered = _undelivered + reward; }

void ServerGifts::AddGift(const CurrenciesPtr& currencies) {
    _undelivered = _undelivered + std::make_shared<Reward>(currencies, std::vector<BuildingPropertiesPtr>{});
}

void ServerGifts::OnPullRequestCompleted(const WebService::PropertiesMap& properties) {
    // The answer's map has no order of its own: gifts go by their ids.
    std::vector<std::pair<std::string, std::string>> gifts;
    for (const auto& [key, value] : properties)
        if (key.rfind(GiftPrefix, 0) == 0) gifts.emplace_back(key, value);
    std::sort(gifts.begin(), gifts.end());
    std::int64_t userId = _webService.UserId();
    // With _ownerId at -1, an answer for user 42 only adopts 42 and marks its gifts as consumed; a
    // gift that is new in the next answer for 42 is granted. While the user is unknown (negative),
    // nothing is granted.
    if (userId < 0 || userId != _ownerId) {
        _ownerId = userId;
    } else {
        for (const auto& [key, value] : gifts) {
            if (std::find(_consumedGifts.begin(), _consumedGifts.end(), key) != _consumedGifts.end()) continue;
            AddGift(Reward::ParseFromServer(value, _properties));
        }
    }
    // Replaced, not extended: the list holds just the ids of the latest answer, so it does not
    // grow with gifts the server has stopped sending.
    _consumedGifts.clear();
    for (const auto& gift : gifts) _consumedGifts.push_back(gift.first);
    ReceiveUndeliveredGifts(true);
}

void ServerGifts::OnReceivedFirebaseMessagingGift() {
    AddGift(FirebaseManager::MessagingGifts().ClaimGift(_properties));
    // Shown right away: a queued request would wait for the next popup to
    // drive the queue, which during play may never come.
    ReceiveUndeliveredGifts(false);
}

// Moves the reward from undelivered to pending and gives the popup its own Reward object. With 50
// coins undelivered and 20 pending, 70 are pending afterwards and the popup offers 50; collecting
// them leaves 20.
void ServerGifts::ReceiveUndeliveredGifts(bool enqueue) {
    if (!_undelivered || _undelivered->IsEmpty()) return;
    _pending = _pending + _undelivered;
    _popupManager.RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
        std::make_shared<Reward>(*_undelivered), CurrenciesEarnedReason::ServerGift, WarehouseSource::Gift, enqueue,
        [this](const RewardPtr& reward) { OnCollectedGift(reward); }));
    _undelivered = std::make_shared<Reward>();
}

void ServerGifts::OnCollectedGift(const RewardPtr& reward) { _pending = _pending - reward; }

void ServerGifts::Serialize() {
    Fields().Write(*this, _storage);
    RewardPtr waiting = _undelivered + _pending;
    Reward stored(_storage.GetStorageDict(UndeliveredKey), _properties);
    stored.Currencies = waiting->Currencies;
    stored.Buildings = waiting->Buildings;
    stored.Serialize();
}

// Both handlers capture this, so the subscriptions have to end before the object does.
void ServerGifts::Release() {
    _pushSubscription.Reset();
    _pullSubscription.Reset();
}

}  // namespace Korv
