/*
 * Builds the building pack popup in code, fills it with one view per pack and passes buy clicks
 * on. Create makes the empty window, Initialize fetches the services the views need, and Open
 * turns the request's packs into views, so the three must run in that order. A currency pack's
 * click goes to the product consumer, a store pack's to the sale actions. Closed removes the
 * views, stops the scroll routine and gives back the frame rate request taken in Open; OnDestroy
 * gives it back for a popup that goes away while still open.
 */
#include "liveops/BuildingPackEventPopup.h"

#include <algorithm>

#include "content/assets/LoadedAsset.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/AnnouncementLayout.h"
#include "liveops/BuildingPackEventPopupRequest.h"
#include "liveops/BuildingPackLiveOpsEvent.h"
#include "liveops/ILiveOpsSaleActions.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

using AnnouncementLayout::Label;
using AnnouncementLayout::Object;

// Shared by the header, the scroll list and the pack views, so a change here resizes them
// together.
constexpr float PackWidth = 460.0f;

}  // namespace

// The base gets the popup's type as a typeid, and Open reads the request back as this class, so
// the two classes must be kept in step.
BuildingPackEventPopupRequest::BuildingPackEventPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                                                             CloseCallback closeCallback, DateTime endTime,
                                                             std::vector<std::shared_ptr<BuildingPackData>> buildingPacks)
    : AnnouncementWithTimerPopupRequest(typeid(BuildingPackEventPopup), std::move(loadedAsset), std::move(closeCallback),
                                        endTime),
      _buildingPacks(std::move(buildingPacks)) {}

// Pack views.

void BuildingPackBaseView::Initialize(SpritePtr backgroundSprite) {
    if (_backgroundImage) _backgroundImage->SetSprite(backgroundSprite);
    if (!_layoutElement) return;
    // A layout element without a preferred width falls back to PackWidth, since the height below
    // is scaled from this value.
    const float width = _layoutElement->PreferredWidth() > 0 ? _layoutElement->PreferredWidth() : PackWidth;
    float height = width;
    // A 920 x 400 picture at width 460 gets the height 400 / 920 * 460 = 200. The width test keeps
    // the division from zero; without a usable picture the view stays square, 460 x 460.
    if (backgroundSprite && backgroundSprite->Rect().width > 0)
        height = backgroundSprite->Rect().height / backgroundSprite->Rect().width * width;
    _layoutElement->SetPreferredHeight(height);
}

float BuildingPackBaseView::Height() const { return _layoutElement ? _layoutElement->PreferredHeight() : 0.0f; }

void BuildingPackCurrencyView::Initialize(SpritePtr backgroundSprite,
                                          std::shared_ptr<BuildingPackCurrencyData> buildingPackData,
                                          BuildingPackProductConsumer* buildingPackProductConsumer, GameState* gameState) {
    BuildingPackBaseView::Initialize(std::move(backgroundSprite));
    _buildingPackData = std::move(buildingPackData);
    _buildingPackProductConsumer = buildingPackProductConsumer;
    // Read through the member because the parameter has just been moved from. The pack must not be
    // null here.
    const Currency& price = _buildingPackData->Price();
    // A short balance of a currency the shop can top up still lets the player try.
    if (_button)
        _button->SetInteractable(gameState && (gameState->CanAfford(price) || GameState::CanShowMoreCashGold(price)));
    if (_currencyView) _currencyView->Initialize(price);
}

// With no consumer, as when the popup was initialized without a view model, the click does
// nothing.
void BuildingPackCurrencyView::OnBuyClicked() {
    if (_buildingPackProductConsumer && _buildingPackData)
        _buildingPackProductConsumer->PurchaseBuildingPack(*_buildingPackData);
}

void BuildingPackIAPView::Initialize(SpritePtr backgroundSprite, std::shared_ptr<BuildingPackIAPData> buildingPackIAPData,
                                     ILiveOpsSaleActions* purchaseHandler) {
    BuildingPackBaseView::Initialize(std::move(backgroundSprite));
    _buildingPackIAPData = std::move(buildingPackIAPData);
    _purchaseHandler = purchaseHandler;
    // The formatted price is finished text, so it goes in as a literal rather than as a key to
    // look up.
    if (_priceText && _buildingPackIAPData->StoreProduct())
        _priceText->SetLocalizedString(Localization::Literal(_buildingPackIAPData->StoreProduct()->FormattedPrice()));
}

void BuildingPackIAPView::OnBuyClicked() {
    if (_purchaseHandler && _buildingPackIAPData) _purchaseHandler->InitiatePurchase(_buildingPackIAPData->StoreProduct(), nullptr);
}

// The popup.

BuildingPackEventPopup* BuildingPackEventPopup::Create(GameObject* parent) {
    // The objects made here hold no event data yet; pictures and packs come in Open.
    auto* popup = AnnouncementLayout::MakeRoot<BuildingPackEventPopup>(parent, "BuildingPackEventPopup");
    GameObject* window = AnnouncementLayout::WindowOf(popup->GetGameObject());
    // The header and the pack list take the background's and the texts'
    // room: only the title and the countdown stay.
    if (popup->_parts.descriptionText) popup->_parts.descriptionText->GetGameObject()->SetActive(false);
    if (popup->_parts.subtitleText) popup->_parts.subtitleText->GetGameObject()->SetActive(false);
    auto* header = Object(window, "Header", {PackWidth, 90}, {0, 205})->AddComponent<UI::Image>();
    header->SetPreserveAspect(true);
    popup->_headerImage = header;
    GameObject* scrollObject = UI::Controls::CreateScrollView(window);
    auto* scrollTransform = UI::RectTransform::Of(scrollObject);
    // 20 wider than a pack: 480 for packs of 460.
    scrollTransform->SetSizeDelta({PackWidth + 20, 340});
    scrollTransform->SetAnchoredPosition({0, -20});
    popup->_scrollRect = scrollObject->GetComponent<UI::ScrollRect>();
    GameObject* content = popup->_scrollRect->Content()->GetGameObject();
    auto* column = content->AddComponent<UI::VerticalLayoutGroup>();
    column->SetSpacing(10);
    // Otherwise spare height would be shared out among the packs and stretch them out of the
    // picture ratio worked out in their Initialize.
    column->SetChildForceExpandHeight(false);
    auto* fitter = content->AddComponent<UI::ContentSizeFitter>();
    // Lets the content grow with its packs: two of height 200 and the spacing of 10 make 410, more
    // than the 340 of the scroll view, so there is something to scroll.
    fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    popup->_buildingPackViewParent = content;
    return popup;
}

// Without a view model the three service pointers stay null. The views accept that: a currency
// pack's button is then not interactable, and clicks have no effect.
void BuildingPackEventPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    _buildingPackProductConsumer = popupViewModel->Get<BuildingPackProductConsumer>();
    _gameState = popupViewModel->Get<GameState>();
    _purchaseHandler = popupViewModel->Get<ILiveOpsSaleActions>();
}

// Makes the parts both kinds share, then lets the pack's runtime type choose the view. Returns
// null for a type it does not know, which Open logs and skips.
BuildingPackBaseView* BuildingPackEventPopup::MakeView(const std::shared_ptr<BuildingPackData>& pack,
                                                       const SpritePtr& sprite) {
    // The height of 230 is only a starting size; the view's Initialize sets the preferred height
    // from the picture.
    GameObject* object = Object(_buildingPackViewParent, "BuildingPack", {PackWidth, PackWidth / 2}, {0, 0});
    auto* background = object->AddComponent<UI::Image>();
    auto* layout = object->AddComponent<UI::LayoutElement>();
    layout->SetPreferredWidth(PackWidth);
    GameObject* buy = Object(object, "BuyButton", {200, 60}, {PackWidth / 2 - 115, -40});
    auto* face = buy->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    auto* button = buy->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    button->SetInteractableStyle(ButtonStyleType::RectangleGreen);
    button->SetUninteractableStyle(ButtonStyleType::RectangleGrey);
    BuildingPackBaseView* view = nullptr;
    if (auto currency = std::dynamic_pointer_cast<BuildingPackCurrencyData>(pack)) {
        auto* v = object->AddComponent<BuildingPackCurrencyView>();
        // The parts must be set before Initialize, which skips those that are still null: a button
        // assigned later would miss its interactable state.
        v->_backgroundImage = background;
        v->_layoutElement = layout;
        v->_button = button;
        GameObject* amount = Object(buy, "Price", {190, 50}, {0, 0});
        v->_currencyView = amount->AddComponent<CurrencyView>();
        auto* icon = Object(amount, "Icon", {40, 40}, {-55, 0})->AddComponent<UI::Image>();
        icon->SetRaycastTarget(false);
        v->_currencyView->SetIcon(icon);
        v->_currencyView->SetAmountText(Label(amount, "Amount", {120, 40}, {25, 0}, 28, Color::White()));
        // Initialize is not virtual, so it has to be called on the concrete type. Through a base
        // pointer only the picture and the height would be set.
        v->Initialize(sprite, currency, _buildingPackProductConsumer, _gameState);
        view = v;
    } else if (auto iap = std::dynamic_pointer_cast<BuildingPackIAPData>(pack)) {
        auto* v = object->AddComponent<BuildingPackIAPView>();
        v->_backgroundImage = background;
        v->_layoutElement = layout;
        v->_button = button;
        v->_priceText = Label(buy, "Price", {190, 40}, {0, 0}, 28, Color::White());
        v->Initialize(sprite, iap, _purchaseHandler);
        view = v;
    }
    if (!view) {
        // The button sits under this object, so destroying it leaves no empty row in the list.
        GameObject::Destroy(object);
        return nullptr;
    }
    // One handler serves both kinds, because OnBuyClicked is virtual.
    button->OnClick.Add([view] { view->OnBuyClicked(); }, view);
    return view;
}

void BuildingPackEventPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Open(request);
    if (FPSLimiter* limiter = FPSLimiter::Instance()) {
        limiter->PushUnlimitedFPSRequest(this);
        // The limiter can be absent, so the flag records that a push really happened and that one
        // pop is owed.
        _fpsPushed = true;
    }
    auto typed = GetRequest<BuildingPackEventPopupRequest>();
    const LoadedAsset* asset = typed->LoadedAsset().get();
    SpritePtr header;
    // A missing header picture is no error: the image is hidden and the popup opens without it.
    const bool hasHeader = asset && asset->TryGetImage("Header", header);
    if (_headerImage) {
        _headerImage->SetSprite(hasHeader ? header : nullptr);
        _headerImage->GetGameObject()->SetActive(hasHeader);
    }
    for (const auto& pack : typed->BuildingPacks()) {
        // Packs parsed by BuildingPackEventData have passed this check already, but the request
        // takes whatever list it is given.
        if (!pack->IsValid()) {
            Log::Error(Fmt("{0} '{1}' will not be shown as it is marked as invalid: {2}", "BuildingPackData",
                           pack->BaseKey(), pack->ToString()));
            continue;
        }
        SpritePtr sprite;
        // Unlike the header, a pack without its picture is left out, while the other packs are
        // still shown.
        if (!asset || !asset->TryGetImage(pack->ImageId(), sprite)) {
            Log::Error("BuildingPackData '" + pack->BaseKey() + "' will not be shown as its sprite can not be found:  " +
                       pack->ImageId());
            continue;
        }
        if (BuildingPackBaseView* view = MakeView(pack, sprite))
            _buildingPackViews.push_back(view);
        else
            Log::Error("Unknown building pack type: " + std::string(typeid(*pack).name()));
    }
    // Ends a routine left from an earlier Open, so that two never move the list at once.
    StopScroll();
    _scrollRoutine = StartRoutine(ScrollToTopRoutine());
}

Routine BuildingPackEventPopup::ScrollToTopRoutine() {
    // The list has no height until the layout has run, so this waits frame by frame. StopScroll
    // ends the wait if the popup closes first.
    while (!_scrollRect || UI::RectTransform::Of(_scrollRect->GetGameObject())->Rect().height == 0.0f)
        co_yield nullptr;
    _scrollRect->SetVerticalNormalizedPosition(0.0f);
    co_yield WaitForSeconds{ScrollWaitTime};
    for (float t = 0.0f; t < ScrollTime;) {
        t += Time::DeltaTime();
        // The last frame can overshoot: t = 2.03 over 2.0 gives 1.015, which is clamped to 1.
        const float curve = _scrollCurve.Evaluate(std::clamp(t / ScrollTime, 0.0f, 1.0f));
        _scrollRect->SetVerticalNormalizedPosition(std::clamp(1.0f - curve, 0.0f, 1.0f));
        co_yield nullptr;
    }
    _scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void BuildingPackEventPopup::StopScroll() {
    if (_scrollRoutine) StopRoutine(_scrollRoutine);
    // With the handle reset, a second StopScroll has nothing to stop.
    _scrollRoutine = {};
}

void BuildingPackEventPopup::Closed() {
    if (_fpsPushed) {
        if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PopUnlimitedFPSRequest(this);
        // Cleared so that OnDestroy does not pop the same request a second time.
        _fpsPushed = false;
    }
    // A view is only a component, so its whole object is destroyed. The list is then emptied, as
    // its pointers must not be used again and the next Open adds new views.
    for (BuildingPackBaseView* view : _buildingPackViews) GameObject::Destroy(view->GetGameObject());
    _buildingPackViews.clear();
    StopScroll();
    BaseLiveOpsEventAnnouncementWithTimerPopup::Closed();
}

void BuildingPackEventPopup::OnDestroy() {
    // Needed only when the popup is destroyed while open, as Closed clears the flag. IsAvailable
    // is asked first because the result of Instance is used here without a null check.
    if (_fpsPushed && FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    _fpsPushed = false;
    BaseLiveOpsEventAnnouncementWithTimerPopup::OnDestroy();
}

}  // namespace Korv
