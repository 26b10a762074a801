/*
 * Turns pointer events into visual states, clicks and values. The base records pointer flags,
 * derives one state from them and passes it to DoStateTransition, which tints the target or swaps
 * its sprite. Toggles, sliders and scrollbars send value changes through a private Set, which
 * stores the value, refreshes the visuals and fires the event last. Dragging converts a screen
 * point to the local space of a parent rectangle and then to a 0 to 1 fraction. Each derived
 * OnEnable calls the base version before its own work.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace Korv::UI {

namespace {
// Built on first use, so selectables created during static initialisation can already register.
// The list holds raw, non-owning pointers, so an entry must be erased before its object goes away.
std::vector<Selectable*>& Selectables() {
    static std::vector<Selectable*> list;
    return list;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// ---------------------------------------------------------------- Selectable

const std::vector<Selectable*>& Selectable::AllSelectables() { return Selectables(); }

Selectable::~Selectable() { std::erase(Selectables(), this); }

// While inactive only the flag changes, and OnEnable later applies the matching look.
void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), false);
}

bool Selectable::IsInteractable() const { return groupsAllowInteraction_ && interactable_; }

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
    spriteState_ = state;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted. A
// button held down while the pointer moves off the control clears isPointerInside_, but the state
// stays Pressed until the release.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    GameObject* go = GetGameObject();
    if (!go || !go->ActiveInHierarchy()) return;
    Graphic* target = TargetGraphic();
    switch (transition_) {
        case Transition::ColorTint: {
            if (!target) return;
            Color c = colors_.normalColor;
            switch (state) {
                case SelectionState::Normal: c = colors_.normalColor; break;
                case SelectionState::Highlighted: c = colors_.highlightedColor; break;
                case SelectionState::Pressed: c = colors_.pressedColor; break;
                case SelectionState::Selected: c = colors_.selectedColor; break;
                case SelectionState::Disabled: c = colors_.disabledColor; break;
            }
            // The multiplier scales the chosen colour first: a 0.78 channel becomes 0.39 with a
            // multiplier of 0.5. A zero duration asks for the colour without a fade.
            target->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            Image* image = GetImage();
            if (!image) return;
            SpritePtr sprite;
            switch (state) {
                case SelectionState::Normal: break;
                case SelectionState::Highlighted: sprite = spriteState_.highlightedSprite; break;
                case SelectionState::Pressed: sprite = spriteState_.pressedSprite; break;
                case SelectionState::Selected: sprite = spriteState_.selectedSprite; break;
                case SelectionState::Disabled: sprite = spriteState_.disabledSprite; break;
            }
            image->SetOverrideSprite(sprite);
            break;
        }
        case Transition::None:
            break;
    }
}

// On a control that is not interactable, entering or leaving changes only the flag. When
// interaction returns, SetInteractable or OnCanvasGroupChanged reads the flags and picks
// Highlighted if the pointer is still inside.
void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(CurrentSelectionState(), false);
}

// Writes neutral values straight to the graphic instead of using DoStateTransition, which returns
// early on an inactive object. The flags are dropped too, so a control disabled while held does
// not come back pressed.
void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    if (transition_ == Transition::ColorTint) {
        if (Graphic* g = TargetGraphic()) g->SetTintColor(Color::White());
    } else if (transition_ == Transition::SpriteSwap) {
        if (Image* image = GetImage()) image->SetOverrideSprite(nullptr);
    }
}

void Selectable::OnEnable() {
    RectTransform::Of(GetGameObject());
    if (std::find(Selectables().begin(), Selectables().end(), this) == Selectables().end())
        Selectables().push_back(this);
    if (!targetGraphic_) targetGraphic_ = GetGameObject()->GetComponent<Graphic>();
    // Refreshed before the transition, because CurrentSelectionState reads it through
    // IsInteractable.
    groupsAllowInteraction_ = CanvasGroup::AllowsInteraction(GetGameObject());
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    std::erase(Selectables(), this);
    InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
    bool allowed = CanvasGroup::AllowsInteraction(GetGameObject());
    if (allowed == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allowed;
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

// ---------------------------------------------------------------- Button

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    OnClick.Fire();
}

// ---------------------------------------------------------------- Toggle

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // SetGroup and OnEnable can both register the same toggle, so duplicates are filtered here.
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

// Turns off the other registered toggles. Each goes through Toggle::Set, which asks AnyTogglesOn
// whether it may stay off, so the caller must already have its own isOn_ set; otherwise a group
// without AllowSwitchOff would switch the last one back on.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy because a listener may register or unregister toggles during the loop.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // Without this, the last toggle to go off would find no other one on and turn itself back on
    // in Toggle::Set. The previous setting returns after the loop.
    allowSwitchOff_ = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        // Joining while on makes this toggle the group's choice and turns the others off, with
        // their callbacks.
        if (isOn_) group->NotifyToggleOn(this);
    }
    PlayEffect();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect();
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Kept so the event fires only on a net change. Clicking the only toggle that is on, in a
    // group that disallows switching off, goes from true to false to true and fires nothing.
    bool before = isOn_;
    // Stored before the group is consulted, since AnyTogglesOn and the nested Set calls on the
    // other toggles read it.
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActive() && IsActive()) {
        // A group that may not be empty keeps its last toggle on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    // Grouped toggles have already switched off and reported by now, so moving from one toggle to
    // another fires the old one's false before the new one's true.
    if (sendCallback && isOn_ != before) OnValueChanged.Fire(isOn_);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

// ---------------------------------------------------------------- Slider

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, false);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    // Set returns early if the value still fits, yet its fraction of the range may have moved, so
    // the visuals are refreshed regardless. Raising the maximum from 10 to 20 with a minimum of 0
    // and a value of 5 keeps the 5 but moves the handle from 0.5 to 0.25.
    Set(value_, false);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, false);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The bounds may be given in reverse, minimum above maximum, but std::clamp needs them
    // ordered.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::Value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::NormalizedValue() const {
    if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
    // Both differences change sign together, so a reversed range works: from 10 to 0, a value of
    // 7.5 gives -2.5 / -10 = 0.25.
    return Clamp01((Value() - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(v)); }

void Slider::Set(float value, bool sendCallback) {
    float v = ClampValue(value);
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) OnValueChanged.Fire(v);
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float nv = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        auto* image = fill->GetGameObject()->GetComponent<Image>();
        if (image && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(nv);
        } else if (ReverseValue()) {
            // At 0.25 a reversed fill spans 0.75 to 1 and grows from the far end; otherwise it
            // spans 0 to 0.25. The UI:: prefix is needed because the member Set hides the axis
            // helper.
            UI::Set(anchorMin, axis, 1 - nv);
        } else {
            UI::Set(anchorMax, axis, nv);
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        float p = ReverseValue() ? 1 - nv : nv;
        UI::Set(anchorMin, axis, p);
        UI::Set(anchorMax, axis, p);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsActive() || !IsInteractable() || data.button != PointerButton::Left) return;
    Selectable::OnPointerDown(data);
    offset_ = {0, 0};
    RectTransform* handle = handleRect_.Get();
    // A press on the handle stores where it was grabbed, so the handle does not jump under the
    // pointer. A press elsewhere moves the value there at once.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.pressPosition)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.pressPosition, local))
            offset_ = local;
    } else {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActive() || !IsInteractable() || data.button != PointerButton::Left) return;
    UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The parent of the handle is the track; without a handle the parent of the fill serves, and
    // with neither there is nothing to measure against.
    RectTransform* anchor = handleRect_.Get() ? handleRect_.Get() : fillRect_.Get();
    RectTransform* clickRect = anchor ? anchor->ParentRect() : nullptr;
    if (!clickRect) return;
    const int axis = AxisIndex();
    float extent = Get(clickRect->Size(), axis);
    if (extent <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, data.position, local)) return;
    RectF r = clickRect->Rect();
    local = local - Vector2{r.x, r.y};
    // With an extent of 200, a pointer at 60 and a grab offset of 10, the fraction is 50 / 200 =
    // 0.25; a reversed slider takes 0.75.
    float v = Clamp01((Get(local, axis) - Get(offset_, axis)) / extent);
    SetNormalizedValue(ReverseValue() ? 1 - v : v);
}

// ---------------------------------------------------------------- Scrollbar

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}
void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Scrollbar::SetSize(float v) {
    v = Clamp01(v);
    if (size_ == v) return;
    size_ = v;
    UpdateVisuals();
}
void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = std::clamp(steps, 0, 11);
    Set(value_, true);
    UpdateVisuals();
}

float Scrollbar::Value() const {
    float v = value_;
    // Snaps to evenly spaced stops, both ends included. Five steps put the stops 0.25 apart, so
    // 0.3 * 4 = 1.2 rounds to 1 and reads as 0.25.
    if (numberOfSteps_ > 1) v = std::round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float value, bool sendCallback) {
    float before = Value();
    value_ = Clamp01(value);
    // Compares stepped values, so going from 0.26 to 0.3 with five steps stores the new raw value
    // but redraws and fires nothing.
    if (before == Value()) return;
    UpdateVisuals();
    if (sendCallback) OnValueChanged.Fire(Value());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    const int axis = AxisIndex();
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    // The handle travels only the part of the bar it does not cover. With value 0.25 and size 0.2,
    // movement is 0.25 * 0.8 = 0.2, so the handle spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = Clamp01(Value()) * (1 - size_);
    if (ReverseValue()) {
        UI::Set(anchorMin, axis, 1 - movement - size_);
        UI::Set(anchorMax, axis, 1 - movement);
    } else {
        UI::Set(anchorMin, axis, movement);
        UI::Set(anchorMax, axis, movement + size_);
    }
    handle->SetAnchors(anchorMin, anchorMax);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    if (!IsActive() || !IsInteractable() || data.button != PointerButton::Left) return;
    offset_ = {0, 0};
    RectTransform* handle = handleRect_.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.pressPosition)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.pressPosition, local)) {
            RectF r = handle->Rect();
            // Measured from the centre of the handle. A press off the handle leaves the offset at
            // zero, so the first OnDrag aims that centre at the pointer.
            offset_ = local - Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsActive() || !IsInteractable() || data.button != PointerButton::Left) return;
    RectTransform* handle = handleRect_.Get();
    RectTransform* container = handle ? handle->ParentRect() : nullptr;
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, data.position, local)) return;
    RectF cr = container->Rect();
    Vector2 center = local - offset_ - Vector2{cr.x, cr.y};
    Vector2 corner = center - (handle->Size() - handle->SizeDelta()) * 0.5f;
    float parentSize = AxisIndex() == 0 ? cr.width : cr.height;
    float remaining = parentSize * (1 - size_);
    // A handle as long as the bar has nowhere to go, and the divisions below need a positive
    // length.
    if (remaining <= 0) return;
    switch (direction_) {
        // In a bar 200 wide with size 0.2, remaining is 160, so a corner at 40 gives 0.25, or 0.75
        // for RightToLeft.
        case Direction::LeftToRight: SetValue(Clamp01(corner.x / remaining)); break;
        case Direction::RightToLeft: SetValue(Clamp01(1 - corner.x / remaining)); break;
        case Direction::BottomToTop: SetValue(Clamp01(corner.y / remaining)); break;
        case Direction::TopToBottom: SetValue(Clamp01(1 - corner.y / remaining)); break;
    }
}

}  // namespace Korv::UI
