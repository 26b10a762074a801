/*
 * Fills the island window from an IslandPopupContent and hands the button clicks back to it.
 * Initialize fetches the services and creates the content, Open points it at the requested island
 * and fills the parts, and Closed takes all that down again. UpdateContent picks the group of
 * parts to show and, for a trip under way, starts a routine that refreshes the timer and closes
 * the window at the end. The sale event is held from Open to Closed and bears on the picture, the
 * banner and the prices.
 */
#include "worldmap/IslandPopup.h"

#include <string>

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/EnumNames.h"
#include "core/DateTime.h"
#include "core/services/Timing.h"
#include "economy/UpspeedableProcessBase.h"
#include "economy/money/Currency.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "island/Island.h"
#include "island/IslandProperties.h"
#include "island/IslandViewTemplates.h"
#include "island/IslandsManager.h"
#include "island/VisitedIslandHooks.h"
#include "liveops/LiveOpsEventImage.h"
#include "liveops/LiveOpsEventsUtility.h"
#include "liveops/SaleEvents.h"
#include "economy/ModifiableCurrency.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "worldmap/WorldMap.h"

namespace Korv {

using Translation::Localization;

IslandPopupRequest::IslandPopupRequest(std::shared_ptr<const IslandProperties> islandProperties,
                                       std::shared_ptr<IslandSaleEvent> islandSaleEvent)
    : PopupRequest(typeid(IslandPopup), true, true, true, false, false, DefaultHiddenHudRegion),
      _islandProperties(std::move(islandProperties)),
      _islandSaleEvent(std::move(islandSaleEvent)) {}

void IslandPopupSurfaceTypeElement::Initialize(SurfaceType surfaceType, float percentage) {
    const ArtLibrary& art = IslandViewTemplates::SharedArt();
    // The enum's name is part of both art keys, so a renamed surface needs its art renamed with
    // it.
    const std::string name = EnumNames<SurfaceType>::Name(surfaceType);
    if (icon) icon->SetSprite(art.Get("Surfaces/" + name + "Icon"));
    if (frame) frame->SetSprite(art.Get("Surfaces/" + name + "Frame"));
    // Rounds to the nearest whole percent: 0.336 becomes 34. Each row rounds by itself, so the
    // rows need not add up to 100; three equal thirds show 33 each.
    if (percentageText)
        percentageText->SetLocalizedString(Localization::Percentage(static_cast<std::int32_t>(percentage * 100.0f + 0.5f)));
}

// Without a price the button cannot be pressed and its text is blank, while the icon keeps the
// sprite it had.
void IslandPurchaseButton::Initialize(const std::optional<Currency>& price, const ModifiableCurrency* modifiablePrice,
                                      const IslandSaleEvent* islandSaleEvent) {
    if (button) button->SetInteractable(price.has_value());
    // True only when both prices are there, which is why the old price below can be read without
    // another null check.
    const bool lowered = price && modifiablePrice && modifiablePrice->IsModified();
    if (saleContainer) saleContainer->SetActive(islandSaleEvent != nullptr);
    if (islandSaleEvent && saleBadgeText)
        saleBadgeText->SetLocalizedString(LiveOpsEventsUtility::GetDiscountPercentageText(*islandSaleEvent));
    if (oldPriceContainer) oldPriceContainer->SetActive(lowered);
    if (saleBadge) saleBadge->SetActive(lowered);
    if (oldPriceText && lowered) oldPriceText->SetLocalizedString(Localization::Integer(modifiablePrice->BaseCurrency().Value));
    if (icon && price)
        if (CurrencySpriteAssetCollection* sprites = CurrencySpriteAssetCollection::Instance())
            icon->SetSprite(sprites->GetCurrencySprite(price->ToCurrencyType(), CurrencySpriteSize::Smallest));
    if (priceText)
        priceText->SetLocalizedString(price ? Localization::Integer(price->Value) : Localization::Literal(""));
}

void IslandPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    _islandsManager = popupViewModel->Get<IslandsManager>();
    _worldMap = popupViewModel->Get<WorldMap>();
    _timing = popupViewModel->Get<Timing>();
    _popupManager = popupViewModel->Get<PopupManager>();
    // With either service absent the content stays null; Open and the click handlers check for
    // that and do nothing more.
    if (_worldMap && _islandsManager) _content = std::make_unique<IslandPopupContent>(*_worldMap, *_islandsManager);
}

void IslandPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<IslandPopupRequest>();
    if (!typed || !typed->GetIslandProperties() || !_content) return;
    const IslandId island = typed->GetIslandProperties()->IslandId();
    _islandSaleEvent = typed->GetIslandSaleEvent();
    const std::string name = EnumNames<IslandId>::Name(island);
    // The sale's own picture of this island, once its asset is downloaded.
    if (_parts.islandSaleImage) {
        _parts.islandSaleImage->Initialize(_islandSaleEvent ? _islandSaleEvent->StartRequestableAsset() : nullptr, name);
        // The picture may become ready after the window has opened, so each change of its showing
        // state chooses between the two pictures again.
        _salePictureShowing = _parts.islandSaleImage->IsShowingChangedEvent.Subscribe([this] { UpdateIslandImage(); });
    }
    // Must come before the lines below, which ask the content which island is shown and whether it
    // is unlocked.
    _content->Open(island);
    if (_parts.title) _parts.title->SetLocalizedString(Localization::Key("island_name_" + name));
    if (_parts.islandImage) _parts.islandImage->SetSprite(IslandViewTemplates::SharedArt().Get("WorldMap/" + name + "Popup"));
    if (_parts.islandSaleBanner) {
        // An unlocked island has nothing left to buy, so its sale is not announced.
        if (!_islandSaleEvent || _content->IsUnlocked()) {
            _parts.islandSaleBanner->Hide();
        } else {
            auto title = _islandSaleEvent->Title();
            _parts.islandSaleBanner->Show(title ? title : Localization::Key("sale"), _islandSaleEvent->EndDateTime(),
                                          false);
        }
    }
    UpdateSurfaceTypes();
    UpdateContent();
    UpdateIslandImage();
}

void IslandPopup::UpdateIslandImage() {
    // The sale picture needs a locked island and an image that is really showing; otherwise the
    // ordinary one stays, so exactly one of the two is chosen.
    const bool sale = _content && !_content->IsUnlocked() && _parts.islandSaleImage &&
                      _parts.islandSaleImage->IsShowing();
    if (_parts.islandSaleImageRoot) _parts.islandSaleImageRoot->SetActive(sale);
    if (_parts.islandImage) _parts.islandImage->GetGameObject()->SetActive(!sale);
}

void IslandPopup::ClearSalePicture() {
    // Dropped first, so that Deinitialize cannot call back into UpdateIslandImage.
    _salePictureShowing.Reset();
    if (_parts.islandSaleImage) _parts.islandSaleImage->Deinitialize();
}

void IslandPopup::UpdateSurfaceTypes() {
    // Hides every row first, so none is left from an earlier island. Four shares in six rows leave
    // two hidden; shares beyond the last row are not shown.
    for (const auto& row : _parts.surfaceRows) row.root->SetActive(false);
    Island* island = _islandsManager ? _islandsManager->GetIsland(_content->Island()) : nullptr;
    if (!island) return;
    const auto shares = IslandPopupContent::SurfaceShares(island->IsometricGrid());
    for (std::size_t k = 0; k < shares.size() && k < _parts.surfaceRows.size(); ++k) {
        _parts.surfaceRows[k].root->SetActive(true);
        _parts.surfaceRows[k].Initialize(shares[k].first, shares[k].second);
    }
}

void IslandPopup::ToggleContent(ContentType type) {
    _shownContent = type;
    // Every root is set on each call, on or off, so a change of type leaves no part of the former
    // group behind. Roots that are null are passed over.
    const IslandPopupContent::Groups g = IslandPopupContent::GroupsOf(type);
    auto set = [](GameObject* o, bool on) {
        if (o) o->SetActive(on);
    };
    set(_parts.lockedRoot, g.locked);
    set(_parts.islandLockRoot, g.locked);
    set(_parts.airshipAvailableRoot, g.airshipAvailable);
    set(_parts.airshipUnavailableRoot, g.airshipUnavailable);
    set(_parts.unlockingRoot, g.unlocking);
    set(_parts.unlockedRoot, g.unlocked);
}

void IslandPopup::UpdateContent() {
    // Stops a running timer first, or a second call during a trip would leave two routines writing
    // the same texts. Callers must have checked _content, which is used unchecked here.
    StopProcessView();
    const ContentType type = _content->DetermineContentType();
    ToggleContent(type);
    if (type == ContentType::LockedAirshipAvailable || type == ContentType::LockedAirshipUnavailable) {
        // A negative duration stands for no known travel time and shows as a dash; 0 is still
        // shown as a time.
        if (_parts.unlockDurationText)
            _parts.unlockDurationText->SetLocalizedString(
                _content->Duration() >= 0
                    ? Localization::TimeSpan(TimeSpan::FromSeconds(_content->Duration()), true)
                    : Localization::Literal("-"));
        _parts.cashPriceButton.Initialize(_content->CashPrice(), _content->CashModifiablePrice(), _islandSaleEvent.get());
        _parts.goldPriceButton.Initialize(_content->GoldPrice(), _content->GoldModifiablePrice(), _islandSaleEvent.get());
    } else if (type == ContentType::Unlocking) {
        _processView = StartRoutine(ProcessViewRoutine());
    } else if (type == ContentType::Unlocked && _parts.unlockedText) {
        _parts.unlockedText->SetLocalizedString(OwnerText());
    }
}

// On a visited player's map the island is theirs, not the player's.
Translation::ILocalizedStringPtr IslandPopup::OwnerText() const {
    const auto& visited = _islandsManager ? _islandsManager->IslandsVisitingData() : nullptr;
    if (!visited) return Localization::Key("island_popup_unlocked");
    // The hook may be unset or return an empty name; both lead to the text for an unknown owner.
    const auto displayName = VisitedIslandHooks::Get().displayName;
    const std::string name = displayName ? displayName(*visited) : std::string();
    if (name.empty()) return Localization::Key("island_popup_visited_unknown");
    return Localization::Format(Localization::Key("island_popup_visited_owner"), {Localization::Literal(name)});
}

// The running trip's timer, every second of game time; the popup closes
// once the trip has ended.
Routine IslandPopup::ProcessViewRoutine() {
    while (true) {
        // Looked up anew on each pass, so a trip that has gone or been replaced since the last
        // wait is noticed.
        const auto& process = _worldMap ? _worldMap->Airship().TravelUpspeedableProcess() : nullptr;
        if (!process || !process->IsRunning()) {
            // The handle goes before the window closes, because Closed calls StopProcessView,
            // which would otherwise stop the very routine that is running.
            _processView.reset();
            OnCloseClicked();
            co_return;
        }
        if (_parts.unlockingTimerText)
            _parts.unlockingTimerText->SetLocalizedString(
                Localization::TimeSpan(TimeSpan::FromSeconds(std::max(0.0, process->TimeLeft())), true));
        if (_parts.speedupPriceText) _parts.speedupPriceText->SetLocalizedString(Localization::Integer(process->UpspeedCost().Value));
        // Woken at game time 100.4, it waits until 101.4. Without a Timing the condition holds at
        // once and nothing is compared with the clock.
        const double until = _timing ? _timing->GameTime() + 1.0 : 0.0;
        co_yield WaitUntil([this, until] { return !_timing || _timing->GameTime() >= until; });
    }
}

void IslandPopup::StopProcessView() {
    if (_processView) StopRoutine(*_processView);
    // Cleared so that a repeated call does nothing; both UpdateContent and Closed come through
    // here.
    _processView.reset();
}

void IslandPopup::OnUnlockClicked() {
    // The window closes only if the content reports success; otherwise it stays open as it was.
    // The next two handlers work the same way.
    if (_content && _content->OnUnlockClicked()) OnCloseClicked();
}

void IslandPopup::OnUnlockInstantClicked() {
    if (_content && _content->OnUnlockInstantClicked()) OnCloseClicked();
}

void IslandPopup::OnOpenIslandClicked() {
    if (_content && _content->OnOpenIslandClicked()) OnCloseClicked();
}

void IslandPopup::OnSpeedupClicked() {
    const auto& process = _worldMap ? _worldMap->Airship().TravelUpspeedableProcess() : nullptr;
    // Does not close the window itself. If the payment ends the trip, ProcessViewRoutine finds it
    // no longer running on its next pass and closes then.
    if (process) process->PaidSpeedup();
}

void IslandPopup::TutorialOverrideData(int duration, long long cashPrice, long long goldPrice) {
    if (!_content) return;
    _content->TutorialOverrideData(duration, cashPrice, goldPrice);
    // Runs the whole choice of content again, so the overridden duration and prices reach the
    // texts and buttons.
    UpdateContent();
}

GameObject* IslandPopup::UnlockTutorialMask() const {
    // Stands for the cash button only; the gold button has no mask.
    return _parts.cashPriceButton.button ? _parts.cashPriceButton.button->GetGameObject() : nullptr;
}

GameObject* IslandPopup::EnterTutorialMask() const {
    return _parts.enterButton ? _parts.enterButton->GetGameObject() : nullptr;
}

void IslandPopup::Closed() {
    ClearSalePicture();
    // Asks the content whether the island is unlocked, so it runs before the content is closed
    // below.
    UpdateIslandImage();
    if (_parts.islandSaleBanner) _parts.islandSaleBanner->Hide();
    _islandSaleEvent.reset();
    StopProcessView();
    for (const auto& row : _parts.surfaceRows) row.root->SetActive(false);
    if (_content) _content->Close();
    Popup::Closed();
}

void IslandPopup::OnDestroy() {
    // Dropped here as well as in Closed, since its callback holds this window's pointer and must
    // not outlive it.
    _salePictureShowing.Reset();
    _content.reset();
    Popup::OnDestroy();
}

}  // namespace Korv
