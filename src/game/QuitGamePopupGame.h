#pragma once
// The game scene's quit confirmation. Closing it (its close button, the
// back button, the modal background) denies the quit request; its quit
// button accepts it and the application ends.
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Korv {

class GameObject;
class GameQuitter;

class QuitGamePopupGame : public Popup {
public:
    static constexpr const char* ScreenName = "quit_game_confirm";

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void OnCloseClicked() override;
    void OnQuitClicked();

    // The window: title, text, a close button and the quit button.
    static QuitGamePopupGame* Create(GameObject* parent);

private:
    GameQuitter* _gameQuitter = nullptr;
};

}  // namespace Korv
