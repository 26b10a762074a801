#pragma once
// Two saves of one city disagree: the device's and the cloud's, each shown
// with its player's name, level and save time, and the player chooses which
// to keep. Keeping the lower level warns first; every choice is confirmed,
// and cancelling either dialog unlocks the choice again. The popup cannot be
// dismissed: it ends only by a confirmed choice.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/popups/PopupRequest.h"
#include "ui/popups/ToggleableInteractionPopup.h"

namespace Korv {

class CloudGameState;
class GameSparksServer;
class GameState;
class KorvButton;
class KorvText;

// Given the popup's closer, which the chosen side runs when it is done.
using ConflictResolutionCallback = std::function<void(std::function<void()> closer)>;

class CloudStorageConflictPopupRequest : public PopupRequest {
public:
    CloudStorageConflictPopupRequest(ConflictResolutionCallback localAction, ConflictResolutionCallback remoteAction,
                                     DateTime utcSaveTime, std::shared_ptr<const CloudGameState> remoteGameState,
                                     std::function<void()> closeAction);
    ConflictResolutionCallback LocalAction, RemoteAction;
    DateTime UTCSaveTime;
    std::shared_ptr<const CloudGameState> RemoteGameState;
    std::function<void()> CloseAction;
};

// One save's card: level, name and date.
class CloudStorageConflictGroupView : public Component {
public:
    // The date (UTC) is shown in the device's local time; none shows nothing.
    void Initialize(const std::string& displayName, int level, std::optional<DateTime> dateTime);
    void SetTexts(KorvText* level, KorvText* name, KorvText* date);
    KorvText* LevelText() const { return _level.Get(); }
    KorvText* NameText() const { return _name.Get(); }
    KorvText* DateText() const { return _date.Get(); }

private:
    WeakRef<KorvText> _level, _name, _date;
};

class CloudStorageConflictPopup : public ToggleableInteractionPopup {
public:
    static constexpr const char* ScreenName = "cloud_storage_conflict";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    // The server and the game state from the view model.
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    // Nothing: only a confirmed choice closes it (ForceClose).
    void OnCloseClicked() override;
    void OnLocalClicked();
    void OnRemoteClicked();

    CloudStorageConflictGroupView* LocalGroup() const { return _localGroup.Get(); }
    CloudStorageConflictGroupView* RemoteGroup() const { return _remoteGroup.Get(); }
    KorvButton* LocalButton() const { return _localButton.Get(); }
    KorvButton* RemoteButton() const { return _remoteButton.Get(); }
    static CloudStorageConflictPopup* Create(GameObject* parent);

private:
    void Choose(bool local);
    void Confirm(bool local);
    void InSequence(const PopupRequestPtr& request);

    GameSparksServer* _server = nullptr;
    GameState* _gameState = nullptr;
    WeakRef<CloudStorageConflictGroupView> _localGroup, _remoteGroup;
    WeakRef<KorvButton> _localButton, _remoteButton;
    ConflictResolutionCallback _localAction, _remoteAction;
    std::function<void()> _closeAction;
    DateTime _localSaveTime, _remoteSaveTime;
    int _localLevel = 0, _remoteLevel = 0;
};

}  // namespace Korv
