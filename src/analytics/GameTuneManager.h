/*
 * Owns the four question objects by value and hands them out by reference, so the service's client
 * and the game code work on the same answers. Answers, used options and reward sinks live in the
 * questions; the manager itself adds just the availability flag. The saved entry goes to
 * UntouchedEntry and the five services go to Givens.
 */
#pragma once
// The offer-decision service. Until it exists it decides nothing; its
// implementation keeps the "GameTuneManager" entry as saved.
#include "analytics/OneTimeOfferQuestion.h"
#include "analytics/ShopQuestions.h"
#include "analytics/TreasureChestContentPopupQuestion.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class CloudStorage;
class ConsentManager;
class FeatureFlagProperties;
class GameState;
class GameTuneProperties;

class GameTuneManager : public UntouchedEntry,
                        public Givens<GameState, CloudStorage, GameTuneProperties, FeatureFlagProperties,
                                      ConsentManager> {
public:
    GameTuneManager(StorageDictionary storage, GameState& gameState, CloudStorage& cloudStorage,
                    GameTuneProperties& gameTuneProperties, FeatureFlagProperties& featureFlagProperties,
                    ConsentManager& consentManager)
        : UntouchedEntry(std::move(storage)),
          Givens(gameState, cloudStorage, gameTuneProperties, featureFlagProperties, consentManager) {}

    // The result is const, so of the question getters just the const chest popup overload can be
    // called through it.
    const GameTuneManager& Implementation() const { return *this; }

    // Whether the service can be asked at all; until it exists, never.
    bool IsAvailable() const { return _available; }
    void SetAvailable(bool available) { _available = available; }
    // The getter has the same name as its type and hides it inside the class, so the type must be
    // written with Korv:: here and in the members below.
    Korv::TreasureChestContentPopupQuestion& TreasureChestContentPopupQuestion() { return _chestContentQuestion; }
    const Korv::TreasureChestContentPopupQuestion& TreasureChestContentPopupQuestion() const {
        return _chestContentQuestion;
    }
    Korv::Shop2IAPStyleQuestion& Shop2IAPStyleQuestion() { return _shopStyleQuestion; }
    Korv::TemporaryGoldSubscriptionQuestion& TemporaryGoldSubscriptionQuestion() { return _subscriptionQuestion; }
    Korv::OneTimeOfferQuestion& OneTimeOfferQuestion() { return _oneTimeOfferQuestion; }

private:
    // Independent of the questions: changing it alters no question's own enabled or answered
    // state.
    bool _available = false;
    Korv::TreasureChestContentPopupQuestion _chestContentQuestion;
    Korv::Shop2IAPStyleQuestion _shopStyleQuestion;
    Korv::TemporaryGoldSubscriptionQuestion _subscriptionQuestion;
    Korv::OneTimeOfferQuestion _oneTimeOfferQuestion;
};

}  // namespace Korv
