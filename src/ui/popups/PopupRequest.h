#pragma once
// A request to show one popup: which popup class shows it and how it joins
// the queue. Features make requests (usually a subclass carrying the
// window's data) and hand them to the PopupManager; requests and sequences
// are shared between the feature that made them and the manager.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/OrderedMap.h"
#include "ui/popups/HUDRegionType.h"

namespace Korv {

class PopupRequest;
class PopupSequence;
using PopupRequestPtr = std::shared_ptr<PopupRequest>;
using PopupSequencePtr = std::shared_ptr<PopupSequence>;
// The data of a push message, in the order the message gave it.
using PushMessageData = OrderedMap<std::string, std::string>;

class PopupRequest {
public:
    // The push-message data key that names a popup.
    static constexpr const char* PopupTypeKey = "popup";
    // Every HUD region except the level, currency, population and presents
    // bars and the visiting info, so a popup keeps the bars in view.
    static constexpr HUDRegionType DefaultHiddenHudRegion = static_cast<HUDRegionType>(2147319800);

    explicit PopupRequest(const std::type_info& popupType, bool enqueue = true, bool dismissable = true,
                          bool showModalBackground = true, bool firstInQueue = false, bool fastDisappear = false,
                          HUDRegionType hiddenHudRegion = DefaultHiddenHudRegion);
    virtual ~PopupRequest() = default;
    PopupRequest(const PopupRequest&) = delete;
    PopupRequest& operator=(const PopupRequest&) = delete;

    // The popup class that shows the request.
    std::type_index PopupType() const { return std::type_index(*_popupType); }
    const std::type_info& PopupTypeInfo() const { return *_popupType; }
    // True: waits in its sequence until the queue is next driven; false:
    // adding it drives the queue at once.
    bool Enqueue() const { return _enqueue; }
    // The HUD regions vanish without their animation.
    bool FastDisappear() const { return _fastDisappear; }
    // Goes to the head of its sequence's queue instead of the tail.
    bool FirstInQueue() const { return _firstInQueue; }
    // Whether the modal background and the back button may close the popup.
    bool Dismissable() const { return _dismissable; }
    void SetDismissable(bool dismissable) { _dismissable = dismissable; }
    bool ShowModalBackground() const { return _showModalBackground; }
    HUDRegionType HiddenHudRegion() const { return _hiddenHudRegion; }

    // The sequence the request was last added to; null once nobody holds
    // that sequence any more (a retired sequence is treated like none).
    PopupSequencePtr ParentPopupSequence() const { return _parentPopupSequence.lock(); }
    void SetParentPopupSequence(const PopupSequencePtr& sequence) { _parentPopupSequence = sequence; }

    // Whether the request may still be shown when its turn comes.
    virtual bool IsValid() const { return true; }

    // The request a push message names under "popup", or null with a warning.
    static PopupRequestPtr ParseFromFirebaseMessage(const PushMessageData& value);

private:
    const std::type_info* _popupType;
    bool _enqueue;
    bool _fastDisappear;
    bool _firstInQueue;
    bool _dismissable;
    bool _showModalBackground;
    HUDRegionType _hiddenHudRegion;
    // Weak: the sequence holds its queued requests, and a request must not
    // keep a dropped sequence alive.
    std::weak_ptr<PopupSequence> _parentPopupSequence;
};

}  // namespace Korv
