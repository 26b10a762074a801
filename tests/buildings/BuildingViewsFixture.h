/*
 * Gives the small test island visible tiles and lets tests read back the views, sounds and plings
 * that result. BuildingViewsScene turns the balancing's kinds into view templates and sends the
 * plings of every manager it makes to one list. BuildingViewsFixture adds kinds and player levels,
 * builds the scene from the final properties and exposes its parts. A test calls Bind to hand the
 * island to the grid, then looks views up with ViewOf or HouseView. The scene's destructor resets
 * static switches that would otherwise reach the next test.
 */
#pragma once
// The building views on the small test island: the island's grid view with
// the building view templates, their icons and overlays, the overlay
// canvas, and views that note the sounds they play and the plings they show.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/BuildingKindViews.h"
#include "buildings/BuildingViewTemplates.h"
#include "buildings/ConstructionYardAnimationView.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/assets/OverlayAssetCollection.h"
#include "economy/IPlingManager.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "island/GridTileIconAssetCollection.h"
#include "island/GridTileIconManager.h"
#include "island/IslandInput.h"
#include "island/IslandIsometricGridView.h"
#include "island/IsometricGridView.h"
#include "island/OverlayManager.h"
#include "buildings/BuildingTestSupport.h"
#include "island/BuildingProperties.h"

namespace Korv::Testing {

// Currency plings fill amount and sound and leave text empty; the others fill text and style, with
// amount 0 and no sound.
struct PlingRecord {
    PlingType type;
    std::string text;
    TextStyleType style;
    std::int64_t amount = 0;
    std::optional<Clip> sound;
};

// Does not own the list it writes to. Several managers can append to the same one, which keeps
// their entries in call order, and the list has to outlive them.
class RecordingPlings : public IPlingManager {
public:
    explicit RecordingPlings(std::vector<PlingRecord>* out) : _out(out) {}
    void Initialize(Timing*) override {}
    void ShowCurrencyPlings(GameObject*, const Currencies& currencies, const Decimal&, const Decimal&,
                            std::optional<Clip> sound) override {
        // The currencies are reduced to one sum, and the two Decimal arguments are not recorded.
        _out->push_back({PlingType::Currency, "", TextStyleType::None, currencies.SumValues(), sound});
    }
    void ShowPling(PlingType type, GameObject*, Translation::ILocalizedStringPtr text, TextStyleType style) override {
        // The text is translated at the moment of the call, so the record keeps the wording shown
        // then; a null text becomes an empty string.
        _out->push_back({type, text ? text->Translate() : "", style, 0, std::nullopt});
    }

private:
    std::vector<PlingRecord>* _out;
};

// Notes every clip a view plays.
template <typename Base>
class Recording : public Base {
public:
    // In the order played, repeats included. Nothing here clears the list, so a test of a single
    // action should clear it first or compare sizes.
    std::vector<Clip> clips;

protected:
    // Does not forward to Base, so the clip is noted in place of the base's own handling.
    void PlayClip(Clip clip) override { clips.push_back(clip); }
};

// The grid view of one island with the building view templates (the
// residential kinds as sound-noting views over `sprite`), their icons and
// overlays, the overlay canvas and an island input.
struct BuildingViewsScene {
    // The lambdas below capture this, so the scene must stay at one address for as long as they
    // can be called.
    explicit BuildingViewsScene(Korv::Properties& properties) : art(ArtLibrary::DefaultDir(), 1.0f) {
        sprite = Sprite::Create(Texture::Create(100, 100), {0.5f, 0.0f}, 1.0f);
        IPlingManager::SetMaker([this](GameObject*) {
            plingManagers.push_back(std::make_unique<RecordingPlings>(&plings));
            // The caller gets a raw pointer; the unique_ptr keeps the manager at that address
            // while the vector grows.
            return plingManagers.back().get();
        });
        std::vector<std::optional<GridTileViewTemplate>> templates;
        for (const auto& kind : properties.Fixed<Slots::AllBuildingProperties>()) {
            const std::string key = kind->BaseKey();
            const GridSize size = kind->Size();
            // Residential kinds such as tower get the recording view; others, such as kiosk, get
            // the regular view for their kind. key and size are copied into the lambda because it
            // runs after this loop step has ended.
            if (kind->BuildingType() == BuildingType::Residential)
                templates.emplace_back(GridTileViewTemplate(key, [this, key, size](GameObject* parent) -> GridTileView* {
                    return BuildingViewTemplates::Build<Recording<ResidentialBuildingView>>(key, parent, sprite, size,
                                                                                             art);
                }));
            else
                templates.emplace_back(GridTileViewTemplate(key, BuildingViewTemplates::ViewBuilder(kind, art)));
        }
        GameObject::Create("Buildings")->AddComponent<BuildingsAssetCollection>(std::move(templates));
        GameObject::Create("Icons")->AddComponent<GridTileIconAssetCollection>(BuildingViewTemplates::IconTemplates(art));
        GameObject::Create("Overlays")->AddComponent<OverlayAssetCollection>(BuildingViewTemplates::OverlayTemplates(art));
        overlays = OverlayManager::CreateCanvas(nullptr);
        input = GameObject::Create("IslandInput")->AddComponent<IslandInput>();
        grid = GameObject::Create("Grid")->AddComponent<IslandIsometricGridView>();
    }
    // The maker captures this scene, and the hidden-tiles and level-icon switches are static, so
    // they are put back here rather than left for the next test.
    ~BuildingViewsScene() {
        IsometricGridView::SetTilesHidden(false);
        BuildingView::ToggleLevelIcons(false);
        IPlingManager::SetMaker(nullptr);
    }
    template <typename V = BuildingView>
    V* ViewOf(const std::shared_ptr<Building>& b) const {
        // A view of another type than V comes out as null.
        return dynamic_cast<V*>(grid->GetGridObjectView(b.get()));
    }

    ArtLibrary art;
    // The residential kinds' picture.
    SpritePtr sprite;
    // Shared by the managers below and declared before them, so it is destroyed after them.
    std::vector<PlingRecord> plings;
    std::vector<std::unique_ptr<RecordingPlings>> plingManagers;
    OverlayManager* overlays = nullptr;
    IslandInput* input = nullptr;
    IslandIsometricGridView* grid = nullptr;
};

class BuildingViewsFixture : public BuildingFixture {
protected:
    BuildingViewsFixture() {
        for (const char* line : {
                 // A second's construction, and footprints of 1 x 3 and 3 x 3.
                 "shed.type = residential", "shed.surface = grass", "shed.blocksX = 1", "shed.blocksY = 1",
                 "shed.constructionDurationSeconds = 1", "shed.stringReference = shed",
                 "lane.type = residential", "lane.surface = grass", "lane.blocksX = 1", "lane.blocksY = 3",
                 "lane.constructionDurationSeconds = 100", "lane.stringReference = lane",
                 "block.type = residential", "block.surface = grass", "block.blocksX = 3", "block.blocksY = 3",
                 "block.constructionDurationSeconds = 100", "block.stringReference = block",
                 "beacon.type = landmark", "beacon.surface = grass", "beacon.blocksX = 3", "beacon.blocksY = 3",
                 "beacon.boostTiles = [2,3]", "beacon.boostPercentage = [10,20]", "beacon.upgradeCash = [10]",
                 "beacon.upgradeInstantGold = [1]", "beacon.upgradeDurationSeconds = [10]",
                 "beacon.checkForRoad = false", "beacon.stringReference = beacon",
             })
            balancing.push_back(line);
        // Levels up to 12, so the player can reach the upgrade signs' level.
        for (int level = 5; level <= 12; ++level) {
            // Pads to two digits: level 5 becomes level05 with xpNeeded 1000, and level 12 becomes
            // level12 with 8000.
            const std::string key = "level" + std::string(level < 10 ? "0" : "") + std::to_string(level);
            balancing.push_back(key + ".type = level");
            balancing.push_back(key + ".xpNeeded = " + std::to_string(1000 * (level - 4)));
            balancing.push_back(key + ".reward = []");
        }
        ResetProperties();
        // The base constructor took this pointer before the lines above were added, so it is taken
        // again.
        properties = &Properties();
        // The game state again, over the longer level table.
        SaveAndReload();
        // Comes after the last reset because the scene walks the kinds once; a kind added later
        // would have no template.
        scene = std::make_unique<BuildingViewsScene>(*properties);
        art = &scene->art;
        overlays = scene->overlays;
        input = scene->input;
        grid = scene->grid;
    }
    // Runs ahead of the base destructor, so the scene goes while the island still exists.
    ~BuildingViewsFixture() override { scene.reset(); }

    // Creates the island, unlocked, if there is none yet. A test that wants locked land calls
    // TheIsland(false) before this.
    void Bind() {
        grid->Initialize(&TheIsland(), &timing, &runner, &State(), nullptr, nullptr, nullptr, overlays, nullptr, input);
    }
    template <typename V = BuildingView>
    V* ViewOf(const std::shared_ptr<Building>& b) {
        return dynamic_cast<V*>(grid->GetGridObjectView(b.get()));
    }
    // Works for residential kinds such as shed or lane; beacon is a landmark with a regular view
    // and gives null.
    Recording<ResidentialBuildingView>* HouseView(const std::shared_ptr<Building>& b) {
        return ViewOf<Recording<ResidentialBuildingView>>(b);
    }
    // Dereferences the view, so check the lookup's result before passing it in.
    static bool Shows(BuildingView* view, GridTileIconType type) { return view->IconManager()->IsShowingIcon(type); }

    std::unique_ptr<BuildingViewsScene> scene;
    // This and the pointers below are shortcuts into the scene and must not be used once it is
    // reset.
    ArtLibrary* art = nullptr;
    OverlayManager* overlays = nullptr;
    IslandInput* input = nullptr;
    IslandIsometricGridView* grid = nullptr;
};

}  // namespace Korv::Testing
