#pragma once
// The level sign over a building: a plain sign at level 0 (shown only on
// visited islands), a coloured level number once upgraded (red, orange,
// green as the level nears the maximum), and a sparkle in place of the
// number at the maximum level. Its text lies on a world-space canvas of its
// own so that it sorts with the building.
//
// Its parts (pictures, text, canvas, sparkle) are made when the sign first
// shows: an island has thousands of buildings and most signs never show.
#include <functional>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "island/GridSize.h"

namespace Korv {

class BuildingParticles;
class SpriteRenderer;
namespace UI {
class Canvas;
class Text;
}  // namespace UI

class UpgradeSign : public Component {
public:
    static constexpr float ParticleMinWaitTime = 8.0f;
    static constexpr float ParticleMaxWaitTime = 16.0f;

    struct Template {
        SpriteRenderer* levelZeroIcon = nullptr;
        SpriteRenderer* upgradedIcon = nullptr;
        UI::Text* currentLevelText = nullptr;
        // The text's own canvas, sorted with the building.
        UI::Canvas* textCanvas = nullptr;
        Color lowLevelColor, midLevelColor, highLevelColor;
        BuildingParticles* maxLevelParticles = nullptr;
    };
    // Makes the parts under the sign's object; called once, when first needed.
    using PartsBuilder = std::function<Template(GameObject* sign)>;
    void Setup(const Template& design) {
        _design = design;
        _built = true;
    }
    void Setup(PartsBuilder builder) { _builder = std::move(builder); }

    void Initialize(const GridSize& size, bool visiting);
    void UpdateSign(bool mirrored, int buildingLevel, int buildingMaxLevel);
    void UpdateSortingOrder(int newSortingOrder);
    void SetHidden(bool hidden);

    bool PlaysParticles() const { return _playParticles; }
    bool PartsBuilt() const { return _built; }
    // The parts, made now if the sign has never shown.
    const Template& Design() {
        BuildParts();
        return _design;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildParts();
    void CheckBuildingMirrored(bool mirrored);
    void CheckBuildingLevel(int level, int maxLevel);
    void SetSignColorAndText(int level, const Color& color);
    void StartParticles();

    Template _design;
    PartsBuilder _builder;
    // Kept for parts made later.
    GridSize _size{};
    int _sortingOrder = 0;
    bool _sortingOrderSet = false;
    bool _built = false;
    bool _playParticles = false;
    bool _visiting = false;
};

}  // namespace Korv
