/*
 * Builds the live-ops event buttons and ties each one to the active event of its type. CreateAll
 * makes two rows and one button per slot, with its type and parts set; Initialize then looks up
 * the query for that type, so the type has to be set before it. From there an event passes through
 * SetEvent to the timer and the picture, and a change in the picture's showing leads to
 * UpdateVisibility.
 */
#include "game/hud/HUDLiveOpsEventButton.h"

#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "liveops/LiveOpsEventImage.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/HUDRegion.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

void HUDLiveOpsEventButton::SetParts(LiveOpsEventImage* buttonImage, DateTimeTimerView* timer) {
    _buttonImage = buttonImage;
    _timer = timer;
    // Reset first, so that a null image leaves no subscription to the previous one.
    _imageShowing.Reset();
    if (_buttonImage) _imageShowing = _buttonImage->IsShowingChangedEvent.Subscribe([this] { UpdateVisibility(false); });
}

// Can be called again, since the old subscription is dropped before the new query is read. A null
// manager clears the event, which also stops the timer.
void HUDLiveOpsEventButton::Initialize(LiveOpsEventQueryManager* liveOpsEventQueryManager) {
    _activeChanged.Reset();
    _eventQuery = liveOpsEventQueryManager ? &liveOpsEventQueryManager->GetQuery(_liveOpsEventType) : nullptr;
    if (!_eventQuery) return SetEvent(nullptr);
    _activeChanged = _eventQuery->ActiveEventChangedEvent.Subscribe([this](const LiveOpsEventPtr& e) { SetEvent(e); });
    // Takes over an event that is already active, without waiting for the next change.
    SetEvent(_eventQuery->ActiveEvent());
}

void HUDLiveOpsEventButton::SetEvent(const LiveOpsEventPtr& liveOpsEvent) {
    // This subscription belongs to the event shown so far. If it were kept, a timing change in the
    // old event would restart the timer with the wrong end time.
    _timingChanged.Reset();
    _event = liveOpsEvent;
    if (_event) {
        _timingChanged = _event->TimingChangedEvent.Subscribe([this](LiveOpsEvent* e) {
            if (_timer) _timer->StartTimer(e->EndDateTime(), true);
        });
        if (_timer) _timer->StartTimer(_event->EndDateTime(), true);
    } else if (_timer) {
        _timer->StopTimer();
    }
    // The picture decides the rest: it fires its change, which updates.
    if (_buttonImage) {
        if (_event) _buttonImage->Initialize(_event->StartRequestableAsset(), ImageKey);
        else _buttonImage->Deinitialize();
    } else {
        // Without an image no change event will come, so visibility is updated directly; the image
        // condition is false then, and the button hides.
        UpdateVisibility(false);
    }
}

void HUDLiveOpsEventButton::UpdateVisibility(bool fastDisappear) {
    const bool imageShowing = _buttonImage && _buttonImage->IsShowing();
    SetVisibility(RegionShowing() && _event && imageShowing, fastDisappear);
}

void HUDLiveOpsEventButton::OnClicked() {
    if (_event) _event->TryShowStartAnnouncementPopup(nullptr);
}

// The callbacks capture this object, so the subscriptions go before the state they use, and the
// base class is torn down last.
void HUDLiveOpsEventButton::OnDestroy() {
    _activeChanged.Reset();
    _timingChanged.Reset();
    _imageShowing.Reset();
    _event.reset();
    _eventQuery = nullptr;
    HUDRegionElement::OnDestroy();
}

namespace {

// One button to build: the event type it follows, the region it joins, and whether it goes into
// the right row.
struct Slot {
    LiveOpsEventType type;
    HUDRegionType region;
    bool right;
};

// The top-left row under the quest buttons and the top-right column's
// sale buttons, as the regions group them.
constexpr Slot Slots[] = {
    {LiveOpsEventType::ExtraXP, HUDRegionType::DoubleXpEventButton, false},
    {LiveOpsEventType::CurrencyExchange, HUDRegionType::CurrencyExchangeEventButton, false},
    {LiveOpsEventType::Island, HUDRegionType::IslandSaleEventButton, false},
    {LiveOpsEventType::KeyToSuccess, HUDRegionType::KeyToSuccessEventButton, false},
    {LiveOpsEventType::BuildingPack, HUDRegionType::BuildingPackEventButton, false},
    {LiveOpsEventType::Building, HUDRegionType::BuildingSaleEventButton, false},
    {LiveOpsEventType::GoldProfitBuilding, HUDRegionType::GoldProfitBuildingSaleEventButton, true},
    {LiveOpsEventType::Upgrade, HUDRegionType::UpgradeSaleEventButton, true},
};

constexpr Vector2 ButtonSize{96, 112};

// The width is 4 * 96 + 24 = 408, room for four buttons and the three gaps of 8 between them. The
// one corner serves for all three anchor arguments, so the offsets count from it: the right row
// sits 16 in from the right edge and 350 down.
GameObject* Row(GameObject* hud, const char* name, bool right) {
    const Vector2 anchor = right ? Vector2{1, 1} : Vector2{0, 1};
    GameObject* row = UI::Controls::CreateUIObject(name, hud, {4 * ButtonSize.x + 24, ButtonSize.y});
    UI::RectTransform::Of(row)->Set(anchor, anchor, anchor, right ? Vector2{-16, -350} : Vector2{16, -344},
                                    {4 * ButtonSize.x + 24, ButtonSize.y});
    // Only the shown buttons take room, from the corner outwards.
    auto* layout = row->AddComponent<UI::HorizontalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildAlignment(right ? UI::TextAnchor::UpperRight : UI::TextAnchor::UpperLeft);
    // With expanding and size control both off, the buttons keep their own 96 by 112 size instead
    // of being stretched across the row.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    return row;
}

HUDLiveOpsEventButton* CreateButton(GameObject* row, const Slot& slot) {
    const std::string name = EnumNames<LiveOpsEventType>::Name(slot.type) + "EventButton";
    GameObject* object = UI::Controls::CreateUIObject(name, row, ButtonSize);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    auto* korvButton = object->AddComponent<KorvButton>();
    korvButton->SetTargetGraphic(face);
    korvButton->SetInteractableStyle(ButtonStyleType::RoundedGold);
    korvButton->ApplyStyle(ButtonStyleType::RoundedGold);

    GameObject* imageObject = UI::Controls::CreateUIObject("Image", object, {80, 80});
    UI::RectTransform::Of(imageObject)->SetAnchoredPosition({0, 12});
    auto* picture = imageObject->AddComponent<UI::Image>();
    picture->SetPreserveAspect(true);
    // The picture and the timer text take no raycasts, so a tap on them reaches the button's face.
    picture->SetRaycastTarget(false);
    auto* image = imageObject->AddComponent<LiveOpsEventImage>();
    image->SetImage(picture);

    GameObject* timerObject = UI::Controls::CreateUIObject("Timer", object, {ButtonSize.x, 28});
    // Measured from the button's centre: -112 / 2 + 14 = -42, so the 28 high timer ends exactly at
    // the button's lower edge.
    UI::RectTransform::Of(timerObject)->SetAnchoredPosition({0, -ButtonSize.y / 2 + 14});
    auto* timerText = timerObject->AddComponent<KorvText>();
    timerText->SetFontSize(18);
    timerText->SetColor(Color::White());
    timerText->SetAlignment(UI::TextAnchor::MiddleCenter);
    timerText->SetRaycastTarget(false);
    timerText->ApplyStyle(TextStyleType::WhiteHeaderSh);
    auto* timer = timerObject->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(timerText);

    auto* button = object->AddComponent<HUDLiveOpsEventButton>();
    button->SetLiveOpsEventType(slot.type);
    button->SetParts(image, timer);
    korvButton->OnClick.Add([button] { button->OnClicked(); }, button);
    // Starts inactive, as there is no event or picture to show yet.
    object->SetActive(false);
    return button;
}

}  // namespace

// The buttons come back in slot order but without a query, so Initialize has to be called on each
// before it can show an event. Where regionOf returns null, the button is still created and
// returned, just not added to a region.
std::vector<HUDLiveOpsEventButton*> HUDLiveOpsEventButton::CreateAll(
    GameObject* hud, const std::function<HUDRegion*(HUDRegionType)>& regionOf) {
    GameObject* left = Row(hud, "LiveOpsEventButtonsLeft", false);
    GameObject* right = Row(hud, "LiveOpsEventButtonsRight", true);
    std::vector<HUDLiveOpsEventButton*> buttons;
    for (const Slot& slot : Slots) {
        HUDLiveOpsEventButton* button = CreateButton(slot.right ? right : left, slot);
        if (HUDRegion* region = regionOf(slot.region)) region->AddElement(button);
        buttons.push_back(button);
    }
    return buttons;
}

}  // namespace Korv
