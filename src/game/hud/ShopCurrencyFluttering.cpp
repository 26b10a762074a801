/*
 * Builds and steers a drift of gold or cash pictures. Register installs a factory, and each call
 * to it makes a new node under the parent that carries both the image system and the component
 * controlling it. Playback is forwarded to that system through a weak reference, so once the
 * system is gone Play and Stop leave it alone and IsPlaying answers false.
 */
#include "game/hud/ShopCurrencyFluttering.h"

#include "content/assets/ArtLibrary.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/FlutteringImageSystem.h"
#include "game/hud/HUDLayout.h"
#include "island/IslandViewTemplates.h"
#include "ui/KitWidgets.h"

namespace Korv {

void ShopCurrencyFluttering::Register() {
    CurrencyFluttering::SetMaker([](GameObject* parent, Timing* timing) -> CurrencyFluttering* {
        GameObject* drift = Kit::Node("Fluttering", parent, {0, 0});
        UI::RectTransform::Of(drift)->Stretch();
        // The pictures show only inside the pack's (or the window's) area.
        drift->AddComponent<UI::RectMask2D>();
        auto* system = drift->AddComponent<FlutteringImageSystem>();
        const ArtLibrary& art = IslandViewTemplates::SharedArt();
        using Kind = FlutteringImageSystem::FlutteringImageType;
        system->SetTemplates({{Kind::Gold, HUDLayout::FlutteringImageTemplate(art, CurrencyType::Gold)},
                              {Kind::Cash, HUDLayout::FlutteringImageTemplate(art, CurrencyType::Cash)}});
        system->SetSpeed(60.0f);
        system->SetSpawnDelays(0.3f, 0.9f);
        system->Initialize(timing);
        auto* fluttering = drift->AddComponent<ShopCurrencyFluttering>();
        fluttering->_system = system;
        return fluttering;
    });
}

void ShopCurrencyFluttering::Play(const std::string& currency) {
    if (FlutteringImageSystem* system = _system.Get()) {
        system->Play(currency);
        // The name is kept only if the system is playing after the call, so a request that starts
        // nothing leaves it empty.
        _currency = system->IsPlaying() ? currency : std::string();
    }
}

void ShopCurrencyFluttering::Stop() {
    if (FlutteringImageSystem* system = _system.Get()) system->Stop();
    _currency.clear();
}

bool ShopCurrencyFluttering::IsPlaying() const {
    const FlutteringImageSystem* system = _system.Get();
    return system && system->IsPlaying();
}

// Asks the system first, so a name left in _currency is not reported after the system has stopped
// by itself or been destroyed.
std::string ShopCurrencyFluttering::PlayingCurrency() const { return IsPlaying() ? _currency : std::string(); }

}  // namespace Korv
