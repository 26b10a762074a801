#include "island/AmbientLifeViewTemplates.h"

#include <set>

#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/IsometricGridView.h"
#include "island/WalkerBalloon.h"
#include "island/WalkerBalloonView.h"
#include "ui/AnimatedSprite.h"

namespace Korv {

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

float AmbientLifeViewTemplates::SpeedOf(const std::string& key) {
    if (key.find("Pedestrian") != std::string::npos) return 0.35f;
    if (key.find("Boat") != std::string::npos) return 0.5f;
    return 1.2f;
}

std::vector<std::optional<RoadAgentViewTemplate>> AmbientLifeViewTemplates::RoadAgentTemplates(
    const ArtLibrary& art, const std::string& sortingLayer) {
    std::set<std::string> walkers;
    const std::string prefix = "Agents/";
    for (const std::string& name : art.Names()) {
        if (!StartsWith(name, prefix)) continue;
        const auto cut = name.find("_H", prefix.size());
        if (cut != std::string::npos) walkers.insert(name.substr(prefix.size(), cut - prefix.size()));
    }
    std::vector<std::optional<RoadAgentViewTemplate>> list;
    for (const std::string& walker : walkers) {
        DirectionalSprites sprites;
        for (int h = 0; h < Headings; ++h) {
            DirectionalSprite set;
            for (int f = 0;; ++f) {
                const std::string name = prefix + walker + "_H" + std::to_string(h) + "_F" + std::to_string(f);
                if (!art.Has(name)) break;
                set._sprites.push_back(art.Get(name));
            }
            sprites._directionalSprites.push_back(std::move(set));
        }
        const float speed = SpeedOf(walker);
        list.emplace_back(RoadAgentViewTemplate(walker, [walker, sprites, speed, sortingLayer](GameObject* parent) {
            GameObject* o = GameObject::Create(walker, parent);
            GameObject* picture = GameObject::Create("Sprite", o);
            auto* spriteRenderer = picture->AddComponent<SpriteRenderer>();
            spriteRenderer->SetSortingLayerName(sortingLayer);
            auto* animation = picture->AddComponent<AnimatedSprite>();
            animation->SetSpriteRenderer(spriteRenderer);
            animation->SetFPS(6.0f);
            animation->SetPlayOnStart(true);
            auto* renderer = picture->AddComponent<GridObjectSpriteRenderer>();
            renderer->Setup(spriteRenderer, animation);
            auto* view = o->AddComponent<RoadAgentView>();
            view->SetRenderer(renderer);
            view->SetSpeed(speed);
            view->SetDirectionalSprites(sprites);
            return view;
        }));
    }
    return list;
}

OverlayTemplate AmbientLifeViewTemplates::BalloonIconTemplate(const ArtLibrary& art) {
    const ArtLibrary* library = &art;
    return {"WalkerBalloon", [library](GameObject* parent) -> Overlay* {
                GameObject* o = GameObject::Create("WalkerBalloon", parent);
                // Above the agent's head.
                UI::RectTransform::Of(o)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f},
                                              {0.0f, IsometricGridView::ElementSize.y * 0.6f},
                                              {BalloonSize, BalloonSize});
                auto* image = o->AddComponent<UI::Image>();
                auto* button = o->AddComponent<UI::Button>();
                auto* view = o->AddComponent<WalkerBalloonView>();
                view->Setup(image, button);
                // The generated balloon pictures carry their own kind's art.
                view->SetBalloonShownCallback([library, image](WalkerBalloonType type) {
                    const std::string name = "Balloons/" + EnumNames<WalkerBalloonType>::Name(type);
                    if (library->Has(name)) image->SetSprite(library->Get(name));
                });
                return view;
            }};
}

}  // namespace Korv
