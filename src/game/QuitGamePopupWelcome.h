#pragma once
// The welcome scene's quit confirmation: closing it denies the quit
// request, its quit button accepts it.
#include "game/WelcomePopup.h"

namespace Korv {

class GameObject;
class GameQuitter;

class QuitGamePopupWelcome : public WelcomePopup {
public:
    std::string AnalyticsScreenName() const override { return "quit_game_confirm"; }
    void Initialize(Model* model, ModalBackground* modalBackground, const KorvCanvasScaler* canvasScaler) override;
    void OnCloseClicked() override;
    void OnQuitClicked();

    static QuitGamePopupWelcome* Create(GameObject* parent);

private:
    GameQuitter* _gameQuitter = nullptr;
};

}  // namespace Korv
