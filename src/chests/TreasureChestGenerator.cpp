#include "chests/TreasureChestGenerator.h"

#include <algorithm>

#include "island/BuildingProperties.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "chests/TreasureChestRewards.h"
#include "core/Random.h"
#include "economy/GameState.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

namespace {

std::int64_t SilverKeyCost(const BuildingProperties& b) { return b.SilverKeysConstructionCost(); }
std::int64_t GoldKeyCost(const BuildingProperties& b) { return b.GoldKeysConstructionCost(); }

void AddBuildings(TreasureChestRewards& rewards, const ChestBuildingList& buildings) {
    for (const ChestBuildingPtr& b : buildings) TreasureChestGeneratorBase::AddBuilding(rewards, b);
}

}  // namespace

std::shared_ptr<TreasureChestRewards> TreasureChestGenerator::GenerateTreasureChest(const TreasureChestProperties& chest,
                                                                                    bool hasBonusLandmarkChance,
                                                                                    bool isVip) {
    auto rewards = std::make_shared<TreasureChestRewards>(chest.TreasureChestType(), isVip, _gameEventSequenceManager);
    ChestBuildingList uncollected = GetAllUncollectedLandmarkBuildings();
    ChestBuildingList silver = GetAllSilverKeyBuildings();
    ChestBuildingList gold = GetAllGoldKeyBuildings();

    if (hasBonusLandmarkChance && ShouldAddItem(chest.BonusLandmarkChance())) AddLandmarks(1, *rewards, uncollected);
    AddGuaranteedRewards(*rewards, chest, uncollected, gold, silver);
    SilverPass(chest, *rewards, silver, gold);
    GoldPass(chest, *rewards, silver, gold, uncollected);
    return rewards;
}

void TreasureChestGenerator::SilverPass(const TreasureChestProperties& chest, TreasureChestRewards& rewards,
                                        ChestBuildingList& silver, ChestBuildingList& gold) {
    std::int64_t keys = chest.Value().GetValue("SilverKey");
    if (keys < 1) return;
    const TreasureChestManagerProperties& p = _treasureChestManagerProperties;
    const Decimal g = p.GetSilverKeyValue("GoldKey");
    int remaining = chest.ContainsCurrenciesCount();

    if (chest.ContainsCurrency(ContainsCashBuildingKey)) {
        std::int64_t spent = 0;
        AddBuildings(rewards, GenerateBuildings(silver, chest.MinCashBuildings(), chest.MaxCashBuildings(), keys,
                                                &SilverKeyCost, spent, remaining));
        keys -= spent;
    }
    if (chest.ContainsCurrency(ContainsGoldBuildingKey)) {
        const std::int64_t budget = Currency::Multiply(keys, g, RoundingMethod::Nearest);
        std::int64_t spent = 0;
        AddBuildings(rewards, GenerateBuildings(gold, chest.MinGoldBuildings(), chest.MaxGoldBuildings(), budget,
                                                &GoldKeyCost, spent, remaining));
        keys -= Currency::Divide(spent, g);
    }
    if (CanReceiveXP(rewards)) {
        AddCurrencies(rewards, GenerateChanceCurrency(chest, "LevelUp",
                                                      Decimal::Truncate(p.GetSilverKeyValue("LevelUp")).ToInt64(), keys));
    }
    if (_gameState.DiamondKeysEnabled()) {
        AddCurrencies(rewards, GenerateCurrency(chest, "DiamondKey", p.GetSilverKeyValue("DiamondKey"), true, keys,
                                                remaining));
    } else if (chest.ContainsCurrency("DiamondKey")) {
        --remaining;
    }
    const bool presents = IsPresentsEventEnabled();
    AddCurrencies(rewards, GenerateCurrency(chest, "GoldKey", g, true, keys, remaining));
    for (const char* c : {"SilverKey", "Present", PresentsEvent::TicketCurrency, "Gold", "Cash", "Token"}) {
        const bool available = (std::string_view(c) == "Present" || std::string_view(c) == PresentsEvent::TicketCurrency) ? presents : true;
        AddCurrencies(rewards, GenerateCurrency(chest, c, p.GetSilverKeyValue(c), available, keys, remaining));
    }
    const std::string* fallback = chest.GetRandomFallbackCurrency();
    AddCurrencies(rewards, GenerateLeftOverCurrency(fallback, "SilverKey",
                                                    fallback ? p.GetSilverKeyValue(*fallback) : Decimal::Zero, keys));
}

void TreasureChestGenerator::GoldPass(const TreasureChestProperties& chest, TreasureChestRewards& rewards,
                                      ChestBuildingList& silver, ChestBuildingList& gold,
                                      const ChestBuildingList& uncollected) {
    std::int64_t keys = chest.Value().GetValue("GoldKey");
    if (keys < 1) return;
    const TreasureChestManagerProperties& p = _treasureChestManagerProperties;
    const Decimal s = p.GetGoldKeyValue("SilverKey");
    int remaining = chest.ContainsCurrenciesCount();

    if (ChestBuildingPtr landmark = GenerateChanceLandmark(chest, uncollected, keys)) AddBuilding(rewards, landmark);
    if (chest.ContainsCurrency(ContainsCashBuildingKey)) {
        const std::int64_t budget = Currency::Multiply(keys, s, RoundingMethod::Nearest);
        std::int64_t spent = 0;
        AddBuildings(rewards, GenerateBuildings(silver, chest.MinCashBuildings(), chest.MaxCashBuildings(), budget,
                                                &SilverKeyCost, spent, remaining));
        keys -= Currency::Divide(spent, s);
    }
    if (chest.ContainsCurrency(ContainsGoldBuildingKey)) {
        std::int64_t spent = 0;
        AddBuildings(rewards, GenerateBuildings(gold, chest.MinGoldBuildings(), chest.MaxGoldBuildings(), keys,
                                                &GoldKeyCost, spent, remaining));
        keys -= spent;
    }
    if (CanReceiveXP(rewards)) {
        AddCurrencies(rewards, GenerateChanceCurrency(chest, "LevelUp",
                                                      Decimal::Truncate(p.GetGoldKeyValue("LevelUp")).ToInt64(), keys));
    }
    AddCurrencies(rewards,
                  GenerateChanceCurrency(chest, "Crane", Decimal::Truncate(p.GetGoldKeyValue("Crane")).ToInt64(), keys));
    if (_gameState.DiamondKeysEnabled()) {
        AddCurrencies(rewards, GenerateCurrency(chest, "DiamondKey", p.GetGoldKeyValue("DiamondKey"), true, keys,
                                                remaining));
    } else if (chest.ContainsCurrency("DiamondKey")) {
        --remaining;
    }
    const bool presents = IsPresentsEventEnabled();
    AddCurrencies(rewards, GenerateCurrency(chest, "GoldKey", p.GetGoldKeyValue("GoldKey"), true, keys, remaining));
    AddCurrencies(rewards, GenerateCurrency(chest, "SilverKey", s, true, keys, remaining));
    for (const char* c : {"Present", PresentsEvent::TicketCurrency, "Gold", "Cash", "Token"}) {
        const bool available = (std::string_view(c) == "Present" || std::string_view(c) == PresentsEvent::TicketCurrency) ? presents : true;
        AddCurrencies(rewards, GenerateCurrency(chest, c, p.GetGoldKeyValue(c), available, keys, remaining));
    }
    const std::string* fallback = chest.GetRandomFallbackCurrency();
    AddCurrencies(rewards, GenerateLeftOverCurrency(fallback, "GoldKey",
                                                    fallback ? p.GetGoldKeyValue(*fallback) : Decimal::Zero, keys));
}

ChestBuildingList TreasureChestGenerator::GenerateBuildings(const ChestBuildingList& list, int minAmount,
                                                            int maxAmount, std::int64_t keysToSpend,
                                                            const KeyCost& getKeyCost, std::int64_t& keysSpent,
                                                            int& remainingCurrenciesCount) {
    keysSpent = 0;
    ChestBuildingList result;
    const int target = Random::Range(minAmount, maxAmount + 1);
    std::int64_t left = keysToSpend;
    for (std::size_t index = 0; index < list.size() && static_cast<int>(result.size()) < target; ++index) {
        const std::int64_t cost = getKeyCost(*list[index]);
        if (static_cast<int>(index) >= minAmount && left < cost) continue;
        left = std::max<std::int64_t>(0, left - cost);
        keysSpent += cost;
        result.push_back(list[index]);
    }
    --remainingCurrenciesCount;
    return result;
}

Currencies TreasureChestGenerator::GenerateCurrency(const TreasureChestProperties& chest, const std::string& currency,
                                                    const Decimal& keyValue, bool currencyIsAvailable,
                                                    std::int64_t& keysToSpend, int& remaining) const {
    if (!chest.ContainsCurrency(currency)) return Currencies();
    if (remaining < 1) return Currencies();
    --remaining;
    if (!currencyIsAvailable || keysToSpend < 1 || keyValue <= Decimal::Zero) return Currencies();
    std::int64_t share = keysToSpend;
    if (remaining > 0) share = Currency::Multiply(keysToSpend, Decimal::FromFloat(Random::Value()), RoundingMethod::Nearest);
    const std::int64_t cap = chest.MaxCurrencies().GetValue(currency);
    if (cap >= 1) share = std::clamp<std::int64_t>(share, 0, Currency::Divide(cap, keyValue));
    const std::int64_t amount = Currency::Multiply(share, keyValue, RoundingMethod::Nearest);
    if (amount < 1) return Currencies();
    keysToSpend -= share;
    return Currencies(currency, amount);
}

ChestBuildingPtr TreasureChestGenerator::GenerateChanceLandmark(const TreasureChestProperties& chest,
                                                                const ChestBuildingList& landmarks,
                                                                std::int64_t& keysToSpend) {
    if (keysToSpend < 1) return nullptr;
    if (!ShouldAddItem(chest.ContainsChance(ContainsLandmarkKey))) return nullptr;
    for (const ChestBuildingPtr& landmark : landmarks) {
        const std::int64_t cost = landmark->GoldKeysConstructionCost();
        if (cost > 0 && cost <= keysToSpend) {
            keysToSpend -= cost;
            return landmark;
        }
    }
    return nullptr;
}

}  // namespace Korv
