/*
 * Ties the shop's entry data, its cards and the recycling list together.
 * BuildingShopItemRecyclerLayout produces BuildingShopItemElement values and fills a
 * BuildingShopItemView from one whenever the base layout binds a view. Kinds and sales are shared
 * between entries and cards, the popup sequence is held weakly, and the services are borrowed as
 * plain pointers. Of the layout's two Initialize overloads, the one with the services comes before
 * the one with the sequence.
 */
#pragma once
// A building tab of the shop: a horizontal recycling list of the kinds of
// one building type, each buyable now with its price, and the next locked
// copy of each with the level that unlocks it. Only visible entries have
// views; a tap asks for the kind's building popup.
#include <memory>
#include <vector>

#include "buildings/types/BuildingProperty.h"
#include "buildings/types/BuildingType.h"
#include "economy/money/Currency.h"
#include "engine/WeakRef.h"
#include "ui/widgets/RecyclerLayout.h"
#include "ui/widgets/RecyclerLayoutElementView.h"

namespace Korv {

class BuildingImage;
class BuildingProperties;
class BuildingPropertyBadge;
class BuildingSaleEvent;
class BuildingsManager;
class CurrencyView;
class FrameGradient;
class GameState;
class KorvButton;
class KorvText;
class PopupManager;
class PopupSequence;
class Properties;
class ShopPopupComparer;

struct BuildingShopItemElement {
    // These equal the widths of NormalItemSize and RareItemSize in the view and have to change
    // together with them.
    static constexpr float CommonSize = 240;
    static constexpr float RareSize = 275;
    float Size() const { return ElementSize; }
    float ElementSize = CommonSize;
    // This member and the next bear the names of their types, so the types need the Korv:: prefix
    // to be found inside the struct.
    std::shared_ptr<const Korv::BuildingProperties> BuildingProperties;
    std::shared_ptr<Korv::BuildingSaleEvent> BuildingSaleEvent;
    // Set for locked entries only; a buyable one keeps 0.
    int NextUnlockLevel = 0;
    bool IsLocked = false;
    bool IsNew = false;
    // A kind can be listed twice, buyable and locked, so the lock flag is part of an entry's
    // identity. Sale, level and new flag are not: entries that differ only in those compare equal.
    friend bool operator==(const BuildingShopItemElement& a, const BuildingShopItemElement& b) {
        return a.BuildingProperties == b.BuildingProperties && a.IsLocked == b.IsLocked;
    }
};

// Keeps its own copies of what it needs from an entry, so a tap does not have to reach back into
// the list.
class BuildingShopItemView : public RecyclerLayoutElementView {
public:
    static constexpr Vector2 NormalItemSize{240, 410};
    static constexpr Vector2 RareItemSize{275, 445};

    void Initialize(std::shared_ptr<const Korv::BuildingProperties> buildingProperties,
                    std::shared_ptr<Korv::BuildingSaleEvent> saleEvent, bool badgesEnabled,
                    const std::vector<BuildingProperty>& badgeProperties, PopupManager* popupManager,
                    const Currency& price, int nextUnlockLevel, bool isLocked, bool isNew,
                    std::shared_ptr<PopupSequence> activePopupSequence);
    void OnItemClicked();
    const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return _buildingProperties; }
    GameObject* MaskArea() const { return GetGameObject(); }
    // The price the buy button shows (after a sale's discount).
    const Currency& ShownPrice() const { return _shownPrice; }

    // Pointers to the objects made by Create, without ownership. Initialize skips single parts
    // that are null; propertyBadges may be empty, but a badge that is to be shown must not be
    // null.
    struct Parts {
        GameObject* frame = nullptr;
        FrameGradient* outerFrameGradient = nullptr;
        FrameGradient* innerFrameGradient = nullptr;
        GameObject* rareBuildingParticles = nullptr;
        KorvText* buildingNameText = nullptr;
        BuildingImage* buildingImage = nullptr;
        KorvButton* backgroundButton = nullptr;
        KorvButton* buyButton = nullptr;
        GameObject* buyButtonRoot = nullptr;
        CurrencyView* priceCurrencyView = nullptr;
        GameObject* lockedGroupRoot = nullptr;
        KorvText* unlockLevelLabel = nullptr;
        GameObject* oldPriceRoot = nullptr;
        CurrencyView* oldPriceCurrencyView = nullptr;
        GameObject* oldGoldPriceRoot = nullptr;
        CurrencyView* oldGoldPriceCurrencyView = nullptr;
        GameObject* rays = nullptr;
        std::vector<BuildingPropertyBadge*> propertyBadges;
        GameObject* newBanner = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // The look chosen by the last Initialize (tests read it).
    bool HasRareLook() const { return _rareLook; }
    float NewBannerWidth() const { return _newBannerWidth; }
    float ImageMaxWidth() const { return _imageMaxWidth; }

    // Initialize picks between these by the Rare look; 90 is also the width a new card starts
    // with.
    static constexpr float DefaultNewBannerWidth = 90;
    static constexpr float GoldNewBannerWidth = 150;

    static BuildingShopItemView* Create(GameObject* parent);

private:
    Parts _parts;
    std::shared_ptr<const Korv::BuildingProperties> _buildingProperties;
    std::shared_ptr<Korv::BuildingSaleEvent> _saleEvent;
    PopupManager* _popupManager = nullptr;
    // Weak, so a card waiting for reuse does not prolong the life of a finished sequence.
    std::weak_ptr<PopupSequence> _activePopupSequence;
    // What the buy button shows, which is the full price unless the last Initialize applied a
    // discount.
    Currency _shownPrice;
    bool _rareLook = false;
    float _newBannerWidth = DefaultNewBannerWidth;
    float _imageMaxWidth = 240;
};

// Names itself in the template arguments of its own base, which an alias could not do, so it has
// to be a class of its own.
class BuildingShopItemPool
    : public RecyclerLayout<BuildingShopItemElement, BuildingShopItemPool, BuildingShopItemView>::ObjectPool {};

class BuildingShopItemRecyclerLayout
    : public RecyclerLayout<BuildingShopItemElement, BuildingShopItemPool, BuildingShopItemView> {
public:
    BuildingShopItemRecyclerLayout();
    ~BuildingShopItemRecyclerLayout() override;

    void Initialize(BuildingsManager* buildingsManager, const GameState* gameState, PopupManager* popupManager,
                    const Properties* properties, BuildingType buildingType);
    void Initialize(std::shared_ptr<PopupSequence> activePopupSequence, std::shared_ptr<BuildingSaleEvent> saleEvent);
    void TryScrollToBuilding(const BuildingProperties& buildingProperties);
    // The entries of the tab, sorted.
    std::vector<BuildingShopItemElement> FilterBuildings(const std::shared_ptr<BuildingSaleEvent>& saleEvent) const;
    using RecyclerLayout::Deinitialize;
    using RecyclerLayout::GetElementView;
    using RecyclerLayout::Count;

protected:
    void InitializeElementView(BuildingShopItemView* view, const BuildingShopItemElement& element) override;
    // Nothing is undone on release: the view keeps its last entry's kind and sale until Initialize
    // overwrites them.
    void DeinitializeElementView(BuildingShopItemView*) override {}

private:
    BuildingsManager* _buildingsManager = nullptr;
    const GameState* _gameState = nullptr;
    PopupManager* _popupManager = nullptr;
    const Properties* _properties = nullptr;
    std::unique_ptr<ShopPopupComparer> _comparer;
    // Points into Properties; null means no list was chosen, and the tab then stays empty.
    const std::vector<std::shared_ptr<BuildingProperties>>* _buildings = nullptr;
    std::vector<BuildingProperty> _badgeProperties;
    std::weak_ptr<PopupSequence> _popupSequence;
    // Replaced as a whole each time the tab is initialized with a sequence.
    std::vector<BuildingShopItemElement> _entries;
};

}  // namespace Korv
