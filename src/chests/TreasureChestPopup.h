#pragma once
// The chest popup, where the player opens a chest whose contents were rolled
// already: the chest on its stage, tapped until every reward has flown out
// with its card, each landmark won on a stage of its own (further ones every
// 3 s), and the overview with what the chest gave, the doubling of a wooden
// chest and Collect, which alone grants the rewards. A record without a
// chest kind opens on its overview, since there is no chest to show.
#include <memory>
#include <string>
#include <vector>

#include "chests/TreasureChestRewards.h"
#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "ui/TweenHelper.h"
#include "ui/popups/Popup.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class BuildingImage;
class BuildingProperties;
class BuildingsManager;
class Currencies;
class GameObject;
class KorvButton;
class KorvText;
class PresentsEventManager;
class TreasureChestManager;
class TreasureChestRenderer;
class TreasureChestView;
class VideoAds3Manager;
class VIPAnimation;
class VIPGameManager;
class VIPSequenceManager;
class WatchVideoButton;
struct RewardItemData;
namespace UI {
class Image;
}
// One of the overview's totals, counting up to what the buildings won are
// worth in its text (a key with the amount).
class TreasureChestOverviewNumber : public TweenHelper {
public:
    // Without a key the text is the bare number.
    void Setup(KorvText* text, const char* key = "");
    void Show(std::int64_t value) { UpdateValue(Decimal(value)); }

protected:
    void UpdateValue(Decimal value) override;

private:
    WeakRef<KorvText> _text;
    const char* _key = "";
};

class TreasureChestPopup : public Popup {
public:
    static constexpr const char* ScreenName = "treasure_chest";
    static constexpr float LandmarkInterval = 3.0f;
    // The overview's widest landmark and building pictures.
    static constexpr float LandmarkImageWidth = 250;
    static constexpr float BuildingImageWidth = 150;
    enum class Content { Opening = 0, Landmark = 1, Overview = 2, VIPSequence = 3 };

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnFocusChanged() override;
    void Closed() override;

    void ToggleContent(Content content);
    void ShowRewards();
    void OnCollectClicked();
    void OnContinueClicked();
    void OnLandmarkContinueClicked();
    void OnMultiplyClicked();
    void OnInstantDoubleClicked();
    // The double button: at once for a VIP, else behind a video.
    void OnDoubleClicked();
    // Leaves for the VIP popup; the rewards stay unconsumed and the chest
    // comes back on its overview once the VIP popup closes.
    void OnBecomeVIPClicked();

    static TreasureChestPopup* Create(GameObject* parent);

    // What the popup shows (tests, scripted input).
    Content CurrentContent() const { return _content; }
    TreasureChestView* ChestView() const { return _chestView.Get(); }
    TreasureChestRenderer* ChestRenderer() const { return _renderer; }
    // The full-screen picture of the chest's stage, which takes its taps.
    UI::Image* ChestImage() const { return _chestImage.Get(); }
    // Where the chest stands on screen, in pixels from the bottom-left.
    Vector2 ChestScreenPoint() const;
    // A tap on the stage's picture at a screen point: the chest's when it hits it.
    void OnChestImageClicked(Vector2 screenPoint);
    const TreasureChestRewardsPtr& Rewards() const { return _rewards; }
    GameObject* OpeningView() const { return _openingView.Get(); }
    GameObject* Background() const { return _background.Get(); }
    GameObject* LandmarkView() const { return _landmarkView.Get(); }
    GameObject* OverviewView() const { return _overview.Get(); }
    GameObject* Card() const { return _card.Get(); }
    KorvText* CardText() const { return _cardText.Get(); }
    KorvText* TapToOpenText() const { return _tapToOpen.Get(); }
    KorvButton* ContinueButton() const { return _continueButton.Get(); }
    KorvText* LandmarkName() const { return _landmarkName.Get(); }
    KorvButton* LandmarkContinueButton() const { return _landmarkContinue.Get(); }
    KorvButton* CollectButton() const { return _collectButton.Get(); }
    KorvButton* DoubleButton() const { return _doubleButton.Get(); }
    // The "x2" badge that pops in once a wooden chest's reward is doubled.
    GameObject* DoubleRewardBadge() const { return _doubleRewardBadge.Get(); }
    KorvButton* BecomeVIPButton() const { return _becomeVIPButton.Get(); }
    const std::vector<WeakRef<VIPAnimation>>& VIPAnimations() const { return _vipAnimations; }
    // The overview's currency entries and building pictures, in order.
    const std::vector<WeakRef<GameObject>>& OverviewEntries() const { return _overviewEntries; }
    // The overview's highlights of a chest other than the wooden one: its
    // landmarks (one or two pictures), the gold chest's gold stack, and at
    // most two of the special groups (gold, cranes, tokens), whose amounts
    // leave the plain list.
    static constexpr const char* SpecialCurrencies[3] = {"Gold", "Crane", "Token"};
    GameObject* LandmarkGroup() const { return _landmarkGroup.Get(); }
    GameObject* SingleLandmarkGroup() const { return _singleLandmarkGroup.Get(); }
    GameObject* DoubleLandmarkGroup() const { return _doubleLandmarkGroup.Get(); }
    GameObject* GoldStack() const { return _goldStack.Get(); }
    KorvText* GoldStackText() const { return _goldStackText.Get(); }
    // By the index of SpecialCurrencies.
    GameObject* SpecialGroup(int i) const { return _specialGroups[i].Get(); }
    KorvText* SpecialGroupText(int i) const { return _specialTexts[i].Get(); }
    KorvText* CashValueText() const { return _cashValue.Get(); }
    KorvText* GoldValueText() const { return _goldValue.Get(); }
    KorvText* RareBuildingsText() const { return _rareBuildings.Get(); }
    // The three totals' count-ups (gold, cash, rare buildings) and the
    // overview's open animation, whose end starts them.
    TreasureChestOverviewNumber* GoldValueNumber() const { return _goldNumber.Get(); }
    TreasureChestOverviewNumber* CashValueNumber() const { return _cashNumber.Get(); }
    TreasureChestOverviewNumber* RareBuildingsNumber() const { return _rareNumber.Get(); }
    ::Tweening::Tweener* OverviewOpenTweener() const { return _overviewOpenTweener.Get(); }
    bool TweenBottomValues() const { return _tweenBottomValues; }
    void OnOpenTweenerFinishedPlaying(::Tweening::Tweener* tweener);

protected:
    void OnDestroy() override;

private:
    void OnTreasureChestTapped(bool afterCooldown, bool finalTap);
    void OnTreasureChestOpened();
    void OnTreasureChestRewardFlyStarted(const RewardItemData& item);
    void OnTreasureChestClosed(bool landmark);
    void OnTreasureChestLeft();
    void OnTreasureChestLandmarkOpened(const std::vector<std::shared_ptr<const BuildingProperties>>& landmarks);
    void ShowLandmark(const std::shared_ptr<const BuildingProperties>& landmark, bool last);
    static Routine LandmarksRoutine(TreasureChestPopup* popup,
                                    std::vector<std::shared_ptr<const BuildingProperties>> landmarks);
    void VanishCard();
    void FillOverview();
    // The highlights of a chest other than the wooden one, taking what they
    // show out of `working`; answers whether any shows.
    bool FillHighlights(Currencies& working, const std::vector<std::shared_ptr<const BuildingProperties>>& landmarks);
    void UpdateOverviewLook();
    void OnVideoWatchedForDoubleReward(bool success);
    // Once the x2 badge has popped in and a moment more, every shown
    // currency counts up to twice its value.
    static Routine WoodenChestDoubleRewardRoutine(TreasureChestPopup* popup);
    void ClearOverview();
    void UnsubscribeChest();
    void OnRenderTextureChanged(const TexturePtr& texture);
    void RemoveChest();
    void HideVIPSequence();

    TreasureChestManager* _treasureChestManager = nullptr;
    BuildingsManager* _buildingsManager = nullptr;
    PresentsEventManager* _presentsEventManager = nullptr;
    VideoAds3Manager* _videoManager = nullptr;
    VIPGameManager* _vipGameManager = nullptr;
    VIPSequenceManager* _vipSequenceManager = nullptr;
    Subscription _vipSequenceFinished;
    TreasureChestRewardsPtr _rewards;
    Content _content = Content::Opening;
    std::vector<Subscription> _chestSubscriptions;
    TreasureChestRenderer* _renderer = nullptr;
    Subscription _renderTextureChanged;
    Subscription _doubled;
    RoutineHandle _landmarksRoutine;
    RoutineHandle _doubleRewardRoutine;

    WeakRef<TreasureChestView> _chestView;
    WeakRef<GameObject> _openingView, _landmarkView, _overview, _card, _entriesRow, _buildingsRow;
    WeakRef<KorvText> _header, _tapToOpen, _cardText, _landmarkName, _overviewHeader;
    WeakRef<KorvText> _cashValue, _goldValue, _rareBuildings;
    WeakRef<GameObject> _totalsGroup, _background;
    WeakRef<BuildingImage> _cardBuilding, _landmarkImage;
    WeakRef<UI::Image> _cardIcon, _chestImage;
    WeakRef<KorvButton> _continueButton, _landmarkContinue, _collectButton, _doubleButton, _becomeVIPButton;
    std::vector<WeakRef<VIPAnimation>> _vipAnimations;
    std::vector<WeakRef<GameObject>> _overviewEntries;
    // The overview's currency amounts, each with the value it shows.
    std::vector<std::pair<WeakRef<TreasureChestOverviewNumber>, std::int64_t>> _currencyNumbers;
    bool _shownDoubled = false;
    WeakRef<GameObject> _highlightsRow, _landmarkGroup, _singleLandmarkGroup, _doubleLandmarkGroup, _goldStack;
    WeakRef<BuildingImage> _singleLandmark, _doubleLandmarks[2];
    WeakRef<KorvText> _goldStackText;
    WeakRef<GameObject> _specialGroups[3];
    WeakRef<KorvText> _specialTexts[3];
    WeakRef<TreasureChestOverviewNumber> _goldNumber, _cashNumber, _rareNumber;
    WeakRef<::Tweening::Tweener> _overviewOpenTweener;
    WeakRef<GameObject> _doubleRewardBadge;
    WeakRef<::Tweening::Tweener> _doubleRewardBadgeTweener;
    Subscription _overviewOpened;
    bool _tweenBottomValues = false;
    std::int64_t _totalGoldValue = 0, _totalCashValue = 0, _totalRareBuildings = 0;
    WeakRef<WatchVideoButton> _watchVideoButton;
};

}  // namespace Korv
