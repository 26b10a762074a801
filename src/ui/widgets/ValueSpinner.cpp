/*
 * Passes a change of focus upwards and a value downwards. A column raises its focus event, its
 * ValueSpinner forwards that, and the row component joins the focused numbers into one string and
 * fires it. In the other direction the row pads a string and gives one character to each spinner,
 * which focuses the matching item. Initialize on the row sets up each spinner and its list, and
 * destroying the row undoes this.
 */
#include "ui/widgets/ValueSpinner.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvText.h"

namespace Korv {

void NumberSpinnerScrollRectItem::SetParts(KorvText* text, int value) {
    _text = text;
    _value = value;
    // Plain digits kept apart from the localised label, since SetValue and Value work on this
    // text.
    _valueText = std::to_string(value);
    if (KorvText* label = _text.Get()) label->SetLocalizedString(Translation::Localization::Integer(_value));
}

void NumberSpinnerScrollRect::SetScrollItems(std::vector<NumberSpinnerScrollRectItem*> items) {
    _scrollItems.assign(items.begin(), items.end());
}

void NumberSpinnerScrollRect::Initialize() {
    std::vector<NumberSpinnerScrollRectItem*> items;
    // Items that no longer exist are left out, so the list gets only live ones, in layout order.
    for (const auto& ref : _scrollItems)
        if (NumberSpinnerScrollRectItem* item = ref.Get()) items.push_back(item);
    FocusRewardsScrollRectBase::Initialize(items);
}

Routine NumberSpinnerScrollRect::AnimationRoutine() {
    // Yields once, so the animation does not finish within the first step of the routine.
    co_yield nullptr;
    FinishAnimation();
}

void NumberSpinnerScrollRect::OnScroll(UI::PointerEventData& data) {
    UI::RectTransform* content = Content();
    if (!IsActive() || !content || data.scrollDelta.y == 0) return;
    const int from = GetClosestItemIndex();
    if (from < 0) return;
    // Only the sign of the wheel movement counts: a delta of 3 moves one number, as a delta of 1
    // does.
    const int step = data.scrollDelta.y > 0 ? -1 : 1;
    int to = from;
    // Skips items that are gone or switched off. From index 4 with step -1 and item 3 inactive,
    // the target is 2; with no active item that way the target stays 4.
    for (int i = from + step; i >= 0 && i < static_cast<int>(Items.size()); i += step) {
        NumberSpinnerScrollRectItem* item = Items[static_cast<std::size_t>(i)].Get();
        if (item && item->GetGameObject()->ActiveSelf()) {
            to = i;
            break;
        }
    }
    // A glide under way would carry the content past the step.
    if (_snapRoutine.IsValid()) StopRoutine(_snapRoutine);
    _snapRoutine = {};
    StopMovement();
    content->SetAnchoredPosition(GetDeltaPositionToCenter(to).XY());
    // At the end of the column the content is only centred again, and no event is raised.
    if (to != from) FireFocusedItemChangedEvent();
}

void ValueSpinner::Initialize() {
    NumberSpinnerScrollRect* list = _numberSpinnerScrollRect.Get();
    if (!list) return;
    // Runs before the subscription, so focus events raised while the list is set up are not
    // forwarded.
    list->Initialize();
    _focusChanged = list->FocusedItemChangedEvent.Subscribe([this] { FireSpinnerValueChangedEvent(); });
}

void ValueSpinner::Deinitialize() {
    if (NumberSpinnerScrollRect* list = _numberSpinnerScrollRect.Get()) list->Deinitialize();
    _focusChanged.Reset();
}

void ValueSpinner::SetValue(const std::string& value) {
    NumberSpinnerScrollRect* list = _numberSpinnerScrollRect.Get();
    if (!list) return;
    for (const auto& ref : list->Items) {
        // An exact text match: "7" finds the number 7, "07" does not.
        if (NumberSpinnerScrollRectItem* item = ref.Get(); item && item->Value() == value) {
            list->SetFocusedItem(item);
            return;
        }
    }
}

void ValueSpinner::ResetScrollPosition() {
    if (NumberSpinnerScrollRect* list = _numberSpinnerScrollRect.Get()) list->ResetScrollPosition();
}

std::optional<std::string> ValueSpinner::Value() const {
    NumberSpinnerScrollRect* list = _numberSpinnerScrollRect.Get();
    NumberSpinnerScrollRectItem* item = list ? list->FocusedItem() : nullptr;
    if (!item) return std::nullopt;
    return item->Value();
}

void ValueSpinnersComponent::SetParts(std::vector<ValueSpinner*> spinners, char defaultValue) {
    _valueSpinners.assign(spinners.begin(), spinners.end());
    _defaultValue = defaultValue;
}

void ValueSpinnersComponent::Initialize() {
    // Drops the handlers of an earlier Initialize, so that one change is not reported twice.
    _subscriptions.clear();
    for (const auto& ref : _valueSpinners) {
        ValueSpinner* spinner = ref.Get();
        if (!spinner) continue;
        spinner->Initialize();
        _subscriptions.push_back(spinner->SpinnerValueChangedEvent.Subscribe([this] { OnSpinnerValueChangedEvent(); }));
    }
}

void ValueSpinnersComponent::SetValue(const std::string& value) {
    if (_valueSpinners.empty() || value.empty()) return;
    std::string padded = value;
    // With three spinners and default '0', "5" becomes "005". Spinners that no longer exist still
    // count, which keeps each character at its own position.
    if (padded.size() < _valueSpinners.size()) padded.insert(0, _valueSpinners.size() - padded.size(), _defaultValue);
    for (std::size_t i = 0; i < _valueSpinners.size(); ++i)
        if (ValueSpinner* spinner = _valueSpinners[i].Get()) spinner->SetValue(std::string(1, padded[i]));
}

void ValueSpinnersComponent::ResetSpinners() {
    for (const auto& ref : _valueSpinners)
        if (ValueSpinner* spinner = ref.Get()) spinner->ResetScrollPosition();
}

void ValueSpinnersComponent::OnSpinnerValueChangedEvent() {
    std::string value;
    for (const auto& ref : _valueSpinners)
        if (ValueSpinner* spinner = ref.Get())
            if (auto digit = spinner->Value()) value += *digit;
    ValueSpinnersValueChangedEvent.Fire(value);
}

void ValueSpinnersComponent::OnDestroy() {
    // Cleared first, so that a focus change during the teardown below cannot fire the row's event.
    _subscriptions.clear();
    for (const auto& ref : _valueSpinners)
        if (ValueSpinner* spinner = ref.Get()) spinner->Deinitialize();
    UI::UIBehaviour::OnDestroy();
}

}  // namespace Korv
