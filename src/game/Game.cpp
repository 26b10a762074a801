#include "game/Game.h"

#include "core/StorageWarningHandler.h"

namespace Korv {

Game::Game()
    : _popupManager(std::make_unique<Korv::PopupManager>()),
      _storageWarningHandler(std::make_unique<Korv::StorageWarningHandler>(_popupManager.get())) {}

Game::~Game() {
    if (_storageWarningHandler) _storageWarningHandler->Release();
}

}  // namespace Korv
