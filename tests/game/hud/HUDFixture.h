#pragma once
// The HUD over a play session's economy: the packaged art and UI styles, a
// screen-space canvas of the chosen size, the crane manager, the game clocks
// and the whole HUD built by its layout and initialised as the game scene
// does (spawner, animator, HUD view).
#include <memory>

#include "buildings/CraneManager.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/Timing.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/CurrencyAnimator.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDLayout.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDView.h"
#include "support/economy/EconomyTestSupport.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "content/FeatureFlagProperties.h"

namespace Korv::Testing {

class HUDTest : public EconomyTest {
protected:
    explicit HUDTest(int width = 1280, int height = 720) {
        Screen::SetSize(width, height);
        Screen::SetDpi(0);
        Screen::ClearSafeArea();
        // The game clocks run on the trusted clock, which play time moves.
        (void)AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);
        art = std::make_unique<ArtLibrary>(ArtLibrary::DefaultDir());
        UIStyleLibrary::AddCollections(*GameObject::Create("UIStyles"));
        GameObject::Create("CurrencySprites")->AddComponent<CurrencySpriteAssetCollection>(art->CurrencySprites());
        canvas = UI::Controls::CreateCanvas("HUDCanvas");
    }
    ~HUDTest() override {
        scene = {};
        engine.reset();
        Screen::SetSize(1280, 720);
    }

    void BuildHUD() {
        cranes = std::make_unique<CraneManager>(StorageDictionary(), timing, Popups(), nullptr);
        scene = HUDLayout::Create(canvas, *art);
        scene.spawner->Initialize(&timing, nullptr, nullptr);
        scene.animator->Initialize(scene.spawner, &State(), cranes.get(), nullptr, nullptr);
        scene.buildingAnimator->Initialize(scene.spawner, nullptr);
        scene.hud->Initialize(&State(), &Stats(), &Popups(), nullptr, nullptr, nullptr, nullptr, cranes.get(), questsManager,
                              nullptr, nullptr, nullptr, nullptr, Properties().Fixed<Slots::FeatureFlagProperties>().get(), nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        scene.controller->Initialize(false);
        UI::Canvas::ForceUpdateCanvases();
    }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine->Advance(1.0 / 60.0);
    }
    void Earn(std::initializer_list<std::pair<const char*, std::int64_t>> entries, int icons, const void* source = nullptr,
              float multiplier = 1.0f) {
        State().EarnCurrencies(CurrenciesOf(entries), CurrenciesEarnedReason::Quest,
                               FlyingCurrenciesData(source, icons, multiplier));
    }
    std::int64_t Balance(const char* currency) { return State().Balance()->GetValue(currency); }
    HUDRegion* Region(HUDRegionType flag) { return scene.hud->HUDRegionUpdater()->FindRegion(flag); }

    Timing timing{StorageDictionary()};
    std::unique_ptr<ArtLibrary> art;
    std::unique_ptr<CraneManager> cranes;
    // A test that shows the quest buttons sets its quests here before BuildHUD.
    QuestsManager* questsManager = nullptr;
    GameObject* canvas = nullptr;
    HUDScene scene;
};

}  // namespace Korv::Testing
