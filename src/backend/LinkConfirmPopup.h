#pragma once
// The last window of moving this device onto another account: whose account
// the code names (display name and level), and the link itself. Once the
// link and the pull of that account's cloud save worked, a message tells so
// and its OK reloads the game scene with the account's city, through the
// reload the game scene's start-up hands over (the backend cannot start a
// scene itself).
#include <functional>
#include <string>

#include "backend/GameSparksUser.h"
#include "backend/LinkDevicePopup.h"

namespace Korv {

class LinkConfirmPopupRequest : public LinkPopupRequest {
public:
    LinkConfirmPopupRequest(std::string linkCode, GameSparksUser::UserMetaData metaData);
    std::string LinkCode;
    GameSparksUser::UserMetaData MetaData;
};

class LinkConfirmPopup : public LinkPopup {
public:
    static constexpr const char* ScreenName = "link_confirm";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    // Given by the game scene's start-up.
    void Initialize(std::function<void()> reloadGameScene) { _reloadGameScene = std::move(reloadGameScene); }
    using LinkPopup::Initialize;
    bool CanReloadGameScene() const { return static_cast<bool>(_reloadGameScene); }

    void Open(const PopupRequestPtr& request) override;
    void OnConfirmClicked();
    void OnCancelClicked();

    KorvText* DisplayNameText() const { return _displayName.Get(); }
    KorvText* LevelText() const { return _level.Get(); }
    KorvButton* ConfirmButton() const { return _confirm.Get(); }
    static LinkConfirmPopup* Create(GameObject* parent);

private:
    std::function<void()> _reloadGameScene;
    std::string _linkCode;
    WeakRef<KorvText> _displayName, _level;
    WeakRef<KorvButton> _confirm, _cancel;
};

}  // namespace Korv
