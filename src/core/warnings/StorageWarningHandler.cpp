/*
 * Turns storage trouble into a popup, at most one for the life of a handler. Construction checks
 * for load problems and then for a save failure already on record; afterwards the save-failed
 * event leads to the same save check. Both paths share one flag, so whichever warning comes first
 * silences the rest.
 */
#include "core/warnings/StorageWarningHandler.h"

#include "content/localization/Localization.h"
#include "core/storage/KeptAside.h"
#include "core/storage/Storage.h"
#include "core/services/StorageController.h"
#include "game/constants/KorvGameConstants.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using OBRIX::Storage::StorageWarning;
using Translation::Localization;

StorageWarningHandler::StorageWarningHandler(PopupManager* popupManager) : _popupManager(popupManager) {
    // Subscribing comes before the checks, so a failure raised from here on is heard.
    _saveFailed = StorageController::SaveFailedEvent.Subscribe([this] { OnSaveFailed(); });
    const OBRIX::Storage::Storage* store = StorageController::Store();
    // A missing store counts as no load problem. This call precedes the save check on purpose of
    // order: if both have something to say, the load warning sets the flag and the save warning
    // stays unshown.
    TryShowLoadWarningPopup(store ? store->LoadProblem() : OBRIX::Storage::LoadProblem::None, KeptAside::Count());
    TryShowStorageWarningPopup(StorageController::StorageWarning());
}

void StorageWarningHandler::TryShowLoadWarningPopup(OBRIX::Storage::LoadProblem problem, std::size_t valuesReset) {
    // Either cause is enough. With no load problem but 3 values reset, the values-reset text is
    // shown; with both, the load problem's text wins.
    if (_hasShownPopupThisSession || (problem == OBRIX::Storage::LoadProblem::None && valuesReset == 0)) return;
    // A new city over saves that could not be loaded is never silent; nor
    // is a saved value that read as its default.
    Translation::ILocalizedStringPtr body =
        problem != OBRIX::Storage::LoadProblem::None
            ? Localization::Format(Localization::Key("storage.cannot_load_warning"),
                                   Localization::Literal(KorvGameConstants::SupportEmailAddress()))
            : Localization::Key("storage.values_reset_warning");
    auto request = GenericPopupRequest::Create("storage_warning", false);
    request->SetTexts(Localization::Key("storage.cannot_load_title"), body, nullptr)
        .SetGreenButton(Localization::Key("ok"), nullptr, nullptr);
    if (_popupManager) _popupManager->RequestSinglePopup(request);
    // Set even when there was no popup manager to ask, so the warning is not tried again later.
    _hasShownPopupThisSession = true;
}

StorageWarningHandler::~StorageWarningHandler() { Release(); }

void StorageWarningHandler::OnSaveFailed() { TryShowStorageWarningPopup(StorageController::StorageWarning()); }

void StorageWarningHandler::TryShowStorageWarningPopup(StorageWarning storageWarning) {
    // None is the ordinary state, so calling this with nothing wrong leaves the flag free for a
    // later failure.
    if (storageWarning == StorageWarning::None || _hasShownPopupThisSession) return;
    // A full disk has its own title and text; any other warning gets the general text with the
    // support address filled in.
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

// Ends the subscription, whose callback captures this handler; the destructor calls it so that no
// later save failure reaches a destroyed object.
void StorageWarningHandler::Release() {
    _saveFailed.Reset();
}

}  // namespace Korv
