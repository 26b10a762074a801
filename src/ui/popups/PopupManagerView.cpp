/*
 * Keeps the popup objects in the scene in step with the manager's events, holding its own list of
 * the requests it has put on screen. A current-popup event finds or builds the object for the
 * request's class, records the request, stacks the object and opens it; a close event undoes the
 * background, HUD and list entries and gives focus to the popup beneath. Both dictionaries are
 * keyed by class, so two requests of one class share an object and cannot be seen side by side.
 * Initialize has to run first, since it fills the template dictionary and subscribes.
 */
#include "ui/popups/PopupManagerView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "ui/popups/PopupBuilders.h"
#include "ui/popups/ModalBackground.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

void PopupManagerView::SetModalBackground(ModalBackground* background) { _modalBackground = background; }

ModalBackground* PopupManagerView::GetModalBackground() const { return _modalBackground.Get(); }

void PopupManagerView::Initialize(PopupManager* popupManager, Model* model, PopupViewModel* popupViewModel) {
    // Dropping the old subscriptions first keeps a second Initialize from handling each event
    // twice.
    Unsubscribe();
    _popupManager = popupManager;
    _model = model;
    _popupViewModel = popupViewModel;
    _hudRegionUpdater = popupViewModel ? popupViewModel->GetHUDRegionUpdater() : nullptr;
    _popupTemplatesDict.clear();
    // The features' registered builders first; a template set on this view
    // stands in for a registered one of the same class.
    const PopupBuilders& builders = _popupBuilders ? *_popupBuilders : PopupBuilderTable();
    for (const PopupTemplate& t : builders.Templates())
        if (t.popupType && t.build) _popupTemplatesDict[std::type_index(*t.popupType)] = &t;
    // The dictionary holds the addresses of elements in _popupTemplates, so that vector must stay
    // unchanged from here until the next Initialize.
    for (const PopupTemplate& t : _popupTemplates)
        if (t.popupType && t.build) _popupTemplatesDict[std::type_index(*t.popupType)] = &t;
    if (ModalBackground* background = _modalBackground.Get()) background->Initialize();
    if (!_popupManager) return;
    _popupManagerSubscriptions.push_back(
        _popupManager->CurrentPopupChangedEvent.Subscribe([this](PopupRequestPtr r) { OnCurrentPopupChanged(r); }));
    _popupManagerSubscriptions.push_back(
        _popupManager->PopupOpenedEvent.Subscribe([this](PopupRequestPtr r) { OnPopupOpened(r); }));
    _popupManagerSubscriptions.push_back(_popupManager->PopupClosedEvent.Subscribe(
        [this](PopupRequestPtr r, bool instant) { OnPopupClosed(r, instant); }));
    // A copy: showing a request that has no popup drops it from the list.
    const std::vector<PopupRequestPtr> open = _popupManager->OpenedPopupRequests();
    for (const auto& request : open) OnCurrentPopupChanged(request);
}

// Looks for a live instance first, then for a template to build one. An entry whose object is gone
// is erased, and the popup is built and initialized afresh.
Popup* PopupManagerView::GetPopup(const std::type_info& popupType) {
    const std::type_index key(popupType);
    if (auto it = _popupInstancesDict.find(key); it != _popupInstancesDict.end()) {
        if (Popup* popup = it->second.Get()) return popup;
        _popupInstancesDict.erase(it);
    }
    auto t = _popupTemplatesDict.find(key);
    if (t == _popupTemplatesDict.end()) {
        Log::Error("Requested popup cannot be found: " + PlainTypeName(popupType));
        return nullptr;
    }
    Popup* popup = t->second->build(GetGameObject());
    if (!popup) {
        Log::Error("Requested popup cannot be found: " + PlainTypeName(popupType));
        return nullptr;
    }
    popup->Initialize(_model, _popupViewModel);
    _popupInstancesDict[key] = popup;
    return popup;
}

Popup* PopupManagerView::GetPopup(const PopupRequestPtr& request) {
    return request ? GetPopup(request->PopupTypeInfo()) : nullptr;
}

Popup* PopupManagerView::TopPopup() {
    return _openedPopupRequests.empty() ? nullptr : GetPopup(_openedPopupRequests.back());
}

// Reads the instance dictionary directly instead of calling GetPopup, so asking for the previous
// popup never builds one.
Popup* PopupManagerView::PreviousPopup() {
    if (!_popupManager || !_popupManager->PreviousPopupRequest()) return nullptr;
    const std::type_index key(_popupManager->PreviousPopupRequest()->PopupTypeInfo());
    auto it = _popupInstancesDict.find(key);
    return it == _popupInstancesDict.end() ? nullptr : it->second.Get();
}

bool PopupManagerView::Shows(const PopupRequestPtr& request) const {
    return std::find(_openedPopupRequests.begin(), _openedPopupRequests.end(), request) != _openedPopupRequests.end();
}

void PopupManagerView::OnCurrentPopupChanged(const PopupRequestPtr& request) {
    Popup* popup = GetPopup(request);
    if (!popup) {
        // Nothing can show it; left open it would block the queue for good.
        Log::Warning("[PopupManagerView] Dropped a popup request that no popup can show: " +
                     PlainTypeName(request->PopupTypeInfo()));
        if (_popupManager) _popupManager->ClosePopup(request, true);
        return;
    }

    // A request is recorded once although the event repeats. With A open under B, closing B can
    // raise the event for A again: A is already listed, so the background, HUD and list steps are
    // skipped, and the early return below leaves its open popup alone.
    if (!Shows(request)) {
        ModalBackground* background = _modalBackground.Get();
        if (request->ShowModalBackground() && background) {
            background->Show(popup);
            background->GetGameObject()->SetAsLastSibling();
        }
        if (request->HiddenHudRegion() != HUDRegionType::None && _hudRegionUpdater)
            _hudRegionUpdater->RequestHide(request.get(), request->HiddenHudRegion(), request->FastDisappear());
        _openedPopupRequests.push_back(request);
    }

    // Moved after the background, so the background ends up directly beneath this popup and above
    // the older ones.
    popup->GetGameObject()->SetAsLastSibling();
    // A popup that animates out stays drawn over the one being shown.
    Popup* previous = PreviousPopup();
    if (previous && previous->IsClosing()) previous->GetGameObject()->SetAsLastSibling();

    // The shared object may still show another request of its class or be animating out; it is
    // then closed instantly so that Open can reuse it for this request.
    if (popup->IsOpen()) {
        if (popup->Request() == request && !popup->IsClosing()) return;
        popup->HostClose(true);
    }
    popup->Open(request);
    // A popup that found nothing to show closes within its Open.
    if (popup->Request() != request) return;
    popup->PushScreenView();
    FirePopupShownEvent(popup);
}

// The top comes from the view's own list, so focus leaves the popup last recorded by
// OnCurrentPopupChanged, which need not be the one for this request.
void PopupManagerView::OnPopupOpened(const PopupRequestPtr&) {
    if (Popup* top = TopPopup()) top->SetFocus(false);
}

void PopupManagerView::OnPopupClosed(const PopupRequestPtr& request, bool instant) {
    // Only requests the view shows have a popup; looking first spares a
    // needless error (and object) for a request that never showed.
    if (!Shows(request)) return;
    Popup* popup = GetPopup(request);
    if (!popup) return;
    if (!popup->IsOpen() && request->IsValid()) return;

    // Mirrors the set-up in OnCurrentPopupChanged under the same conditions; the HUD updater
    // receives the same request pointer that was given to RequestHide.
    if (request->ShowModalBackground())
        if (ModalBackground* background = _modalBackground.Get()) background->Hide(popup);
    if (request->HiddenHudRegion() != HUDRegionType::None && _hudRegionUpdater)
        _hudRegionUpdater->RequestShow(request.get());

    if (popup->IsOpen()) popup->HostClose(instant);

    auto it = std::find(_openedPopupRequests.begin(), _openedPopupRequests.end(), request);
    if (it != _openedPopupRequests.end()) _openedPopupRequests.erase(it);
    // Has to follow the erase: with A under B, closing B leaves A last in the list, so A regains
    // focus and not B.
    if (Popup* top = TopPopup()) top->SetFocus(true);
    FirePopupHiddenEvent(popup);
}

void PopupManagerView::Unsubscribe() {
    _popupManagerSubscriptions.clear();
}

// Resetting the manager pointer makes a repeated call return at once. The manager itself is not
// deleted here.
void PopupManagerView::OnDestroy() {
    if (!_popupManager) return;
    Unsubscribe();
    _popupManager->ClearAllPopups();
    _popupManager = nullptr;
}

}  // namespace Korv
