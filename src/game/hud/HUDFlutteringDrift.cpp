/*
 * Fulfils the drift interface with a system of fluttering pictures. Register installs a maker that
 * builds a masked, stretched node, gives the system one template for each kind that has both a
 * type and a picture, and returns a component that steers the system through a weak reference.
 * Play and Stop then act on that system, and the queries report idle once it is gone.
 */
#include "game/hud/HUDFlutteringDrift.h"

#include <utility>
#include <vector>

#include "content/assets/ArtLibrary.h"
#include "economy/types/CurrencyType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HUDLayout.h"
#include "island/IslandViewTemplates.h"
#include "ui/KitWidgets.h"

namespace Korv {

FlutteringImageSystem::Template HUDFlutteringDrift::PictureOf(const std::string& kind) {
    const ArtLibrary& art = IslandViewTemplates::SharedArt();
    if (kind == FlutteringImageSystem::BoostFlutteringImage) return HUDLayout::FlutteringImageTemplate(art.Get(BoostPicture));
    if (const auto currency = EnumNames<CurrencyType>::Parse(kind))
        return HUDLayout::FlutteringImageTemplate(art, *currency);
    return nullptr;
}

void HUDFlutteringDrift::Register() {
    FlutteringDrift::SetMaker([](GameObject* parent, Timing* timing, const Look& look) -> FlutteringDrift* {
        GameObject* drift = Kit::Node("Fluttering", parent, {0, 0});
        UI::RectTransform::Of(drift)->Stretch();
        // The pictures show only inside the view's area.
        drift->AddComponent<UI::RectMask2D>();
        auto* system = drift->AddComponent<FlutteringImageSystem>();
        std::vector<std::pair<FlutteringImageSystem::FlutteringImageType, FlutteringImageSystem::Template>> templates;
        for (const std::string& kind : look.kinds) {
            const auto type = FlutteringImageSystem::GetFlutteringImageType(kind);
            if (type == FlutteringImageSystem::FlutteringImageType::None) continue;
            // A kind with a known type but no picture is dropped here, so the system is given no
            // empty template.
            if (auto picture = PictureOf(kind)) templates.emplace_back(type, std::move(picture));
        }
        system->SetTemplates(std::move(templates));
        system->SetSpeed(look.speed);
        system->SetSpawnDelays(look.spawnDelayMin, look.spawnDelayMax);
        // Comes after the setters, so the system starts out with the look's own values.
        system->Initialize(timing);
        auto* fluttering = drift->AddComponent<HUDFlutteringDrift>();
        fluttering->_system = system;
        return fluttering;
    });
}

void HUDFlutteringDrift::Play(const std::string& kind) {
    if (FlutteringImageSystem* system = _system.Get()) {
        system->Play(kind);
        // The name is kept only if the system really plays after the call, so a refused kind
        // leaves no stale name behind.
        _kind = system->IsPlaying() ? kind : std::string();
    }
}

void HUDFlutteringDrift::Stop() {
    if (FlutteringImageSystem* system = _system.Get()) system->Stop();
    _kind.clear();
}

bool HUDFlutteringDrift::IsPlaying() const {
    const FlutteringImageSystem* system = _system.Get();
    return system && system->IsPlaying();
}

// The stored name is cleared by Stop but not when a drift ends by itself, so the running state is
// checked first.
std::string HUDFlutteringDrift::PlayingKind() const { return IsPlaying() ? _kind : std::string(); }

}  // namespace Korv
