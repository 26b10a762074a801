/*
 * Keeps the owned crane total and the builds by identifier, and works out the occupied count from
 * those builds and the VIP clock whenever it is asked. CheckCraneAvailable reserves nothing:
 * cranes count as taken only once StartTracking records the build. Purchases arrive through
 * ConsumeProduct, which passes them to AddCranes. Serialize puts the total and the builds back
 * into the storage the manager was made from.
 */
#include "buildings/CraneManager.h"

#include "analytics/GameEventSequenceManager.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/services/Timing.h"
#include "core/storage/StoredFields.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

// ---- BuildInfo ----

const StoredFields<CraneManager::BuildInfo>& CraneManager::BuildInfo::Fields() {
    // One table serves both Read and Write, so a field added here is loaded and saved alike. The
    // clock is not stored and has to be passed in.
    static const StoredFields<BuildInfo> fields{
        Stored(UniqueIdentifierKey, &BuildInfo::_uniqueIdentifier, std::string()),
        Stored(FinishTimeKey, &BuildInfo::_finishTime, 0.0),
        Stored(CraneCountKey, &BuildInfo::CraneCount, 0),
    };
    return fields;
}

// The clock is held by pointer, since a reference member would make entries impossible to assign.
// It must outlive them.
CraneManager::BuildInfo::BuildInfo(const Timing& timing, std::string uniqueIdentifier, double finishTime,
                                   int craneCount)
    : CraneCount(craneCount),
      _timing(&timing),
      _finishTime(finishTime),
      _uniqueIdentifier(std::move(uniqueIdentifier)) {}

CraneManager::BuildInfo::BuildInfo(const StorageDictionary& storage, const Timing& timing) : _timing(&timing) {
    Fields().Read(*this, storage);
}

// The finish time itself already counts as finished: at 100 on the clock, a build ending at 100 is
// done. This flips as time passes, and no event is fired at that moment.
bool CraneManager::BuildInfo::IsFinished() const { return _finishTime <= _timing->VIPGameTime(); }

std::string CraneManager::BuildInfo::ToString() const { return Fmt("({0}, {1})", _finishTime, CraneCount); }

StorageDictionary CraneManager::BuildInfo::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

// ---- CraneManager ----

const StoredFields<CraneManager>& CraneManager::Fields() {
    static const StoredFields<CraneManager> fields{
        Stored(CraneCountKey, &CraneManager::_totalCraneCount, InitialCraneCount),
    };
    return fields;
}

CraneManager::CraneManager(StorageDictionary storage, const Timing& timing, PopupManager& popupManager,
                           GameEventSequenceManager* gameEventSequenceManager)
    : _storage(std::move(storage)),
      _timing(timing),
      _popupManager(popupManager),
      _gameEventSequenceManager(gameEventSequenceManager) {
    // Each entry needs the clock, which a table row cannot hand it.
    _buildings = _storage.GetDictionaryModels<BuildInfo>(
        BuildingsKey, [this](StorageDictionary entry) { return BuildInfo(entry, _timing); });
    Fields().Read(*this, _storage);
}

// Sums cranes, not builds: two running builds with 1 and 2 cranes and a finished one with 3 give
// 3.
int CraneManager::OccupiedCraneCount() const {
    int occupied = 0;
    for (const auto& [id, info] : _buildings) {
        if (!info.IsFinished()) occupied += info.CraneCount;
    }
    return occupied;
}

// An identifier holds one entry, so tracking it again logs an error and replaces the old numbers
// instead of adding to them. The event fires in both cases.
void CraneManager::StartTracking(const std::string& identifier, double finishTime, int craneCount) {
    if (const BuildInfo* old = _buildings.Find(identifier)) {
        Log::Error(Fmt("The building '{0}' is already being tracked! The current entry will be replaced "
                       "(finishTime, craneCount): {1} -> ({2}, {3})",
                       identifier, old->ToString(), finishTime, craneCount));
    }
    _buildings.Set(identifier, BuildInfo(_timing, identifier, finishTime, craneCount));
    FireBuildCountChangedEvent();
}

// An unknown identifier changes nothing and fires no event.
void CraneManager::FinishTracking(const std::string& identifier) {
    if (_buildings.Remove(identifier)) FireBuildCountChangedEvent();
}

// With 5 cranes owned and 4 occupied, a build needing 1 goes ahead at once, while one needing 2
// leads to the offer. The action may therefore run before this call returns or later from the
// popup, and callers must cope with both.
void CraneManager::CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                                       int requiredCraneCount,
                                       const std::shared_ptr<PopupSequence>& linkedPopupSequence) {
    // A build that needs no crane never waits for one, even while hired
    // cranes take the free count below zero.
    if (requiredCraneCount <= 0 || _totalCraneCount - OccupiedCraneCount() >= requiredCraneCount) {
        if (craneAvailableAction) craneAvailableAction(Currency::Invalid);
        return;
    }
    // A valid cost means a crane was hired, an invalid one that cranes were bought. Both callbacks
    // capture this manager, so it must outlive the popup request, and both run the caller's
    // function before the telemetry or event.
    auto onSuccess = [this, action = std::move(craneAvailableAction)](Currency hireCost) {
        const bool hired = hireCost.IsValid();
        if (action) action(hireCost);
        if (_gameEventSequenceManager) _gameEventSequenceManager->LogCraneBoughtOrHired(hired);
    };
    auto onCancel = [this, cancel = std::move(cancelAction)] {
        if (cancel) cancel();
        CraneHireCanceledEvent.Fire();
    };
    auto request = std::make_shared<CraneHireBuyPopupRequest>(std::move(onSuccess), std::move(onCancel));
    if (linkedPopupSequence) {
        _popupManager.RequestInSequence(linkedPopupSequence, request);
    } else {
        _popupManager.RequestInActiveSequence(request);
    }
}

// The total is raised first, so listeners of both events already see the new value.
// CraneCountChangedEvent carries the number added, not the total.
void CraneManager::AddCranes(int count) {
    _totalCraneCount += count;
    FireBuildCountChangedEvent();
    CraneCountChangedEvent.Fire(count);
    if (_gameEventSequenceManager) _gameEventSequenceManager->LogCranesAcquired(count);
}

// Counting walks over all builds, so it is skipped when nobody listens.
void CraneManager::FireBuildCountChangedEvent() {
    if (BuildCountChangedEvent.Empty()) return;
    BuildCountChangedEvent.Fire(OccupiedCraneCount(), _totalCraneCount);
}

bool CraneManager::CanConsumeProduct(const Korv5StoreProduct& product) const {
    return product.Category() == StoreProductCategory::Cranes || product.Category() == StoreProductCategory::CraneBuy;
}

Translation::ILocalizedStringPtr CraneManager::GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const {
    if (product.CraneCount() == 1) {
        return Localization::Format(Localization::Key("crane_purchased"),
                                    {Localization::Literal(std::to_string(_totalCraneCount))});
    }
    return Localization::Format(Localization::Key("cranes_purchased"),
                                {Localization::Literal(std::to_string(product.CraneCount())),
                                 Localization::Literal(std::to_string(_totalCraneCount + product.CraneCount()))});
}

// A count of 0 is refused and leaves the total as it was. The category is not checked again here;
// that is left to CanConsumeProduct.
bool CraneManager::ConsumeProduct(const Korv5StoreProduct& product) {
    if (product.CraneCount() == 0) {
        Log::Error("Can't consume product '" + product.Title() +
                   "' because it has no crane count in its properties.");
        return false;
    }
    AddCranes(product.CraneCount());
    return true;
}

// The builds go into a fresh dictionary, so removed ones disappear from the save, while finished
// ones not yet removed are still written. The rest is written over the loaded storage, which keeps
// entries under other keys.
StorageDictionary CraneManager::Serialize() const {
    StorageDictionary buildings;
    for (const auto& [id, info] : _buildings) buildings.Set(id, info.Serialize());
    _storage.Set(BuildingsKey, buildings);
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
