#include "game/Game.h"

#include "backend/FirebaseManager.h"
#include "core/StorageWarningHandler.h"

namespace Korv {

PopupRequestPtr ClaimOpeningPushMessagePopup() {
    IFirebaseMessagingPopupRequest& pushMessage = FirebaseManager::MessagingPopupRequest();
    return pushMessage.HasPopupRequest() ? pushMessage.ClaimPopupRequest() : nullptr;
}

Game::Game()
    : _popupManager(std::make_unique<Korv::PopupManager>(&ClaimOpeningPushMessagePopup)),
      _storageWarningHandler(std::make_unique<Korv::StorageWarningHandler>(_popupManager.get())) {}

Game::~Game() {
    if (_storageWarningHandler) _storageWarningHandler->Release();
}

}  // namespace Korv
