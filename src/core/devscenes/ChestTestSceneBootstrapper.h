#pragma once
// Development scene component: sets up the audio manager so that a chest
// scene can be tried on its own, with player settings built on a new,
// empty storage dictionary.
#include <memory>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "privacy/Settings.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

class ChestTestSceneBootstrapper : public Component {
public:
    // Design data.
    void SetAudioManager(AudioManager* audioManager) { _audioManager = audioManager; }

    // The settings the audio manager reads, once started.
    Korv::Settings* Settings() const { return _settings.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    WeakRef<AudioManager> _audioManager;
    std::unique_ptr<Korv::Settings> _settings;
};

}  // namespace Korv
