#pragma once
// The scene side of the popup queue: follows the PopupManager's events and
// makes, stacks, shows and hides the popup objects, the modal background and
// the HUD regions. One popup object serves every request of its class; it is
// made on first use from the template registered for that class: the
// features' builders (ui/popups/PopupBuilders.h) and any set on the view.
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/popups/ModalBackground.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class GameObject;
class HUDRegionUpdater;
class Model;
class PopupBuilders;
class PopupManager;
class PopupViewModel;

// How to make the one popup object of a popup class: a builder that creates
// the popup's objects under the given parent and answers its component.
struct PopupTemplate {
    const std::type_info* popupType = nullptr;
    std::function<Popup*(GameObject* parent)> build;

    template <typename T>
    static PopupTemplate Of(std::function<T*(GameObject* parent)> build) {
        return {&typeid(T), [build = std::move(build)](GameObject* parent) -> Popup* { return build(parent); }};
    }
};

class PopupManagerView : public Component {
public:
    using PopupShownEventHandler = Event<Popup*>::Handler;
    using PopupHiddenEventHandler = Event<Popup*>::Handler;

    Event<Popup*> PopupShownEvent;
    Event<Popup*> PopupHiddenEvent;
    void FirePopupShownEvent(Popup* popup) { PopupShownEvent.Fire(popup); }
    void FirePopupHiddenEvent(Popup* popup) { PopupHiddenEvent.Fire(popup); }

    // Design data, set before Initialize: templates beyond the features'
    // registered builders, each replacing a registered one of its class. The
    // modal background is a child of this object.
    void SetPopupTemplates(std::vector<PopupTemplate> templates) { _popupTemplates = std::move(templates); }
    void AddPopupTemplate(PopupTemplate popupTemplate) { _popupTemplates.push_back(std::move(popupTemplate)); }
    // The registered builders the view reads; the game's table unless set.
    void SetPopupBuilders(const PopupBuilders* builders) { _popupBuilders = builders; }
    void SetModalBackground(ModalBackground* background);

    // Follows the manager and shows the requests already open in it.
    void Initialize(PopupManager* popupManager, Model* model, PopupViewModel* popupViewModel);

    // The popup object of a class, made on first use; null with an error
    // when the class has no template.
    Popup* GetPopup(const std::type_info& popupType);
    Popup* GetPopup(const PopupRequestPtr& request);
    // As a T; a popup of another class logs an error and gives null.
    template <typename T>
    T* GetPopup() {
        Popup* popup = GetPopup(typeid(T));
        if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        Log::Error("Requested popup is not of type " + PlainTypeName<T>() + " but is " +
                   (popup ? PlainTypeName(typeid(*popup)) : std::string("null")));
        return nullptr;
    }

    Popup* TopPopup();
    Popup* PreviousPopup();
    bool IsShowingPopup() const { return !_openedPopupRequests.empty(); }
    PopupManager* GetPopupManager() const { return _popupManager; }
    ModalBackground* GetModalBackground() const;
    // The requests the view shows, bottom first.
    const std::vector<PopupRequestPtr>& OpenedPopupRequests() const { return _openedPopupRequests; }

protected:
    void OnDestroy() override;

private:
    void OnCurrentPopupChanged(const PopupRequestPtr& request);
    void OnPopupOpened(const PopupRequestPtr& request);
    void OnPopupClosed(const PopupRequestPtr& request, bool instant);
    bool Shows(const PopupRequestPtr& request) const;
    void Unsubscribe();

    std::vector<PopupTemplate> _popupTemplates;
    const PopupBuilders* _popupBuilders = nullptr;
    WeakRef<ModalBackground> _modalBackground;
    std::unordered_map<std::type_index, const PopupTemplate*> _popupTemplatesDict;
    std::unordered_map<std::type_index, WeakRef<Popup>> _popupInstancesDict;
    std::vector<PopupRequestPtr> _openedPopupRequests;
    Model* _model = nullptr;
    PopupViewModel* _popupViewModel = nullptr;
    HUDRegionUpdater* _hudRegionUpdater = nullptr;
    PopupManager* _popupManager = nullptr;
    std::vector<Subscription> _popupManagerSubscriptions;
};

}  // namespace Korv
