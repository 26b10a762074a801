/*
 * Runs the app's update check as a chain of answers from a platform checker. Construction asks for
 * a stalled update first; the answer leads either to the install prompt or, if the cooldown has
 * passed, to a version check, and a newer version leads to a download request. Checker callbacks
 * don't call the manager directly: they pass through a mutex-guarded relay and are replayed as
 * routines on the runner. Release cuts that relay, after which late answers are dropped.
 */
#include "game/UpdateCheckManager.h"

#include <cmath>
#include <exception>

#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/storage/StoredFields.h"
#include "game/services/CriticalProcesses.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

const StoredFields<UpdateCheckManager>& UpdateCheckManager::Fields() {
    // The defaults let a first run through: MinValue puts the last check far in the past, and -1
    // makes even version code 0 count as newer.
    static const StoredFields<UpdateCheckManager> fields{
        Stored(LastUpdateCheckStorageKey, &UpdateCheckManager::_lastUpdateRequestDateTime, DateTime::MinValue),
        Stored(LastVersionCodeStorageKey, &UpdateCheckManager::_lastVersionCodeReceived, -1),
    };
    return fields;
}

namespace {
// A plugin call that fails costs this session's update check, never the session.
template <typename F>
void Guarded(const char* operation, F call) {
    // If creating the checker throws, the pointer stays empty, which is why each later use tests
    // it.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("[UpdateCheckManager] ") + operation + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("[UpdateCheckManager] ") + operation + " failed");
    }
}
}  // namespace

UpdateCheckManager::UpdateCheckManager(StorageDictionary storage, RoutineRunner& routineRunner,
                                       CriticalProcesses& criticalProcesses, PopupManager& popupManager,
                                       UpdateCheckerFactory checkerFactory)
    : _storage(std::move(storage)),
      _routineRunner(&routineRunner),
      _criticalProcesses(&criticalProcesses),
      _popupManager(&popupManager) {
    Fields().Read(*this, _storage);
    // Must precede the factory call, since an answer arriving while the relay has no manager is
    // discarded.
    _relay->manager = this;
    UpdateDialogTexts texts{Translation::Localization::Key(UpdateCompleteTitleKey)->Translate(),
                            Translation::Localization::Key(UpdateCompleteMessageKey)->Translate(),
                            Translation::Localization::Key(ReloadGameLocalizationKey)->Translate(),
                            Translation::Localization::Key(ContinueLocalizationKey)->Translate()};
    Guarded("Creating the update checker", [&] { _updateChecker = checkerFactory(MakeCallbacks(), std::move(texts)); });
    if (_updateChecker) Guarded("checkForPendingUpdate", [&] { _updateChecker->CheckForStalledUpdate(); });
}

UpdateCheckManager::~UpdateCheckManager() { Release(); }

UpdateCheckerCallbacks UpdateCheckManager::MakeCallbacks() {
    // Callbacks held by the checker don't keep the relay alive; once it is gone they do nothing.
    std::weak_ptr<Relay> weak = _relay;
    auto post = [weak](std::function<void(UpdateCheckManager&)> answer) {
        if (auto relay = weak.lock()) Post(relay, std::move(answer));
    };
    return UpdateCheckerCallbacks{
        [post](bool success, int version) {
            post([success, version](UpdateCheckManager& m) { m.OnLatestVersionReceived(success, version); });
        },
        [post] { post([](UpdateCheckManager& m) { m.OnUpdateReadyForInstallation(); }); },
        [post](bool hasStalledUpdate) {
            post([hasStalledUpdate](UpdateCheckManager& m) { m.OnStalledUpdateCheckCompleted(hasStalledUpdate); });
        },
    };
}

void UpdateCheckManager::Post(const std::shared_ptr<Relay>& relay, std::function<void(UpdateCheckManager&)> answer) {
    // The lock spans both the test and the use, so Release cannot clear the manager in between.
    std::lock_guard lock(relay->mutex);
    if (!relay->manager) return;
    relay->manager->_routineRunner->StartRoutine(RunAnswer(relay, std::move(answer)));
}

// Takes the relay by value so that the suspended routine owns a share of it. The manager is read
// again here, because Release may have run since the answer was posted.
Routine UpdateCheckManager::RunAnswer(std::shared_ptr<Relay> relay, std::function<void(UpdateCheckManager&)> answer) {
    UpdateCheckManager* manager = nullptr;
    {
        std::lock_guard lock(relay->mutex);
        manager = relay->manager;
    }
    if (manager) answer(*manager);
    co_return;
}

bool UpdateCheckManager::CanShowInstallRequest() const {
    return !_criticalProcesses->HasCriticalProcess() && !_popupManager->IsShowingPopup();
}

void UpdateCheckManager::OnStalledUpdateCheckCompleted(bool hasStalledUpdate) {
    if (hasStalledUpdate)
        StartInstallRequestRoutine();
    else
        CheckForUpdateIfCooldownPassed();
}

void UpdateCheckManager::CheckForUpdateIfCooldownPassed() {
    // Whole days, as the weekly rule counts them.
    double days = std::floor((AntiCheatDateTime::UtcNow() - _lastUpdateRequestDateTime).TotalDays());
    // With a limit of 7, for example, 6.9 days floors to 6 and is still too early.
    if (days < DaysBetweenUpdateChecks || !_updateChecker) return;
    Guarded("checkForUpdate", [&] { _updateChecker->PerformUpdateCheck(); });
}

void UpdateCheckManager::OnLatestVersionReceived(bool success, int latestVersion) {
    // Each version is offered once: with 120 stored, an answer of 120 asks nothing and 121 asks.
    // The code is stored before the request, so a failed request is not repeated for that version.
    if (success && latestVersion > _lastVersionCodeReceived) {
        _lastVersionCodeReceived = latestVersion;
        if (_updateChecker) Guarded("requestUpdateFromUser", [&] { _updateChecker->RequestDownloadUpdate(); });
    }
    // Also after a failed check: the cooldown starts again.
    _lastUpdateRequestDateTime = AntiCheatDateTime::UtcNow();
}

void UpdateCheckManager::OnUpdateReadyForInstallation() { StartInstallRequestRoutine(); }

void UpdateCheckManager::StartInstallRequestRoutine() {
    if (_installRequestRoutineRunning || !_routineRunner) return;
    // Set before the start, so that a routine finishing at once can clear it. While it is set, a
    // second trigger adds no second prompt.
    _installRequestRoutineRunning = true;
    _routineRunner->StartRoutine(InstallRequestRoutine());
}

Routine UpdateCheckManager::InstallRequestRoutine() {
    while (!CanShowInstallRequest()) co_yield WaitForSecondsRealtime{1.0};
    if (_updateChecker) Guarded("showInstallUpdateDialog", [&] { _updateChecker->RequestInstallUpdate(); });
    // Reached even if the dialog call threw, since Guarded swallows that, so a later trigger can
    // prompt again.
    _installRequestRoutineRunning = false;
}

void UpdateCheckManager::Serialize() const { Fields().Write(*this, _storage); }

void UpdateCheckManager::Release() {
    {
        std::lock_guard lock(_relay->mutex);
        _relay->manager = nullptr;
    }
    // Destroyed after the lock is released, so a callback made during destruction can take the
    // mutex and finds no manager. A second Release, as from the destructor, changes nothing.
    _updateChecker.reset();
    _routineRunner = nullptr;
}

}  // namespace Korv
