#pragma once
// The level sign over a building: a plain sign at level 0 (shown only on
// visited islands), a coloured level number once upgraded (red, orange,
// green as the level nears the maximum), and a sparkle in place of the
// number at the maximum level. Its text lies on a world-space canvas of its
// own so that it sorts with the building.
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
    void Setup(const Template& design) { _design = design; }

    void Initialize(const GridSize& size, bool visiting);
    void UpdateSign(bool mirrored, int buildingLevel, int buildingMaxLevel);
    void UpdateSortingOrder(int newSortingOrder);
    void SetHidden(bool hidden);

    bool PlaysParticles() const { return _playParticles; }
    const Template& Design() const { return _design; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckBuildingMirrored(bool mirrored);
    void CheckBuildingLevel(int level, int maxLevel);
    void SetSignColorAndText(int level, const Color& color);
    void StartParticles();

    Template _design;
    bool _playParticles = false;
    bool _visiting = false;
};

}  // namespace Korv
