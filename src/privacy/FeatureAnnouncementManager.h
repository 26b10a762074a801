#pragma once
// Announcements of new features. Until they exist none is shown.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class KorvGameVersion;
class PopupManager;
class RoutineRunner;
class WebService;

class FeatureAnnouncementManager
    : public UntouchedEntry,
      public Givens<PopupManager, WebService, RoutineRunner, const KorvGameVersion> {
public:
    // firstVersion: the version this save was started in.
    FeatureAnnouncementManager(StorageDictionary storage, PopupManager& popupManager, WebService& webService,
                               RoutineRunner& routineRunner, const KorvGameVersion& firstVersion)
        : UntouchedEntry(std::move(storage)), Givens(popupManager, webService, routineRunner, firstVersion) {}
};

}  // namespace Korv
