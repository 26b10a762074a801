#pragma once
// Rewards from outside the game's own rules, handed over in one reward
// popup each time some arrive: the web API's "gift." entries (once per gift
// id, and only for the user the server knows as this save's owner), push
// gifts, redeemed codes and the newsletter. Rewards announced but not yet
// collected are saved and shown again at the next start.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/city/Reward.h"
#include "backend/WebService.h"

namespace Korv {

template <typename Model>
class StoredFields;
class PopupManager;
class Properties;

class ServerGifts {
public:
    static constexpr const char* OwnerIdKey = "OwnerId";
    static constexpr const char* UndeliveredKey = "Undelivered";
    static constexpr const char* ConsumedGiftsKey = "ConsumedGifts";
    static constexpr const char* GiftPrefix = "gift.";

    ServerGifts(StorageDictionary storage, WebService& webService, PopupManager& popupManager, Properties& properties);

    void AddGift(const RewardPtr& reward);
    void AddGift(const CurrenciesPtr& currencies);
    void ReceiveUndeliveredGifts(bool enqueue);
    void Serialize();
    void Release();

    // Tests: what is waiting.
    std::int64_t OwnerId() const { return _ownerId; }
    const std::vector<std::string>& ConsumedGifts() const { return _consumedGifts; }
    const RewardPtr& Undelivered() const { return _undelivered; }
    const RewardPtr& Pending() const { return _pending; }

private:
    friend class StoredFields<ServerGifts>;
    static const StoredFields<ServerGifts>& Fields();
    void OnPullRequestCompleted(const WebService::PropertiesMap& properties);
    void OnReceivedFirebaseMessagingGift();
    void OnCollectedGift(const RewardPtr& reward);

    StorageDictionary _storage;
    WebService& _webService;
    PopupManager& _popupManager;
    Properties& _properties;
    std::int64_t _ownerId = -1;
    std::vector<std::string> _consumedGifts;
    RewardPtr _undelivered;
    RewardPtr _pending;
    Subscription _pullSubscription;
    Subscription _pushSubscription;
};

}  // namespace Korv
