#include "game/Model.h"

#include "core/storage/StorageController.h"

namespace Korv {

Model::Model()
    : Model(StorageController::IsLoaded() ? StorageController::DeviceRoot() : StorageDictionary()) {}

Model::Model(StorageDictionary deviceRoot) : _device(std::make_unique<Korv::Device>(std::move(deviceRoot))) {}

Model::~Model() = default;

Game& Model::StartGame() {
    _game.reset();
    _game = std::make_unique<Korv::Game>();
    return *_game;
}

}  // namespace Korv
