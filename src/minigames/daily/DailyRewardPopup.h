#pragma once
// The daily reward window: the streak as a row of day cards, today's card
// highlighted with its collect button; collecting hands over to the manager,
// which queues the video-doubling collect popup in the same sequence.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "economy/money/Currency.h"
#include "engine/render/Sprite.h"
#include "shop/ShopFrameStyleAssetCollection.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class DailyReward;
class FlutteringDrift;
class TutorialManager;
class DailyRewardsManager;
class KorvButton;
class KorvText;
class ShopFrameStyleView;
namespace UI { class Image; }

class DailyRewardPopup;

class DailyRewardPopupRequest : public PopupRequest {
public:
    // Every region but the level, currency, population and presents bars.
    static constexpr HUDRegionType HiddenHudRegion = static_cast<HUDRegionType>(
        static_cast<std::int32_t>(HUDRegionType::All) &
        ~static_cast<std::int32_t>(HUDRegionType::Level | HUDRegionType::CurrencyBars | HUDRegionType::PopulationBars |
                                   HUDRegionType::PresentsBar));

    DailyRewardPopupRequest(std::vector<const DailyReward*> streak, std::int32_t dayIndex);
    const std::vector<const DailyReward*>& Streak() const { return _streak; }
    std::int32_t DayIndex() const { return _dayIndex; }

private:
    std::vector<const DailyReward*> _streak;
    std::int32_t _dayIndex;
};

// One day's card.
class DailyRewardItem {
public:
    enum class ItemState : std::int32_t { Collected = 0, Active = 1, Inactive = 2 };
    // The shop frame style of a currency, by name: Cranes for any name not listed.
    static ShopFrameStyleType GetShopFrameStyleType(const Currency& currency);
    // A paid day's card: grey.
    static ShopFrameStyle PaidFrameStyle();
    static Translation::ILocalizedStringPtr GetLocalizedText(const Currency& currency);
    static Translation::ILocalizedStringPtr DayLabel(std::int32_t dayIndex, ItemState state);

    struct Parts {
        GameObject* root = nullptr;
        UI::Image* frame = nullptr;
        // Draws the frame in its currency's shop style, grey once paid.
        ShopFrameStyleView* frameStyle = nullptr;
        UI::Image* icon = nullptr;
        KorvText* dayLabel = nullptr;
        KorvText* amountLabel = nullptr;
        UI::Image* checkmark = nullptr;
        KorvButton* collectButton = nullptr;
        UI::Image* rays = nullptr;
        // Today's card turns its rays and pulses; the others stand still.
        ::Tweening::Tweener* raysTweener = nullptr;
        ::Tweening::Tweener* pulseTweener = nullptr;
    };

    void Show(const Currency& currency, std::int32_t dayIndex, ItemState state, std::function<void()> collectCallback);
    void OnCollectClicked();

    ItemState State() const { return _state; }
    ShopFrameStyleType Style() const { return _style; }
    const Translation::ILocalizedStringPtr& AmountLabelText() const { return _amountText; }
    const Translation::ILocalizedStringPtr& DayLabelText() const { return _dayText; }
    // The currency's pack picture shown on the card.
    const SpritePtr& IconSprite() const { return _iconSprite; }
    bool CheckmarkShown() const { return _checkmark; }
    bool CollectShown() const { return _collectShown; }
    bool CollectClickable() const { return _state == ItemState::Active; }
    bool Animated() const { return _state == ItemState::Active; }
    Parts& GetParts() { return _parts; }

private:
    Parts _parts;
    std::function<void()> _collectCallback;
    ItemState _state = ItemState::Inactive;
    ShopFrameStyleType _style = ShopFrameStyleType::Cranes;
    Translation::ILocalizedStringPtr _amountText;
    Translation::ILocalizedStringPtr _dayText;
    SpritePtr _iconSprite;
    bool _checkmark = false;
    bool _collectShown = false;
};

class DailyRewardPopup : public Popup {
public:
    // Seven cards and their gaps fill the window's row.
    static constexpr float CardWidth = 116.0f;
    static constexpr float CardGap = 6.0f;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    std::string AnalyticsScreenName() const override { return "daily_reward"; }

    void ClearItems();
    void OpenCollectPopup();
    // A card follows the day position only, not the stored reward states.
    static DailyRewardItem::ItemState ItemStateOf(std::int32_t day, std::int32_t dayIndex);

    const std::vector<std::unique_ptr<DailyRewardItem>>& Items() const { return _items; }
    void SetManager(DailyRewardsManager* manager) { _manager = manager; }

    struct Parts {
        GameObject* itemsParent = nullptr;
        UI::Image* todayIcon = nullptr;
        KorvText* todayAmount = nullptr;
        UI::Image* todayCentre = nullptr;
        UI::Image* tutorialCharacter = nullptr;
        // Where today's currency drifts: the window's panel, behind the cards.
        GameObject* flutteringArea = nullptr;
        // Made there at initialisation; none without the HUD's drift.
        FlutteringDrift* fluttering = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    static DailyRewardPopup* Create(GameObject* parent);

private:
    Parts _parts;
    std::vector<std::unique_ptr<DailyRewardItem>> _items;
    DailyRewardsManager* _manager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
};

}  // namespace Korv
