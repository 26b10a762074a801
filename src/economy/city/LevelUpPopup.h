#pragma once
// The level-up popup: the level reached, the buildings that unlock at it in
// a strip (each opens its building popup on top), the level's reward, and
// the continue button once the strip has shown. The reward is granted when
// the popup closes, by any path, once. Also the level badge's XP-needed
// tooltip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/money/Currency.h"
#include "content/types/ILocalizedString.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/RewardScrollRectItem.h"
#include "ui/widgets/RewardsScrollRectBase.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class BuildingImage;
class BuildingProperties;
class GameObject;
class GameState;
class KorvButton;
class KorvText;
class Properties;
class TextWaveAnimation;
namespace UI {
class Image;
}

class LevelUpPopupScrollRectItem : public RewardScrollRectItem {
public:
    void Initialize(std::int32_t level, std::shared_ptr<const BuildingProperties> buildingProperties,
                    std::shared_ptr<PopupSequence> activePopupSequence);
    // Opens the building popup on top of the level-up popup.
    void OnClick();

    const std::shared_ptr<const BuildingProperties>& Building() const { return _building; }
    GameObject* NewLabel() const { return _newLabel.Get(); }
    KorvButton* ShopButton() const { return _shopButton.Get(); }

    WeakRef<BuildingImage> _buildingImage;
    WeakRef<GameObject> _newLabel;
    WeakRef<KorvText> _name;
    WeakRef<KorvButton> _shopButton;

private:
    std::shared_ptr<const BuildingProperties> _building;
    std::weak_ptr<PopupSequence> _activePopupSequence;
};

class LevelUpPopupScrollRect : public RewardsScrollRectBase<LevelUpPopupScrollRectItem> {
public:
    static constexpr float LastItemFocusOffset = 75;

    void Initialize(const std::vector<std::shared_ptr<const BuildingProperties>>& buildings, std::int32_t level,
                    const std::shared_ptr<PopupSequence>& activePopupSequence);
    void Deinitialize() override;
    void FinishAnimation() override;

    WeakRef<UI::RectTransform> _maskTransform;

protected:
    Routine AnimationRoutine() override;
};

class LevelUpRewardItem : public Component {
public:
    void Initialize(SpritePtr currencyIcon, Translation::ILocalizedStringPtr rewardText);
    WeakRef<UI::Image> _currencyIcon;
    WeakRef<KorvText> _rewardText;
};

class LevelUpPopup : public Popup {
public:
    static constexpr const char* ScreenName = "level_up";
    static constexpr float StartAnimationDelay = 0.5f;
    static constexpr float SlideStartDelay = 0.5f;

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void Closed() override;
    void OnContinueClicked() { OnCloseClicked(); }

    // The kinds whose unlock levels hold the level, in balancing order.
    static std::vector<std::shared_ptr<const BuildingProperties>> UnlockedBuildings(const Properties& properties,
                                                                                   std::int32_t level);

    static LevelUpPopup* Create(GameObject* parent);

    KorvText* Title() const { return _titleText.Get(); }
    TextWaveAnimation* TitleWave() const { return _textWaveAnimation.Get(); }
    KorvButton* ContinueButton() const { return _continueButton.Get(); }
    LevelUpPopupScrollRect* Strip() const { return _levelUpPopupScrollRect.Get(); }
    const std::vector<WeakRef<LevelUpRewardItem>>& RewardItems() const { return _rewardItems; }
    const CurrenciesPtr& HeldReward() const { return _reward; }

protected:
    void OnDestroy() override;

private:
    void GiveReward();
    void ReleaseFrameRate();
    void BuildElements(std::int32_t level, const std::shared_ptr<PopupSequence>& sequence);
    static Routine OpeningAnimation(LevelUpPopup* popup);
    void StopAnimation();

    GameState* _gameState = nullptr;
    const Properties* _properties = nullptr;
    CurrenciesPtr _reward;
    std::vector<WeakRef<LevelUpRewardItem>> _rewardItems;
    RoutineHandle _animation;
    Subscription _stripFinished;

    WeakRef<LevelUpPopupScrollRect> _levelUpPopupScrollRect;
    std::vector<WeakRef<::Tweening::Tweener>> _openTweeners;
    WeakRef<KorvText> _titleText, _subtitleText;
    WeakRef<TextWaveAnimation> _textWaveAnimation;
    bool _frameRateRaised = false;
    WeakRef<KorvButton> _continueButton;
    WeakRef<GameObject> _rewardContainer;
};

// The level badge's tooltip: the XP still needed for the next level, shown
// on a tap and hidden on the next or by itself after 3 s of game time.
class XPNeededView : public Component {
public:
    static constexpr float HideAfterSeconds = 3.0f;

    void Initialize(GameState* gameState);
    void OnClicked();
    void Show();
    void Hide(bool animated);
    void StopHideRoutine();
    bool IsShowing() const { return _isShowing; }

    WeakRef<KorvText> _text;
    WeakRef<::Tweening::Tweener> _showTweener, _hideTweener;

protected:
    void OnDisable() override;

private:
    static Routine HideLater(XPNeededView* view);

    GameState* _gameState = nullptr;
    bool _isShowing = false;
    RoutineHandle _hideRoutine;
};

}  // namespace Korv
