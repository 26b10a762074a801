#pragma once
// The tutorial manager, as far as the session needs it before the tutorials
// exist: it reports the initial tutorial as finished, so every feature
// waiting for its end (balloons, events, offers) runs. Of the initial
// sequence it runs only the starting-currencies tutorial, at once, so a
// new player in a country whose gift waits for the popup still gets it.
// The tutorials and their sequence come with their own feature, on the
// same "TutorialManager" entry.
#include <memory>

#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"
#include "quests/Tutorial.h"

namespace Korv {

class AboutYouData;
class AboutYouProperties;
class AppleATTManager;
class BuildingWarehouseManager;
class BuildingsManager;
class CraneManager;
class CurrencyConversionManager;
class FacebookManager;
class FeatureFlagProperties;
class FishingEvent;
class GameState;
class GameStats;
class InterstitialAdsManager;
class IslandsManager;
class LegacyFeatureFlags;
class OngoingQuestsManager;
class PopupManager;
class PresentsEventManager;
class StartingCurrenciesManager;
class StartingCurrenciesTutorial;
class TreasureChestManager;
class WeeklyChallengesEventManager;
class WheelOfFortune;
class WorldMap;

class TutorialManager : public UntouchedEntry {
public:
    TutorialManager();
    explicit TutorialManager(StorageDictionary storage);
    TutorialManager(StorageDictionary storage, GameState* gameState, GameStats* gameStats, WorldMap* worldMap,
                    PopupManager* popupManager, IslandsManager* islandsManager, CraneManager* craneManager,
                    BuildingWarehouseManager* buildingWarehouseManager, TreasureChestManager* treasureChestManager,
                    CurrencyConversionManager* currencyConversionManager, FishingEvent* fishingEvent,
                    AboutYouData* aboutYouData, const FeatureFlagProperties* featureFlagProperties,
                    const AboutYouProperties* aboutYouProperties, WheelOfFortune* wheelOfFortune,
                    StartingCurrenciesManager* startingCurrenciesManager, PresentsEventManager* presentsEventManager,
                    OngoingQuestsManager* ongoingQuestsManager, InterstitialAdsManager* interstitialAdsManager,
                    const LegacyFeatureFlags* legacyFeatureFlags, FacebookManager* facebookManager,
                    WeeklyChallengesEventManager* weeklyChallengesEventManager, BuildingsManager* buildingsManager,
                    AppleATTManager* appleATTManager);
    ~TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    bool InitialTutorialFinished() const { return true; }
    // The starting-currencies tutorial while it waits for the gift.
    bool HasActiveTutorial() const;
    const StartingCurrenciesTutorial* StartingCurrencies() const { return _startingCurrencies.get(); }

    Event<Tutorial*> TutorialStartedEvent;
    Event<Tutorial*> TutorialStoppedEvent;
    Event<Tutorial*> TutorialFinishedEvent;

private:
    std::unique_ptr<StartingCurrenciesTutorial> _startingCurrencies;
    Subscription _awarded;
};

}  // namespace Korv
