/*
 * Assembles the moving life of the island from pictures found by name: road agents, the balloons
 * above them, and the weather. The agent and balloon methods return templates whose factories
 * create objects later, when given a parent, while BuildWeather creates its whole tree at once.
 * Each agent factory holds its own set of sprites, but the balloon factory keeps a pointer to the
 * art library.
 */
#include "island/AmbientLifeViewTemplates.h"

#include <set>

#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "core/Log.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "ui/tweening/RendererTweenerTracks.h"
#include "ui/tweening/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileIconManager.h"
#include "island/IsometricGridView.h"
#include "economy/IPlingManager.h"
#include "island/WalkerBalloon.h"
#include "island/WalkerBalloonView.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "ui/AnimatedSprite.h"

namespace Korv {

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// Matches a word anywhere in the name, and the first match wins: a name containing both words gets
// 0.35. A name with neither gets 1.2.
float AmbientLifeViewTemplates::SpeedOf(const std::string& key) {
    if (key.find("Pedestrian") != std::string::npos) return 0.35f;
    if (key.find("Boat") != std::string::npos) return 0.5f;
    return 1.2f;
}

std::vector<std::optional<RoadAgentViewTemplate>> AmbientLifeViewTemplates::RoadAgentTemplates(
    const ArtLibrary& art, const std::string& sortingLayer) {
    // A set, because each walker appears once per heading and frame but needs one template. It
    // also sorts the names, so the order of the list does not depend on the order of art.Names().
    std::set<std::string> walkers;
    const std::string prefix = "Agents/";
    for (const std::string& name : art.Names()) {
        if (!StartsWith(name, prefix)) continue;
        // For "Agents/Pedestrian1_H2_F0" the prefix is 7 long and "_H" is found at 18, so the 11
        // characters between give "Pedestrian1". The first "_H" after the prefix makes the cut, so
        // a walker's own name must not contain it.
        const auto cut = name.find("_H", prefix.size());
        if (cut != std::string::npos) walkers.insert(name.substr(prefix.size(), cut - prefix.size()));
    }
    std::vector<std::optional<RoadAgentViewTemplate>> list;
    for (const std::string& walker : walkers) {
        DirectionalSprites sprites;
        // A heading without pictures still gets an empty entry, which keeps an entry's index equal
        // to its heading number.
        for (int h = 0; h < Headings; ++h) {
            DirectionalSprite set;
            // Frames are read from F0 up to the first gap: with F0, F1 and F3 present, the set
            // holds two frames.
            for (int f = 0;; ++f) {
                const std::string name = prefix + walker + "_H" + std::to_string(h) + "_F" + std::to_string(f);
                if (!art.Has(name)) break;
                set._sprites.push_back(art.Get(name));
            }
            sprites._directionalSprites.push_back(std::move(set));
        }
        const float speed = SpeedOf(walker);
        // Everything is captured by value, because the factory runs after this function's locals
        // are gone.
        list.emplace_back(RoadAgentViewTemplate(walker, [walker, sprites, speed, sortingLayer](GameObject* parent) {
            GameObject* o = GameObject::Create(walker, parent);
            GameObject* picture = GameObject::Create("Sprite", o);
            auto* spriteRenderer = picture->AddComponent<SpriteRenderer>();
            spriteRenderer->SetSortingLayerName(sortingLayer);
            auto* animation = picture->AddComponent<AnimatedSprite>(spriteRenderer);
            animation->SetFPS(6.0f);
            animation->SetPlayOnStart(true);
            auto* renderer = picture->AddComponent<GridObjectSpriteRenderer>();
            renderer->Setup(spriteRenderer, animation);
            // The balloon follows the picture: its link measures the renderer
            // on its own object, and the agent's root carries none.
            const auto& first = sprites._directionalSprites;
            // Either list can be empty, hence both checks. Only heading 0 is tried, so without its
            // frame 0 no sprite is set here.
            if (!first.empty() && !first.front()._sprites.empty()) spriteRenderer->SetSprite(first.front()._sprites.front());
            auto* icons = picture->AddComponent<GridTileIconManager>();
            auto* view = o->AddComponent<RoadAgentView>();
            view->SetRenderer(renderer);
            view->SetGridTileIconManager(icons);
            view->SetSpeed(speed);
            view->SetDirectionalSprites(sprites);
            return view;
        }));
    }
    return list;
}

OverlayTemplate AmbientLifeViewTemplates::BalloonIconTemplate(const ArtLibrary& art) {
    // The pointer is captured by the factory and again by each balloon's shown callback, so the
    // library must outlive the template and the balloons made from it.
    const ArtLibrary* library = &art;
    return {"WalkerBalloon", [library](GameObject* parent) -> Overlay* {
                GameObject* o = GameObject::Create("WalkerBalloon", parent);
                // Above the agent's head.
                UI::RectTransform::Of(o)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f},
                                              {0.0f, IsometricGridView::ElementSize.y * 0.6f},
                                              {BalloonSize, BalloonSize});
                auto* image = o->AddComponent<UI::Image>();
                auto* button = o->AddComponent<UI::Button>();
                // The middle of the bubble, where its reward's icons leave from.
                GameObject* source = GameObject::Create("CurrencySource", o);
                source->SetLocalPosition({0.0f, BalloonSize * 0.5f, 0.0f});
                auto* view = o->AddComponent<WalkerBalloonView>();
                view->Setup(image, button, source->AddComponent<CurrencyAnimationSource>(), IPlingManager::MakeFor(o));
                // The generated balloon pictures carry their own kind's art.
                view->SetBalloonShownCallback([library, image](WalkerBalloonType type) {
                    // Runs when a balloon is shown, as its kind is known only then. A kind without
                    // a picture leaves the image's current sprite in place.
                    const std::string name = "Balloons/" + EnumNames<WalkerBalloonType>::Name(type);
                    if (library->Has(name)) image->SetSprite(library->Get(name));
                });
                return view;
            }};
}

WeatherManagerView* AmbientLifeViewTemplates::BuildWeather(const ArtLibrary& art, const std::string& key,
                                                           Vector3 centre, Vector2 size,
                                                           const std::string& sortingLayer) {
    const bool desert = key == "DesertWeather";
    const bool snowy = key == "SnowyWeather";
    // Checked before anything is created, so an unknown key returns null and leaves no stray root
    // object. The tropical and rainy keys build the same states and differ only in the weight of
    // Clear.
    if (!desert && !snowy && key != "TropicalWeather" && key != "RainyWeather") {
        Log::Warning("Missing weather template '" + key + "'");
        return nullptr;
    }
    constexpr float Fade = 3.0f;
    const auto linear = AnimationCurve::Linear(0, 0, 1, 1);
    GameObject* root = GameObject::Create(key);
    root->SetLocalPosition(centre);
    std::vector<WeatherStateView*> states;
    // Adds one weather state. With parts, the state view goes on the parent of the first part, so
    // a part must sit directly under its state's object; without parts, a new object is made under
    // the root. The parent is looked up before parts is moved from.
    auto state = [&](const std::string& name, std::vector<WeatherStateComponentView*> parts, float weight) {
        GameObject* o = parts.empty() ? GameObject::Create(name, root) : parts.front()->GetGameObject()->Parent();
        auto* view = o->AddComponent<WeatherStateView>();
        view->Setup(std::move(parts), 60.0f, 180.0f, weight);
        states.push_back(view);
    };
    // In RainyWeather all the states weigh 1; under the other keys Clear weighs 2 against 1 for
    // each of the rest.
    state("Clear", {}, key == "RainyWeather" ? 1.0f : 2.0f);

    // Clouds drift in as they fade in; their art is optional.
    {
        GameObject* o = GameObject::Create("Clouds", root);
        GameObject* part = GameObject::Create("Part", o);
        // Kept inactive until the tweener has its tracks, so that it does not run while half set
        // up.
        part->SetActive(false);
        std::vector<Tweening::TweenerTrackBase*> tracks;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Weather/Cloud" + std::to_string(i);
            if (!art.Has(name)) continue;
            GameObject* cloud = GameObject::Create("Cloud", part);
            // Spreads the clouds from upper left to lower right. For a 10 by 10 area they sit at
            // (-3, 2), (0, 0.5) and (3, -1). The position comes from the index, so a missing
            // picture leaves a gap and does not shift the others.
            cloud->SetLocalPosition({size.x * (0.3f * i - 0.3f), size.y * (0.2f - 0.15f * i), 0.0f});
            auto* renderer = cloud->AddComponent<SpriteRenderer>();
            renderer->SetSprite(art.Get(name));
            renderer->SetSortingLayerName(sortingLayer);
            auto* track = cloud->AddComponent<Tweening::SpriteRendererAlphaTweenerTrack>();
            track->Setup(renderer, 0.0f, 0.8f, 0.3f * i, Fade);
            track->SetCurve(linear);
            tracks.push_back(track);
        }
        auto* tweener = part->AddComponent<Tweening::Tweener>();
        tweener->SetTracks(tracks);
        part->SetActive(true);
        auto* component = part->AddComponent<WeatherStateComponentView>();
        component->Setup(tweener);
        // The state is added even when no cloud picture exists; its tweener then has an empty
        // track list.
        state("Clouds", {component}, 1.0f);
    }
    // The desert has no falling weather and ends up with two states, where the other keys have
    // three.
    if (!desert) {
        GameObject* o = GameObject::Create(snowy ? "Snow" : "Rain", root);
        GameObject* part = GameObject::Create("Part", o);
        part->SetActive(false);
        // Raises the emitter by half the area's height, to its top edge, and the box below spans
        // the full width.
        part->SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
        auto* particles = part->AddComponent<ParticleSystem>();
        // Lifetime times speed gives the distance fallen: 2.5 * 6 = 15 units for rain and 2.5 * 1
        // = 2.5 for snow.
        particles->main.startLifetime = ParticleRange{2.5f};
        // A box emits upwards: a negative speed makes it fall.
        particles->main.startSpeed = ParticleRange{snowy ? -1.0f : -6.0f};
        particles->main.startSize = ParticleRange{snowy ? 0.15f : 0.1f};
        // Leaves room for the steady count, which is rate times lifetime: 120 * 2.5 = 300 for rain
        // and 60 * 2.5 = 150 for snow. Raising either value past the cap would thin the fall.
        particles->main.maxParticles = 400;
        particles->main.simulationSpace = ParticleSimulationSpace::World;
        particles->emission.rateOverTime = snowy ? 60.0f : 120.0f;
        particles->shape.shape = ParticleShape::Box;
        particles->shape.boxSize = {size.x, 0.1f};
        auto* renderer = part->AddComponent<ParticleSystemRenderer>();
        const std::string drop = snowy ? "Weather/SnowFlake" : "Weather/RainDrop";
        // Without the picture the particles are still emitted, and the renderer just gets no
        // sprite from here.
        if (art.Has(drop)) renderer->SetSprite(art.Get(drop));
        renderer->SetSortingLayerName(sortingLayer);
        auto* track = part->AddComponent<Tweening::ParticleSystemEmmisionRateOverTimeTweenerTrack>();
        track->Setup(particles, 0.0f, 1.0f, 0.0f, Fade);
        track->SetCurve(linear);
        auto* tweener = part->AddComponent<Tweening::Tweener>();
        tweener->SetTracks({track});
        // As with the clouds, the part is switched on only after its tweener has a track.
        part->SetActive(true);
        auto* component = part->AddComponent<WeatherStateComponentView>();
        component->Setup(tweener, nullptr, particles);
        state(snowy ? "Snow" : "Rain", {component}, 1.0f);
    }
    auto* view = root->AddComponent<WeatherManagerView>();
    // The order is Clear, then Clouds, then rain or snow if there is any.
    view->SetStates(std::move(states));
    return view;
}

}  // namespace Korv
