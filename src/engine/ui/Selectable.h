/*
 * Declares one base that owns the pointer flags and the look, and the controls that derive from it
 * and add a click event or a value. Each control with a value has two public setters over a
 * private Set: one fires OnValueChanged, the other stays silent, so code that mirrors a value can
 * avoid triggering its own listener. References to graphics, rectangles and groups are weak and
 * may read as null. Overrides of the enable, disable and pointer-down hooks call the base version
 * too, because it maintains the shared state.
 */
#pragma once
// Controls the player presses: the selectable base with its visual states
// and the state-transition hook, and the button, toggle, slider and
// scrollbar built on it. A selectable is interactable when its own flag is
// set and no canvas group above it forbids interaction.
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Korv::UI {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Tints for each state, multiplied by colorMultiplier before they reach the target graphic and
// used only under Transition::ColorTint. Instant changes ignore fadeDuration.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// There is no sprite for the normal state, which clears the override instead.
struct SpriteState {
    SpritePtr highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    ~Selectable() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and the canvas groups above it.
    virtual bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state);
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // Null when the target graphic is unset or is not an Image, in which case SpriteSwap has no
    // effect.
    Image* GetImage() const { return dynamic_cast<Image*>(TargetGraphic()); }

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return isPointerInside_; }
    bool IsPointerDown() const { return isPointerDown_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    // Enabled selectables of active objects.
    static const std::vector<Selectable*>& AllSelectables();

protected:
    // Runs on every change of visual state; `instant` skips fades.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    void InstantClearState();
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;

private:
    bool interactable_ = true;
    // Cached result of CanvasGroup::AllowsInteraction, refreshed on enable and when a canvas group
    // changes, so IsInteractable need not ask again on each call.
    bool groupsAllowInteraction_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    WeakRef<Graphic> targetGraphic_;
    // Tracked even while the control is not interactable, so the right state shows once it is
    // again; cleared on disable.
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;
    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button as a press would (when active and interactable).
    void Press();
};

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public UIBehaviour {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    // Changing this does not touch the toggles; Toggle::Set reads it the next time one is switched
    // off.
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    // Raw pointers that do not own; a toggle removes itself when it is disabled, destroyed or
    // moved to another group.
    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

// An on/off control that can share a group. Its state survives being disabled, but it counts as a
// member of the group only while enabled.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    // The checkmark shown while on.
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    Event<bool> OnValueChanged;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool sendCallback);
    void PlayEffect();

    bool isOn_ = false;
    WeakRef<ToggleGroup> group_;
    WeakRef<Graphic> graphic_;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Maps a value in a range onto a fill, a handle, or both; either may be missing. A press off the
// handle moves the value at once, and dragging continues from there.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = SliderDirection;

    float MinValue() const { return minValue_; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float Value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Lets the drag begin with the first small movement instead of waiting for the threshold.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    int AxisIndex() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    // True when the value grows against the axis, towards the left or the bottom.
    bool ReverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    // Kept clamped, and rounded while wholeNumbers_ is set, because Set is the only writer.
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    WeakRef<RectTransform> fillRect_, handleRect_;
    // Grab point in the local space of the handle, subtracted in UpdateDrag; zero when the press
    // missed the handle.
    Vector2 offset_{0, 0};
};

// Reports where a handle sits, as a 0 to 1 fraction of its free travel. Unlike in Slider, the
// value follows dragging and not a press alone, and the handle has a length of its own.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    // Position of the handle, 0 to 1 (stepped when NumberOfSteps > 1).
    float Value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // Handle size as a fraction of the bar, 0 to 1.
    float Size() const { return size_; }
    void SetSize(float v);
    int NumberOfSteps() const { return numberOfSteps_; }
    // Limited to 0 to 11; both 0 and 1 mean continuous movement.
    void SetNumberOfSteps(int steps);

    Event<float> OnValueChanged;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    int AxisIndex() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool ReverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    WeakRef<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    // Raw position, clamped but not stepped, so going back to continuous movement restores 0.3
    // where five steps read 0.25.
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 offset_{0, 0};
};

}  // namespace Korv::UI
