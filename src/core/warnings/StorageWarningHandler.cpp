#include "core/warnings/StorageWarningHandler.h"

#include "content/localization/Localization.h"
#include "core/services/StorageController.h"
#include "game/constants/KorvGameConstants.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using OBRIX::Storage::StorageWarning;
using Translation::Localization;

StorageWarningHandler::StorageWarningHandler(PopupManager* popupManager) : _popupManager(popupManager) {
    _saveFailed = StorageController::SaveFailedEvent.Subscribe([this] { OnSaveFailed(); });
    TryShowStorageWarningPopup(StorageController::StorageWarning());
}

StorageWarningHandler::~StorageWarningHandler() { Release(); }

void StorageWarningHandler::OnSaveFailed() { TryShowStorageWarningPopup(StorageController::StorageWarning()); }

void StorageWarningHandler::TryShowStorageWarningPopup(StorageWarning storageWarning) {
    if (storageWarning == StorageWarning::None || _hasShownPopupThisSession) return;
    const bool diskFull = storageWarning == StorageWarning::DiskFull;
    Translation::ILocalizedStringPtr title =
        diskFull ? Localization::Key("disk_full_title") : Localization::Key("disk_warning_title");
    Translation::ILocalizedStringPtr body =
        diskFull ? Localization::Key("storage.disk_full_warning")
                 : Localization::Format(Localization::Key("storage.cannot_save_warning"),
                                        Localization::Literal(KorvGameConstants::SupportEmailAddress()));
    auto request = GenericPopupRequest::Create("storage_warning", false);
    request->SetTexts(title, body, nullptr).SetGreenButton(Localization::Key("ok"), nullptr, nullptr);
    if (_popupManager) _popupManager->RequestSinglePopup(request);
    _hasShownPopupThisSession = true;
}

void StorageWarningHandler::Release() {
    _saveFailed.Reset();
}

}  // namespace Korv
