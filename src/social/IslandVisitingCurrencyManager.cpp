/*
 * Decides how many pieces of the visiting currency a player may still pick up on a friend's
 * islands, and records what was shown and collected. GetCurrencyData is the step that makes a
 * draw; showing, collecting and asking for the remaining amount only look up an existing one by
 * user id, so it has to come first in a visit. Draws run out by UTC and the day's counts at local
 * midnight, independently, so a fresh draw does not reopen a cap that is used up.
 */
#include "social/IslandVisitingCurrencyManager.h"

#include <algorithm>

#include "core/Random.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "social/FriendsManager.h"
#include "social/IslandVisitingCurrencyProperties.h"

namespace Korv {

namespace {

// The enum's number is the saved key, such as "2" for the island with value 2, so renumbering
// IslandId would attach saved pieces to other islands.
std::string IslandKey(IslandId islandId) { return std::to_string(static_cast<int>(islandId)); }

}  // namespace

// ---- One island's pieces ----

IslandVisitingCurrencyData::IslandCurrencyData::IslandCurrencyData(StorageDictionary storage) {
    static const StoredFields<IslandCurrencyData> fields{
        Stored(AmountKey, &IslandCurrencyData::Amount, 0),
        Stored(BuildingsShowingCurrencyKey, &IslandCurrencyData::BuildingsShowingCurrency, std::vector<std::string>()),
    };
    fields.Read(*this, storage);
    // A set: a repeated identifier counts once.
    std::vector<std::string> unique;
    // Keeps the first occurrence and its place: a, b, a becomes a, b. An identifier is moved out
    // only after the search has finished with it.
    for (std::string& id : BuildingsShowingCurrency)
        if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(std::move(id));
    BuildingsShowingCurrency = std::move(unique);
}

StorageDictionary IslandVisitingCurrencyData::IslandCurrencyData::Serialize() const {
    StorageDictionary storage;
    storage.Set(AmountKey, Amount);
    storage.Set(BuildingsShowingCurrencyKey, BuildingsShowingCurrency);
    return storage;
}

// ---- One friend's draw ----

const StoredFields<IslandVisitingCurrencyData>& IslandVisitingCurrencyData::Fields() {
    // The table is built once, on first use, and shared by all draws. The expiration default is
    // therefore a function: a plain value would freeze the time at which the table was built.
    static const StoredFields<IslandVisitingCurrencyData> fields{
        Stored(CurrenciesPerIslandKey, &IslandVisitingCurrencyData::_perIsland,
               OrderedMap<std::string, IslandCurrencyData>()),
        // A draw saved without a date is due at once.
        Stored(ExpirationKey, &IslandVisitingCurrencyData::_expiration, [] { return AntiCheatDateTime::UtcNow(); }),
    };
    return fields;
}

IslandVisitingCurrencyData::IslandVisitingCurrencyData(const std::vector<int>& amounts, DateTime expiration)
    : _expiration(expiration) {
    // Islands draw independently, so several may get the same amount. An empty list skips the
    // random index, which would have nothing to point at, and gives 0 pieces.
    for (int i = 0; i < static_cast<int>(IslandId::Count); ++i) {
        const int amount =
            amounts.empty() ? 0 : amounts[static_cast<std::size_t>(Random::Range(0, static_cast<int>(amounts.size())))];
        _perIsland.Set(IslandKey(static_cast<IslandId>(i)), IslandCurrencyData(amount));
    }
}

IslandVisitingCurrencyData::IslandVisitingCurrencyData(StorageDictionary storage) { Fields().Read(*this, storage); }

StorageDictionary IslandVisitingCurrencyData::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

// The comparison is strict: at the very moment of expiration the draw already counts as expired.
bool IslandVisitingCurrencyData::IsValid() const { return AntiCheatDateTime::UtcNow() < _expiration; }

IslandVisitingCurrencyData::IslandCurrencyData* IslandVisitingCurrencyData::Island(IslandId islandId) {
    return _perIsland.Find(IslandKey(islandId));
}

void IslandVisitingCurrencyData::ShowCurrency(IslandId islandId, const std::string& buildingGuid) {
    IslandCurrencyData* island = Island(islandId);
    // An island without an entry gets one with amount 0, so the building is remembered although no
    // pieces lie there.
    if (!island) island = &(_perIsland[IslandKey(islandId)] = IslandCurrencyData());
    auto& shown = island->BuildingsShowingCurrency;
    if (std::find(shown.begin(), shown.end(), buildingGuid) == shown.end()) shown.push_back(buildingGuid);
}

void IslandVisitingCurrencyData::CollectCurrency(IslandId islandId, const std::string& buildingGuid) {
    IslandCurrencyData* island = Island(islandId);
    if (!island) return;
    --island->Amount;
    auto& shown = island->BuildingsShowingCurrency;
    // An identifier that was never shown leaves the list as it is.
    shown.erase(std::remove(shown.begin(), shown.end(), buildingGuid), shown.end());
}

int IslandVisitingCurrencyData::GetCurrencyCount(IslandId islandId) const {
    // Find leaves the map untouched, so asking about an unknown island adds no entry.
    const IslandCurrencyData* island = _perIsland.Find(IslandKey(islandId));
    return island ? island->Amount : 0;
}

const std::vector<std::string>* IslandVisitingCurrencyData::GetBuildingsShowingCurrency(IslandId islandId) const {
    const IslandCurrencyData* island = _perIsland.Find(IslandKey(islandId));
    // Points into the draw itself, not at a copy: later show and collect calls change what the
    // caller sees, and the pointer must not outlive the draw.
    return island ? &island->BuildingsShowingCurrency : nullptr;
}

// ---- Manager ----

const StoredFields<IslandVisitingCurrencyManager>& IslandVisitingCurrencyManager::Fields() {
    static const StoredFields<IslandVisitingCurrencyManager> fields{
        Stored(CurrencyDatasKey, &IslandVisitingCurrencyManager::_currencyDatas,
               OrderedMap<std::string, std::shared_ptr<IslandVisitingCurrencyData>>()),
        Stored(CurrenciesCollectedKey, &IslandVisitingCurrencyManager::_currenciesCollected, 0),
        Stored(CurrenciesCollectedPerFriendKey, &IslandVisitingCurrencyManager::_collectedPerFriend,
               OrderedMap<std::string, int>()),
        Stored(CurrenciesCollectedExpireTimeKey, &IslandVisitingCurrencyManager::_countsExpireTime,
               DateTime::MinValue),
    };
    return fields;
}

IslandVisitingCurrencyManager::IslandVisitingCurrencyManager(StorageDictionary storage, FriendsManager& friendsManager,
                                                             IslandVisitingCurrencyProperties& properties)
    : IslandVisitingCurrencyManager(
          std::move(storage), [&friendsManager](const std::string& userId) { return friendsManager.HasFriend(userId); },
          properties) {
    // The delegated constructor has already built the object without session references, so the
    // base is filled in afterwards. The lambda above holds the friends manager by reference, which
    // must therefore outlive this object.
    static_cast<Givens&>(*this) = Givens(friendsManager, properties);
}

IslandVisitingCurrencyManager::IslandVisitingCurrencyManager(StorageDictionary storage,
                                                             std::function<bool(const std::string&)> isFriend,
                                                             const IslandVisitingCurrencyProperties& properties)
    : _storage(std::move(storage)),
      _isFriend(std::move(isFriend)),
      _properties(properties),
      _currency(properties.Currency(), 1) {
    Fields().Read(*this, _storage);
    // The expire time is a local midnight, so it is compared with the
    // trusted local time: against UTC the counts would reset hours early or
    // late away from UTC.
    if (AntiCheatDateTime::Now() >= _countsExpireTime) {
        // A save without an expire time reads as MinValue and also lands here, which gives it its
        // first midnight. Counts due at midnight starting the 6th, loaded on the 6th at 09:00, are
        // cleared and next expire at midnight starting the 7th.
        _collectedPerFriend.clear();
        _currenciesCollected = 0;
        _countsExpireTime = AntiCheatDateTime::Today().AddDays(1);
    }
}

// Checks neither friendship nor expiration, so a draw that runs out in the middle of a visit can
// still be shown and collected from until GetCurrencyData replaces it.
std::shared_ptr<IslandVisitingCurrencyData> IslandVisitingCurrencyManager::Existing(const std::string& userId) const {
    const auto* data = _currencyDatas.Find(userId);
    return data ? *data : nullptr;
}

std::shared_ptr<IslandVisitingCurrencyData> IslandVisitingCurrencyManager::GetCurrencyData(const std::string& userId) {
    // An empty function means nobody is a friend; calling it would throw.
    if (!_isFriend || !_isFriend(userId)) return nullptr;
    std::shared_ptr<IslandVisitingCurrencyData> data = Existing(userId);
    if (data && data->IsValid()) return data;
    data = std::make_shared<IslandVisitingCurrencyData>(
        _properties.AmountRange(), AntiCheatDateTime::UtcNow().AddSeconds(_properties.CollectDurationSeconds()));
    // Replaces the expired draw along with its list of shown buildings. A caller still holding the
    // old pointer keeps the old draw, while calls by user id now reach the new one.
    _currencyDatas[userId] = data;
    return data;
}

int IslandVisitingCurrencyManager::GetCurrenciesRemainingForFriend(const std::string& userId) const {
    const int* collected = _collectedPerFriend.Find(userId);
    // A friend with no count yet has the full allowance. With a cap of 5 and 3 collected, 2
    // remain; the result drops below zero if the balancing cap is lowered under what was already
    // collected.
    return _properties.DailyAmountPerFriend() - (collected ? *collected : 0);
}

int IslandVisitingCurrencyManager::GetCurrencyAmountRemaining(const std::string& userId, IslandId islandId) {
    const std::shared_ptr<IslandVisitingCurrencyData> data = Existing(userId);
    const int onIsland = data ? data->GetCurrencyCount(islandId) : 0;
    // The tightest of three limits wins: 4 pieces on the island, 2 left for this friend and 10 - 9
    // = 1 left in all give 1. Without a draw the island's part is 0.
    return std::min({onIsland, GetCurrenciesRemainingForFriend(userId),
                     _properties.DailyAmountTotal() - _currenciesCollected});
}

void IslandVisitingCurrencyManager::CurrencyShown(const std::string& userId, IslandId islandId,
                                                  const std::string& buildingGuid) {
    if (auto data = Existing(userId)) data->ShowCurrency(islandId, buildingGuid);
}

void IslandVisitingCurrencyManager::CurrencyCollected(const std::string& userId, IslandId islandId,
                                                      const std::string& buildingGuid) {
    auto data = Existing(userId);
    // With no draw for this user nothing is collected, so the day's counts stay unchanged too.
    if (!data) return;
    data->CollectCurrency(islandId, buildingGuid);
    ++_collectedPerFriend[userId];
    ++_currenciesCollected;
}

StorageDictionary IslandVisitingCurrencyManager::Serialize() const {
    // Writes into the dictionary received at construction, whereas a draw fills a new one on each
    // call.
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
