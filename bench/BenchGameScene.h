#pragma once
// What a benchmark of the game's views sets up after its engine, as the
// first scene does for the whole run: the screen size, the trusted clock's
// host and the UI kit (text styles and the font collection). Answers the
// kit's object.
#include <optional>
#include <vector>

#include "content/assets/FontAssetCollection.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/AntiCheatDateTimeHost.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Font.h"
#include "ui/UIStyleLibrary.h"

namespace HarborfellBench {

inline Korv::GameObject* MakeSceneKit() {
    using namespace Korv;
    Screen::SetSize(1280, 720);
    // The game clocks run on the trusted clock, which its host moves
    // with the frames. The clock makes its host once it sees a running
    // engine; made here only when it has none (a second host would run
    // the clock twice as fast, and the game's minute waits with it).
    (void)AntiCheatDateTime::UtcNow();
    if (!AntiCheatDateTime::Host()) GameObject::Create("TrustedClock")->AddComponent<AntiCheatDateTimeHost>();
    GameObject* kit = GameObject::Create("UIKit");
    UIStyleLibrary::AddCollections(*kit);
    kit->AddComponent<FontAssetCollection>(
        std::vector<std::optional<Fonts>>{Fonts(FontType::Default, UI::FontRegistry::Default())});
    return kit;
}

}  // namespace HarborfellBench
