/*
 * Builds and runs the shop popup: a window of building tabs and side tabs, a content area for
 * each, and a strip of currency bars. Create assembles the objects and calls the factories
 * registered through SetExternalTab, so those must be registered before it. Initialize then hands
 * out the services, and Open picks the tab. A tab choice ends in Show and SwitchContent, which
 * hide the active content, show the chosen one and set the bars to match. Apart from that path,
 * each tab button follows its own live event and changes its look.
 */
#include "shop/popup/ShopPopup.h"

#include <algorithm>
#include <cmath>

#include "content/properties/Properties.h"

#include "buildings/BuildingsManager.h"
#include "buildings/CraneManager.h"
#include "game/hud/HUDLayout.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "analytics/Analytics.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "island/BuildingProperties.h"
#include "island/IslandsManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/LiveOpsEventImage.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsUtility.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "shop/popup/ShopPopupCurrencyAnimationTargetFinder.h"
#include "shop/popup/ShopPopupCurrencyBarsView.h"
#include "shop/ShopNewBuildingsCountBadge.h"
#include "shop/ShopPopupRequest.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using Translation::Localization;

namespace {

// A static inside the function is built on first use, so a feature may register its factory even
// during static initialization. The map is shared by all popups.
std::map<ShopMenuTabs, ShopPopup::ExternalTabFactory>& ExternalTabFactories() {
    static std::map<ShopMenuTabs, ShopPopup::ExternalTabFactory> factories;
    return factories;
}

// The side tabs stand left of the window, 12 apart from its frame (its
// left edge at -380).
constexpr Vector2 SideTabSize{120, 50};
// The sum is 380 + 12 + 60 = 452. A button centred at -452 ends at -392, which leaves the gap of
// 12 before the frame at -380.
constexpr float SideTabX = 380 + 12 + SideTabSize.x / 2;

// The order matters: Create lays the buttons out from left to right in it. A building tab added
// here also needs its case in TypeOf and KeyOf, or it falls to their residential default.
constexpr ShopMenuTabs BuildingTabs[] = {ShopMenuTabs::Residential, ShopMenuTabs::Commercial, ShopMenuTabs::Community,
                                         ShopMenuTabs::Decorations, ShopMenuTabs::Landmarks};

// Gold, Cash and Chests would come out as Residential, so callers must sort out tabs that hold no
// buildings first, as ShopPopupTabView::Initialize does.
BuildingType TypeOf(ShopMenuTabs tab) {
    switch (tab) {
        case ShopMenuTabs::Commercial: return BuildingType::Commercial;
        case ShopMenuTabs::Community: return BuildingType::Community;
        case ShopMenuTabs::Decorations: return BuildingType::Decoration;
        case ShopMenuTabs::Landmarks: return BuildingType::Landmark;
        default: return BuildingType::Residential;
    }
}

// The result is used twice, as the localization key of the tab's name and as part of the object
// names Create gives the tab and its content. Changing a key renames those objects too.
const char* KeyOf(ShopMenuTabs tab) {
    switch (tab) {
        case ShopMenuTabs::Commercial: return "shop_commercial";
        case ShopMenuTabs::Community: return "shop_community";
        case ShopMenuTabs::Decorations: return "shop_decorations";
        case ShopMenuTabs::Landmarks: return "shop_landmarks";
        case ShopMenuTabs::Chests: return "chests";
        case ShopMenuTabs::Gold: return "gold";
        case ShopMenuTabs::Cash: return "cash";
        default: return "residential";
    }
}

// The sale look's parts on a tab button: the event's picture over the
// face, the discount badge at the top left, the timer under the name.
void AddSaleLook(ShopPopupTabView* view, Vector2 size) {
    // Picture and badge start hidden, and OnActiveEventChanged decides later which of them
    // appears. The parts are handed to the view at the end, which reaches them only through
    // SetSaleParts.
    GameObject* button = view->GetGameObject();
    UI::Image* picture = Kit::Icon(button, "EventImage", size, {0, 0});
    auto* eventImage = picture->GetGameObject()->AddComponent<LiveOpsEventImage>();
    eventImage->SetImage(picture);
    picture->SetEnabled(false);
    // Measured from the button's centre: on a 140 by 50 tab the badge sits at (-58, 23), on a 120
    // by 50 side tab at (-48, 23).
    GameObject* badge = Kit::Icon(button, "SaleBadge", {48, 30}, {-size.x / 2 + 12, size.y / 2 - 2},
                                  Kit::PackagedArt("HUD/Badge"))->GetGameObject();
    Kit::Label* badgeText = Kit::Text(badge, "Discount", {46, 26}, {0, 0}, TextStyleType::WhiteHeaderSh, 16);
    badge->SetActive(false);
    Kit::Label* time = Kit::Text(button, "SaleTimer", {size.x - 12, 18}, {0, -size.y / 2 + 9}, TextStyleType::WhiteHeaderSh, 13);
    auto* timer = time->GetGameObject()->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(time);
    view->SetSaleParts({badge, badgeText, eventImage, timer});
}

// A side tab's own icon at its left, the name beside it; part of the tab's
// face, so an event's picture hides both. The top tabs carry no icon: their
// names need the whole width (German's "Gemeinschaft").
void AddTabIcon(KorvButton* button, ShopMenuTabs tab, Vector2 size) {
    // On a 120 wide tab the icon's centre is -60 + 17 + 2 = -41, so it spans -56 to -26.
    constexpr float IconSize = 30, Room = 34;
    Kit::Icon(button->GetGameObject(), "TabIcon", {IconSize, IconSize}, {-size.x / 2 + Room / 2 + 2, 1},
              Kit::PackagedArt(ShopPopupTabView::IconArt(tab)));
    if (Kit::Label* label = Kit::ButtonLabel(button)) {
        UI::RectTransform* rect = UI::RectTransform::Of(label->GetGameObject());
        // Narrowing the label by 34 and moving it right by 17 frees the room at its left. With a
        // centred pivot its right edge stays where it was.
        const Vector2 was = rect->SizeDelta();
        rect->SetSizeDelta({was.x - Room, was.y});
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{Room / 2, 0});
    }
}

}  // namespace

// ---- a tab's sale look ----

std::string ShopPopupTabView::IconArt(ShopMenuTabs tab) { return "Shop/TabIcon" + EnumNames<ShopMenuTabs>::Name(tab); }

void ShopPopupTabView::SetSaleParts(const SaleParts& parts) {
    _badge = parts.badge;
    _badgeText = parts.badgeText;
    _eventImage = parts.eventImage;
    _timer = parts.timer;
}

// Picks the one query this tab follows: by currency for the gold and cash tabs, by product
// category for chests, by building type for the rest. Without queries the tab simply keeps its
// plain look. The query is held by address, so it must live until OnDestroy clears it.
void ShopPopupTabView::Initialize(LiveOpsEventQueryManager* queries) {
    if (!queries) return;
    switch (TabId()) {
        case ShopMenuTabs::Gold: _query = &queries->GetQuery(CurrencyType::Gold); break;
        case ShopMenuTabs::Cash: _query = &queries->GetQuery(CurrencyType::Cash); break;
        case ShopMenuTabs::Chests: _query = &queries->GetQuery(StoreProductCategory::Chest); break;
        default: _query = &queries->GetQuery(TypeOf(TabId())); break;
    }
    // An earlier ShowInternal found _query null and subscribed to no event, so a tab that is
    // already active has to run it again now.
    if (GetGameObject()->ActiveInHierarchy()) ShowInternal();
}

void ShopPopupTabView::ShowInternal() {
    if (_query) {
        // The event reports changes from now on, so the current one is applied by hand right
        // after. Without that, a sale already running would stay invisible until it changed.
        _eventChanged = _query->ActiveEventChangedEvent.Subscribe([this](const LiveOpsEventPtr& e) { OnActiveEventChanged(e); });
        OnActiveEventChanged(_query->ActiveEvent());
    }
    // The picture may start or stop showing after the event was set, and the button's face has to
    // follow it then.
    if (LiveOpsEventImage* image = _eventImage.Get())
        _showingChanged = image->IsShowingChangedEvent.Subscribe([this] { UpdateButtonImage(); });
    UpdateButtonImage();
}

void ShopPopupTabView::HideInternal() {
    _eventChanged.Reset();
    _showingChanged.Reset();
}

// The subscriptions capture this view, so they are dropped before the query pointer and the base
// class go.
void ShopPopupTabView::OnDestroy() {
    HideInternal();
    _query = nullptr;
    TabView<ShopMenuTabs>::OnDestroy();
}

// A null event means that no sale runs, and the parts are switched off. Each part is checked on
// its own, so a view without sale parts passes through unharmed.
void ShopPopupTabView::OnActiveEventChanged(const LiveOpsEventPtr& liveOpsEvent) {
    LiveOpsEventImage* image = _eventImage.Get();
    DateTimeTimerView* timer = _timer.Get();
    if (liveOpsEvent) {
        if (image) image->Initialize(liveOpsEvent->StartRequestableAsset(), "ShopTab");
        if (timer) timer->StartTimer(liveOpsEvent->EndDateTime(), true);
        // The badge carries the discount while no picture shows. When the picture does show, the
        // badge stays off and its text is not set.
        const bool badge = !image || !image->IsShowing();
        if (GameObject* b = _badge.Get()) b->SetActive(badge);
        if (KorvText* text = _badgeText.Get(); text && badge)
            text->SetLocalizedString(LiveOpsEventsUtility::GetDiscountPercentageText(*liveOpsEvent));
    } else {
        if (image) image->Deinitialize();
        if (timer) timer->StopTimer();
        if (GameObject* b = _badge.Get()) b->SetActive(false);
    }
    UpdateButtonImage();
}

void ShopPopupTabView::UpdateButtonImage() {
    // The tab's own face shows unless the event's picture covers it.
    LiveOpsEventImage* image = _eventImage.Get();
    const bool eventPicture = image && image->IsShowing();
    if (KorvButton* button = Button()) {
        if (auto* face = button->GetGameObject()->GetComponent<UI::Image>()) face->SetEnabled(!eventPicture);
        // The icon is looked up by the name AddTabIcon gave it. The top tabs have none, so the
        // lookup finds nothing there and the step is skipped.
        if (GameObject* icon = button->GetGameObject()->FindChild("TabIcon")) icon->SetActive(!eventPicture);
    }
}

// ---- the window's fit ----

float ShopPopupWindowFit::Scale() const {
    GameObject* object = GetGameObject();
    UI::RectTransform* rect = object ? UI::RectTransform::Of(object) : nullptr;
    UI::RectTransform* area = rect ? rect->ParentRect() : nullptr;
    // Without a parent area, or before SetReach has given a side, there is nothing to fit into and
    // the window keeps its full size.
    if (!area || _reach.side <= 0) return 1;
    const RectF room = area->Rect();
    const Reach& r = _reach;
    // Across: the farther side within the margin. Up and down: the banner
    // under the strip and the foot over the key bars, the centre kept the
    // offset (in proportion) below the screen's.
    const float across = (room.width / 2 - r.margin) / r.side;
    // The window's centre lies offset times scale below the middle, so its top reaches scale times
    // (top - offset) above the middle and its foot scale times (bottom + offset) below. Dividing
    // the free height by these gives the largest scale that fits; top must exceed offset.
    const float up = (room.height / 2 - r.roomTop) / (r.top - r.offset);
    const float down = (room.height / 2 - r.roomBottom) / (r.bottom + r.offset);
    // With the reach Create sets, an area of 960 by 640 gives 476/516 = 0.92 across, 250/275 =
    // 0.91 up and 258/296 = 0.87 down, so 0.87 wins. An area of 1280 by 720 gives more than 1 each
    // way and is held at 1. The lower bound keeps the scale positive when the reserved room
    // exceeds the area.
    return std::clamp(std::min({across, up, down}), 0.1f, 1.0f);
}

void ShopPopupWindowFit::Fit() {
    GameObject* object = GetGameObject();
    if (!object) return;
    const float scale = Scale();
    // Scale and position are written only when they differ noticeably, so repeated calls leave a
    // window that already fits untouched.
    if (std::abs(object->LocalScale().x - scale) > 1e-4f) object->SetLocalScale({scale, scale, 1});
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    const Vector2 at{0, -_reach.offset * scale};
    if (rect && (rect->AnchoredPosition() - at).Length() > 1e-3f) rect->SetAnchoredPosition(at);
}

// Reverses TypeOf by trying each building tab, so the two cannot disagree. A type without a tab
// ends at Residential.
ShopMenuTabs ShopPopup::TabOf(BuildingType buildingType) {
    for (ShopMenuTabs tab : BuildingTabs)
        if (TypeOf(tab) == buildingType) return tab;
    return ShopMenuTabs::Residential;
}

void ShopPopupBuildingContent::Initialize(BuildingsManager* buildingsManager, const GameState* gameState,
                                          PopupManager* popupManager, const Properties* properties,
                                          BuildingType buildingType, LiveOpsEventQueryManager* liveOps) {
    _buildingType = buildingType;
    _liveOps = liveOps;
    if (auto* list = _list.Get()) list->Initialize(buildingsManager, gameState, popupManager, properties, buildingType);
}

// Undone by Hide, which empties the list and then deactivates the object. SwitchContent tells from
// the active state whether Hide is due, so the two must stay paired.
void ShopPopupBuildingContent::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    GetGameObject()->SetActive(true);
    std::shared_ptr<BuildingSaleEvent> sale;
    // The cast gives null when no event is active or when the active one is not a building sale;
    // the list is then filled without a sale.
    if (_liveOps) sale = std::dynamic_pointer_cast<BuildingSaleEvent>(_liveOps->GetQuery(_buildingType).ActiveEvent());
    if (auto* list = _list.Get()) list->Initialize(std::move(activePopupSequence), sale);
}

void ShopPopupBuildingContent::Hide() {
    if (auto* list = _list.Get()) list->Deinitialize();
    GetGameObject()->SetActive(false);
}

void ShopPopupBuildingContent::ScrollToElement(const BuildingProperties& buildingProperties) {
    if (auto* list = _list.Get()) list->TryScrollToBuilding(buildingProperties);
}

void ShopPopupBuildingContent::ScrollToElement(int index) {
    if (auto* list = _list.Get()) list->ScrollToElement(index, 0.0f);
}

void ShopPopupBuildingContent::ToggleScrolling(bool active) {
    if (auto* list = _list.Get()) list->ToggleScrolling(active);
}

BuildingShopItemView* ShopPopupBuildingContent::GetFirstVisibleElement() const {
    auto* list = _list.Get();
    return list ? list->GetFirstVisibleElement() : nullptr;
}

// Walks the rows from the first visible one and stops at the first index that has no view. If no
// cash building is among them, the first visible row is returned with a warning; null means there
// was no row at all.
BuildingShopItemView* ShopPopupBuildingContent::GetFirstVisibleCashBuildingElement() const {
    auto* list = _list.Get();
    if (!list) return nullptr;
    BuildingShopItemView* first = nullptr;
    for (int i = list->FirstIndex(); i < list->Count(); ++i) {
        BuildingShopItemView* view = list->GetElementView(i);
        if (!view) break;
        if (!first) first = view;
        const auto& building = view->BuildingProperties();
        if (building && building->BaseConstructionCost().ToCurrencyType() == CurrencyType::Cash) return view;
    }
    if (first) Log::Warning("Could not locate first visible cash building element.");
    return first;
}

// The view model may be null, and each service is then passed on as null. The popup manager is
// taken from it only when none is set yet.
void ShopPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    const PopupViewModel* vm = popupViewModel;
    if (!_popupManager && vm) _popupManager = vm->Get<PopupManager>();
    _gameStats = vm ? vm->Get<GameStats>() : nullptr;
    _islandsManager = vm ? vm->Get<IslandsManager>() : nullptr;
    for (auto& [tab, ref] : _contents) {
        if (ShopPopupBuildingContent* content = ref.Get())
            content->Initialize(vm ? vm->Get<BuildingsManager>() : nullptr, vm ? vm->Get<GameState>() : nullptr,
                                _popupManager, vm ? vm->Get<Properties>() : nullptr, TypeOf(tab),
                                vm ? vm->Get<LiveOpsEventQueryManager>() : nullptr);
    }
    // Each building tab counts the new buildings of its own kind only.
    for (auto& [tab, ref] : _newBuildingsBadges)
        if (ShopNewBuildingsCountBadge* badge = ref.Get())
            badge->Initialize(vm ? vm->Get<BuildingsManager>() : nullptr, TypeOf(tab));
    if (auto* bars = _currencyBarsView.Get()) {
        bars->Initialize(vm ? vm->Get<GameState>() : nullptr, vm ? vm->Get<CraneManager>() : nullptr,
                         vm ? vm->Get<LiveOpsEventQueryManager>() : nullptr);
        bars->InitializeKeyBars(vm ? vm->Get<GameState>() : nullptr);
    }
    for (auto& [tab, external] : _externals)
        if (external.initialize) external.initialize(popupViewModel);
    if (auto* finder = _targetFinder.Get()) finder->Initialize();
    if (auto* tabs = _tabs.Get()) {
        for (ShopPopupTabView* view : tabs->GetGameObject()->GetComponentsInChildren<ShopPopupTabView>(true))
            view->Initialize(vm ? vm->Get<LiveOpsEventQueryManager>() : nullptr);
        tabs->Initialize();
        // Subscribed after the controller's Initialize, so a tab change fired in there does not
        // reach OnTabChanged and is not logged as a click.
        _tabChanged = tabs->TabChangedEvent.Subscribe([this](ShopMenuTabs t) { OnTabChanged(t); });
    }
}

std::string ShopPopup::AnalyticsTabName(ShopMenuTabs tab) {
    switch (tab) {
        case ShopMenuTabs::Gold: return "Shop_gold";
        case ShopMenuTabs::Cash: return "Shop_cash";
        case ShopMenuTabs::Chests: return "Shop_chests";
        case ShopMenuTabs::Residential: return "Shop_residential";
        case ShopMenuTabs::Commercial: return "Shop_commercial";
        case ShopMenuTabs::Community: return "Shop_community";
        case ShopMenuTabs::Decorations: return "Shop_decorations";
        case ShopMenuTabs::Landmarks: return "Shop_landmarks";
    }
    // Reached only by a value outside the cases above; the caller gets an empty name along with
    // the logged error.
    Log::Error(Fmt("Cannot determine {0} for {1}: {2}", "AnalyticsScreenName", "ShopMenuTabs",
                   static_cast<std::int32_t>(tab)));
    return "";
}

// While nothing is active, as before the first Show or after Closed, the last opened tab stands
// in.
std::string ShopPopup::AnalyticsScreenName() const {
    return Fmt("shop_{0}", AnalyticsTabName(_activeTab.value_or(_lastOpenedTab)));
}

GameObject* ShopPopup::ContentRoot(ShopMenuTabs tab) const {
    if (ShopPopupBuildingContent* content = Content(tab)) return content->GetGameObject();
    return ExternalContent(tab);
}

// Create copies the registry, so a factory set later does not reach a popup that already exists. A
// second factory for the same tab replaces the first.
void ShopPopup::SetExternalTab(ShopMenuTabs tab, ExternalTabFactory factory) {
    ExternalTabFactories()[tab] = std::move(factory);
}

GameObject* ShopPopup::ExternalContent(ShopMenuTabs tab) const {
    auto it = _externals.find(tab);
    return it == _externals.end() ? nullptr : it->second.root;
}

ShopNewBuildingsCountBadge* ShopPopup::NewBuildingsBadge(ShopMenuTabs tab) const {
    auto it = _newBuildingsBadges.find(tab);
    return it == _newBuildingsBadges.end() ? nullptr : it->second.Get();
}

ShopPopupBuildingContent* ShopPopup::Content(ShopMenuTabs tab) const {
    auto it = _contents.find(tab);
    return it == _contents.end() ? nullptr : it->second.Get();
}

// Prepares bars, subscriptions and tab visibility first and shows the tab last, because
// SwitchContent works on the bars and passes on _sequence. Closed undoes these steps.
void ShopPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // Its lists scroll and its currencies fly: full frame rate while open.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
    auto typed = GetRequest<ShopPopupRequest>();
    _sequence = request ? request->ParentPopupSequence() : nullptr;
    if (auto* bars = _currencyBarsView.Get()) bars->Show(_sequence);
    if (auto* finder = _targetFinder.Get()) finder->Activate();
    if (PopupManager* popups = GetPopupManager()) {
        _popupOpened = popups->PopupOpenedEvent.Subscribe([this](PopupRequestPtr) { ShowCloseButtonWhenOnTop(); });
        _popupClosed = popups->PopupClosedEvent.Subscribe([this](PopupRequestPtr, bool) { ShowCloseButtonWhenOnTop(); });
    }
    ShowCloseButtonWhenOnTop();
    ShopPopupTabController* tabs = _tabs.Get();
    // On the world map nothing is built, so the island's tabs go (their
    // content still shows when a request names one).
    const bool onIsland = !_islandsManager || _islandsManager->CurrentIsland() != nullptr;
    if (tabs)
        for (ShopMenuTabs t : DisableOnWorldMapTabs) tabs->ToggleVisibility(t, onIsland);
    // Switched off directly and not through Hide, so that SwitchContent finds no active content
    // and shows the chosen tab from a clean start.
    for (auto& [t, ref] : _contents)
        if (auto* c = ref.Get()) c->GetGameObject()->SetActive(false);
    for (auto& [t, external] : _externals)
        if (external.root) external.root->SetActive(false);
    // A request of another type, or one that names no tab, returns to the tab shown last.
    const ShopMenuTabs tab = typed && typed->Tab() ? *typed->Tab() : _lastOpenedTab;
    // Selecting the selected tab changes nothing: it is shown directly.
    if (!tabs || tabs->SelectedTabId() == tab) Show(tab);
    else tabs->SelectTab(tab);
}

GameObject* ShopPopup::GetTutorialTabTarget(ShopMenuTabs tab) const {
    if (ShopPopupTabController* tabs = _tabs.Get())
        for (ShopPopupTabView* view : tabs->Tabs())
            if (view->TabId() == tab) return view->GetGameObject();
    return nullptr;
}

// Show has to run first, because it sets _activeTab. A tab without content leaves that empty and
// gets no screen view.
void ShopPopup::OnTabChanged(ShopMenuTabs tab) {
    Show(tab);
    Analytics::LogEvent("shop_tab_clicked", {AnalyticsParameter("tab_name", EnumNames<ShopMenuTabs>::Name(tab))});
    if (_activeTab) PushScreenView();
}

// Also called straight from Open, in which case no click is logged. The statistics get true for
// gold and cash and false for chests and landmarks; the other tabs are not counted.
void ShopPopup::Show(ShopMenuTabs tab) {
    SwitchContent(tab);
    if (_gameStats) {
        if (tab == ShopMenuTabs::Gold || tab == ShopMenuTabs::Cash) _gameStats->IAPTabOpened(true);
        else if (tab == ShopMenuTabs::Chests || tab == ShopMenuTabs::Landmarks) _gameStats->IAPTabOpened(false);
    }
    _lastOpenedTab = tab;
    _tabChangedEvent.Fire(tab);
}

// Goes through the controller and not through Show, so the selected button and the content change
// together.
void ShopPopup::OnGoldPlusClicked() {
    if (auto* tabs = _tabs.Get()) tabs->SelectTab(ShopMenuTabs::Gold);
}

void ShopPopup::OnCashPlusClicked() {
    if (auto* tabs = _tabs.Get()) tabs->SelectTab(ShopMenuTabs::Cash);
}

// Everything active is hidden before anything is shown, so showing the current tab again refreshes
// it. A tab that has no content leaves _activeTab empty, and the bars then stay as they were.
void ShopPopup::SwitchContent(ShopMenuTabs tab) {
    _activeTab.reset();
    for (auto& [t, ref] : _contents) {
        ShopPopupBuildingContent* content = ref.Get();
        if (!content) continue;
        if (content->GetGameObject()->ActiveSelf()) content->Hide();
        if (t == tab) _activeTab = t;
    }
    for (auto& [t, external] : _externals) {
        // The external tab's own hide must deactivate its root, and its show must activate it,
        // since nothing here does that for them and this check relies on the state.
        if (external.root && external.root->ActiveSelf() && external.hide) external.hide();
        if (t == tab) _activeTab = t;
    }
    if (!_activeTab) return;
    if (ShopPopupBuildingContent* content = Content(tab)) content->Show(_sequence);
    else if (auto it = _externals.find(tab); it != _externals.end() && it->second.show) it->second.show(_sequence);
    // The chests' tab shows the keys with the free-keys button under them.
    ShopCurrencyBarType bar = tab == ShopMenuTabs::Chests ? ShopCurrencyBarType::KeysBottom : ShopCurrencyBarType::Normal;
    // Asked only for the chests' tab, as the others keep the normal bar. If its keysOnTop answers
    // true the keys move to the top, otherwise they stay at the bottom.
    if (auto it = _externals.find(tab); bar != ShopCurrencyBarType::Normal && it != _externals.end() &&
                                        it->second.keysOnTop && it->second.keysOnTop())
        bar = ShopCurrencyBarType::KeysTop;
    if (auto* bars = _currencyBarsView.Get()) bars->ShowBar(bar);
    // Both key layouts need the targets, so that flying keys have a place to land.
    if (auto* finder = _targetFinder.Get()) finder->ToggleKeyTargets(bar != ShopCurrencyBarType::Normal);
}

// Hides the button while another popup lies over the shop. With no manager or no top request
// nothing can cover it, and the button shows.
void ShopPopup::ShowCloseButtonWhenOnTop() {
    PopupManager* popups = GetPopupManager();
    if (KorvButton* close = _closeButton.Get())
        close->GetGameObject()->SetActive(!popups || !popups->TopPopupRequest() || popups->TopPopupRequest() == Request());
}

void ShopPopup::Closed() {
    _popupOpened.Reset();
    _popupClosed.Reset();
    // The button may have been hidden by a popup on top when the shop closed, so it is restored
    // for the next opening.
    if (KorvButton* close = _closeButton.Get()) close->GetGameObject()->SetActive(true);
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    if (auto* bars = _currencyBarsView.Get()) bars->Hide();
    if (auto* finder = _targetFinder.Get()) finder->Deactivate();
    for (auto& [t, ref] : _contents)
        if (auto* c = ref.Get(); c && c->GetGameObject()->ActiveSelf()) c->Hide();
    for (auto& [t, external] : _externals)
        if (external.root && external.root->ActiveSelf() && external.hide) external.hide();
    _activeTab.reset();
    _sequence.reset();
    Popup::Closed();
}

// Repeats the releases made in Closed, for a popup destroyed while still open. These subscriptions
// and the frame rate request refer to this object and must not outlast it.
void ShopPopup::OnDestroy() {
    _tabChanged.Reset();
    _popupOpened.Reset();
    _popupClosed.Reset();
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    Popup::OnDestroy();
}

ShopPopup* ShopPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("ShopPopup", parent, {0, 0});
    // Off from the start, so the parts added below do not become active in the hierarchy while the
    // popup is half built.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<ShopPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {760, 540}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("shop"));
    subtitle->GetGameObject()->SetActive(false);
    if (GameObject* close = window->FindChild("CloseButton")) popup->_closeButton = close->GetComponent<KorvButton>();
    auto* tabs = window->AddComponent<ShopPopupTabController>();
    std::vector<ShopPopupTabView*> views;
    // A tab another feature fills stands clear of the window's left edge,
    // so the building tabs keep their places (played scripts tap them).
    // The chests' tab keeps the first place, the packs' tabs follow it.
    std::vector<std::pair<ShopMenuTabs, ExternalTabFactory>> externals(ExternalTabFactories().begin(),
                                                                       ExternalTabFactories().end());
    // The map yields the tabs in order of their enum values, not of registration. A stable
    // partition brings the chests to the front and leaves the order of the others alone.
    std::stable_partition(externals.begin(), externals.end(),
                          [](const auto& e) { return e.first == ShopMenuTabs::Chests; });
    int external = 0;
    for (const auto& [tab, factory] : externals) {
        // The buttons stack downwards at 188, 132, 76 and so on. With a height of 50 and steps of
        // 56 there is a gap of 6 between them.
        KorvButton* b = Kit::TabButton(window, std::string("Tab") + KeyOf(tab), SideTabSize,
                                       {-SideTabX, 188.0f - 56.0f * external}, Localization::Key(KeyOf(tab)),
                                       FontSize::Size18);
        auto* view = b->GetGameObject()->AddComponent<ShopPopupTabView>();
        view->SetTabId(tab);
        view->SetButton(b);
        b->OnClick.Add([view] { view->OnClicked(); }, view);
        AddTabIcon(b, tab, SideTabSize);
        AddSaleLook(view, SideTabSize);
        views.push_back(view);
        // External content gets the same box as the building lists below, so the area does not
        // jump when the tab changes.
        ShopPopupExternalTab content = factory(window, {720, 450}, {0, -40});
        if (content.root) content.root->SetActive(false);
        // Must run before the next line moves content into the map, since the callback would be
        // gone from it afterwards.
        if (content.decorateTab) content.decorateTab(b->GetGameObject(), SideTabSize);
        popup->_externals[tab] = std::move(content);
        ++external;
    }
    int i = 0;
    for (ShopMenuTabs tab : BuildingTabs) {
        // The centres run -290, -145, 0, 145, 290. Tabs 140 wide leave gaps of 5, and the outer
        // edges at 360 stay inside the frame at 380.
        KorvButton* b = Kit::TabButton(window, std::string("Tab") + KeyOf(tab), {140, 50}, {-290.0f + 145.0f * i, 188},
                                       Localization::Key(KeyOf(tab)), FontSize::Size18);
        auto* view = b->GetGameObject()->AddComponent<ShopPopupTabView>();
        view->SetTabId(tab);
        view->SetButton(b);
        b->OnClick.Add([view] { view->OnClicked(); }, view);
        AddSaleLook(view, {140, 50});
        views.push_back(view);
        auto* badge = b->GetGameObject()->AddComponent<ShopNewBuildingsCountBadge>();
        badge->SetBadge(ShopCountBadge::AddBadge(b->GetGameObject(), {140, 50}));
        popup->_newBuildingsBadges[tab] = badge;

        GameObject* contentObject = Kit::Node(std::string("Content") + KeyOf(tab), window, {720, 450}, {0, -40});
        auto* content = contentObject->AddComponent<ShopPopupBuildingContent>();
        auto* list = Kit::MakeScrollList<BuildingShopItemRecyclerLayout, BuildingShopItemView>(
            contentObject, "List", {720, 450}, {0, 0}, 0, [](GameObject* p) { return BuildingShopItemView::Create(p); });
        content->SetList(list);
        contentObject->SetActive(false);
        popup->_contents[tab] = content;
        ++i;
    }
    tabs->SetTabs(views);
    popup->_tabs = tabs;
    // Room above the banner for the strip of bars, below the window for the
    // key bars; a smaller screen shrinks the window to keep both.
    ShopPopupWindowFit::Reach reach;
    // These are distances from the window's centre at full scale: 452 + 60 + 4 = 516 to the side,
    // 270 + 29 = 299 to the top, 270 + 2 = 272 to the foot. Moving the side tabs or resizing the
    // window means changing them as well.
    reach.side = SideTabX + SideTabSize.x / 2 + 4;
    reach.top = 540.0f / 2 + 29;
    reach.bottom = 540.0f / 2 + 2;
    reach.offset = 24;
    reach.roomTop = 70;
    reach.roomBottom = 62;
    reach.margin = 4;
    auto* fit = window->AddComponent<ShopPopupWindowFit>();
    fit->SetReach(reach);
    fit->Fit();

    // A child of the root and not of the window, so the window's scale from Fit does not shrink
    // the bars.
    GameObject* stripObject = Kit::Node("CurrencyBars", root, {0, 0});
    UI::RectTransform::Of(stripObject)->Stretch();
    auto* bars = stripObject->AddComponent<ShopPopupCurrencyBarsView>();
    auto* finder = stripObject->AddComponent<ShopPopupCurrencyAnimationTargetFinder>();
    for (const auto& [type, target] : HUDLayout::PopupCurrencyBars(bars)) finder->AddTarget(type, target);
    for (const auto& [type, target] : bars->AddKeyBars()) finder->AddTarget(type, target);
    // The plus at the right end of the gold and cash bars turns to their tab.
    const std::pair<PopupCurrencyBarsCurrencyBarView*, void (ShopPopup::*)()> pluses[] = {
        {bars->CashBar(), &ShopPopup::OnCashPlusClicked}, {bars->GoldBar(), &ShopPopup::OnGoldPlusClicked}};
    for (const auto& entry : pluses) {
        PopupCurrencyBarsCurrencyBarView* bar = entry.first;
        void (ShopPopup::*clicked)() = entry.second;  // a named copy: clang 14 captures no structured binding
        // A bar the layout did not provide gets no plus button, and the other one still does.
        if (!bar) continue;
        GameObject* frame = bar->GetGameObject();
        // Half the width less 2 puts the button across the bar's right end: on a bar 160 wide it
        // is centred at 78 and spans 59 to 97, so 17 of it stands out.
        const float width = UI::RectTransform::Of(frame)->SizeDelta().x;
        KorvButton* plus = Kit::Button(frame, "PlusButton", {38, 38}, {width / 2 - 2, 0}, ButtonStyleType::RoundedGreen,
                                       Localization::Literal("+"), 28);
        plus->OnClick.Add([popup, clicked] { (popup->*clicked)(); }, popup);
    }
    popup->_currencyBarsView = bars;
    popup->_targetFinder = finder;
    return popup;
}

}  // namespace Korv
