/*
 * Runs the account link as a chain of asynchronous steps: LinkAccount stores the request, TryLink
 * obtains the hold on pushes and sends the link, and AfterLink forces the pull. Success and
 * failure both end the hold, clear the stored request and then call the caller back. Answers that
 * come after the linker is destroyed are dropped by a life watch.
 */
#include "backend/AccountLinker.h"

#include "backend/CloudStorage.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksUtils.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

AccountLinker::AccountLinker(GameSparksUser& user, CloudStorage& cloudStorage, PopupManager& popupManager)
    : _user(user), _cloudStorage(&cloudStorage), _popupManager(popupManager) {}

AccountLinker::~AccountLinker() { Release(); }

void AccountLinker::ShowError(const GameSparksException& exception) {
    GameSparksUtils::LogGameSparksError(&exception);
    // Two errors have a text of their own; the rest share the general one.
    const char* key = exception.Error() == GSError::AlreadyLinkedToSameUser ? "already_linked"
                      : exception.Error() == GSError::InvalidCode          ? "social_code_unknown"
                                                                           : "social_code_error";
    _popupManager.RequestInActiveSequence(GenericPopupRequest::GameSparksErrorPopup(key));
}

void AccountLinker::GetCode(std::function<void(const GameSparksUser::LinkCode&)> onSuccess,
                            std::function<void()> onError) {
    LifeWatch alive = _life.Watch();
    // Only the error path is tied to the linker's life, because it shows a popup through this. The
    // success callback is handed straight to the user object.
    _user.RequestLinkCode(std::move(onSuccess), [this, alive, onError](const GameSparksException& e) {
        if (!alive.Alive()) return;
        ShowError(e);
        if (onError) onError();
    });
}

void AccountLinker::GetMetaData(const std::string& linkCode,
                                std::function<void(const std::string&, const GameSparksUser::UserMetaData&)> onSuccess,
                                std::function<void()> onError) {
    LifeWatch alive = _life.Watch();
    _user.GetMetaData(linkCode, std::move(onSuccess), [this, alive, onError](const GameSparksException& e) {
        if (!alive.Alive()) return;
        ShowError(e);
        if (onError) onError();
    });
}

void AccountLinker::LinkAccount(const std::string& linkCode, std::function<void()> onSuccess,
                                std::function<void()> onError) {
    _linkCode = linkCode;
    _onSuccess = std::move(onSuccess);
    _onError = std::move(onError);
    _linking = true;
    TryLink();
}

// A running push is waited for: the link then holds pushes back until the
// account's save has been pulled.
void AccountLinker::TryLink() {
    if (!_cloudStorage) return;
    // Refused while a push is running; on success the linker is registered as a blocking owner.
    if (!_cloudStorage->TryPushPushBlockingObject(this)) {
        _pushCompleted = _cloudStorage->PushCompletedEvent.Subscribe([this] {
            // Dropped before the retry, because TryLink may subscribe again if another push has
            // started in the meantime.
            _pushCompleted.Reset();
            TryLink();
        });
        return;
    }
    // Records that there is an entry to give back; EndHold relies on it.
    _holding = true;
    LifeWatch alive = _life.Watch();
    _user.LinkPlayer(
        _linkCode,
        [this, alive] {
            if (alive.Alive()) AfterLink();
        },
        [this, alive](const GameSparksException& e) {
            if (alive.Alive()) OnLinkFailed(e);
        });
}

void AccountLinker::AfterLink() {
    // The hold stays on during the pull, so the device's old save is not pushed while the
    // account's own is being fetched.
    LifeWatch alive = _life.Watch();
    _cloudStorage->ForcePull(
        [this, alive] {
            if (!alive.Alive()) return;
            EndHold();
            // Moved out because clearing empties the member, and called last so that it can start
            // another link without its data being wiped afterwards.
            auto success = std::move(_onSuccess);
            ClearAccountLinkingData();
            if (success) success();
        },
        [this, alive](const GameSparksException& e) {
            if (alive.Alive()) OnLinkFailed(e);
        });
}

void AccountLinker::OnLinkFailed(const GameSparksException& exception) {
    EndHold();
    ShowError(exception);
    auto error = std::move(_onError);
    ClearAccountLinkingData();
    if (error) error();
}

void AccountLinker::EndHold() {
    // The flag makes repeated calls harmless: the blocking entry is given back once, even when
    // Release follows a finished link.
    if (_holding && _cloudStorage) _cloudStorage->PopPushBlockingObject(this);
    _holding = false;
}

void AccountLinker::ClearAccountLinkingData() {
    _linkCode.clear();
    _onSuccess = nullptr;
    _onError = nullptr;
    _linking = false;
}

// Also run by the destructor. It stops waiting for a push and gives up the hold without calling
// either callback.
void AccountLinker::Release() {
    _pushCompleted.Reset();
    EndHold();
    ClearAccountLinkingData();
}

}  // namespace Korv
