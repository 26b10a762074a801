/*
 * Offers island touches to the registered handlers in descending priority until one reports the
 * event as handled. The list of requesters governs blocking: from the first push to the last pop,
 * the raycaster mask and the blocked flag change together. Setup and Initialize have to run before
 * the first push, which needs both the raycaster and the layer number.
 */
#include "island/IslandInput.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/render/Renderer.h"

namespace Korv {

void IslandInput::Setup(UI::Physics2DRaycaster* islandRaycaster, UI::EventSystem* eventSystem) {
    _islandRaycaster = islandRaycaster;
    _eventSystem = eventSystem;
}

void IslandInput::Initialize() { _gridObjectsLayerID = Layers::NameToLayer(GridObjectsLayerName); }

void IslandInput::RegisterPointerHandler(IIslandPointerHandler* pointerHandler) {
    if (IsRegistered(pointerHandler)) {
        Log::Error("[IslandInput] `IIslandPointerHandler` is already registered");
        return;
    }
    _pointerHandlers.push_back(pointerHandler);
    // Sorting here lets Dispatch simply walk from front to back. A priority that changes
    // afterwards has no effect until the next registration sorts again, and handlers of equal
    // priority have no guaranteed order.
    std::sort(_pointerHandlers.begin(), _pointerHandlers.end(),
              [](const IIslandPointerHandler* a, const IIslandPointerHandler* b) {
                  return static_cast<int>(a->Priority()) > static_cast<int>(b->Priority());
              });
}

void IslandInput::UnregisterPointerHandler(IIslandPointerHandler* pointerHandler) {
    std::erase(_pointerHandlers, pointerHandler);
}

bool IslandInput::IsRegistered(const IIslandPointerHandler* pointerHandler) const {
    return std::find(_pointerHandlers.begin(), _pointerHandlers.end(), pointerHandler) != _pointerHandlers.end();
}

void IslandInput::SetRaycasterMask(std::uint32_t mask) {
    if (auto* raycaster = _islandRaycaster.Get()) raycaster->SetEventMask(mask);
}

void IslandInput::PushDisableIslandInteractionRequest(const void* requester) {
    // Duplicates are kept, so a requester that pushes twice has to pop twice. The pointer is only
    // compared, never dereferenced.
    _disableInteractionRequesters.push_back(requester);
    std::uint32_t mask = 0xFFFFFFFFu;
    // Layer 9 would give the mask 0xFFFFFDFF. The range check keeps out the initial -1, which is
    // no valid shift; the mask then stays full and only the handlers are blocked.
    if (_gridObjectsLayerID >= 0 && _gridObjectsLayerID < 32) mask &= ~(1u << _gridObjectsLayerID);
    SetRaycasterMask(mask);
    _blockPointerHandlers = true;
}

void IslandInput::PopDisableIslandInteractionRequest(const void* requester) {
    auto it = std::find(_disableInteractionRequesters.begin(), _disableInteractionRequesters.end(), requester);
    if (it != _disableInteractionRequesters.end()) _disableInteractionRequesters.erase(it);
    // With two requesters pushed and one popped, one entry is left and the block stays.
    if (!_disableInteractionRequesters.empty()) return;
    SetRaycasterMask(0xFFFFFFFFu);
    _blockPointerHandlers = false;
}

void IslandInput::Dispatch(UI::PointerEventData& data, HandlerCall call, bool evenWhileBlocked) {
    // A handler may unregister another while handling: walk a copy of the
    // handlers there were at the start.
    const std::vector<IIslandPointerHandler*> handlers = _pointerHandlers;
    for (IIslandPointerHandler* handler : handlers) {
        // The live list is checked first, so a handler unregistered earlier in this walk is
        // skipped before anything is called on it. One registered during the walk waits for the
        // next event.
        if (!IsRegistered(handler) || (!evenWhileBlocked && !MayReceive(*handler))) continue;
        if ((handler->*call)(data)) return;
    }
}

void IslandInput::OnPointerClick(UI::PointerEventData& data) {
    Dispatch(data, &IIslandPointerHandler::HandlePointerClick);
}

void IslandInput::OnPointerDown(UI::PointerEventData& data) {
    Dispatch(data, &IIslandPointerHandler::HandlePointerDown);
    // Fires after the handlers, even when one of them took the press or the island is blocked.
    PointerDownEvent.Fire(data);
}

// A release reaches the handlers even while the island is blocked: it only
// ends a press that began before the block, and without it that press would
// turn into a long press under the popup that blocked it.
void IslandInput::OnPointerUp(UI::PointerEventData& data) {
    Dispatch(data, &IIslandPointerHandler::HandlePointerUp, true);
}

void IslandInput::OnDrag(UI::PointerEventData& data) { Dispatch(data, &IIslandPointerHandler::HandleDrag); }

}  // namespace Korv
