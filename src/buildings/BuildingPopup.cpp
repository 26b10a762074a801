/*
 * Fills one reusable window from a request and turns its buttons into actions on a building or
 * into further popup requests. Initialize fetches the managers, Open stores the request's data and
 * picks the events, and UpdateContent then chooses between preview, upgrade and running-conversion
 * content; a null _building is what marks a preview. The actions share isBusy, which most of them
 * set at the start and which a refusal, a cancelled question, a finished ad or Closed releases.
 * Closed also undoes what Open left behind: the subscription, the reward lock, the events and the
 * moved picture.
 */
#include "buildings/BuildingPopup.h"

#include <algorithm>

#include "analytics/BaseVideoAdsManager.h"
#include "buildings/BuildConfirmMovePopupRequest.h"
#include "buildings/BuildConfirmPopupRequest.h"
#include "buildings/Building.h"
#include "buildings/BuildingGround.h"
#include "buildings/BuildingImage.h"
#include "buildings/BuildingPopupRequest.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "buildings/CommercialBuilding.h"
#include "content/assets/BuildingPropertyAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/Timing.h"
#include "buildings/CurrencyConversionButton.h"
#include "economy/CurrencyConversionLine.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/GameState.h"
#include "economy/ModifiableCurrency.h"
#include "economy/Multipliers.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/BaseIsland.h"
#include "island/IslandEnumExtensions.h"
#include "island/IslandsManager.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "shop/types/VIPGameManager.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// These helpers accept null because Parts may leave a widget out; callers then need no check of
// their own.
void Activate(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
void Activate(Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}
void Interactable(KorvButton* b, bool interactable) {
    if (b) b->SetInteractable(interactable);
}

// Null when no event is active and also when the active one is of another type, so one test by the
// caller covers both.
template <typename T>
std::shared_ptr<T> ActiveAs(LiveOpsEventQuery& query) {
    return std::dynamic_pointer_cast<T>(query.ActiveEvent());
}

}  // namespace

void BuildingPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    const PopupViewModel* vm = popupViewModel;
    // The argument is a typed null that only tells the lambda which T to look up. Without a view
    // model each lookup gives null, so the managers may be missing, and this class checks them
    // before calling through them.
    auto get = [vm]<typename T>(T*) { return vm ? vm->Get<T>() : nullptr; };
    // Hosts without a game (tools, tests) provide the queue themselves.
    if (!_popupManager) _popupManager = get(static_cast<PopupManager*>(nullptr));
    _warehouseManager = get(static_cast<BuildingWarehouseManager*>(nullptr));
    _currencyConversionManager = get(static_cast<CurrencyConversionManager*>(nullptr));
    _videoAdsManager = get(static_cast<BaseVideoAdsManager*>(nullptr));
    _islandsManager = get(static_cast<IslandsManager*>(nullptr));
    _multipliers = get(static_cast<Multipliers*>(nullptr));
    _liveOpsEventQueryManager = get(static_cast<LiveOpsEventQueryManager*>(nullptr));
    _gameState = get(static_cast<GameState*>(nullptr));
    Timing* timing = get(static_cast<Timing*>(nullptr));
    VIPGameManager* vip = get(static_cast<VIPGameManager*>(nullptr));
    if (_parts.vipEventBanner) _parts.vipEventBanner->Initialize(vip);
    if (_parts.exchanging)
        _parts.exchanging->Initialize(_videoAdsManager, timing, _popupManager, [this] { OnSpeedupCurrencyConversionClicked(); });
    // The stats container hands back the price along with the choice, so BuyOrUpgrade charges the
    // cost it is given and works out none itself.
    if (_parts.stats)
        _parts.stats->Initialize(timing, get(static_cast<BuildingsManager*>(nullptr)), _multipliers, vip,
                                 [this](bool instant, const Currency& cost) { BuyOrUpgrade(instant, cost); });
    if (_parts.exchange) _parts.exchange->Initialize(_gameState);
}

// Null when the window has no stats container, so whoever points at the button must allow for
// that.
KorvButton* BuildingPopup::UpgradeButtonMaskTransform() const {
    return _parts.stats ? _parts.stats->GetParts().cashButton : nullptr;
}

GameObject* BuildingPopup::ExchangeContainer() const {
    return _parts.exchange ? _parts.exchange->GetGameObject() : nullptr;
}

void BuildingPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<BuildingPopupRequest>();
    _building = typed->Building;
    buildingProperties = typed->BuildingProperties;
    // Null in preview mode as well as for other kinds of building. The raw pointer owns nothing:
    // _building keeps the object alive, so the two must be set and cleared together.
    commercialBuilding = dynamic_cast<CommercialBuilding*>(_building.get());
    buildFromWarehouse = typed->BuildFromWarehouse;
    isCashBuilding = typed->IsCashBuilding;
    onBuildConfirmed = typed->OnBuildConfirmed;
    isBusy = false;
    if (!buildingProperties) return;

    // The events that concern this kind, in both modes.
    buildingSaleEvent.reset();
    // A sale named by the request takes the place of the running one. If it does not concern this
    // kind there is no sale at all; the query is asked only when the request brings none.
    if (typed->BuildingSaleEvent) {
        if (typed->BuildingSaleEvent->IsRelevantForBuilding(buildingProperties->BuildingType(),
                                                            buildingProperties->BuildingRarity())) {
            buildingSaleEvent = typed->BuildingSaleEvent;
        }
    } else if (_liveOpsEventQueryManager) {
        auto sale = ActiveAs<BuildingSaleEvent>(_liveOpsEventQueryManager->GetQuery(buildingProperties->BuildingType()));
        if (sale && sale->IsRelevantForBuilding(buildingProperties->BuildingType(), buildingProperties->BuildingRarity())) {
            buildingSaleEvent = sale;
        }
    }
    if (_liveOpsEventQueryManager) {
        auto upgrade = ActiveAs<UpgradeSaleEvent>(_liveOpsEventQueryManager->GetQuery(LiveOpsEventType::Upgrade));
        // The query finds the running upgrade sale whatever the building, so the rarity is checked
        // here and an unsuitable sale is dropped as if none ran.
        upgradeSaleEvent = upgrade && upgrade->IsRelevantForBuilding(buildingProperties->BuildingRarity()) ? upgrade : nullptr;
        extraXPEvent = ActiveAs<Korv::ExtraXPEvent>(_liveOpsEventQueryManager->GetQuery(LiveOpsEventType::ExtraXP));
        keyToSuccessEvent =
            ActiveAs<KeyToSuccessLiveOpsEvent>(_liveOpsEventQueryManager->GetQuery(LiveOpsEventType::KeyToSuccess));
    }
    // The window follows the conversion while it is open. The callback holds this, so the
    // subscription is released in both Closed and OnDestroy.
    if (commercialBuilding) {
        _conversionStateChanged = commercialBuilding->CurrencyConversionStateChangedEvent.Subscribe(
            [this](bool active) { OnCurrencyConversionStateChanged(active); });
    }
    // The icon must be shown before the picture is placed below, because the height test reads the
    // sprite from the icon's image. A placed building is passed itself, a preview only its kind.
    if (_parts.icon) {
        if (_building) _parts.icon->Show(*_building);
        else _parts.icon->Show(*buildingProperties);
    }
    if (_parts.stats) {
        if (_building) _parts.stats->Show(*_building);
        else _parts.stats->Show(*buildingProperties);
    }
    // Small pictures sit a little higher, so they do not float above the rows.
    if (GameObject* t = _parts.buildingImageTransform) {
        // Saved before the shift so that Closed can put it back; otherwise each opening would
        // start from an already raised picture. A sprite 120 high is under 150 and goes up by 45,
        // one of exactly 150 stays.
        initBuildingImagePos = t->LocalPosition();
        BuildingImage* image = _parts.icon ? _parts.icon->Image() : nullptr;
        UI::Image* main = image ? image->MainImage() : nullptr;
        const SpritePtr sprite = main ? main->GetSprite() : nullptr;
        if (sprite && sprite->Rect().height < MinSpriteHeight)
            t->SetLocalPosition(initBuildingImagePos + Vector3{0, SmallBuildingYOffset, 0});
    }
    Activate(_parts.landmarkGlow, buildingProperties->BuildingType() == BuildingType::Landmark);
    Activate(_parts.bottomButtons, !typed->HideBuyButtons);
    // The world map has no visibility of its own yet: the buttons stay usable.
    if (_parts.stats) {
        Interactable(_parts.stats->GetParts().cashButton, true);
        Interactable(_parts.stats->GetParts().instantButton, true);
    }
    UpdateContent();
}

// Runs on opening and again when a conversion starts, so each branch must set or hide whatever
// another branch may have left showing. ShowConversionContent follows both placed cases because it
// decides by itself whether the row of trades belongs there.
void BuildingPopup::UpdateContent() {
    if (!buildingProperties) return;
    if (!IsPreview()) {
        if (commercialBuilding && commercialBuilding->IsConverting()) ShowConversionRunningContent();
        else ShowUpgradeContent();
        ShowConversionContent();
    } else {
        ShowPreviewContent();
    }
    if (_parts.title) _parts.title->SetLocalizedString(buildingProperties->LocalizedName());
}

void BuildingPopup::ShowPreviewContent() {
    if (KorvText* subtitle = _parts.subtitle) {
        // The line about the ground appears only for kinds tied to a particular surface; for the
        // others the subtitle is switched off, as it may still hold another building's text.
        const bool shown = buildingProperties->SurfaceType() != SurfaceType::AnyTypeOfLand;
        Activate(subtitle, shown);
        if (shown)
            subtitle->SetLocalizedString(Localization::Format(
                Localization::Key("must_be_built_on"), {EnumExtensions::ToLocalizedString(buildingProperties->SurfaceType())}));
    }
    Activate(_parts.moveButton, false);
    Activate(_parts.warehouseButton, false);
    Activate(_parts.demolishButton, false);
    ShowEventContent();
    // A preview has no building that could exchange anything, so both conversion containers go,
    // whatever the window showed before.
    if (_parts.exchanging) _parts.exchanging->Hide();
    if (_parts.exchange) _parts.exchange->Hide();
    if (_parts.stats) _parts.stats->ShowPreviewContent(*buildingProperties, buildingSaleEvent.get(), buildFromWarehouse);
}

// Needs a placed building, which UpdateContent has made sure of. It leaves the row of trades
// alone, since ShowConversionContent is called right after it.
void BuildingPopup::ShowUpgradeContent() {
    const int level = _building->CurrentLevel();
    const int maxLevel = buildingProperties->MaximumLevel();
    if (KorvText* subtitle = _parts.subtitle) {
        Translation::ILocalizedStringPtr text;
        // With a maximum of 10, a building at level 3 reads "upgrade to level 4" and one at level
        // 10 reads "level 10". A kind whose maximum is 0 has no levels to speak of, so text stays
        // null and the subtitle is hidden.
        if (level < maxLevel)
            text = Localization::Format(Localization::Key("upgrade_to_level_x"), {Localization::Integer(level + 1)});
        else if (maxLevel != 0)
            text = Localization::Format(Localization::Key("level_x"), {Localization::Integer(level)});
        Activate(subtitle, text != nullptr);
        if (text) subtitle->SetLocalizedString(text);
    }
    // The reward shown is the one paid, whatever starts or ends meanwhile.
    const_cast<ModifiableCurrency&>(_building->UpgradeGoldReward()).RequestLockCurrentCurrency(this);
    ShowEventContent();
    for (KorvButton* b : {_parts.moveButton, _parts.warehouseButton, _parts.demolishButton}) Activate(b, true);
    Interactable(_parts.moveButton, buildingProperties->Movable());
    // Storing needs the building's consent, a warehouse and at least one slot that is both
    // unlocked and vacant; the button stays visible but greyed when one of them is lacking.
    Interactable(_parts.warehouseButton, _building->CanMoveToWarehouse() && _warehouseManager &&
                                             _warehouseManager->VacantUnlockedSlots() > 0);
    Interactable(_parts.demolishButton, buildingProperties->Destructible());
    if (_parts.exchanging) _parts.exchanging->Hide();
    if (_parts.stats) _parts.stats->ShowBuildingContent(*_building, level == maxLevel, upgradeSaleEvent.get());
}

// Called only while commercialBuilding is set and converting, which is why it is dereferenced
// without a test. The exchange progress takes the place of the stats, so there is no upgrade to
// buy meanwhile.
void BuildingPopup::ShowConversionRunningContent() {
    ShowEventContent();
    if (_parts.subtitle) {
        Activate(_parts.subtitle, true);
        _parts.subtitle->SetLocalizedString(Localization::Key("exchanging"));
    }
    for (KorvButton* b : {_parts.moveButton, _parts.warehouseButton, _parts.demolishButton}) Activate(b, true);
    Interactable(_parts.moveButton, buildingProperties->Movable());
    // Storing and demolishing would both take the building away in the middle of its conversion;
    // moving it stays possible if the kind allows it.
    Interactable(_parts.warehouseButton, false);
    Interactable(_parts.demolishButton, false);
    if (_parts.stats) _parts.stats->Hide();
    if (_parts.exchanging) _parts.exchanging->Show(*commercialBuilding);
}

void BuildingPopup::ShowConversionContent() {
    if (!_parts.exchange) return;
    // Hidden first, so that each early return below leaves the row gone: not a commercial
    // building, the feature off, a conversion already running, or nothing to trade.
    _parts.exchange->Hide();
    if (!commercialBuilding || !_currencyConversionManager || !_currencyConversionManager->FeatureEnabled() ||
        commercialBuilding->IsConverting())
        return;
    auto conversions = _currencyConversionManager->GetCurrencyConversions();
    if (conversions.empty()) return;
    std::vector<std::shared_ptr<const CurrencyConversionProperties>> list(conversions.begin(), conversions.end());
    // The presents event's trade leads the row: its lesson's advisor stands
    // at the left while the ordinary trades show, clear of the row's start.
    const auto present = _currencyConversionManager->PresentConversionProperties();
    // Moves the one matching entry to the front and keeps the order of the rest: A, P, B becomes
    // P, A, B. Entries are matched by pointer, and without a presents trade the list stays as it
    // was.
    std::stable_partition(list.begin(), list.end(), [&](const auto& c) { return present && c == present; });
    _parts.exchange->Show(*commercialBuilding, list,
                          [this](CommercialBuilding& b, const CurrencyConversionProperties& p) {
                              OnCurrencyConversionButtonClicked(b, p);
                          });
}

// Decides which of the stored events count in the present mode. A building sale matters only
// before buying, an upgrade sale and key-to-success only for a placed building, and extra XP in a
// preview or on a commercial building that is not converting. Badges and rays follow these flags,
// while the single banner goes to the event that ends first.
void BuildingPopup::ShowEventContent() {
    const bool preview = IsPreview();
    const bool sale = buildingSaleEvent && preview;
    const bool upgrade = upgradeSaleEvent && !preview;
    const bool extraXP = extraXPEvent && (preview || (commercialBuilding && !commercialBuilding->IsConverting()));
    const bool keyToSuccess = keyToSuccessEvent && keyToSuccessEvent->ShouldGetRewards() && !preview;
    // Landmarks keep the rays without any sale, so this line must stay ahead of the early returns
    // below.
    Activate(_parts.saleRays, sale || upgrade || buildingProperties->BuildingType() == BuildingType::Landmark);
    for (GameObject* badge : _parts.extraXPBadges) Activate(badge, extraXP);
    if (extraXPEvent) {
        for (KorvText* text : _parts.extraXPBadgeTexts)
            if (text) text->SetLocalizedString(LiveOpsEventsUtility::GetMultiplierText(extraXPEvent->Multiplier(), 1));
    }
    auto hideBanners = [this] {
        if (_parts.eventBanner) _parts.eventBanner->Hide();
        if (_parts.vipEventBanner) _parts.vipEventBanner->Hide();
    };
    if (!(sale || upgrade || extraXP || keyToSuccess)) {
        hideBanners();
        return;
    }
    // An event that does not count now is passed as null and skipped, so it cannot win the banner
    // by ending sooner. The order here also settles ties: sale, upgrade, extra XP, then
    // key-to-success.
    const LiveOpsEvent* first = GetFirstEndTimeEvent({sale ? buildingSaleEvent.get() : nullptr,
                                                      upgrade ? upgradeSaleEvent.get() : nullptr,
                                                      extraXP ? extraXPEvent.get() : nullptr,
                                                      keyToSuccess ? keyToSuccessEvent.get() : nullptr});
    // Still possible after the test above: a flag says that an event suits the mode, while the
    // search also drops events that are no longer valid.
    if (!first) {
        hideBanners();
        return;
    }
    const auto title = first->Title() ? first->Title() : Localization::Key("sale_badge");
    // Key-to-success uses the banner with the VIP icon, the others the plain one. Each branch
    // hides the opposite banner, because an earlier refresh may have shown it.
    if (dynamic_cast<const KeyToSuccessLiveOpsEvent*>(first)) {
        if (_parts.vipEventBanner) _parts.vipEventBanner->Show(title, first->EndDateTime(), true);
        if (_parts.eventBanner) _parts.eventBanner->Hide();
    } else {
        if (_parts.eventBanner) _parts.eventBanner->Show(title, first->EndDateTime(), true);
        if (_parts.vipEventBanner) _parts.vipEventBanner->Hide();
    }
}

const LiveOpsEvent* BuildingPopup::GetFirstEndTimeEvent(const std::vector<const LiveOpsEvent*>& events) {
    const LiveOpsEvent* first = nullptr;
    for (const LiveOpsEvent* e : events) {
        if (!e || !e->IsValid()) continue;
        if (auto* key = dynamic_cast<const KeyToSuccessLiveOpsEvent*>(e); key && !key->ShouldGetRewards()) continue;
        // The strict comparison keeps the first of equals: of ends at 18:00, 12:00 and 12:00, the
        // second entry is returned. An empty list, or one with nothing usable, gives null.
        if (!first || e->EndDateTime() < first->EndDateTime()) first = e;
    }
    return first;
}

// A conversion that starts redraws the open window with its progress; one that ends closes the
// window instead of going back to the upgrade view.
void BuildingPopup::OnCurrencyConversionStateChanged(bool active) {
    if (active) UpdateContent();
    else Close(false);
}

// Without a current island there is no grid to search, and the answer is yes, so a host without a
// map is not held up. The kind must be set, which BuyOrUpgrade checks before it gets here.
bool BuildingPopup::HasGroundFor() const {
    BaseIsland* island = _islandsManager ? _islandsManager->CurrentIsland() : nullptr;
    return !island || IsGroundAvailable(island->IsometricGrid(), buildingProperties->SurfaceType());
}

void BuildingPopup::BuyOrUpgrade(bool instant, const Currency& cost) {
    if (isBusy || !buildingProperties) return;
    // Set before anything else happens, so a second tap is ignored. Upgrade and Buy release it
    // when they refuse; after a success it stays set until Closed.
    isBusy = true;
    if (!IsPreview()) Upgrade(instant, cost);
    else Buy(instant, cost);
}

void BuildingPopup::Upgrade(bool instant, const Currency& cost) {
    // Asked again at the tap, because the state may have changed since the button was drawn. On
    // refusal the window stays open and usable.
    if (!_building->CanUpgrade()) {
        isBusy = false;
        return;
    }
    // Kept: closing the popup forgets the building.
    std::shared_ptr<Korv::Building> building = _building;
    // Read before Close, while the request is still at hand, so that popups raised by the upgrade
    // can join the sequence this window belongs to.
    const auto sequence = Request() ? Request()->ParentPopupSequence() : nullptr;
    if (instant) building->UpgradeImmediately(cost);
    else building->StartUpgrade(cost, sequence);
    Close(false);
}

// Pays nothing and builds nothing itself. It passes the kind, the cost and the callback to a
// placement request.
void BuildingPopup::Buy(bool instant, const Currency& cost) {
    const auto sequence = Request() ? Request()->ParentPopupSequence() : nullptr;
    PopupManager* popups = _popupManager;
    // Checked before placement starts, so the player is not sent looking for a spot that does not
    // exist. The explanation is queued in the same sequence, and this window stays open with its
    // buttons working again.
    if (!HasGroundFor()) {
        if (popups && _islandsManager)
            popups->RequestInSequence(sequence, GenericPopupRequest::UnavailableSurfaceTypePopupRequest(
                                                    *popups, *_islandsManager, buildingProperties));
        isBusy = false;
        return;
    }
    PopupRequestPtr placement;
    // A kind from the warehouse keeps the cash mark that came with the request, since the present
    // cost says nothing about how it was first paid for.
    if (buildFromWarehouse) {
        placement = std::make_shared<BuildConfirmWarehousePopupRequest>(_islandsManager, buildingProperties, cost, instant,
                                                                        true, isCashBuilding, onBuildConfirmed);
    } else {
        // A copy counts as built with cash only when cash paid for it: one
        // bought with gold past the cash copies keeps raising the gold price.
        const bool paidWithCash = cost.IsMatchingName("Cash");
        placement = std::make_shared<BuildConfirmBuyPopupRequest>(_islandsManager, buildingProperties, cost, instant,
                                                                  paidWithCash, onBuildConfirmed);
    }
    if (popups) {
        // The placement is queued before the windows are closed, so the sequence already holds its
        // next step by then. isBusy is left set, as this window is on its way out.
        popups->RequestInSequence(sequence, placement);
        popups->CloseAllOpenPopups(false);
    }
}

void BuildingPopup::OnMoveButtonClicked() {
    if (isBusy || !_building) return;
    isBusy = true;
    // The sequence and the building both go into the move request before Close, because Closed
    // forgets the building.
    const auto sequence = Request() ? Request()->ParentPopupSequence() : nullptr;
    if (_popupManager)
        _popupManager->RequestInSequence(sequence,
                                         std::make_shared<BuildConfirmMovePopupRequest>(_islandsManager, _building, true));
    Close(false);
}

void BuildingPopup::OnWarehouseButtonClicked() {
    if (isBusy || !_building) return;
    isBusy = true;
    // Both are held locally: Closed lets go of _building, and the level and the cash mark are
    // still to be read from it.
    std::shared_ptr<Korv::Building> building = _building;
    std::shared_ptr<const BuildingProperties> kind = buildingProperties;
    Close(false);
    // Read before the demolition, so that the warehouse gets the values the building had while it
    // stood.
    const int level = building->CurrentLevel();
    const bool withCash = building->WasBuiltWithCash();
    // Saved only if the demolition went through; a refused one must not leave the same building
    // both on the island and in the warehouse.
    if (building->DemolishImmediately(true) && _warehouseManager)
        _warehouseManager->SaveBuilding(kind, level, withCash, false, WarehouseSource::OnePointFive);
}

// Only asks the question; the demolition starts from the green button. isBusy stays set while the
// question is open, so the window behind it cannot start another action.
void BuildingPopup::OnDemolishButtonClicked() {
    if (isBusy || !_building) return;
    isBusy = true;
    // The answer may come much later, and the question should not keep a building alive that has
    // gone in the meantime; in that case the green button just closes the window.
    std::weak_ptr<Korv::Building> weak = _building;
    auto request = GenericPopupRequest::Create("building_demolish_confirm");
    auto* uiSprites = UISpriteAssetCollection::Instance();
    request->SetTexts(buildingProperties->LocalizedName(), Localization::Key("destroy_building_confirm"),
                      Localization::Key("demolish"))
        .SetDismissable(true, [this] { isBusy = false; })
        .SetGreenOkButton([this, weak] {
            // Closing comes first and clears isBusy through Closed. The building is reached
            // through the weak pointer, not through _building, which the closing resets.
            Close(false);
            if (auto b = weak.lock()) b->StartDemolishing();
        })
        .SetRedCancelButton([this] { isBusy = false; })
        .SetIcon(buildingProperties, uiSprites ? uiSprites->GetAsset(UISpriteType::DemolishIcon) : nullptr, true, true);
    if (_popupManager) _popupManager->RequestInSequence(Request() ? Request()->ParentPopupSequence() : nullptr, request);
}

// Tests isBusy without setting it, as the start is a single call with nothing to wait for. The
// window is not redrawn here; that is left to the state-change subscription made in Open.
void BuildingPopup::OnCurrencyConversionButtonClicked(CommercialBuilding& building,
                                                      const CurrencyConversionProperties& properties) {
    if (isBusy) return;
    building.StartCurrencyConversion(properties);
}

void BuildingPopup::OnSpeedupCurrencyConversionClicked() {
    if (isBusy) return;
    if (!commercialBuilding) {
        Log::Error("Commercial building is null while trying to speedup currency conversion");
        return;
    }
    // Tested before isBusy is set: without an ad there would be no callback to release it, and the
    // buttons would stay dead.
    if (!_videoAdsManager) return;
    isBusy = true;
    // The building may be gone by the time the ad ends, so the callback locks it again and casts
    // it back to a commercial one. A failed or broken-off ad changes nothing but still frees the
    // buttons.
    std::weak_ptr<Korv::Building> weak = _building;
    _videoAdsManager->ShowAd(
        [this, weak](bool success, bool) {
            auto building = std::dynamic_pointer_cast<CommercialBuilding>(weak.lock());
            if (success && building) building->SpeedupCurrencyConversion();
            isBusy = false;
        },
        VideoSource::CurrencyConversionSpeedup, Request() ? Request()->ParentPopupSequence() : nullptr);
}

void BuildingPopup::Closed() {
    if (_parts.stats) _parts.stats->Hide();
    if (_parts.exchanging) _parts.exchanging->Hide();
    if (_parts.exchange) _parts.exchange->Hide();
    if (_parts.eventBanner) _parts.eventBanner->Hide();
    if (_parts.vipEventBanner) _parts.vipEventBanner->Hide();
    // Dropped before the building is let go, so a later change of its conversion no longer reaches
    // this window.
    _conversionStateChanged.Reset();
    buildingSaleEvent.reset();
    upgradeSaleEvent.reset();
    extraXPEvent.reset();
    keyToSuccessEvent.reset();
    // Pairs with the lock taken in ShowUpgradeContent, under the same key, this. It has to come
    // before _building is reset, or the reward could no longer be reached.
    if (_building) const_cast<ModifiableCurrency&>(_building->UpgradeGoldReward()).RequestUnlockCurrentCurrency(this);
    isBusy = false;
    _building.reset();
    commercialBuilding = nullptr;
    // Undoes the lift given to small pictures, so the next building starts from the designed
    // position.
    if (GameObject* t = _parts.buildingImageTransform) t->SetLocalPosition(initBuildingImagePos);
    Popup::Closed();
}

// Covers a window destroyed while still open, when Closed has not run: the subscribed callback
// would otherwise call into a dead object.
void BuildingPopup::OnDestroy() {
    _conversionStateChanged.Reset();
    Popup::OnDestroy();
}

}  // namespace Korv
