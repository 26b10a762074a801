/*
 * Runs one chest opening as an exchange between taps and a frame animation. Create builds the
 * object and ties the animator's keyed calls to the view; Initialize must follow, to split the
 * rewards into items and reset the state. A tap sets animator parameters, and the animator later
 * calls OnChestOpened, OnChestLandmarkOpened or OnChestClosed, which release items or raise events
 * for listeners. _rewardIndex against _rewardCount decides when the chest closes and which taps
 * are final. Flying rewards and tap sparks are child objects that destroy themselves when done.
 */
#include "chests/TreasureChestView.h"

#include "buildings/LandmarkBuildingProperties.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "chests/TreasureChestRenderer.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/input/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "island/BuildingProperties.h"
#include "island/IslandViewTemplates.h"
#include "minigames/PresentsEventManager.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

using Translation::Localization;

namespace {

void Play(Clip clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(clip, false, 1.0f, 0.0f);
}

// A value outside the named kinds, such as NoChestType (-1), falls to the default and gets the
// Wooden pictures.
const char* TypeName(TreasureChestType type) {
    switch (type) {
        case TreasureChestType::Silver: return "Silver";
        case TreasureChestType::Gold: return "Gold";
        case TreasureChestType::Platinum: return "Platinum";
        default: return "Wooden";
    }
}

// Tells a landmark by its dynamic type, the same test Initialize uses to sort the buildings. An
// item without a building is never one.
bool IsLandmarkItem(const RewardItemData& item) {
    return item.BuildingProperties &&
           dynamic_cast<const LandmarkBuildingProperties*>(item.BuildingProperties.get()) != nullptr;
}

// The chest's keyed sounds by name.
void PlaySound(const std::string& name) {
    // Built once, on the first call. A keyed name that is not in this table plays nothing.
    static const std::pair<const char*, Clip> clips[] = {
        {"TreasureChestEnter", Clip::TreasureChestEnter},       {"TreasureChestShake", Clip::TreasureChestShake},
        {"TreasureChestTap1", Clip::TreasureChestTap1},         {"TreasureChestTap2", Clip::TreasureChestTap2},
        {"TreasureChestBurstOpen", Clip::TreasureChestBurstOpen}, {"TreasureChestBurstOpen2", Clip::TreasureChestBurstOpen2},
        {"TreasureChestClose", Clip::TreasureChestClose},
    };
    for (const auto& [key, clip] : clips)
        if (name == key) Play(clip);
}

SpritePtr Frame(TreasureChestType type, const char* state, int frame) {
    const ArtLibrary& art = IslandViewTemplates::SharedArt();
    const std::string name = TreasureChestView::FrameName(type, state, frame);
    return art.Has(name) ? art.Get(name) : nullptr;
}

// Missing pictures are dropped and later ones move up. With Tap1 missing, Opening holds Tap0,
// Open1, Open2 and one null at the end, still four steps.
std::vector<SpritePtr> Frames(TreasureChestType type, std::initializer_list<std::pair<const char*, int>> frames) {
    std::vector<SpritePtr> list;
    for (const auto& [state, frame] : frames)
        if (SpritePtr sprite = Frame(type, state, frame)) list.push_back(sprite);
    // A state keeps its length without its pictures, so the keyed calls still come.
    while (list.size() < frames.size()) list.push_back(nullptr);
    return list;
}

// The chest's animation: idle, a shake per tap while closed, the lid opening
// (OnChestOpened at its end), a bounce per tap while open, the lid closing
// after the last item (OnChestClosed(0)) and the landmark burst
// (OnChestLandmarkOpened, then OnChestClosed(1)).
void BuildAnimation(SpriteAnimator& animator, TreasureChestType type) {
    // Four steps of 0.4 / 4 = 0.1 s. The pictures are steps 0 to 3, so a key on step 4 comes when
    // the state ends, after 0.4 s.
    const float step = TreasureChestView::OpenSeconds / 4;
    animator.AddState({"Idle", Frames(type, {{"Idle", 0}}), 1.0f, true, "", {}});
    animator.AddState({"Opening", Frames(type, {{"Tap", 0}, {"Tap", 1}, {"Open", 1}, {"Open", 2}}), step, false, "Open",
                       {{0, "", 0, "TreasureChestShake"}, {4, "OnChestOpened", 0, "TreasureChestBurstOpen"}}});
    animator.AddState({"Open", Frames(type, {{"Open", 3}}), 1.0f, true, "", {}});
    animator.AddState({"OpenTap", Frames(type, {{"Open", 2}, {"Open", 3}}), 0.08f, false, "Open",
                       {{0, "", 0, "TreasureChestTap1"}}});
    // Five steps of 0.08 s: the sound is keyed 0.24 s in, the closed call at the end, after 0.4 s.
    const float close = TreasureChestView::CloseSeconds / 5;
    animator.AddState({"Closing", Frames(type, {{"Open", 3}, {"Open", 2}, {"Open", 1}, {"Open", 0}, {"Idle", 0}}), close,
                       false, "Closed", {{3, "", 0, "TreasureChestClose"}, {5, "OnChestClosed", 0, ""}}});
    // Ten steps of 0.1 s, rocking between two lid pictures. Both calls sit on step 10 with the
    // landmark call listed first, so the landmarks are handed over before the closed event.
    const float burst = TreasureChestView::LandmarkSeconds / 10;
    animator.AddState({"Landmark",
                       Frames(type, {{"Open", 3}, {"Open", 2}, {"Open", 3}, {"Open", 2}, {"Open", 3}, {"Open", 2},
                                     {"Open", 3}, {"Open", 2}, {"Open", 3}, {"Open", 3}}),
                       burst, false, "Closed",
                       {{0, "", 0, "TreasureChestBurstOpen2"},
                        {10, "OnChestLandmarkOpened", 0, ""},
                        {10, "OnChestClosed", 1, ""}}});
    animator.AddState({"Closed", Frames(type, {{"Idle", 0}}), 1.0f, true, "", {}});
    // The landmark takes over from a close; a close from a bounce.
    for (const char* from : {"Open", "OpenTap"}) {
        // The burst needs no trigger, only the flag, while closing needs the Close trigger with
        // the flag off. The two can therefore never both apply, even when the landmark is the last
        // item and RewardItem sets both.
        animator.AddTransition({from, "Landmark", "", "HasLandmark", true});
        animator.AddTransition({from, "Closing", "Close", "HasLandmark", false});
    }
    animator.AddTransition({"Idle", "Opening", "Tapped", "", true});
    animator.AddTransition({"Open", "OpenTap", "Tapped", "", true});
}

}  // namespace

// The hashed texts must match the parameter names in BuildAnimation's transitions; changing one
// side alone cuts the view off from its animation.
const int TreasureChestView::CloseHash = SpriteAnimator::StringToHash("Close");
const int TreasureChestView::TappedHash = SpriteAnimator::StringToHash("Tapped");
const int TreasureChestView::HasLandMarkHash = SpriteAnimator::StringToHash("HasLandmark");

// Gold, "Open" and 2 give "TreasureChests/Gold_Open2".
std::string TreasureChestView::FrameName(TreasureChestType type, const std::string& state, int frame) {
    return std::string("TreasureChests/") + TypeName(type) + "_" + state + std::to_string(frame);
}

// Resets everything one opening changes and sorts its rewards into three lists. The animation's
// pictures were chosen by the type passed to Create and are not rebuilt here. Null rewards give an
// empty chest of the Wooden type.
void TreasureChestView::Initialize(const TreasureChestRewardsPtr& rewards, const BuildingsManager* buildingsManager,
                                   const PresentsEventManager* presentsEventManager,
                                   TreasureChestCameraTweener* cameraTweener) {
    _buildingsManager = buildingsManager;
    _presentsEventManager = presentsEventManager;
    _cameraTweener = cameraTweener;
    if (_cameraTweener) {
        _cameraTweener->Stop();
        _cameraTweener->ResetToBeginning();
    }
    _type = rewards ? rewards->TreasureChestType() : TreasureChestType::Wooden;
    SetInputActive(true);
    SetSoundsActive(true);
    _buildingRewards.clear();
    _currencyRewards.clear();
    _landmarkRewards.clear();
    _chestOpened = false;
    _rewardIndex = 0;
    _tapTimeStamp = 0;
    _leaveTime = -1;
    if (rewards) {
        for (const auto& b : rewards->Reward().Buildings) {
            if (!b) continue;
            if (dynamic_cast<const LandmarkBuildingProperties*>(b.get()))
                _landmarkRewards.push_back(b);
            else
                _buildingRewards.push_back(b);
        }
        // The reward must carry a Currencies object, even when it holds no entries.
        const Currencies& currencies = *rewards->Reward().Currencies;
        for (int i = 0; i < currencies.KeyCount(); ++i) {
            const Currency c = currencies.GetCurrency(i);
            // Each crane and level-up comes out on a tap of its own.
            if (*c.Name == "Crane" || *c.Name == "LevelUp") {
                // A LevelUp of 3 becomes three items of 1, and a value of 0 adds none. Other
                // currencies stay one item whatever their amount.
                for (std::int64_t n = 0; n < c.Value; ++n) _currencyRewards.emplace_back(*c.Name, 1);
            } else {
                _currencyRewards.push_back(c);
            }
        }
    }
    // Fixed until the next Initialize: 2 buildings, 3 currency items and 1 landmark make 6.
    _rewardCount = static_cast<int>(_buildingRewards.size() + _currencyRewards.size() + _landmarkRewards.size());
    if (SpriteRenderer* sprite = _sprite.Get()) sprite->SetColor(Color::White());
    if (SpriteAnimator* animator = _animator.Get()) {
        // Cleared before Idle starts, because a flag left from an earlier opening would send the
        // chest from Open straight into the landmark burst.
        animator->SetBool(HasLandMarkHash, false);
        animator->Play("Idle");
    }
}

bool TreasureChestView::HasLandmark() const {
    SpriteAnimator* animator = _animator.Get();
    return animator && animator->GetBool(HasLandMarkHash);
}

void TreasureChestView::SetSoundsActive(bool active) {
    _soundOn = active;
    if (AnimationSfxTrigger* sfx = _sfx.Get()) sfx->SetActive(active);
}

// _inputEnabled has to change first: passing the remembered collider wish back to SetInputActive
// makes it recompute the collider from both flags.
void TreasureChestView::SetActive(bool active) {
    _inputEnabled = active;
    SetSoundsActive(active);
    SetInputActive(_colliderShouldBeActive);
}

void TreasureChestView::SetInputActive(bool active) {
    _colliderShouldBeActive = active;
    // The collider follows both flags, not just the argument. While the popup is out of focus,
    // SetInputActive(true) is only remembered and takes effect at the next SetActive(true).
    if (auto* collider = GetGameObject()->GetComponent<Collider2D>()) collider->SetEnabled(InputEnabled());
}

// Treats the three lists as one row. With 2 buildings, 3 currency items and 1 landmark, indexes
// 0-1 are buildings, 2-4 currencies and 5 the landmark, so index 3 reads currency item 1. Negative
// indexes and 6 upward give nullopt.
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

void TreasureChestView::OnPointerClick() { OnPointerClick(GetGameObject()->WorldPosition()); }

// Sparks and the tapped event come for each tap while input is on, including those the cool-down
// then drops. With the lid open, a counted tap at 10.0 s makes one at 10.3 s stop after the event;
// the stamp stays at 10.0, so a tap at 10.6 s counts again.
void TreasureChestView::OnPointerClick(Vector3 hitPoint) {
    if (!InputEnabled()) return;
    TreasureChestTapParticles::Spawn(GetGameObject(), hitPoint);
    const double now = Time::UnscaledTimeSinceStart();
    const bool afterCooldown = now - _tapTimeStamp > TapCooldown;
    const bool finalTap = _rewardIndex >= _rewardCount;
    TreasureChestTappedEvent.Fire(afterCooldown, finalTap);
    // The cool-down holds back taps only once the lid is up; on a closed chest a quick second tap
    // still reaches the trigger.
    if (!afterCooldown && _chestOpened) return;
    _tapTimeStamp = now;
    // All items are out, so listeners have been told and nothing is left to animate.
    if (finalTap) return;
    // A tap on the closed chest only starts the lid. The first item waits for OnChestOpened.
    if (_chestOpened) RewardItem();
    if (SpriteAnimator* animator = _animator.Get()) animator->SetTrigger(TappedHash);
}

void TreasureChestView::RewardItem() {
    SpriteAnimator* animator = _animator.Get();
    // Indexes that give no item are passed over, so a tap is not spent on nothing while a later
    // item remains.
    while (_rewardIndex < _rewardCount) {
        std::optional<RewardItemData> item = GetRewardItemData(_rewardIndex);
        if (!item) {
            ++_rewardIndex;
            continue;
        }
        const bool landmark = IsLandmarkItem(*item);
        // Set for ordinary items too, which clears it, and before the Close trigger below, since
        // the transitions choose between burst and closing by this flag.
        if (animator) animator->SetBool(HasLandMarkHash, landmark);
        // A landmark does not fly. Taps stop here, and the burst animation later reports it
        // through OnChestLandmarkOpened.
        if (landmark)
            SetInputActive(false);
        else
            StartFlyingReward(*item);
        break;
    }
    // Compared before the increment, while the index still names the item just released. With 3
    // items, the lid opening releases 0, the next tap 1, and the one after releases 2 and sets
    // Close.
    if (_rewardIndex == _rewardCount - 1 && animator) animator->SetTrigger(CloseHash);
    ++_rewardIndex;
}

void TreasureChestView::StartFlyingReward(const RewardItemData& item) {
    TreasureChestFlyingReward::Create(GetGameObject())->Initialize(item);
    TreasureChestRewardFlyStartEvent.Fire(item);
    if (_soundOn) Play(Clip::TreasureChestOpenTap);
}

// The flag is set first so that following taps release items. The first item leaves before the
// opened event, so its fly-start event reaches listeners earlier.
void TreasureChestView::OnChestOpened() {
    _chestOpened = true;
    RewardItem();
    TreasureChestOpenedEvent.Fire();
}

// Hands over the whole landmark list at once, so several landmarks share a single burst. The flag
// is cleared because its work for the animator is done.
void TreasureChestView::OnChestLandmarkOpened() {
    SetSoundsActive(false);
    if (SpriteAnimator* animator = _animator.Get()) animator->SetBool(HasLandMarkHash, false);
    TreasureChestLandmarkOpenedEvent.Fire(_landmarkRewards);
}

// The argument comes from the animation key: 0 after Closing, 1 after the burst. After an ordinary
// close input stays as it was, so a further tap can still be reported as final.
void TreasureChestView::OnChestClosed(int landmark) {
    if (landmark > 0) {
        if (_cameraTweener) {
            _cameraTweener->Stop();
            _cameraTweener->ResetToBeginning();
            _cameraTweener->Play();
        }
        SetInputActive(false);
    }
    TreasureChestClosedEvent.Fire(landmark > 0);
}

// Setting the time to 0 is what starts the fade in Update. The sound plays even when the chest's
// own sounds are off.
void TreasureChestView::Leave() {
    SetInputActive(false);
    _leaveTime = 0;
    Play(Clip::Woosh);
}

// The event comes last, after the tween is stopped and the sprite hidden, so a listener sees the
// finished state.
void TreasureChestView::OnChestLeaveAnimationFinished() {
    _leaveTime = -1;
    if (SpriteRenderer* sprite = _sprite.Get()) sprite->SetEnabled(false);
    TreasureChestLeftEvent.Fire();
}

// The leave tween: the chest sinks and fades out.
void TreasureChestView::Update() {
    if (_leaveTime < 0) return;
    _leaveTime += Time::UnscaledDeltaTime();
    // After 0.1 s t is 0.25 and the alpha 0.75. The cap keeps a long frame from taking the alpha
    // below 0.
    const float t = std::min(1.0f, _leaveTime / LeaveSeconds);
    if (SpriteRenderer* sprite = _sprite.Get()) sprite->SetColor(Color(1, 1, 1, 1 - t));
    if (t >= 1) OnChestLeaveAnimationFinished();
}

TreasureChestView* TreasureChestView::Create(GameObject* parent, TreasureChestType type) {
    GameObject* root = GameObject::Create(std::string("TreasureChest:") + TypeName(type), parent);
    root->SetLocalPosition({0, -0.7f, 0});
    const int layer = TreasureChestRenderer::TreasureChestLayer();
    auto* view = root->AddComponent<TreasureChestView>();
    view->_type = type;
    auto* sprite = root->AddComponent<SpriteRenderer>();
    sprite->SetLayer(layer);
    view->_sprite = sprite;
    SpritePtr idle = Frame(type, "Idle", 0);
    // Every frame is drawn at the idle picture's size: the chest stands Height tall.
    const float scale = idle && idle->Size().y > 0 ? Height / idle->Size().y : 1.0f;
    root->SetLocalScale({scale, scale, 1});
    auto* collider = root->AddComponent<BoxCollider2D>();
    collider->SetLayer(layer);
    // The size is in local units, before the root's scale, so the picture's own size is right
    // here. Without a picture the collider is a square of Height.
    collider->SetSize(idle ? idle->Size() : Vector2{Height, Height});
    view->_sfx = root->AddComponent<AnimationSfxTrigger>();
    view->_sfx.Get()->SetPlayer(PlaySound);
    auto* animator = root->AddComponent<SpriteAnimator>();
    // Keeps the animation on the same clock as the tap cool-down and the leave tween, whatever the
    // game's time scale.
    animator->SetUnscaledTime(true);
    BuildAnimation(*animator, type);
    animator->SetTarget(sprite);
    // These names must match the calls keyed in BuildAnimation. The captured pointer relies on the
    // view and its animator living on the same object.
    animator->SetCall("OnChestOpened", [view](int) { view->OnChestOpened(); });
    animator->SetCall("OnChestLandmarkOpened", [view](int) { view->OnChestLandmarkOpened(); });
    animator->SetCall("OnChestClosed", [view](int landmark) { view->OnChestClosed(landmark); });
    view->_animator = animator;
    return view;
}

// ---- the flying reward and the tap sparks ------------------------------------------------

void TreasureChestFlyingReward::Initialize(const RewardItemData& itemData) {
    SpriteRenderer* renderer = _renderer.Get();
    // A building's item has no picture of its own: it flies as the building.
    SpritePtr sprite = itemData.Sprite;
    if (!sprite && itemData.BuildingProperties)
        sprite = IslandViewTemplates::SharedArt().BuildingSprite(itemData.BuildingProperties->BaseKey(), 1);
    if (renderer) renderer->SetSprite(sprite);
    // Drawn at a share of the chest's own height, whatever the picture's size.
    GameObject* o = GetGameObject();
    const float chestScale = o->Parent() ? o->Parent()->LocalScale().y : 1.0f;
    const float height = sprite ? sprite->Size().y : 1.0f;
    _chestScale = chestScale > 0 ? chestScale : 1.0f;
    // The item is a child of the chest, so the chest's scale is divided out. For a picture 2 units
    // tall in a chest scaled 0.5: 0.4 * 3.2 / (2 * 0.5) = 1.28, which shows 2 * 1.28 * 0.5 = 1.28
    // world units.
    _scale = height > 0 ? HeightShare * TreasureChestView::Height / (height * _chestScale) : 1.0f;
    o->SetLocalScale({_scale, _scale, _scale});
    o->SetLocalRotation(0);
    _time = 0;
}

// The flight: up out of the lid and off to the right, where the card shows,
// growing and then fading.
void TreasureChestFlyingReward::Update() {
    _time += Time::UnscaledDeltaTime();
    const float t = std::min(1.0f, _time / FlightSeconds);
    GameObject* o = GetGameObject();
    // Eases out, fast at first: at t = 0.5 the rise is already 0.75, giving x = 0.7 and y = 1.75.
    const float rise = 1 - (1 - t) * (1 - t);
    // In world units: from inside the lid to above the chest and to the right.
    const float x = 1.4f * t, y = 0.4f + 1.8f * rise;
    o->SetLocalPosition({x / _chestScale, y / _chestScale, -0.1f});
    // Grows from 0.6 to 1.2 times the base scale over the flight.
    const float grow = _scale * (0.6f + 0.6f * rise);
    o->SetLocalScale({grow, grow, grow});
    // Opaque for the first 70 percent, then fading evenly: t = 0.85 gives an alpha of about 0.5.
    if (SpriteRenderer* renderer = _renderer.Get()) renderer->SetColor(Color(1, 1, 1, t < 0.7f ? 1 : (1 - t) / 0.3f));
    if (t >= 1) OnFlyingFinished();
}

void TreasureChestFlyingReward::OnFlyingFinished() { GameObject::Destroy(GetGameObject()); }

TreasureChestFlyingReward* TreasureChestFlyingReward::Create(GameObject* parent) {
    GameObject* o = GameObject::Create("FlyingReward", parent);
    const int layer = TreasureChestRenderer::TreasureChestLayer();
    auto* reward = o->AddComponent<TreasureChestFlyingReward>();
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->SetLayer(layer);
    // Below the sparks' 20, so sparks are drawn over a flying item.
    renderer->SetSortingOrder(10);
    reward->_renderer = renderer;
    return reward;
}

GameObject* TreasureChestTapParticles::Spawn(GameObject* chest, Vector3 worldPosition) {
    GameObject* o = GameObject::Create("TapParticles", chest);
    o->SetWorldPosition({worldPosition.x, worldPosition.y, chest->WorldPosition().z - 0.2f});
    const int layer = TreasureChestRenderer::TreasureChestLayer();
    auto* ps = o->AddComponent<ParticleSystem>();
    // Held stopped while it is set up; Play comes once every setting and the clean-up component
    // are in place.
    ps->Stop();
    ps->main.duration = 0.5f;
    ps->main.loop = false;
    ps->main.useUnscaledTime = true;
    ps->main.startLifetime = {0.35f, 0.6f};
    ps->main.startSpeed = {1.5f, 3.0f};
    ps->main.startSize = {0.12f, 0.28f};
    ps->main.startColor = Color(1, 0.92f, 0.5f, 1);
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    ps->main.maxParticles = 16;
    ps->shape.shape = ParticleShape::Circle;
    ps->shape.radius = 0.05f;
    ps->emission.rateOverTime = 0;
    // With the steady rate at 0, this single burst of 14 is all there is, and it fits under the
    // limit of 16. The last spark is gone within 0.6 s.
    ps->emission.bursts = {{0, 14}};
    ps->sizeOverLifetime = {true, 1, 0.2f};
    ps->colorOverLifetime = {true, Color::White(), Color(1, 0.6f, 0.2f, 0)};
    auto* renderer = ps->GetRenderer();
    renderer->SetLayer(layer);
    renderer->SetSortingOrder(20);
    renderer->SetSharedMaterial(ParticleSystemRenderer::AdditiveMaterial());
    o->AddComponent<TreasureChestTapParticles>();
    ps->Play();
    return o;
}

// Also removes the object when it has no particle system, so it cannot linger.
void TreasureChestTapParticles::Update() {
    auto* ps = GetGameObject()->GetComponent<ParticleSystem>();
    if (!ps || ps->IsStopped()) GameObject::Destroy(GetGameObject());
}

}  // namespace Korv
