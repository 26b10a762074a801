/*
 * Supplies the building blocks for chest generation: candidate lists drawn from the building
 * catalogue, chance rolls, guaranteed rewards and the helpers that write into the rewards object.
 * The list getters return fresh lists, which a generator keeps for one chest and passes back in;
 * giving a guaranteed building or an uncollected landmark erases it from that list, which keeps
 * later steps from offering it again. Helpers that charge keys change the caller's balance through
 * a reference, so the order of calls decides what each can spend.
 */
#include "chests/TreasureChestGeneratorBase.h"

#include "engine/anim/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "island/BuildingProperties.h"
#include "buildings/BuildingsManager.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "chests/TreasureChestRewards.h"
#include "core/LumiLinq.h"
#include "core/Random.h"
#include "economy/GameState.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

TreasureChestGeneratorBase::TreasureChestGeneratorBase(
    const TreasureChestManagerProperties& treasureChestManagerProperties, const GameState& gameState,
    const BuildingsManager* buildingsManager, ChestBuildingList allLandmarkBuildings, ChestBuildingList allBuildings,
    const PresentsEventManager* presentsEventManager, GameEventSequenceManager* gameEventSequenceManager)
    : _treasureChestManagerProperties(treasureChestManagerProperties),
      _gameState(gameState),
      _buildingManager(buildingsManager),
      _presentsEventManager(presentsEventManager),
      _gameEventSequenceManager(gameEventSequenceManager),
      _allLandmarkBuildings(std::move(allLandmarkBuildings)),
      _allBuildings(std::move(allBuildings)) {}

bool TreasureChestGeneratorBase::IsPresentsEventEnabled() const { return IsCurrencyAvailable(GameState::PresentCurrency); }

bool TreasureChestGeneratorBase::IsCurrencyAvailable(std::string_view currency) const {
    return IsChestCurrencyAvailable(currency, _gameState, _presentsEventManager, _treasureChestManagerProperties);
}

ChestBuildingList TreasureChestGeneratorBase::GetAllUncollectedLandmarkBuildings() const {
    ChestBuildingList list;
    // Without a buildings manager nothing counts as owned, so the whole landmark catalogue is
    // returned.
    for (const ChestBuildingPtr& landmark : _allLandmarkBuildings)
        if (!_buildingManager || _buildingManager->GetTotalBuildingCount(*landmark) == 0) list.push_back(landmark);
    return list;
}

ChestBuildingList TreasureChestGeneratorBase::GetAllSilverKeyBuildings() const {
    ChestBuildingList list;
    // A cost of zero or less keeps a building out: it has no silver price, and GenerateBuildings
    // would hand it out without using up any budget.
    for (const ChestBuildingPtr& b : _allBuildings)
        if (b->BuildingRarity() == BuildingRarity::Common && b->SilverKeysConstructionCost() > 0) list.push_back(b);
    // Later steps take from the front of this list, so the shuffle is what makes their choice
    // random.
    LumiLinq::Shuffle(list);
    return list;
}

ChestBuildingList TreasureChestGeneratorBase::GetAllGoldKeyBuildings() const {
    ChestBuildingList list;
    for (const ChestBuildingPtr& b : _allBuildings)
        if (IsGoldBuilding(*b)) list.push_back(b);
    return list;
}

bool TreasureChestGeneratorBase::IsGoldBuilding(const BuildingProperties& building) {
    return building.BuildingRarity() == BuildingRarity::Rare && building.GoldKeysConstructionCost() > 0;
}

bool TreasureChestGeneratorBase::ShouldAddItem(float chance) {
    // Drawn before the zero test, so each call uses up exactly one random number whatever the
    // chance is.
    const float r = Random::Value();
    // Needed because a draw of exactly 0 would pass r <= chance even for a chance of 0.
    if (Mathf::Approximately(chance, 0.0f)) return false;
    return r <= chance || Mathf::Approximately(r, chance);
}

// Draws without repeats while uncollected landmarks last, then falls back to the full catalogue,
// where repeats are possible. With 2 uncollected and an amount of 3, the first two differ and the
// third can be any landmark, including one just given.
void TreasureChestGeneratorBase::AddLandmarks(int amount, TreasureChestRewards& rewards,
                                              ChestBuildingList& uncollected) const {
    for (int i = 0; i < amount; ++i) {
        if (uncollected.empty()) {
            // A catalogue without landmarks has nothing to give.
            if (_allLandmarkBuildings.empty()) return;
            AddBuilding(rewards, LumiLinq::PickRandom(_allLandmarkBuildings));
            continue;
        }
        const int index = Random::Range(0, static_cast<int>(uncollected.size()));
        AddBuilding(rewards, uncollected[static_cast<std::size_t>(index)]);
        // Shrinks the caller's list, so a landmark given as a bonus or guarantee is not offered
        // again by a later draw from it.
        uncollected.erase(uncollected.begin() + index);
    }
}

void TreasureChestGeneratorBase::AddGuaranteedRewards(TreasureChestRewards& rewards,
                                                      const TreasureChestProperties& chest,
                                                      ChestBuildingList& uncollected, ChestBuildingList& goldKeyBuildings,
                                                      ChestBuildingList& silverKeyBuildings) const {
    // The presents currencies follow the balancing's switch here too, as
    // everywhere else chests hand them out.
    Currencies guaranteed(*chest.GuaranteedCurrencies());
    // DiamondKey has to pass the same test. The removal comes before AddCurrencies because that
    // call adds every entry it is given.
    for (const char* c : {GameState::PresentCurrency, PresentsEvent::TicketCurrency, "DiamondKey"})
        if (!IsCurrencyAvailable(c)) guaranteed.Remove(c);
    AddCurrencies(rewards, guaranteed);

    // Landmarks are not limited to the list size as the buildings below are, since AddLandmarks
    // has its own fallback when the list runs out.
    AddLandmarks(chest.ContainsGuaranteed(ContainsLandmarkKey), rewards, uncollected);
    // Asking for more than the list holds gives what there is: 3 guaranteed with 2 available adds
    // 2. Without the limit, front() would be called on an empty list.
    const int gold = std::min<int>(chest.ContainsGuaranteed(ContainsGoldBuildingKey),
                                   static_cast<int>(goldKeyBuildings.size()));
    for (int i = 0; i < gold; ++i) {
        AddBuilding(rewards, goldKeyBuildings.front());
        // Guaranteed buildings cost no keys. Erasing them keeps the key passes, which get the same
        // list, from selling them again.
        goldKeyBuildings.erase(goldKeyBuildings.begin());
    }
    const int silver = std::min<int>(chest.ContainsGuaranteed(ContainsCashBuildingKey),
                                     static_cast<int>(silverKeyBuildings.size()));
    for (int i = 0; i < silver; ++i) {
        AddBuilding(rewards, silverKeyBuildings.front());
        silverKeyBuildings.erase(silverKeyBuildings.begin());
    }
}

// Level-ups already in this chest count towards the limit. At level 48 of 50 with one LevelUp in
// the rewards, 49 < 50 allows another; with two, 50 < 50 does not.
bool TreasureChestGeneratorBase::CanReceiveXP(const TreasureChestRewards& rewards) const {
    return _gameState.Level() + rewards.Reward().Currencies->GetValue("LevelUp") < _gameState.MaxLevel();
}

Currencies TreasureChestGeneratorBase::GenerateChanceCurrency(const TreasureChestProperties& chest,
                                                              const std::string& currency, std::int64_t keyValue,
                                                              std::int64_t& keysToSpend) {
    if (!ShouldAddItem(chest.ContainsChance(currency))) return Currencies();
    // The price comes off without a check against the balance, so 3 keys and a price of 5 leave
    // -2. Code that uses the balance afterwards must accept values below 1, as GenerateCurrency
    // and GenerateLeftOverCurrency do.
    keysToSpend -= keyValue;
    return Currencies(currency, 1);
}

// Closes a pass: whichever way it returns, the balance is set to 0, so it has to come after every
// other step that spends keys.
Currencies TreasureChestGeneratorBase::GenerateLeftOverCurrency(const std::string* currency,
                                                                const std::string& fromCurrency,
                                                                const Decimal& keyValue, std::int64_t& keysToSpend) {
    // No fallback currency means the remaining keys are dropped. The same exit covers a balance
    // that earlier steps have used up or driven below zero.
    if (currency == nullptr || currency->empty() || keysToSpend < 1) {
        keysToSpend = 0;
        return Currencies();
    }
    Currencies result;
    if (keyValue > Decimal::Zero) {
        result = Currencies(*currency, Decimal::Truncate(Decimal(keysToSpend) / keyValue).ToInt64());
    } else {
        // With no conversion value the keys are paid out as they are: 4 silver keys left over
        // become 4 SilverKey.
        result = Currencies(fromCurrency, keysToSpend);
    }
    keysToSpend = 0;
    return result;
}

void TreasureChestGeneratorBase::AddCurrencies(TreasureChestRewards& rewards, const Currencies& currencies) {
    Korv::Currencies& target = *rewards.Reward().Currencies;
    // SetValue is given the sum of old and new, so amounts from different steps add up: 2 Gold
    // from the silver pass and 3 from the gold pass make 5. Writing the new amount alone would
    // lose the earlier one.
    for (const std::string& key : currencies.Keys()) target.SetValue(key, target.GetValue(key) + currencies.GetValue(key));
}

// Appends without looking for duplicates, so keeping a building from appearing twice is up to the
// lists the callers choose from.
void TreasureChestGeneratorBase::AddBuilding(TreasureChestRewards& rewards, const ChestBuildingPtr& building) {
    rewards.Reward().Buildings.push_back(building);
}

}  // namespace Korv
