#pragma once
// The chest the player taps open. It splits one opening's rewards into the
// items that fly out one per tap (buildings, then currencies, with each
// crane and level-up on its own tap, then the landmarks last), keeps the
// 0.5 s cool-down between counted taps on unscaled time, and reports the
// steps of its animation as events. The animation is a small frame player
// of its own: the lid opens after the first tap, closes after the last item,
// and a landmark bursts out before the chest leaves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chests/TreasureChestRewards.h"
#include "economy/city/RewardItemData.h"
#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {

class BuildingProperties;
class BuildingsManager;
class GameObject;
class PresentsEventManager;
namespace UI {
class Image;
}

class TreasureChestView : public UI::UIBehaviour {
public:
    static constexpr float TapCooldown = 0.5f;
    // How long the frame player's steps last, in unscaled seconds.
    static constexpr float OpenSeconds = 0.4f;
    static constexpr float CloseSeconds = 0.5f;
    static constexpr float LandmarkSeconds = 1.0f;
    static constexpr float LeaveSeconds = 0.4f;

    // The chest's picture frame names: "TreasureChests/<Type>_<state><n>".
    static std::string FrameName(TreasureChestType type, const std::string& state, int frame);

    Event<bool, bool> TreasureChestTappedEvent;  // afterCooldown, finalTap
    Event<> TreasureChestOpenedEvent;
    Event<const RewardItemData&> TreasureChestRewardFlyStartEvent;
    Event<bool> TreasureChestClosedEvent;  // with a landmark
    Event<> TreasureChestLeftEvent;
    Event<const std::vector<std::shared_ptr<const BuildingProperties>>&> TreasureChestLandmarkOpenedEvent;

    void Initialize(const TreasureChestRewardsPtr& rewards, const BuildingsManager* buildingsManager,
                    const PresentsEventManager* presentsEventManager);
    // The popup's focus; taps and sounds follow it without undoing the
    // chest's own phases.
    void SetActive(bool active);
    void SetInputActive(bool active);
    void Leave();
    void OnPointerClick();

    std::optional<RewardItemData> GetRewardItemData(int index) const;
    int RewardCount() const { return _rewardCount; }
    int RewardIndex() const { return _rewardIndex; }
    bool ChestOpened() const { return _chestOpened; }
    bool InputEnabled() const { return _colliderShouldBeActive && _inputEnabled; }
    // The animation's named parameters as last set.
    bool HasLandmark() const { return _hasLandmark; }
    UI::Image* ChestImage() const { return _image.Get(); }

    // The keyed calls of the animation.
    void OnChestOpened();
    void OnChestLandmarkOpened();
    void OnChestClosed(int landmark);
    void OnChestLeaveAnimationFinished();

    static TreasureChestView* Create(GameObject* parent, float size);

protected:
    void Update() override;

private:
    enum class Phase { Closed, Opening, Open, Closing, Landmark, Closed2, Leaving, Gone };
    void RewardItem();
    void StartFlyingReward(const RewardItemData& item);
    void SetTrigger(const char* name);
    void ShowFrame(const std::string& state, int frame);
    void Enter(Phase phase);

    const BuildingsManager* _buildingsManager = nullptr;
    const PresentsEventManager* _presentsEventManager = nullptr;
    TreasureChestType _type = TreasureChestType::Wooden;
    bool _colliderShouldBeActive = true;
    bool _inputEnabled = true;
    bool _soundOn = true;
    std::vector<std::shared_ptr<const BuildingProperties>> _buildingRewards;
    std::vector<Currency> _currencyRewards;
    std::vector<std::shared_ptr<const BuildingProperties>> _landmarkRewards;
    int _rewardCount = 0;
    bool _chestOpened = false;
    int _rewardIndex = 0;
    double _tapTimeStamp = -1000;
    bool _hasLandmark = false;
    Phase _phase = Phase::Closed;
    float _phaseTime = 0;
    float _shakeLeft = 0;
    WeakRef<UI::Image> _image;
};

}  // namespace Korv
