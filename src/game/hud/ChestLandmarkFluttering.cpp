/*
 * Gives the chest code a picture drift without it having to know the HUD classes. Register hands
 * the base class a maker that builds a node under the given parent, with the picture system and
 * this component on it; Play and Stop forward to that system. Register has to run before a drift
 * of this kind can be made.
 */
#include "game/hud/ChestLandmarkFluttering.h"

#include "content/assets/ArtLibrary.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/FlutteringImageSystem.h"
#include "game/hud/HUDLayout.h"
#include "island/IslandViewTemplates.h"
#include "ui/KitWidgets.h"

namespace Korv {

void ChestLandmarkFluttering::Register() {
    LandmarkFluttering::SetMaker([](GameObject* parent, Timing* timing) -> LandmarkFluttering* {
        GameObject* drift = Kit::Node("Fluttering", parent, {0, 0});
        UI::RectTransform::Of(drift)->Stretch();
        // The pictures show only inside the landmarks' area.
        drift->AddComponent<UI::RectMask2D>();
        auto* system = drift->AddComponent<FlutteringImageSystem>();
        system->SetTemplates({{FlutteringImageSystem::FlutteringImageType::Boost,
                               HUDLayout::FlutteringImageTemplate(IslandViewTemplates::SharedArt().Get(BoostPicture))}});
        system->Initialize(timing);
        auto* fluttering = drift->AddComponent<ChestLandmarkFluttering>();
        fluttering->_system = system;
        return fluttering;
    });
}

// Once the system is destroyed the weak reference gives null and the call does nothing.
void ChestLandmarkFluttering::Play(const std::string& kind) {
    if (FlutteringImageSystem* system = _system.Get()) system->Play(kind);
}

void ChestLandmarkFluttering::Stop() {
    if (FlutteringImageSystem* system = _system.Get()) system->Stop();
}

}  // namespace Korv
