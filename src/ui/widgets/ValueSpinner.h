#pragma once
// Digit spinners: a column of numbers that snaps to the one in its middle,
// and a row of such columns read together as one value ("0" and "7" read
// as "07"). A drag ends on the nearest number; each wheel step moves one
// number; the value changes only by the player's hand, never by SetValue.
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/widgets/FocusRewardsScrollRectBase.h"
#include "ui/widgets/RewardScrollRectItemBase.h"

namespace Korv {

class KorvText;

class NumberSpinnerScrollRectItem : public RewardScrollRectItemBase {
public:
    // The layout's number: kept as invariant digits and shown localised.
    void SetParts(KorvText* text, int value);
    const std::string& Value() const { return _valueText; }

private:
    WeakRef<KorvText> _text;
    int _value = 0;
    std::string _valueText = "0";
};

class NumberSpinnerScrollRect : public FocusRewardsScrollRectBase<NumberSpinnerScrollRectItem> {
public:
    // Hands the layout's items to the list.
    void Initialize();
    void SetScrollItems(std::vector<NumberSpinnerScrollRectItem*> items);
    // One number per wheel step, at once (away from the player: towards the
    // first), then the focus event as after a drag.
    void OnScroll(UI::PointerEventData& data) override;

protected:
    // Nothing to reveal: the numbers are shown from the start.
    Routine AnimationRoutine() override;

private:
    std::vector<WeakRef<NumberSpinnerScrollRectItem>> _scrollItems;
};

class ValueSpinner : public UI::UIBehaviour {
public:
    Event<> SpinnerValueChangedEvent;

    void Initialize();
    void Deinitialize();
    // Glides to the first number reading `value`; nothing when none does.
    void SetValue(const std::string& value);
    void ResetScrollPosition();
    // The focused number, none when no number is focused.
    std::optional<std::string> Value() const;

    void SetScrollRect(NumberSpinnerScrollRect* scrollRect) { _numberSpinnerScrollRect = scrollRect; }
    NumberSpinnerScrollRect* ScrollRect() const { return _numberSpinnerScrollRect.Get(); }

private:
    void FireSpinnerValueChangedEvent() { SpinnerValueChangedEvent.Fire(); }

    WeakRef<NumberSpinnerScrollRect> _numberSpinnerScrollRect;
    Subscription _focusChanged;
};

class ValueSpinnersComponent : public UI::UIBehaviour {
public:
    // The spinners' values, left to right, after the player moved one.
    Event<std::string> ValueSpinnersValueChangedEvent;

    void Initialize();
    // Padded on the left with the default character to one per spinner;
    // nothing for an empty value.
    void SetValue(const std::string& value);
    void ResetSpinners();

    void SetParts(std::vector<ValueSpinner*> spinners, char defaultValue);
    const std::vector<WeakRef<ValueSpinner>>& Spinners() const { return _valueSpinners; }

protected:
    void OnDestroy() override;

private:
    void OnSpinnerValueChangedEvent();

    std::vector<WeakRef<ValueSpinner>> _valueSpinners;
    std::vector<Subscription> _subscriptions;
    char _defaultValue = '0';
};

}  // namespace Korv
