#pragma once
// Tells the player once per play session that the game could not save:
// either the device's storage is full or saving failed for another reason;
// or, first, that the saved city could not be loaded, or that part of it
// read as its defaults.
// Made by the play session's root and released with it.
#include <cstddef>

#include "core/Event.h"
#include "core/storage/StorageWarning.h"

namespace Korv {

class PopupManager;

class StorageWarningHandler {
public:
    // Follows failed saves and at once shows the warning of a save that
    // failed earlier in this run.
    explicit StorageWarningHandler(PopupManager* popupManager);
    ~StorageWarningHandler();
    StorageWarningHandler(const StorageWarningHandler&) = delete;
    StorageWarningHandler& operator=(const StorageWarningHandler&) = delete;

    void OnSaveFailed();
    // Nothing for None or once a popup was shown in this session.
    void TryShowStorageWarningPopup(OBRIX::Storage::StorageWarning storageWarning);
    // Nothing when the save loaded whole or once a popup was shown.
    void TryShowLoadWarningPopup(OBRIX::Storage::LoadProblem problem, std::size_t valuesReset);
    void Release();

    bool HasShownPopupThisSession() const { return _hasShownPopupThisSession; }

private:
    PopupManager* _popupManager;
    Subscription _saveFailed;
    bool _hasShownPopupThisSession = false;
};

}  // namespace Korv
