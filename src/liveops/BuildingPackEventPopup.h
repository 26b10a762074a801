/*
 * Declares the popup and the two kinds of pack view it fills its list with. The views are
 * components whose public part pointers are set by the popup before it calls their Initialize,
 * which then fills in the picture, the price and the service that handles the purchase. After that
 * the popup needs only the base class: it keeps the views as base pointers and sends clicks
 * through the virtual OnBuyClicked. Services are held as raw pointers that are not owned here,
 * while packs are shared.
 */
#pragma once
// The building pack popup: the event's header, one view per pack (its
// picture at the list's width, its buildings' price and a buy button), and
// a slow scroll from the bottom to the top so the player sees every pack.
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "liveops/AnnouncementPopups.h"

namespace Korv {

class BuildingPackCurrencyData;
class BuildingPackData;
class BuildingPackIAPData;
class BuildingPackProductConsumer;
class CurrencyView;
class GameState;
class ILiveOpsSaleActions;
class KorvButton;
namespace UI {
class LayoutElement;
class ScrollRect;
}  // namespace UI

// Parts may be null; Initialize and Height check before using them.
class BuildingPackBaseView : public Component {
public:
    // Keeps the picture's aspect ratio at the preferred width.
    void Initialize(SpritePtr backgroundSprite);
    float Height() const;
    virtual void OnBuyClicked() = 0;

    UI::Image* _backgroundImage = nullptr;
    UI::LayoutElement* _layoutElement = nullptr;
    KorvButton* _button = nullptr;
    // Set for store packs only; currency packs show their price through a CurrencyView.
    KorvText* _priceText = nullptr;
};

class BuildingPackCurrencyView : public BuildingPackBaseView {
public:
    // Hides the base Initialize instead of overriding it, and calls it first.
    void Initialize(SpritePtr backgroundSprite, std::shared_ptr<BuildingPackCurrencyData> buildingPackData,
                    BuildingPackProductConsumer* buildingPackProductConsumer, GameState* gameState);
    void OnBuyClicked() override;
    CurrencyView* _currencyView = nullptr;

private:
    BuildingPackProductConsumer* _buildingPackProductConsumer = nullptr;
    // Shared, so the pack is still there when the button is clicked.
    std::shared_ptr<BuildingPackCurrencyData> _buildingPackData;
};

class BuildingPackIAPView : public BuildingPackBaseView {
public:
    void Initialize(SpritePtr backgroundSprite, std::shared_ptr<BuildingPackIAPData> buildingPackIAPData,
                    ILiveOpsSaleActions* purchaseHandler);
    void OnBuyClicked() override;

private:
    ILiveOpsSaleActions* _purchaseHandler = nullptr;
    std::shared_ptr<BuildingPackIAPData> _buildingPackIAPData;
};

class BuildingPackEventPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "building_pack_event";
    static constexpr float ScrollTime = 2.0f;
    // Waited before the scroll starts, so the whole run takes about 0.5 + 2.0 = 2.5 seconds once
    // the list has a height.
    static constexpr float ScrollWaitTime = 0.5f;

    std::string AnalyticsScreenName() const override { return ScreenName; }
    static BuildingPackEventPopup* Create(GameObject* parent);
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    // The pointers are good until Closed, which destroys the views.
    const std::vector<BuildingPackBaseView*>& BuildingPackViews() const { return _buildingPackViews; }
    UI::ScrollRect* GetScrollRect() const { return _scrollRect; }
    UI::Image* HeaderImage() const { return _headerImage; }

protected:
    void OnDestroy() override;

private:
    BuildingPackBaseView* MakeView(const std::shared_ptr<BuildingPackData>& pack, const SpritePtr& sprite);
    Routine ScrollToTopRoutine();
    void StopScroll();

    UI::Image* _headerImage = nullptr;
    // The scroll view's content object; its layout group stacks the packs.
    GameObject* _buildingPackViewParent = nullptr;
    UI::ScrollRect* _scrollRect = nullptr;
    AnimationCurve _scrollCurve = AnimationCurve::DefaultEaseInOut();
    BuildingPackProductConsumer* _buildingPackProductConsumer = nullptr;
    GameState* _gameState = nullptr;
    ILiveOpsSaleActions* _purchaseHandler = nullptr;
    std::vector<BuildingPackBaseView*> _buildingPackViews;
    RoutineHandle _scrollRoutine;
    // True between a push to the FPS limiter and its pop.
    bool _fpsPushed = false;
};

}  // namespace Korv
