/*
 * Shows a building's level as a sign whose parts may be made late. UpdateSign is the main entry:
 * it makes the parts if needed, then sets the mirroring and picks a number or the sparkle. Size
 * and sorting order given earlier are kept and passed on by BuildParts. _playParticles remembers
 * that the sparkle is wanted, so it can restart after the sign was hidden or disabled.
 */
#include "buildings/UpgradeSign.h"

#include <cmath>

#include "buildings/BuildingParticles.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Korv {

using Translation::Localization;

void UpgradeSign::Initialize(const GridSize& size, bool visiting) {
    _visiting = visiting;
    _size = size;
    if (auto* particles = _design.maxLevelParticles) particles->Initialize(size);
}

void UpgradeSign::BuildParts() {
    if (_built) return;
    // Set before the builder runs, so a nested call returns at once. A builder has to be given
    // before this point: without one the sign still counts as built and keeps its present design.
    _built = true;
    if (!_builder) return;
    _design = _builder(GetGameObject());
    _builder = nullptr;
    // What the sign was told before it had parts.
    if (auto* particles = _design.maxLevelParticles) particles->Initialize(_size);
    if (_sortingOrderSet) UpdateSortingOrder(_sortingOrder);
}

// The first show: the parts are made under the object as it wakes.
void UpgradeSign::Awake() { BuildParts(); }

void UpgradeSign::UpdateSign(bool mirrored, int buildingLevel, int buildingMaxLevel) {
    // The object may still be inactive and its Awake not yet run, so the parts are made here
    // before the design is read.
    BuildParts();
    CheckBuildingMirrored(mirrored);
    CheckBuildingLevel(buildingLevel, buildingMaxLevel);
}

void UpgradeSign::CheckBuildingMirrored(bool mirrored) {
    GameObject* o = GetGameObject();
    Vector3 scale = o->LocalScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of -1 stays -1 while
    // mirrored instead of flipping back.
    scale.x = mirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
    o->SetLocalScale(scale);
}

void UpgradeSign::CheckBuildingLevel(int level, int maxLevel) {
    if (level > 0) {
        GetGameObject()->SetActive(true);
        // The limits are strict. With a maximum of 3, level 1 gives 0.333 and already takes the
        // middle colour, level 2 gives 0.667 and takes the high one, and level 3 gives 1 and
        // sparkles.
        const float ratio = static_cast<float>(level) / static_cast<float>(maxLevel);
        if (ratio < 1.0f) {
            const Color& color = ratio < 0.33f   ? _design.lowLevelColor
                                 : ratio < 0.66f ? _design.midLevelColor
                                                 : _design.highLevelColor;
            SetSignColorAndText(level, color);
            return;
        }
        // The maximum level sparkles instead of showing a number.
        if (!GetGameObject()->ActiveInHierarchy()) return;
        _playParticles = true;
        StartParticles();
        if (auto* r = _design.levelZeroIcon) r->GetGameObject()->SetActive(false);
        if (auto* r = _design.upgradedIcon) r->GetGameObject()->SetActive(false);
        return;
    }
    if (_visiting) {
        GetGameObject()->SetActive(true);
        SetSignColorAndText(0, _design.lowLevelColor);
    }
}

void UpgradeSign::SetSignColorAndText(int level, const Color& color) {
    if (auto* r = _design.levelZeroIcon) r->GetGameObject()->SetActive(false);
    if (auto* r = _design.upgradedIcon) r->GetGameObject()->SetActive(true);
    if (auto* text = _design.currentLevelText) {
        text->SetText(Localization::Integer(static_cast<std::int32_t>(level))->Translate());
        text->SetColor(color);
    }
}

void UpgradeSign::UpdateSortingOrder(int newSortingOrder) {
    _sortingOrder = newSortingOrder;
    _sortingOrderSet = true;
    // The sparkle lies lowest, then the icons, then the text: for an order of 100 they get 100,
    // 101 and 102.
    if (auto* r = _design.levelZeroIcon) r->SetSortingOrder(newSortingOrder + 1);
    if (auto* r = _design.upgradedIcon) r->SetSortingOrder(newSortingOrder + 1);
    if (auto* canvas = _design.textCanvas) canvas->SetSortingOrder(newSortingOrder + 2);
    if (auto* particles = _design.maxLevelParticles) particles->SetSortingOrder(newSortingOrder);
}

void UpgradeSign::SetHidden(bool hidden) {
    if (hidden) {
        if (auto* particles = _design.maxLevelParticles) particles->Stop();
    } else if (_playParticles) {
        // Showing the sign again restarts the sparkle only if the maximum level had asked for it.
        StartParticles();
    }
}

void UpgradeSign::StartParticles() {
    if (auto* particles = _design.maxLevelParticles) particles->Play(ParticleMinWaitTime, ParticleMaxWaitTime);
}

void UpgradeSign::OnEnable() {
    if (_playParticles) StartParticles();
}

void UpgradeSign::OnDisable() {
    if (auto* particles = _design.maxLevelParticles) particles->Stop();
}

}  // namespace Korv
