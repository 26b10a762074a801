#pragma once
// The HUD over the island: the level view, the cash, gold and crane bars,
// the city bars and the buttons, grouped in regions that any part of the
// game hides on behalf of a requester. The HUD itself hides regions while
// the world map is open and while the island plays a cinematic, and ignores
// touches while the level view levels up. HUDController switches between it
// and the HUD shown while visiting another player's island.
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "game/hud/HUDMapButton.h"
#include "shop/ShopNewBuildingsCountBadge.h"
#include "game/hud/HUDWarehouseButton.h"
#include "ui/popups/HUDRegionElement.h"
#include "ui/popups/HUDRegionType.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
}
class AppleATTManager;
class ArcadeManager;
class BaseIslandView;
class BuildingWarehouseManager;
class BuildingsManager;
class CraneCurrencyBarHUD;
class CraneManager;
class CraneOfferManager;
class CurrenciesTrader;
class FeatureFlagProperties;
class FishingEvent;
class FlyingStartDealManager;
class FriendsManager;
class GameState;
class GameStats;
class HUDCurrencyAnimatorTargetFinder;
class HUDCurrencyBar;
class HUDGameStateCityProgressBars;
class HUDLevelView;
class HUDPresentsEventCurrencyBar;
class HUDQuestButtons;
class HUDRegion;
class HUDRegionUpdater;
class HUDToggleButton;
class HUDVideoButtonManager;
class HUDVisitingCityProgressBars;
class AvatarView;
class AvatarsAssetBundle;
class VisitingHomeButton;
class IslandsManagerView;
class KorvButton;
class KorvText;
class LiveOpsEventQueryManager;
class OneTimeOfferManager;
class PopupManager;
class PresentsEventManager;
class QuestsManager;
class TreasureChestManager;
class VIPGameManager;
class VIPSubscriptionManager;
class WeeklyChallengesEventManager;
class WorldMap;

// A HUD button that opens its popup through the popup system. The quests
// issue brings their badges.
class HUDPopupButton : public HUDRegionElement {
public:
    using RequestFactory = std::function<PopupRequestPtr()>;
    void Initialize(PopupManager* popupManager) { _popupManager = popupManager; }
    void SetRequestFactory(RequestFactory factory) { _requestFactory = std::move(factory); }
    void OnClicked();
    UI::RectTransform* MaskTransform() const;
    KorvButton* Button() const { return _button.Get(); }
    void SetButton(KorvButton* button) { _button = button; }

private:
    PopupManager* _popupManager = nullptr;
    RequestFactory _requestFactory;
    WeakRef<KorvButton> _button;
};
// The shop button: the count of new buildings not yet viewed, and a chest
// badge while the wooden chest can be opened.
class HUDShopButton : public HUDPopupButton {
public:
    void Initialize(PopupManager* popupManager, BuildingsManager* buildingsManager,
                    TreasureChestManager* treasureChestManager);
    void SetChestBadge(GameObject* badge) { _chestBadge = badge; }
    GameObject* ChestBadge() const { return _chestBadge.Get(); }
    void SetNewBuildingsCountBadge(ShopNewBuildingsCountBadge* badge) { _newBuildingsCountBadge = badge; }
    ShopNewBuildingsCountBadge* NewBuildingsCountBadge() const { return _newBuildingsCountBadge.Get(); }

protected:
    void OnDestroy() override;

private:
    void UpdateChestBadge();
    TreasureChestManager* _treasureChestManager = nullptr;
    WeakRef<GameObject> _chestBadge;
    WeakRef<ShopNewBuildingsCountBadge> _newBuildingsCountBadge;
    EventToken _chestToken = 0;
};
class HUDKeyDealsButton : public HUDPopupButton {};
class HUDView : public Component {
public:
    static constexpr HUDRegionType WorldmapHiddenRegions = static_cast<HUDRegionType>(0x87BF8);
    static_assert(WorldmapHiddenRegions ==
                  (HUDRegionType::Quests | HUDRegionType::ShopButton | HUDRegionType::RoadsButton |
                   HUDRegionType::MapButton | HUDRegionType::MinigamesButton | HUDRegionType::SocialButton |
                   HUDRegionType::TVMButton | HUDRegionType::MagnifyingGlassButton | HUDRegionType::UpgradesButton |
                   HUDRegionType::KeyDealsButton | HUDRegionType::WarehouseButton | HUDRegionType::FishingEventButton));

    // Every manager of the session the HUD's views take; the sub-views whose
    // feature has no HUD element yet leave theirs unread.
    void Initialize(GameState* gameState, GameStats* gameStats, PopupManager* popupManager, WorldMap* worldMap,
                    BuildingWarehouseManager* buildingWarehouseManager, BuildingsManager* buildingsManager,
                    IslandsManagerView* islandsManagerView, CraneManager* craneManager, QuestsManager* questsManager,
                    TreasureChestManager* treasureChestManager, ArcadeManager* arcadeManager,
                    FishingEvent* fishingEvent, CraneOfferManager* craneOfferManager,
                    const FeatureFlagProperties* featureFlagProperties,
                    FlyingStartDealManager* flyingStartDealManager, FriendsManager* friendsManager,
                    PresentsEventManager* presentsEventManager, VIPSubscriptionManager* vipSubscriptionManager,
                    VIPGameManager* vipGameManager, OneTimeOfferManager* oneTimeOfferManager,
                    WeeklyChallengesEventManager* weeklyChallengesEventManager, CurrenciesTrader* currenciesTrader,
                    AppleATTManager* appleAttManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
                    HUDVideoButtonManager* hudVideoButtonManager);
    // What the bootstrap handed over, for the views that read it later.
    struct Session {
        GameState* gameState = nullptr;
        GameStats* gameStats = nullptr;
        BuildingWarehouseManager* buildingWarehouseManager = nullptr;
        BuildingsManager* buildingsManager = nullptr;
        CraneManager* craneManager = nullptr;
        QuestsManager* questsManager = nullptr;
        TreasureChestManager* treasureChestManager = nullptr;
        ArcadeManager* arcadeManager = nullptr;
        FishingEvent* fishingEvent = nullptr;
        CraneOfferManager* craneOfferManager = nullptr;
        const FeatureFlagProperties* featureFlagProperties = nullptr;
        FlyingStartDealManager* flyingStartDealManager = nullptr;
        FriendsManager* friendsManager = nullptr;
        PresentsEventManager* presentsEventManager = nullptr;
        VIPSubscriptionManager* vipSubscriptionManager = nullptr;
        VIPGameManager* vipGameManager = nullptr;
        OneTimeOfferManager* oneTimeOfferManager = nullptr;
        WeeklyChallengesEventManager* weeklyChallengesEventManager = nullptr;
        CurrenciesTrader* currenciesTrader = nullptr;
        AppleATTManager* appleAttManager = nullptr;
        LiveOpsEventQueryManager* liveOpsEventQueryManager = nullptr;
        HUDVideoButtonManager* hudVideoButtonManager = nullptr;
    };
    const Session& GetSession() const { return _session; }
    PopupManager* GetPopupManager() const { return _popupManager; }
    WorldMap* GetWorldMap() const { return _worldMap; }
    IslandsManagerView* GetIslandsManagerView() const { return _islandsManagerView; }

    // Reactions (the world map raises no event of its own yet: its owner
    // calls this one).
    void OnWorldMapVisibilityChanged(bool visible);
    void OnIslandViewChanged(BaseIslandView* view);
    void OnCinematicPlayingChanged(bool playing);

    // Button handlers.
    void OnAddCashClicked();
    void OnAddGoldClicked();
    void OnMagnifyingGlassClicked();
    void OnShowUpgradesClicked();
    void OnRoadsClicked();
    // The social popup with no preset tab.
    void OnLeaderboardsClicked();
    void OnSettingsClicked();

    // Getters other parts read.
    Korv::HUDRegionUpdater* HUDRegionUpdater() const { return _hudRegionUpdater.Get(); }
    HUDPresentsEventCurrencyBar* PresentsCurrencyBar() const { return _presentsCurrencyBar.Get(); }
    HUDWarehouseButton* WarehouseButton() const { return _warehouseButton.Get(); }
    HUDShopButton* ShopButton() const { return _shopButton.Get(); }
    HUDLevelView* GetHUDLevelView() const { return _levelView.Get(); }
    UI::RectTransform* RoadsButtonMaskTransform() const { return _roadsButtonMaskTransform.Get(); }
    HUDCurrencyBar* CashBar() const { return _cashCurrencyBar.Get(); }
    HUDCurrencyBar* GoldBar() const { return _goldCurrencyBar.Get(); }
    CraneCurrencyBarHUD* CraneBar() const { return _craneCurrencyBar.Get(); }
    HUDGameStateCityProgressBars* CityBars() const { return _cityProgressBars.Get(); }
    HUDCurrencyAnimatorTargetFinder* TargetFinder() const { return _hudCurrencyAnimatorTargetFinder.Get(); }
    UI::CanvasGroup* HudCanvasGroup() const { return _hudCanvasGroup.Get(); }
    HUDToggleButton* MagnifyingGlassToggle() const { return _magnifyingGlassToggle.Get(); }
    HUDToggleButton* UpgradesToggle() const { return _upgradesToggle.Get(); }
    const void* HideWorldmapRequest() const { return &_hideWorldmapRequest; }
    // On the world map the settings button stands in the corner the hidden
    // magnifying glass leaves (right edge at mapRight), clear of the markers
    // of the islands under clouds; back on an island, where it was.
    void SetSettingsButton(UI::RectTransform* button, float mapRight);
    UI::RectTransform* SettingsButton() const { return _settingsButton.Get(); }
    // The map button's action (the game's world-map view); the button stays
    // hidden until one is set.
    void SetWorldMapOpener(std::function<void()> open);
    HUDMapButton* MapButton() const { return _mapButton.Get(); }
    HUDQuestButtons* QuestButtons() const { return _questButtons.Get(); }
    HUDKeyDealsButton* KeyDealsButton() const { return _keyDealsButton.Get(); }
    const void* HideAllRequest() const { return &_hideAllRequest; }

    // Scene wiring (the layout builder sets it).
    struct Parts {
        Korv::HUDRegionUpdater* regionUpdater = nullptr;
        HUDLevelView* levelView = nullptr;
        HUDCurrencyBar* cashBar = nullptr;
        HUDCurrencyBar* goldBar = nullptr;
        CraneCurrencyBarHUD* craneBar = nullptr;
        HUDPresentsEventCurrencyBar* presentsBar = nullptr;
        HUDGameStateCityProgressBars* cityBars = nullptr;
        HUDShopButton* shopButton = nullptr;
        HUDWarehouseButton* warehouseButton = nullptr;
        HUDQuestButtons* questButtons = nullptr;
        HUDMapButton* mapButton = nullptr;
        HUDKeyDealsButton* keyDealsButton = nullptr;
        // Their regions: a button joins its region once its feature is there.
        HUDRegion* mapRegion = nullptr;
        HUDRegion* keyDealsRegion = nullptr;
        UI::RectTransform* roadsButton = nullptr;
        HUDToggleButton* magnifyingGlass = nullptr;
        HUDToggleButton* upgrades = nullptr;
        HUDCurrencyAnimatorTargetFinder* targetFinder = nullptr;
        UI::CanvasGroup* canvasGroup = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnDestroy() override;

private:
    WeakRef<Korv::HUDRegionUpdater> _hudRegionUpdater;
    WeakRef<HUDToggleButton> _magnifyingGlassToggle, _upgradesToggle;
    WeakRef<HUDWarehouseButton> _warehouseButton;
    WeakRef<HUDQuestButtons> _questButtons;
    WeakRef<HUDMapButton> _mapButton;
    WeakRef<HUDKeyDealsButton> _keyDealsButton;
    // The buttons whose popup or screen no feature provides yet stay
    // hidden outside their region, so nothing on screen does nothing.
    WeakRef<HUDRegion> _mapRegion, _keyDealsRegion;
    bool _mapShown = false, _keyDealsShown = false;
    void UpdateUnavailableButtons();
    WeakRef<HUDShopButton> _shopButton;
    WeakRef<HUDLevelView> _levelView;
    WeakRef<HUDCurrencyBar> _goldCurrencyBar, _cashCurrencyBar;
    WeakRef<CraneCurrencyBarHUD> _craneCurrencyBar;
    WeakRef<HUDGameStateCityProgressBars> _cityProgressBars;
    WeakRef<UI::RectTransform> _roadsButtonMaskTransform;
    WeakRef<UI::RectTransform> _settingsButton;
    Vector2 _settingsIslandPosition;
    float _settingsMapRight = 0;
    WeakRef<HUDPresentsEventCurrencyBar> _presentsCurrencyBar;
    WeakRef<HUDCurrencyAnimatorTargetFinder> _hudCurrencyAnimatorTargetFinder;
    WeakRef<UI::CanvasGroup> _hudCanvasGroup;
    PopupManager* _popupManager = nullptr;
    WorldMap* _worldMap = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    Session _session;
    const char _hideWorldmapRequest = 0;
    const char _hideAllRequest = 0;
    WeakRef<BaseIslandView> _subscribedIsland;
    Subscription _islandChanged, _cinematicChanged, _tilesHidden, _levelIcons, _levelingUp, _worldMapVisibility;
};

// The HUD while visiting: the visited player's level and progress, avatar,
// name, like total and like button, the five city figures, the world map
// button and the home button, where what is collected there flies; none of
// the normal HUD's buttons or bars.
class VisitingHUDView : public Component {
public:
    void Initialize(PopupManager* popupManager, IslandsManagerView* islandsManagerView, WorldMap* worldMap,
                    const FeatureFlagProperties* featureFlags, const AvatarsAssetBundle* avatars = nullptr,
                    std::function<void()> openWorldMap = nullptr);
    void SetData();
    void Deactivate();
    void OnHomeClicked();
    void OnWorldMapClicked();
    void OnSettingsClicked();
    void OnWorldMapVisibilityChanged(bool visible);

    struct Parts {
        Korv::HUDRegionUpdater* regionUpdater = nullptr;
        KorvText* levelText = nullptr;
        UI::Image* levelProgressImage = nullptr;
        KorvText* nameText = nullptr;
        AvatarView* avatar = nullptr;
        HUDVisitingCityProgressBars* cityBars = nullptr;
        GameObject* homeButton = nullptr;
        VisitingHomeButton* home = nullptr;
        GameObject* mapButton = nullptr;
        GameObject* settingsButton = nullptr;
    };
    void SetParts(const Parts& parts);
    KorvText* NameText() const { return _nameText.Get(); }
    KorvText* LevelText() const { return _levelText.Get(); }
    UI::Image* LevelProgressImage() const { return _levelProgressImage.Get(); }
    AvatarView* Avatar() const { return _avatar.Get(); }
    HUDVisitingCityProgressBars* CityBars() const { return _cityProgressBars.Get(); }
    VisitingHomeButton* HomeButton() const { return _home.Get(); }
    GameObject* MapButton() const { return _mapButton.Get(); }
    GameObject* SettingsButton() const { return _settingsButton.Get(); }

protected:
    void OnDestroy() override;

private:
    WeakRef<Korv::HUDRegionUpdater> _hudRegionUpdater;
    WeakRef<KorvText> _levelText, _nameText;
    WeakRef<UI::Image> _levelProgressImage;
    WeakRef<AvatarView> _avatar;
    WeakRef<HUDVisitingCityProgressBars> _cityProgressBars;
    WeakRef<GameObject> _homeButton, _mapButton, _settingsButton;
    WeakRef<VisitingHomeButton> _home;
    PopupManager* _popupManager = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    const AvatarsAssetBundle* _avatars = nullptr;
    std::function<void()> _openWorldMap;
    Subscription _worldMapVisibility;
};

class HUDController : public Component {
public:
    void Initialize(bool isVisiting) { ToggleHUD(isVisiting); }
    // Exactly one of the two HUDs is active.
    void ToggleHUD(bool isVisiting);
    void SetViews(HUDView* hudView, VisitingHUDView* visitingHUDView) {
        _hudView = hudView;
        _visitingHUDView = visitingHUDView;
    }

private:
    WeakRef<HUDView> _hudView;
    WeakRef<VisitingHUDView> _visitingHUDView;
};

}  // namespace Korv
