#include "chests/TreasureChestView.h"

#include "buildings/LandmarkBuildingProperties.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "island/BuildingProperties.h"
#include "island/IslandViewTemplates.h"
#include "minigames/PresentsEventManager.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

using Translation::Localization;

namespace {

void Play(Clip clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(clip, false, 1.0f, 0.0f);
}

const char* TypeName(TreasureChestType type) {
    switch (type) {
        case TreasureChestType::Silver: return "Silver";
        case TreasureChestType::Gold: return "Gold";
        case TreasureChestType::Platinum: return "Platinum";
        default: return "Wooden";
    }
}

bool IsLandmarkItem(const RewardItemData& item) {
    return item.BuildingProperties &&
           dynamic_cast<const LandmarkBuildingProperties*>(item.BuildingProperties.get()) != nullptr;
}

}  // namespace

std::string TreasureChestView::FrameName(TreasureChestType type, const std::string& state, int frame) {
    return std::string("TreasureChests/") + TypeName(type) + "_" + state + std::to_string(frame);
}

void TreasureChestView::Initialize(const TreasureChestRewardsPtr& rewards, const BuildingsManager* buildingsManager,
                                   const PresentsEventManager* presentsEventManager) {
    _buildingsManager = buildingsManager;
    _presentsEventManager = presentsEventManager;
    _type = rewards ? rewards->TreasureChestType() : TreasureChestType::Wooden;
    SetInputActive(true);
    _soundOn = true;
    _buildingRewards.clear();
    _currencyRewards.clear();
    _landmarkRewards.clear();
    _chestOpened = false;
    _rewardIndex = 0;
    _tapTimeStamp = 0;
    _hasLandmark = false;
    if (rewards) {
        for (const auto& b : rewards->Reward().Buildings) {
            if (!b) continue;
            if (dynamic_cast<const LandmarkBuildingProperties*>(b.get()))
                _landmarkRewards.push_back(b);
            else
                _buildingRewards.push_back(b);
        }
        const Currencies& currencies = *rewards->Reward().Currencies;
        for (int i = 0; i < currencies.KeyCount(); ++i) {
            const Currency c = currencies.GetCurrency(i);
            // Each crane and level-up comes out on a tap of its own.
            if (*c.Name == "Crane" || *c.Name == "LevelUp") {
                for (std::int64_t n = 0; n < c.Value; ++n) _currencyRewards.emplace_back(*c.Name, 1);
            } else {
                _currencyRewards.push_back(c);
            }
        }
    }
    _rewardCount = static_cast<int>(_buildingRewards.size() + _currencyRewards.size() + _landmarkRewards.size());
    Enter(Phase::Closed);
}

void TreasureChestView::SetActive(bool active) {
    _inputEnabled = active;
    _soundOn = active;
    SetInputActive(_colliderShouldBeActive);
}

void TreasureChestView::SetInputActive(bool active) {
    _colliderShouldBeActive = active;
    if (UI::Image* image = _image.Get()) image->SetRaycastTarget(InputEnabled());
}

std::optional<RewardItemData> TreasureChestView::GetRewardItemData(int index) const {
    const int buildings = static_cast<int>(_buildingRewards.size());
    const int currencies = static_cast<int>(_currencyRewards.size());
    if (index < 0) return std::nullopt;
    auto building = [this](const std::shared_ptr<const BuildingProperties>& b) {
        return RewardItemData(b, _buildingsManager);
    };
    if (index < buildings) return building(_buildingRewards[static_cast<std::size_t>(index)]);
    if (index < buildings + currencies)
        return RewardItemData::GetRewardItemData(_currencyRewards[static_cast<std::size_t>(index - buildings)],
                                                 _presentsEventManager);
    if (index < _rewardCount) return building(_landmarkRewards[static_cast<std::size_t>(index - buildings - currencies)]);
    return std::nullopt;
}

void TreasureChestView::OnPointerClick() {
    if (!InputEnabled()) return;
    const double now = Time::UnscaledTimeSinceStart();
    const bool afterCooldown = now - _tapTimeStamp > TapCooldown;
    const bool finalTap = _rewardIndex >= _rewardCount;
    TreasureChestTappedEvent.Fire(afterCooldown, finalTap);
    if (!afterCooldown && _chestOpened) return;
    _tapTimeStamp = now;
    if (finalTap) return;
    if (_chestOpened) RewardItem();
    SetTrigger("Tapped");
}

void TreasureChestView::RewardItem() {
    while (_rewardIndex < _rewardCount) {
        std::optional<RewardItemData> item = GetRewardItemData(_rewardIndex);
        if (!item) {
            ++_rewardIndex;
            continue;
        }
        _hasLandmark = IsLandmarkItem(*item);
        if (_hasLandmark) {
            SetInputActive(false);
            Enter(Phase::Landmark);
        } else {
            StartFlyingReward(*item);
        }
        break;
    }
    if (_rewardIndex == _rewardCount - 1) SetTrigger("Close");
    ++_rewardIndex;
}

void TreasureChestView::StartFlyingReward(const RewardItemData& item) {
    TreasureChestRewardFlyStartEvent.Fire(item);
    if (_soundOn) Play(Clip::TreasureChestOpenTap);
}

void TreasureChestView::SetTrigger(const char* name) {
    const std::string trigger = name;
    if (trigger == "Tapped") {
        if (_phase == Phase::Closed) Enter(Phase::Opening);
        _shakeLeft = 0.2f;
    } else if (trigger == "Close" && !_hasLandmark) {
        Enter(Phase::Closing);
    }
}

void TreasureChestView::OnChestOpened() {
    _chestOpened = true;
    Enter(Phase::Open);
    RewardItem();
    TreasureChestOpenedEvent.Fire();
}

void TreasureChestView::OnChestLandmarkOpened() {
    _soundOn = false;
    _hasLandmark = false;
    TreasureChestLandmarkOpenedEvent.Fire(_landmarkRewards);
}

void TreasureChestView::OnChestClosed(int landmark) {
    Enter(Phase::Closed2);
    if (landmark > 0) SetInputActive(false);
    TreasureChestClosedEvent.Fire(landmark > 0);
}

void TreasureChestView::Leave() {
    SetInputActive(false);
    Enter(Phase::Leaving);
    Play(Clip::Woosh);
}

void TreasureChestView::OnChestLeaveAnimationFinished() {
    Enter(Phase::Gone);
    TreasureChestLeftEvent.Fire();
}

void TreasureChestView::Enter(Phase phase) {
    _phase = phase;
    _phaseTime = 0;
    switch (phase) {
        case Phase::Closed:
        case Phase::Closed2: ShowFrame("Idle", 0); break;
        case Phase::Opening: ShowFrame("Open", 0); break;
        case Phase::Open:
        case Phase::Landmark: ShowFrame("Open", 3); break;
        case Phase::Closing: ShowFrame("Open", 1); break;
        case Phase::Leaving: break;
        case Phase::Gone:
            if (UI::Image* image = _image.Get()) image->SetEnabled(false);
            break;
    }
}

void TreasureChestView::ShowFrame(const std::string& state, int frame) {
    UI::Image* image = _image.Get();
    if (!image) return;
    image->SetEnabled(true);
    const std::string name = FrameName(_type, state, frame);
    const ArtLibrary& art = IslandViewTemplates::SharedArt();
    if (art.Has(name)) image->SetSprite(art.Get(name));
}

// The frame player: each phase shows its frames, then makes the call the
// animation would make at its end.
void TreasureChestView::Update() {
    const float dt = Time::UnscaledDeltaTime();
    _phaseTime += dt;
    // A tap shakes the closed chest for a moment.
    if (_shakeLeft > 0 && _phase == Phase::Closed) {
        _shakeLeft -= dt;
        if (_shakeLeft > 0)
            ShowFrame("Tap", static_cast<int>(_shakeLeft * 20) % 2);
        else
            ShowFrame("Idle", 0);
    }
    switch (_phase) {
        case Phase::Opening:
            ShowFrame("Open", std::min(3, static_cast<int>(_phaseTime / OpenSeconds * 4)));
            if (_phaseTime >= OpenSeconds) OnChestOpened();
            break;
        case Phase::Closing:
            if (_phaseTime >= CloseSeconds) OnChestClosed(0);
            break;
        case Phase::Landmark:
            if (_phaseTime >= LandmarkSeconds) {
                OnChestLandmarkOpened();
                OnChestClosed(1);
            }
            break;
        case Phase::Leaving:
            if (UI::Image* image = _image.Get()) image->SetColor(Color(1, 1, 1, std::max(0.0f, 1 - _phaseTime / LeaveSeconds)));
            if (_phaseTime >= LeaveSeconds) OnChestLeaveAnimationFinished();
            break;
        default: break;
    }
}

TreasureChestView* TreasureChestView::Create(GameObject* parent, float size) {
    GameObject* root = Kit::Node("TreasureChestView", parent, {size, size});
    auto* view = root->AddComponent<TreasureChestView>();
    UI::Image* image = root->AddComponent<UI::Image>();
    image->SetPreserveAspect(true);
    view->_image = image;
    // The chest itself is the button: a tap anywhere on its picture counts.
    auto* button = root->AddComponent<UI::Button>();
    button->SetTargetGraphic(image);
    button->OnClick.Add([view] { view->OnPointerClick(); }, view);
    return view;
}

}  // namespace Korv
