/*
 * Takes the saved entry and six dependencies and hands them straight to its two bases, with no
 * sign-up logic of its own.
 */
#pragma once
// The newsletter sign-up. Until the web service exists it is never offered.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GameEventSequenceManager;
class NewsletterProperties;
class PopupManager;
class RoutineRunner;
class ServerGifts;
class WebService;

// The Givens list and the constructor's call to it keep the same order, so a dependency added or
// moved in one must change in the other.
class NewsletterManager : public UntouchedEntry,
                          public Givens<WebService, PopupManager, ServerGifts, RoutineRunner, NewsletterProperties,
                                        GameEventSequenceManager> {
public:
    NewsletterManager(StorageDictionary storage, WebService& webService, PopupManager& popupManager,
                      ServerGifts& serverGifts, RoutineRunner& routineRunner, NewsletterProperties& properties,
                      GameEventSequenceManager& gameEventSequenceManager)
        : UntouchedEntry(std::move(storage)),
          Givens(webService, popupManager, serverGifts, routineRunner, properties, gameEventSequenceManager) {}
};

}  // namespace Korv
