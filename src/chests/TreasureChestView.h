#pragma once
// The chest the player taps open, on the chest renderer's off-screen stage.
// It splits one opening's rewards into the items that fly out one per tap
// (buildings, then currencies, with each crane and level-up on its own tap,
// then the landmarks last), keeps the 0.5 s cool-down between counted taps
// on unscaled time, and reports the steps of its animation as events. Its
// animator opens the lid after the first tap, closes it after the last item
// ("Close"), and lets a landmark burst out ("HasLandmark") before the chest
// leaves; the animator's keyed calls are the On... methods below.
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
#include "engine/Component.h"
#include "engine/math/Vector.h"

namespace Korv {

class AnimationSfxTrigger;
class BuildingProperties;
class BuildingsManager;
class GameObject;
class PresentsEventManager;
class SpriteAnimator;
class SpriteRenderer;
class TreasureChestCameraTweener;

// A reward flying out of the chest, made per released item; it goes when its
// flight ends.
class TreasureChestFlyingReward : public Component {
public:
    static constexpr float FlightSeconds = 0.9f;
    // Its height against the chest's.
    static constexpr float HeightShare = 0.4f;
    void Initialize(const RewardItemData& itemData);
    void OnFlyingFinished();
    SpriteRenderer* Renderer() const { return _renderer.Get(); }
    static TreasureChestFlyingReward* Create(GameObject* parent);

protected:
    void Update() override;

private:
    WeakRef<SpriteRenderer> _renderer;
    float _time = 0;
    float _scale = 1;
    float _chestScale = 1;
};

// The sparks where a tap hit the chest; gone once they have faded.
class TreasureChestTapParticles : public Component {
public:
    static GameObject* Spawn(GameObject* chest, Vector3 worldPosition);

protected:
    void Update() override;
};

class TreasureChestView : public Component {
public:
    static constexpr float TapCooldown = 0.5f;
    static const int CloseHash;
    static const int TappedHash;
    static const int HasLandMarkHash;
    // How long the frame player's steps last, in unscaled seconds.
    static constexpr float OpenSeconds = 0.4f;
    static constexpr float CloseSeconds = 0.4f;
    static constexpr float LandmarkSeconds = 1.0f;
    static constexpr float LeaveSeconds = 0.4f;
    // The chest's height on its stage, in world units.
    static constexpr float Height = 3.2f;

    // The chest's picture frame names: "TreasureChests/<Type>_<state><n>".
    static std::string FrameName(TreasureChestType type, const std::string& state, int frame);

    Event<bool, bool> TreasureChestTappedEvent;  // afterCooldown, finalTap
    Event<> TreasureChestOpenedEvent;
    Event<const RewardItemData&> TreasureChestRewardFlyStartEvent;
    Event<bool> TreasureChestClosedEvent;  // with a landmark
    Event<> TreasureChestLeftEvent;
    Event<const std::vector<std::shared_ptr<const BuildingProperties>>&> TreasureChestLandmarkOpenedEvent;

    void Initialize(const TreasureChestRewardsPtr& rewards, const BuildingsManager* buildingsManager,
                    const PresentsEventManager* presentsEventManager, TreasureChestCameraTweener* cameraTweener = nullptr);
    // The popup's focus; taps and sounds follow it without undoing the
    // chest's own phases.
    void SetActive(bool active);
    void SetInputActive(bool active);
    void Leave();
    // A tap at a point of the chest (the tap particles start there); without
    // one, at its centre.
    void OnPointerClick(Vector3 hitPoint);
    void OnPointerClick();

    std::optional<RewardItemData> GetRewardItemData(int index) const;
    int RewardCount() const { return _rewardCount; }
    int RewardIndex() const { return _rewardIndex; }
    bool ChestOpened() const { return _chestOpened; }
    bool InputEnabled() const { return _colliderShouldBeActive && _inputEnabled; }
    // The animation's named parameters as last set.
    bool HasLandmark() const;
    SpriteAnimator* Animator() const { return _animator.Get(); }
    SpriteRenderer* ChestSprite() const { return _sprite.Get(); }

    // The keyed calls of the animation.
    void OnChestOpened();
    void OnChestLandmarkOpened();
    void OnChestClosed(int landmark);
    void OnChestLeaveAnimationFinished();

    // The chest of that kind with its animator, on the chest layer.
    static TreasureChestView* Create(GameObject* parent, TreasureChestType type);

protected:
    void Update() override;

private:
    void RewardItem();
    void StartFlyingReward(const RewardItemData& item);
    void SetSoundsActive(bool active);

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
    TreasureChestCameraTweener* _cameraTweener = nullptr;
    // The leave tween: seconds since Leave, or below 0 when not leaving.
    float _leaveTime = -1;
    WeakRef<SpriteAnimator> _animator;
    WeakRef<SpriteRenderer> _sprite;
    WeakRef<AnimationSfxTrigger> _sfx;
};

}  // namespace Korv
