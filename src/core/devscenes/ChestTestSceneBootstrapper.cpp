#include "core/devscenes/ChestTestSceneBootstrapper.h"

#include "core/storage/StorageDictionary.h"

namespace Korv {

void ChestTestSceneBootstrapper::Start() {
    _settings = std::make_unique<Korv::Settings>(StorageDictionary());
    if (AudioManager* audioManager = _audioManager.Get()) audioManager->Initialize(_settings.get());
}

void ChestTestSceneBootstrapper::OnDestroy() {
    // The audio manager must not go on reading settings that go with this object.
    if (AudioManager* audioManager = _audioManager.Get()) audioManager->Deinitialize();
}

}  // namespace Korv
