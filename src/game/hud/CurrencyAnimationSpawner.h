#pragma once
// Creates the flying currency icons: one template (a builder function) per
// currency type, placed at the earning object's registered source (or the
// spawner itself), batches staggered on the game clock.
#include <map>
#include <utility>
#include <vector>

#include "core/services/SingletonComponent.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrencyType.h"
#include "engine/Routine.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "game/hud/FlyingCurrency.h"

namespace Korv {

class Camera;
class IslandsManagerView;
class Timing;

class CurrencyAnimationSpawner : public SingletonComponent<CurrencyAnimationSpawner> {
public:
    void Initialize(Timing* timing, IslandsManagerView* islandsManagerView, Camera* uiCamera);
    void RegisterCurrencySource(CurrencyAnimationSource* source);
    void UnregisterCurrencySource(CurrencyAnimationSource* source);
    // Replaces the frames of that type's icons (downloaded event art);
    // nothing for a type without template.
    void UpdateTemplate(CurrencyType currencyType, std::vector<SpritePtr> sprites);
    // The frames that replace the template's; none until replaced.
    const std::vector<SpritePtr>* ReplacedFrames(CurrencyType currencyType) const {
        const auto it = _replacedFrames.find(currencyType);
        return it == _replacedFrames.end() ? nullptr : &it->second;
    }

    FlyingCurrency* SpawnFlyingCurrency(const Currency& currency, CurrencyAnimationTarget* target,
                                        const void* earnSource, float multiplier);
    // Plays `amount` icons 0.1 s of game time apart; only the last carries
    // the value. The caller hosts the routine.
    Routine SpawnFlyingCurrencyRoutine(Currency currency, WeakRef<CurrencyAnimationTarget> target, int amount,
                                       const void* earnSource, float multiplier);
    bool CurrencyHasFlyingCurrency(const Currency& currency) const;
    FlyingCurrency* PlayAnimation(const Currency& currency, CurrencyAnimationTarget* target, const void* earnSource,
                                  float multiplier, int index);
    // Where an icon of a source read this way starts.
    Vector3 CalcSourcePosition(CurrencyAnimPositionType positionType, Vector3 position) const;

    // Scene data: the templates in order; a later entry of a type replaces
    // an earlier one. The island camera used when no islands view is given.
    void SetTemplates(const std::vector<std::pair<CurrencyType, FlyingCurrencyTemplate>>& templates);
    void SetIslandCamera(Camera* camera) { _islandCamera = camera; }
    std::size_t SourceCount() const { return _animationSources.size(); }
    std::size_t IconsInFlight() const;
    // Landed icons kept hidden for the next flight of their type.
    std::size_t PooledIcons() const;

protected:
    void OnDestroy() override;

private:
    Camera* IslandCamera() const;
    FlyingCurrency* TakeIcon(CurrencyType type, const FlyingCurrencyTemplate& builder);
    void ReleaseIcon(CurrencyType type, FlyingCurrency* icon);
    void DropPool(CurrencyType type);

    std::map<CurrencyType, FlyingCurrencyTemplate> _templates;
    std::map<CurrencyType, std::vector<SpritePtr>> _replacedFrames;
    // Icons are made once and reused, so flights allocate nothing once warm.
    std::map<CurrencyType, std::vector<WeakRef<FlyingCurrency>>> _pool;
    std::vector<WeakRef<CurrencyAnimationSource>> _animationSources;
    Timing* _timing = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    Camera* _uiCamera = nullptr;
    Camera* _islandCamera = nullptr;
};

}  // namespace Korv
