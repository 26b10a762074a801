#pragma once
// The root of one play session, as far as the game has it so far: the
// session's popup queue and the storage warning that reports failed saves
// through it.
#include <memory>

#include "ui/popups/PopupManager.h"

namespace Korv {

class StorageWarningHandler;

// The popup named by the push message that opened the game (claimed, so it
// opens once), or null: what the session's popup queue starts with.
PopupRequestPtr ClaimOpeningPushMessagePopup();

class Game {
public:
    // Builds the popup manager, then the storage warning handler (which
    // shows a warning at once when an earlier save of this run failed).
    Game();
    // Releases the handler with the session.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Korv::PopupManager& PopupManager() { return *_popupManager; }
    Korv::StorageWarningHandler& StorageWarningHandler() { return *_storageWarningHandler; }

private:
    std::unique_ptr<Korv::PopupManager> _popupManager;
    std::unique_ptr<Korv::StorageWarningHandler> _storageWarningHandler;
};

}  // namespace Korv
