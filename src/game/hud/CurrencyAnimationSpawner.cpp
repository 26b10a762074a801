/*
 * Plays flying icons for earned currency. A flight looks up the registered source whose object
 * matches the earning address, converts its position to the UI camera's space, takes an icon from
 * the type's pool or builds one with the type's template, and starts it towards the target. A
 * released icon is hidden and goes back to the pool. Templates must be set before a type can fly,
 * and a source must be registered by the time its icon starts, or the icon starts at the spawner
 * itself.
 */
#include "game/hud/CurrencyAnimationSpawner.h"

#include "core/Log.h"
#include "core/services/Timing.h"
#include "core/services/WaitForGameTimeSeconds.h"
#include "core/EnumNames.h"
#include "economy/CurrencyEnumExtensions.h"
#include "economy/FlyingCurrenciesData.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "island/BaseIslandView.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandsManagerView.h"

namespace Korv {

namespace {
// The markers below the HUD register with the spawner through these.
const bool sourceHooksSet = [] {
    CurrencyAnimationHooks& hooks = CurrencyAnimationHooks::Get();
    // The instance is looked up on each call, so a source that registers while no spawner is
    // available is dropped, not queued.
    hooks.registerSource = [](CurrencyAnimationSource* source) {
        if (CurrencyAnimationSpawner::IsAvailable()) CurrencyAnimationSpawner::Instance()->RegisterCurrencySource(source);
    };
    hooks.unregisterSource = [](CurrencyAnimationSource* source) {
        if (CurrencyAnimationSpawner::IsAvailable())
            CurrencyAnimationSpawner::Instance()->UnregisterCurrencySource(source);
    };
    return true;
}();
}  // namespace

void CurrencyAnimationSpawner::Initialize(Timing* timing, IslandsManagerView* islandsManagerView, Camera* uiCamera) {
    _timing = timing;
    _islandsManagerView = islandsManagerView;
    _uiCamera = uiCamera;
}

void CurrencyAnimationSpawner::SetTemplates(const std::vector<std::pair<CurrencyType, FlyingCurrencyTemplate>>& templates) {
    for (const auto& [type, builder] : templates) {
        _templates[type] = builder;
        // Pooled icons were made by the previous builder and would otherwise be reused in place of
        // the new one's.
        DropPool(type);
    }
}

void CurrencyAnimationSpawner::RegisterCurrencySource(CurrencyAnimationSource* source) {
    for (const WeakRef<CurrencyAnimationSource>& s : _animationSources) {
        if (s.Get() == source) {
            Log::Warning("CurrencyAnimationSource '" + source->GetGameObject()->Name() + "' already registered.");
            return;
        }
    }
    // Sources destroyed without unregistering are swept out here, which keeps the list from
    // growing with dead references.
    std::erase_if(_animationSources, [](const WeakRef<CurrencyAnimationSource>& s) { return !s.Get(); });
    _animationSources.emplace_back(source);
}

void CurrencyAnimationSpawner::UnregisterCurrencySource(CurrencyAnimationSource* source) {
    std::erase_if(_animationSources,
                  [source](const WeakRef<CurrencyAnimationSource>& s) { return !s.Get() || s.Get() == source; });
}

void CurrencyAnimationSpawner::UpdateTemplate(CurrencyType currencyType, std::vector<SpritePtr> sprites) {
    if (!_templates.contains(currencyType)) return;
    // The frames are kept apart from the builder, so TakeIcon can apply them to icons built later.
    _replacedFrames[currencyType] = std::move(sprites);
    // Pooled icons still show the old frames.
    DropPool(currencyType);
}

void CurrencyAnimationSpawner::DropPool(CurrencyType type) {
    auto it = _pool.find(type);
    if (it == _pool.end()) return;
    for (const WeakRef<FlyingCurrency>& ref : it->second)
        if (FlyingCurrency* icon = ref.Get()) GameObject::Destroy(icon->GetGameObject());
    it->second.clear();
}

FlyingCurrency* CurrencyAnimationSpawner::TakeIcon(CurrencyType type, const FlyingCurrencyTemplate& builder) {
    if (auto it = _pool.find(type); it != _pool.end()) {
        // References whose icon has been destroyed are discarded until a live one turns up.
        while (!it->second.empty()) {
            FlyingCurrency* icon = it->second.back().Get();
            it->second.pop_back();
            if (icon) return icon;
        }
    }
    FlyingCurrency* icon = builder(GetGameObject());
    if (!icon) return nullptr;
    if (auto frames = _replacedFrames.find(type); frames != _replacedFrames.end()) icon->ReplaceSprites(frames->second);
    // The type is captured so the icon returns to its own pool. The spawner is held weakly because
    // an icon may land after the spawner is gone; such an icon is destroyed instead of pooled.
    icon->SetRelease([self = WeakRef<CurrencyAnimationSpawner>(this), type](FlyingCurrency* landed) {
        if (CurrencyAnimationSpawner* spawner = self.Get())
            spawner->ReleaseIcon(type, landed);
        else
            GameObject::Destroy(landed->GetGameObject());
    });
    return icon;
}

void CurrencyAnimationSpawner::ReleaseIcon(CurrencyType type, FlyingCurrency* icon) {
    icon->GetGameObject()->SetActive(false);
    _pool[type].emplace_back(icon);
}

bool CurrencyAnimationSpawner::CurrencyHasFlyingCurrency(const Currency& currency) const {
    return _templates.contains(currency.ToCurrencyType());
}

FlyingCurrency* CurrencyAnimationSpawner::SpawnFlyingCurrency(const Currency& currency, CurrencyAnimationTarget* target,
                                                              const void* earnSource, float multiplier) {
    return PlayAnimation(currency, target, earnSource, multiplier, 0);
}

// The currency is copied and the target held weakly because the routine runs on after the call
// returns. The earning object is kept as a bare address, which PlayAnimation only compares and
// does not read through.
Routine CurrencyAnimationSpawner::SpawnFlyingCurrencyRoutine(Currency currency, WeakRef<CurrencyAnimationTarget> target,
                                                             int amount, const void* earnSource, float multiplier) {
    const std::string name = currency.Name ? *currency.Name : std::string();
    for (int j = 0; j < amount; ++j) {
        // With a value of 50 and an amount of 3 the icons carry 0, 0 and 50, so together they
        // bring 50 and not 150; the waits come after the first and second icon.
        Currency icon(name, j == amount - 1 ? currency.Value : 0);
        PlayAnimation(icon, target.Get(), earnSource, multiplier, j);
        if (j < amount - 1) {
            if (_timing)
                co_yield WaitForGameTimeSeconds(*_timing, FlyingCurrenciesData::DelayBetweenSameSourceFlyingCurrencies);
            else
                co_yield WaitForSeconds{FlyingCurrenciesData::DelayBetweenSameSourceFlyingCurrencies};
        }
    }
}

// Returns null when the type has no usable template or the builder yields no icon, so the result
// has to be checked before use.
FlyingCurrency* CurrencyAnimationSpawner::PlayAnimation(const Currency& currency, CurrencyAnimationTarget* target,
                                                        const void* earnSource, float multiplier, int index) {
    CurrencyAnimationSource* source = nullptr;
    if (earnSource) {
        // Sources are matched by address, and the first live match in registration order wins.
        for (const WeakRef<CurrencyAnimationSource>& s : _animationSources)
            if (s.Get() && s.Get()->AnimationSource() == earnSource) {
                source = s.Get();
                break;
            }
    }
    Vector3 start = source ? CalcSourcePosition(source->PositionType(), source->Position())
                           : CalcSourcePosition(CurrencyAnimPositionType::RawPosition, GetGameObject()->WorldPosition());
    const CurrencyType type = currency.ToCurrencyType();
    auto it = _templates.find(type);
    if (it == _templates.end() || !it->second) {
        Log::Error("No flying currency template for currency type " + std::string(EnumNames<CurrencyType>::Name(type)));
        return nullptr;
    }
    FlyingCurrency* icon = TakeIcon(type, it->second);
    if (!icon) return nullptr;
    icon->GetGameObject()->SetActive(true);
    icon->PlayAnimation(currency, start, target, multiplier, index);
    return icon;
}

// With an islands manager the camera follows its current island: none loaded gives null even if a
// fixed camera was set. The fixed camera serves when there is no manager or the island has no
// camera operator.
Camera* CurrencyAnimationSpawner::IslandCamera() const {
    if (_islandsManagerView) {
        BaseIslandView* view = _islandsManagerView->CurrentIslandView();
        if (!view) return nullptr;
        if (auto* op = view->GetGameObject()->GetComponentInChildren<IslandCameraOperatorView>())
            return op->CameraToOperate();
    }
    return _islandCamera;
}

Vector3 CurrencyAnimationSpawner::CalcSourcePosition(CurrencyAnimPositionType positionType, Vector3 position) const {
    switch (positionType) {
        case CurrencyAnimPositionType::RawPosition:
            return position;
        case CurrencyAnimPositionType::ScreenPosition:
            return _uiCamera ? _uiCamera->ScreenToWorldPoint(position) : position;
        case CurrencyAnimPositionType::WorldPosition: {
            Camera* camera = IslandCamera();
            if (!camera) {
                Log::Warning(
                    "There is no island loaded. This is necessary for an animated currency to play from a world "
                    "position.");
                return GetGameObject()->WorldPosition();
            }
            // The island and the UI have separate cameras, so the point goes through the screen:
            // island world to screen, then screen to UI world. The depth left over is replaced by
            // 0, which puts the start in the plane z = 0.
            Vector3 screen = camera->WorldToScreenPoint(position);
            Vector3 ui = _uiCamera ? _uiCamera->ScreenToWorldPoint(screen) : screen;
            ui.z = 0;
            return ui;
        }
    }
    Log::Warning("Did you forget to cover a case in the CurrencyAnimator? - Missing case: '" +
                 std::to_string(static_cast<int>(positionType)) + "'");
    return GetGameObject()->WorldPosition();
}

std::size_t CurrencyAnimationSpawner::IconsInFlight() const {
    return GetGameObject()->GetComponentsInChildren<FlyingCurrency>().size();
}

std::size_t CurrencyAnimationSpawner::PooledIcons() const {
    std::size_t n = 0;
    // The pool may hold references to icons destroyed meanwhile, so only live ones count.
    for (const auto& [type, icons] : _pool)
        for (const WeakRef<FlyingCurrency>& ref : icons) n += ref.Get() ? 1 : 0;
    return n;
}

void CurrencyAnimationSpawner::OnDestroy() {
    _animationSources.clear();
    SingletonComponent::OnDestroy();
}

}  // namespace Korv
