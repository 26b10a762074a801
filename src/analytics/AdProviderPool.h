/*
 * Hands a storage dictionary to one base and eight services to the other, while its own methods
 * give fixed results and touch neither.
 */
#pragma once
// The pool of ad providers. Until the ads exist none is loaded, so no ad is
// ever shown.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class AboutYouData;
class AdMobInterstitialAdsProperties;
class AdMobVideoAdsProperties;
class ConsentManager;
class CriticalProcesses;
class GameStats;
class RoutineRunner;
class User;

class AdProviderPool : public UntouchedEntry,
                       public Givens<RoutineRunner, User, CriticalProcesses, GameStats,
                                     AdMobInterstitialAdsProperties, AdMobVideoAdsProperties, AboutYouData,
                                     ConsentManager> {
public:
    // The services go to Givens in the order of its template arguments, from RoutineRunner to
    // ConsentManager, so a new service needs the same place in both lists.
    AdProviderPool(StorageDictionary storage, RoutineRunner& routineRunner, User& user,
                   CriticalProcesses& criticalProcesses, GameStats& gameStats,
                   AdMobInterstitialAdsProperties& adMobInterstitialAdsProperties,
                   AdMobVideoAdsProperties& adMobVideoAdsProperties, AboutYouData& aboutYouData,
                   ConsentManager& consentManager)
        : UntouchedEntry(std::move(storage)),
          Givens(routineRunner, user, criticalProcesses, gameStats, adMobInterstitialAdsProperties,
                 adMobVideoAdsProperties, aboutYouData, consentManager) {}

    // A constant answer that does not depend on storage, consent or the user.
    bool IsVideoAvailable() const { return false; }
    void ApplicationPaused(bool) {}
};

}  // namespace Korv
