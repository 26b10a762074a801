#pragma once
// The game's HUD as a scene template, built in code from the UI kit and the
// generated art: the level star and XP bar, the cash, gold and crane bars
// with their currency icons, the city bars, the shop, roads and warehouse
// buttons, one region per flag, the flying icon and pling templates and the
// flight machinery (spawner, animators). The corners hold at any screen
// shape, landscape 1280 x 720 and portrait 720 x 1280 alike.
#include <vector>

#include "content/assets/PlingAssetCollection.h"
#include "economy/types/CurrencyType.h"
#include "game/hud/FlutteringImageSystem.h"
#include "game/hud/FlyingCurrency.h"

namespace Korv {

class ArtLibrary;
class BuildingCurrencyAnimator;
class CurrencyAnimationSpawner;
class CurrencyAnimationTarget;
class CurrencyAnimator;
class HUDController;
class HUDView;
class PlingAssetCollection;
class PopupCurrencyBarsView;
class VisitingHUDView;

struct HUDScene {
    HUDView* hud = nullptr;
    VisitingHUDView* visitingHud = nullptr;
    HUDController* controller = nullptr;
    CurrencyAnimationSpawner* spawner = nullptr;
    CurrencyAnimator* animator = nullptr;
    BuildingCurrencyAnimator* buildingAnimator = nullptr;
    PlingAssetCollection* plings = nullptr;
    GameObject* root = nullptr;
};

class HUDLayout {
public:
    // Builds the whole HUD under the canvas (inactive while it is wired,
    // active at the end).
    static HUDScene Create(GameObject* canvas, const ArtLibrary& art);

    // The templates, also used by popups and views of other features.
    static FlyingCurrencyTemplate FlyingCurrencyIcon(const ArtLibrary& art, CurrencyType type);
    // A building's picture in flight (the animator gives it the building).
    static FlyingCurrencyTemplate FlyingBuildingIcon();
    static std::vector<std::pair<CurrencyType, FlyingCurrencyTemplate>> FlyingCurrencyTemplates(const ArtLibrary& art);
    static std::vector<std::optional<Plings>> PlingTemplates(const ArtLibrary& art);
    static FlutteringImageSystem::Template FlutteringImageTemplate(const ArtLibrary& art, CurrencyType type);
    static FlutteringImageSystem::Template FlutteringImageTemplate(SpritePtr sprite);

    // The strip of bars a full-screen popup carries over the HUD it hides:
    // level, cash, gold and cranes in a row along the top of `strip`'s
    // object, in the HUD's look, wired into the strip. Icons come from the
    // scene's currency pictures. Answers where each currency lands, for the
    // popup's finder.
    static std::vector<std::pair<CurrencyType, CurrencyAnimationTarget*>> PopupCurrencyBars(PopupCurrencyBarsView* strip);
};

}  // namespace Korv
