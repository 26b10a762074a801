#pragma once
// The window a tapped island opens: its picture, the shares of its
// surfaces, and one of four contents (the trip offer with its travel time
// and its cash and gold prices, the airship away on another trip, this
// island's trip under way with its timer and speed-up, or entering the
// unlocked island). What it offers is IslandPopupContent's.
#include <memory>
#include <optional>
#include <vector>

#include "core/Event.h"
#include "engine/Routine.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"
#include "content/types/ILocalizedString.h"
#include "worldmap/IslandPopupContent.h"

namespace Korv {

class GameObject;
class IslandProperties;
class IslandsManager;
class KorvButton;
class KorvText;
class Timing;
class WorldMap;
namespace UI {
class Image;
}

class AnimatedBannerWithTimer;
class IslandSaleEvent;
class LiveOpsEventImage;
class ModifiableCurrency;

// The island and the island sale running when it was tapped, or none.
class IslandPopupRequest : public PopupRequest {
public:
    IslandPopupRequest(std::shared_ptr<const IslandProperties> islandProperties,
                       std::shared_ptr<IslandSaleEvent> islandSaleEvent);
    const std::shared_ptr<const IslandProperties>& GetIslandProperties() const { return _islandProperties; }
    const std::shared_ptr<IslandSaleEvent>& GetIslandSaleEvent() const { return _islandSaleEvent; }

private:
    std::shared_ptr<const IslandProperties> _islandProperties;
    std::shared_ptr<IslandSaleEvent> _islandSaleEvent;
};

// One surface's row: its icon on its frame colour and its share.
struct IslandPopupSurfaceTypeElement {
    GameObject* root = nullptr;
    UI::Image* frame = nullptr;
    UI::Image* icon = nullptr;
    KorvText* percentageText = nullptr;
    void Initialize(SurfaceType surfaceType, float percentage);
};

// A trip's price: the amount on the button. With an island sale the sale
// container shows, with the sale's discount on its badge; the old price and
// the badge show while the price is lowered.
struct IslandPurchaseButton {
    KorvButton* button = nullptr;
    UI::Image* icon = nullptr;
    KorvText* priceText = nullptr;
    GameObject* saleContainer = nullptr;
    GameObject* oldPriceContainer = nullptr;
    KorvText* oldPriceText = nullptr;
    GameObject* saleBadge = nullptr;
    KorvText* saleBadgeText = nullptr;
    void Initialize(const std::optional<Currency>& price, const ModifiableCurrency* modifiablePrice,
                    const IslandSaleEvent* islandSaleEvent);
};

class IslandPopup : public Popup {
public:
    using ContentType = IslandPopupContent::ContentType;
    static constexpr int MaxSurfaceRows = 6;

    struct Parts {
        KorvText* title = nullptr;
        UI::Image* islandImage = nullptr;
        std::vector<IslandPopupSurfaceTypeElement> surfaceRows;
        GameObject* lockedRoot = nullptr;
        GameObject* islandLockRoot = nullptr;
        GameObject* airshipAvailableRoot = nullptr;
        GameObject* airshipUnavailableRoot = nullptr;
        GameObject* unlockingRoot = nullptr;
        GameObject* unlockedRoot = nullptr;
        KorvText* unlockDurationText = nullptr;
        IslandPurchaseButton cashPriceButton;
        IslandPurchaseButton goldPriceButton;
        KorvText* unlockingTimerText = nullptr;
        KorvButton* speedupButton = nullptr;
        KorvText* speedupPriceText = nullptr;
        KorvButton* enterButton = nullptr;
        // Whose island it is: the player's own, or the visited player's.
        KorvText* unlockedText = nullptr;
        GameObject* islandSaleImageRoot = nullptr;
        LiveOpsEventImage* islandSaleImage = nullptr;
        AnimatedBannerWithTimer* islandSaleBanner = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    static IslandPopup* Create(GameObject* parent);

    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    std::string AnalyticsScreenName() const override { return "island_popup"; }

    void OnUnlockClicked();
    void OnUnlockInstantClicked();
    void OnOpenIslandClicked();
    void OnSpeedupClicked();
    void TutorialOverrideData(int duration, long long cashPrice, long long goldPrice);

    IslandId GetIslandId() const { return _content ? _content->Island() : IslandId::None; }
    ContentType ShownContent() const { return _shownContent; }
    const IslandPopupContent* Content() const { return _content.get(); }
    // The rectangles the world-map tutorial cuts out over the buy and enter buttons.
    GameObject* UnlockTutorialMask() const;
    GameObject* EnterTutorialMask() const;

protected:
    void OnDestroy() override;

private:
    void UpdateContent();
    Translation::ILocalizedStringPtr OwnerText() const;
    void ToggleContent(ContentType type);
    void UpdateSurfaceTypes();
    void UpdateIslandImage();
    void ClearSalePicture();
    void StopProcessView();
    Routine ProcessViewRoutine();

    Parts _parts;
    IslandsManager* _islandsManager = nullptr;
    WorldMap* _worldMap = nullptr;
    Timing* _timing = nullptr;
    PopupManager* _popupManager = nullptr;
    std::unique_ptr<IslandPopupContent> _content;
    ContentType _shownContent = ContentType::All;
    std::optional<RoutineHandle> _processView;
    std::shared_ptr<IslandSaleEvent> _islandSaleEvent;
    Subscription _salePictureShowing;
};

}  // namespace Korv
