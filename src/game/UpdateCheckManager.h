#pragma once
// At most once a week asks the store whether a newer version exists, lets
// the store download it, and once it is downloaded asks the player to
// install it at a calm moment: no popup open and no critical process
// running. The platform's checker answers on its own thread; every answer
// is handed to the game's routine runner and handled on the main thread.
#include <memory>
#include <mutex>

#include "core/DateTime.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"
#include "platform/UpdateChecker.h"

namespace Korv {

class CriticalProcesses;
class PopupManager;
class RoutineRunner;
template <typename Model>
class StoredFields;

class UpdateCheckManager {
public:
    static constexpr int DaysBetweenUpdateChecks = 7;
    static constexpr const char* UpdateCompleteTitleKey = "update_downloaded";
    static constexpr const char* UpdateCompleteMessageKey = "game_background_update_complete";
    static constexpr const char* ReloadGameLocalizationKey = "reload";
    static constexpr const char* ContinueLocalizationKey = "continue_message_simple";
    static constexpr const char* LastUpdateCheckStorageKey = "LastUpdateCheck";
    static constexpr const char* LastVersionCodeStorageKey = "LastVersionCode";

    // Reads the record, makes the checker (the platform's by default) and
    // asks it whether a downloaded update waits.
    UpdateCheckManager(StorageDictionary storage, RoutineRunner& routineRunner, CriticalProcesses& criticalProcesses,
                       PopupManager& popupManager, UpdateCheckerFactory checkerFactory = DesktopUpdateChecker::Factory());
    ~UpdateCheckManager();
    UpdateCheckManager(const UpdateCheckManager&) = delete;
    UpdateCheckManager& operator=(const UpdateCheckManager&) = delete;

    bool CanShowInstallRequest() const;

    // The checker's answers, on the main thread.
    void OnLatestVersionReceived(bool success, int latestVersion);
    void OnUpdateReadyForInstallation();
    void OnStalledUpdateCheckCompleted(bool hasStalledUpdate);

    void Serialize() const;
    // Disposes the checker; answers arriving later are dropped.
    void Release();

    DateTime LastUpdateRequestDateTime() const { return _lastUpdateRequestDateTime; }
    int LastVersionCodeReceived() const { return _lastVersionCodeReceived; }
    bool InstallRequestRoutineRunning() const { return _installRequestRoutineRunning; }

private:
    // What the checker's callbacks reach from any thread: the manager while
    // it lives, nothing after its release. Recursive: on the main thread a
    // started routine runs at once, inside the post.
    struct Relay {
        std::recursive_mutex mutex;
        UpdateCheckManager* manager = nullptr;
    };
    static const StoredFields<UpdateCheckManager>& Fields();
    UpdateCheckerCallbacks MakeCallbacks();
    // Hands an answer to the routine runner, which runs it on the main thread.
    static void Post(const std::shared_ptr<Relay>& relay, std::function<void(UpdateCheckManager&)> answer);
    static Routine RunAnswer(std::shared_ptr<Relay> relay, std::function<void(UpdateCheckManager&)> answer);
    void CheckForUpdateIfCooldownPassed();
    void StartInstallRequestRoutine();
    Routine InstallRequestRoutine();

    StorageDictionary _storage;
    RoutineRunner* _routineRunner;
    CriticalProcesses* _criticalProcesses;
    PopupManager* _popupManager;
    std::shared_ptr<Relay> _relay = std::make_shared<Relay>();
    std::unique_ptr<IUpdateChecker> _updateChecker;
    DateTime _lastUpdateRequestDateTime = DateTime::MinValue;
    int _lastVersionCodeReceived = -1;
    bool _installRequestRoutineRunning = false;
};

}  // namespace Korv
