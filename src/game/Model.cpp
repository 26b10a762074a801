/*
 * Builds the long-lived objects on the save's roots and ties the running session to the storage
 * events. BeginGame and SetGame subscribe; stopping, replacing or releasing a session drops the
 * subscriptions first, so no save reaches a released one. During a save OnSerialize has the live
 * objects write their state, and OnSerialized afterwards offers the save to the cloud with the
 * player's level.
 */
#include "game/Model.h"

#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "island/IslandSetupLoader.h"

namespace Korv {

Model::Roots Model::LoadStore() {
    // Migration works on the loaded storage, and the roots are taken only after it, so the model
    // is built on migrated data.
    StorageController::LoadStorage();
    StorageController::Migrate();
    return Roots{StorageController::GameRoot(), StorageController::ForeverRoot(), StorageController::DeviceRoot(),
                 StorageController::PurchaseRoot()};
}

std::vector<IslandSetupPtr> Model::LoadIslandSetups() {
    return IslandSetupLoader::LoadFolder(Paths::PackagedDataDir() + "/" + IslandSetupsFolder).setups;
}

Model::Model() : Model(LoadStore(), LoadIslandSetups(), true) {}

Model::Model(Roots roots, std::vector<IslandSetupPtr> islandSetups) : Model(std::move(roots), std::move(islandSetups), false) {}

// Members are initialised in the order the class declares them: _device has to stay ahead of
// _forever, which receives a reference to it.
Model::Model(Roots roots, std::vector<IslandSetupPtr> islandSetups, bool fromStore)
    : _fromStore(fromStore),
      _roots(std::move(roots)),
      _islandSetups(std::move(islandSetups)),
      _device(std::make_unique<Korv::Device>(_roots.device)),
      _forever(std::make_unique<Korv::Forever>(_roots.forever, *_device, _roots.purchase)) {}

// The subscriptions capture this, so they go first. The sessions go before _device and _forever,
// from which they were given references.
Model::~Model() {
    _serialize.Reset();
    _serialized.Reset();
    _game.reset();
    _replacedGame.reset();
}

StorageDictionary Model::GameRoot() const {
    // The cloud save may have replaced the store's game root since the load.
    return _fromStore && StorageController::IsLoaded() ? StorageController::GameRoot() : _roots.game;
}

Game& Model::StartGame() {
    StopGame();
    return BeginGame();
}

Game& Model::ReplaceGame() {
    _serialize.Reset();
    _serialized.Reset();
    if (_game) {
        _game->Release();
        // Only one replaced session is held: replacing again before DropReplacedGame destroys the
        // earlier one.
        _replacedGame = std::move(_game);
    }
    return BeginGame();
}

Game& Model::BeginGame() {
    _game = std::make_unique<Korv::Game>(GameRoot(), *_device, _forever->GameServer(),
                                         _forever->FacebookStateManager(), _islandSetups);
    // Subscribed before the save below, so that this first save already calls OnSerialize.
    _serialize = StorageController::SerializeEvent.Subscribe([this] { OnSerialize(); });
    _serialized = StorageController::SerializedEvent.Subscribe([this] { OnSerialized(); });
    // Until a save holds it, every start would make a new install id.
    if (_fromStore && _device->User().InstallIdIsUnsaved()) StorageController::Save();
    return *_game;
}

void Model::SetGame(std::unique_ptr<Korv::Game> game) {
    if (game.get() == _game.get()) return;
    StopGame();
    if (!game) return;
    _game = std::move(game);
    _serialize = StorageController::SerializeEvent.Subscribe([this] { OnSerialize(); });
    _serialized = StorageController::SerializedEvent.Subscribe([this] { OnSerialized(); });
}

void Model::StopGame() {
    if (!_game) return;
    _serialize.Reset();
    _serialized.Reset();
    _game->Release();
    _game.reset();
}

void Model::OnSerialize() {
    _forever->Serialize();
    _device->Serialize();
    if (_game) _game->Serialize();
}

void Model::OnSerialized() {
    if (!_game) return;
    _forever->GameServer().GameSparksServer().CloudStorage().TryPush(static_cast<std::int64_t>(_game->GameState().Level()));
}

void Model::ApplicationPaused(bool paused) {
    _forever->ApplicationPaused(paused);
    if (_game) _game->ApplicationPaused(paused);
}

void Model::ApplicationQuit() {
    if (_game) _game->ApplicationQuit();
    Release();
}

// Saving is unhooked first, so a save triggered during the release does not write objects that are
// already released.
void Model::Release() {
    _serialize.Reset();
    _serialized.Reset();
    _forever->Release();
    if (_game) _game->Release();
    _device->Release();
}

}  // namespace Korv
