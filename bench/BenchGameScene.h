#pragma once
// What a benchmark of the game's views sets up after its engine, as the
// first scene does for the whole run: the screen size, the trusted clock's
// host and the UI kit (text styles and the font collection). Answers the
// kit's object.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/FontAssetCollection.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/AntiCheatDateTimeHost.h"
#include "content/localization/Localization.h"
#include "core/DeploymentSettings.h"
#include "core/DevicePreferences.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "engine/Engine.h"
#include "game/Model.h"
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

// A started game with no real hosts (the asset manifest's pull would reach
// outside, and its failure and retry land in whatever frame the network
// decides), its save in a fresh folder under the temporary one, the kit
// made, its texts in the language (Arabic and Persian shape every counting
// number again).
struct OfflineGame {
    std::filesystem::path folder;
    std::unique_ptr<Korv::Engine> engine;
    std::unique_ptr<Korv::Model> model;
    Korv::GameObject* kit = nullptr;  // the UI kit the first scene makes for the whole run

    explicit OfflineGame(const std::string& folderName, const std::string& language = "English") {
        using namespace Korv;
        Log::SetMinimumLevel(LogLevel::Error);
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        Paths::SetPackagedDataDir(HF_DATA_DIR);
        DeploymentSettings::Set("content.host", "");
        DeploymentSettings::Set("games_api.host", "");
        Translation::Localization::Initialize();
        for (const auto& culture : Translation::Localization::AvailableCultures())
            if (culture->Identifier() == language) Translation::Localization::SetCurrentCulture(culture);
        folder = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Paths::SetPersistentDataDir(folder.string());
        engine = std::make_unique<Engine>();
        kit = MakeSceneKit();
        model = std::make_unique<Model>();
        model->StartGame();
    }
    ~OfflineGame() {
        engine.reset();
        model.reset();
        std::filesystem::remove_all(folder);
    }
    OfflineGame(const OfflineGame&) = delete;
    OfflineGame& operator=(const OfflineGame&) = delete;
};

}  // namespace HarborfellBench
