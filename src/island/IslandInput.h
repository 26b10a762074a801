#pragma once
// The island's input surface: it receives the pointer events of touches that
// hit the island and the pinch gesture, hands taps and drags to the island
// pointer handlers by priority, and publishes presses and pinches for the
// camera. Modes that must keep the player off the island (placing a
// building, building roads, cinematics) push a requester while they run:
// grid objects then cannot be hit and only handlers that allow it are asked.
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/input/MultiTouchInputModule.h"
#include "island/IIslandPointerHandler.h"

namespace Korv {

class IslandInput : public Component,
                    public UI::IPointerClickHandler,
                    public UI::IPointerDownHandler,
                    public UI::IPointerUpHandler,
                    public UI::IDragHandler,
                    public UI::IBeginPinchHandler,
                    public UI::IPinchHandler,
                    public UI::IEndPinchHandler {
public:
    static constexpr const char* GridObjectsLayerName = "GridObjects";

    // Scene data: the island camera's raycaster and the island's event system.
    void Setup(UI::Physics2DRaycaster* islandRaycaster, UI::EventSystem* eventSystem);
    // Looks up the grid objects' layer.
    void Initialize();

    void RegisterPointerHandler(IIslandPointerHandler* pointerHandler);
    void UnregisterPointerHandler(IIslandPointerHandler* pointerHandler);
    bool IsRegistered(const IIslandPointerHandler* pointerHandler) const;

    void PushDisableIslandInteractionRequest(const void* requester);
    void PopDisableIslandInteractionRequest(const void* requester);
    bool IsBlocked() const { return _blockPointerHandlers; }

    UI::EventSystem* EventSystem() const { return _eventSystem.Get(); }

    Event<UI::PointerEventData&> PointerDownEvent;
    Event<UI::PinchEventData&> BeginPinchEvent;
    Event<UI::PinchEventData&> PinchEvent;
    Event<UI::PinchEventData&> EndPinchEvent;

    void OnPointerClick(UI::PointerEventData& data) override;
    void OnPointerDown(UI::PointerEventData& data) override;
    void OnPointerUp(UI::PointerEventData& data) override;
    void OnDrag(UI::PointerEventData& data) override;
    void OnBeginPinch(UI::PinchEventData& data) override { BeginPinchEvent.Fire(data); }
    void OnPinch(UI::PinchEventData& data) override { PinchEvent.Fire(data); }
    void OnEndPinch(UI::PinchEventData& data) override { EndPinchEvent.Fire(data); }

private:
    using HandlerCall = bool (IIslandPointerHandler::*)(UI::PointerEventData&);
    void Dispatch(UI::PointerEventData& data, HandlerCall call, bool evenWhileBlocked = false);
    bool MayReceive(const IIslandPointerHandler& handler) const {
        return !_blockPointerHandlers || handler.AllowWhileBlocked();
    }
    void SetRaycasterMask(std::uint32_t mask);

    WeakRef<UI::Physics2DRaycaster> _islandRaycaster;
    WeakRef<UI::EventSystem> _eventSystem;
    int _gridObjectsLayerID = -1;
    std::vector<const void*> _disableInteractionRequesters;
    std::vector<IIslandPointerHandler*> _pointerHandlers;
    bool _blockPointerHandlers = false;
};

}  // namespace Korv
