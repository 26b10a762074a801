#pragma once
// Confirms linking this device to another player's account and reloads the
// game scene afterwards. Until account linking exists nothing asks for it:
// the popup has no window yet and only keeps the scene loader.
#include "ui/popups/Popup.h"

namespace Korv {

class GameObject;
class SceneLoader;

class LinkConfirmPopup : public Popup {
public:
    static constexpr const char* ScreenName = "link_confirm";

    std::string AnalyticsScreenName() const override { return ScreenName; }
    // Given by the game scene's start-up: the reload after a link goes through it.
    void Initialize(SceneLoader* sceneLoader) { _sceneLoader = sceneLoader; }
    SceneLoader* GetSceneLoader() const { return _sceneLoader; }

    static LinkConfirmPopup* Create(GameObject* parent);

private:
    SceneLoader* _sceneLoader = nullptr;
};

}  // namespace Korv
