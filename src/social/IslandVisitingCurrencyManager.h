#pragma once
// The visiting currency: per friend, the pieces still lying on each of that
// friend's islands (drawn at random, held for the balancing's duration) and
// the day's collected counts under two caps, one per friend and one in all.
// Only friends' islands carry pieces.
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Givens.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "island/types/IslandId.h"

namespace Korv {

class FriendsManager;
class IslandVisitingCurrencyProperties;
template <typename Model>
class StoredFields;

class IslandVisitingCurrencyData : public IStorable {
public:
    static constexpr const char* CurrenciesPerIslandKey = "CurrenciesPerIsland";
    static constexpr const char* ExpirationKey = "Expiration";

    struct IslandCurrencyData {
        static constexpr const char* AmountKey = "Amount";
        static constexpr const char* BuildingsShowingCurrencyKey = "BuildingsShowingCurrency";
        IslandCurrencyData() = default;
        explicit IslandCurrencyData(int amount) : Amount(amount) {}
        explicit IslandCurrencyData(StorageDictionary storage);
        StorageDictionary Serialize() const;
        int Amount = 0;
        // Each identifier once, in the order shown.
        std::vector<std::string> BuildingsShowingCurrency;
    };

    // A new draw: one amount of the list per island, in island order.
    IslandVisitingCurrencyData(const std::vector<int>& amounts, DateTime expiration);
    explicit IslandVisitingCurrencyData(StorageDictionary storage);
    StorageDictionary Serialize() const override;

    bool IsValid() const;
    DateTime Expiration() const { return _expiration; }
    void ShowCurrency(IslandId islandId, const std::string& buildingGuid);
    void CollectCurrency(IslandId islandId, const std::string& buildingGuid);
    int GetCurrencyCount(IslandId islandId) const;
    // None when the island has no entry.
    const std::vector<std::string>* GetBuildingsShowingCurrency(IslandId islandId) const;

private:
    friend class StoredFields<IslandVisitingCurrencyData>;
    static const StoredFields<IslandVisitingCurrencyData>& Fields();
    IslandCurrencyData* Island(IslandId islandId);

    // Keyed by the island id's number as decimal text.
    OrderedMap<std::string, IslandCurrencyData> _perIsland;
    DateTime _expiration;
};

class IslandVisitingCurrencyManager : public Givens<FriendsManager, IslandVisitingCurrencyProperties> {
public:
    static constexpr const char* CurrencyDatasKey = "CurrencyDatas";
    static constexpr const char* CurrenciesCollectedKey = "CurrenciesCollected";
    static constexpr const char* CurrenciesCollectedPerFriendKey = "CurrenciesCollectedPerFriend";
    static constexpr const char* CurrenciesCollectedExpireTimeKey = "CurrenciesCollectedExpireTime";

    IslandVisitingCurrencyManager(StorageDictionary storage, FriendsManager& friendsManager,
                                  IslandVisitingCurrencyProperties& properties);
    // Outside a session (tools, tests): who counts as a friend comes from the caller.
    IslandVisitingCurrencyManager(StorageDictionary storage, std::function<bool(const std::string&)> isFriend,
                                  const IslandVisitingCurrencyProperties& properties);

    const Korv::Currency& Currency() const { return _currency; }
    // None for a player who is not a friend; a new draw when the last expired.
    std::shared_ptr<IslandVisitingCurrencyData> GetCurrencyData(const std::string& userId);
    int GetCurrencyAmountRemaining(const std::string& userId, IslandId islandId);
    int GetCurrenciesRemainingForFriend(const std::string& userId) const;
    int CurrenciesCollected() const { return _currenciesCollected; }
    DateTime CountsExpireTime() const { return _countsExpireTime; }
    void CurrencyShown(const std::string& userId, IslandId islandId, const std::string& buildingGuid);
    void CurrencyCollected(const std::string& userId, IslandId islandId, const std::string& buildingGuid);

    StorageDictionary Serialize() const;
    void Release() {}

private:
    friend class StoredFields<IslandVisitingCurrencyManager>;
    static const StoredFields<IslandVisitingCurrencyManager>& Fields();
    std::shared_ptr<IslandVisitingCurrencyData> Existing(const std::string& userId) const;

    StorageDictionary _storage;
    std::function<bool(const std::string&)> _isFriend;
    const IslandVisitingCurrencyProperties& _properties;
    Korv::Currency _currency;
    OrderedMap<std::string, std::shared_ptr<IslandVisitingCurrencyData>> _currencyDatas;
    int _currenciesCollected = 0;
    OrderedMap<std::string, int> _collectedPerFriend;
    DateTime _countsExpireTime = DateTime::MinValue;
};

}  // namespace Korv
