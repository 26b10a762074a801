#pragma once
// The HUD over a play session's economy: the packaged art and UI styles, a
// screen-space canvas of the chosen size, the crane manager, the game clocks
// and the whole HUD built by its layout and initialised as the game scene
// does (spawner, animator, HUD view).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "buildings/CraneManager.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/Timing.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"
#include "ui/KorvText.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/CurrencyAnimator.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDLayout.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDView.h"
#include "support/economy/EconomyTestSupport.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "content/FeatureFlagProperties.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "game/hud/HUDLiveOpsEventButton.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventImage.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/popups/PopupRequest.h"

namespace Korv::Testing {

class ReopenedStartPopup {};
class ReopenedStartRequest : public PopupRequest {
public:
    ReopenedStartRequest() : PopupRequest(typeid(ReopenedStartPopup)) {}
};

// A running live-ops event (from an hour ago to five hours on) whose start
// announcement is loaded.
class RunningEvent : public LiveOpsEvent {
public:
    RunningEvent(Korv::LiveOpsEventType type, PopupManager& popups)
        : LiveOpsEvent(Timing(type), LiveOpsEventServices{nullptr, &popups, nullptr, nullptr}), _type(type) {}
    Korv::LiveOpsEventType LiveOpsEventType() const override { return _type; }

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback, PopupRequestPtr& request) override {
        request = std::make_shared<ReopenedStartRequest>();
        return true;
    }

private:
    static LiveOpsEventTiming Timing(Korv::LiveOpsEventType type) {
        LiveOpsEventTiming t;
        t.id = 900 + static_cast<int>(type);
        t.startDateTime = AntiCheatDateTime::UtcNow().AddHours(-1);
        t.endDateTime = AntiCheatDateTime::UtcNow().AddHours(5);
        return t;
    }
    Korv::LiveOpsEventType _type;
};

// Where a HUD item stands on screen, and whether two such places overlap
// by more than half a pixel.
inline RectF ScreenRectOf(const Component* c) { return UI::RectTransform::Of(c->GetGameObject())->WorldRect(); }
inline bool Overlap(const RectF& a, const RectF& b) {
    return a.x < b.XMax() - 0.5f && b.x < a.XMax() - 0.5f && a.y < b.YMax() - 0.5f && b.y < a.YMax() - 0.5f;
}

// Where a label's letters stand on screen: its laid-out block, centred in its box.
// Laid out in the label's own size, then scaled as its box is on screen (a
// window shrunk to a small screen shrinks its texts with it).
inline RectF InkRect(const KorvText& label) {
    const RectF box = ScreenRectOf(&label);
    const Vector2 own = UI::RectTransform::Of(label.GetGameObject())->Size();
    const float scale = own.x > 0 ? box.width / own.x : 1.0f;
    UI::TextGenerationSettings settings = label.GetGenerationSettings(own);
    settings.fontSize = label.ActualFontSize() > 0 ? label.ActualFontSize() : label.FontSize();
    settings.resizeTextForBestFit = false;
    settings.updateBounds = true;
    UI::TextGenerator& generator = label.CachedTextGeneratorForLayout();
    generator.Populate(label.GetText(), settings);
    const Vector2 block = generator.BlockSize() / label.PixelsPerUnit() * scale;
    return {box.x + (box.width - block.x) / 2, box.y + (box.height - block.y) / 2, block.x, block.y};
}

// Every item lies on the width x height screen and no two overlap.
inline void ExpectOnScreenAndApart(const std::vector<const Component*>& items, int width, int height) {
    const RectF screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (std::size_t i = 0; i < items.size(); ++i) {
        ASSERT_NE(items[i], nullptr) << "item " << i;
        const RectF r = ScreenRectOf(items[i]);
        const std::string name = items[i]->GetGameObject()->Name();
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.XMax() <= screen.XMax() + 0.5f && r.YMax() <= screen.YMax() + 0.5f)
            << name << " lies on screen";
        for (std::size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(Overlap(r, ScreenRectOf(items[j]))) << name << " over " << items[j]->GetGameObject()->Name();
    }
}

// The HUD's canvas over a sea blue, saved next to the test program.
inline void SaveHUDPicture(int width, int height, const char* file, const char* what) {
    auto device = SdlGraphicsDevice::CreateOffscreen(width, height);
    ASSERT_NE(device, nullptr);
    device->Clear(Color(0.25f, 0.55f, 0.78f, 1));
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = TestOutputPath(file);
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::printf("%s saved to %s\n", what, path.c_str());
}

class HUDTest : public EconomyTest {
protected:
    explicit HUDTest(int width = 1280, int height = 720) {
        Screen::SetSize(width, height);
        Screen::SetDpi(0);
        Screen::ClearSafeArea();
        // The game clocks run on the trusted clock, which play time moves.
        (void)AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);
        art = std::make_unique<ArtLibrary>(ArtLibrary::DefaultDir());
        UIStyleLibrary::AddCollections(*GameObject::Create("UIStyles"));
        GameObject::Create("CurrencySprites")->AddComponent<CurrencySpriteAssetCollection>(art->CurrencySprites());
        canvas = UI::Controls::CreateCanvas("HUDCanvas");
    }
    ~HUDTest() override {
        scene = {};
        engine.reset();
        Screen::SetSize(1280, 720);
    }

    void BuildHUD() {
        cranes = std::make_unique<CraneManager>(StorageDictionary(), timing, Popups(), nullptr);
        scene = HUDLayout::Create(canvas, *art);
        scene.spawner->Initialize(&timing, nullptr, nullptr);
        scene.animator->Initialize(scene.spawner, &State(), cranes.get(), nullptr, nullptr);
        scene.buildingAnimator->Initialize(scene.spawner, nullptr);
        scene.hud->Initialize(&State(), &Stats(), &Popups(), nullptr, nullptr, nullptr, nullptr, cranes.get(), questsManager,
                              nullptr, nullptr, nullptr, nullptr, Properties().Fixed<Slots::FeatureFlagProperties>().get(), nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        scene.controller->Initialize(false);
        UI::Canvas::ForceUpdateCanvases();
    }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine->Advance(1.0 / 60.0);
    }
    void Earn(std::initializer_list<std::pair<const char*, std::int64_t>> entries, int icons, const void* source = nullptr,
              float multiplier = 1.0f) {
        State().EarnCurrencies(CurrenciesOf(entries), CurrenciesEarnedReason::Quest,
                               FlyingCurrenciesData(source, icons, multiplier));
    }
    std::int64_t Balance(const char* currency) { return State().Balance()->GetValue(currency); }
    HUDRegion* Region(HUDRegionType flag) { return scene.hud->HUDRegionUpdater()->FindRegion(flag); }
    // The event button of a type over the queries, showing the shipped
    // package's "HUD" picture.
    HUDLiveOpsEventButton* BindEventButton(LiveOpsEventQueryManager& queries, LiveOpsEventType type, const char* picture) {
        for (auto* b : scene.hud->GetGameObject()->GetComponentsInChildren<HUDLiveOpsEventButton>(true))
            if (b->LiveOpsEventType() == type) {
                auto* image = b->GetGameObject()->GetComponentInChildren<LiveOpsEventImage>(true);
                image->SetUseLocalImage(true);
                image->GetGameObject()->GetComponent<UI::Image>()->SetSprite(art->Get(picture));
                b->Initialize(&queries);
                return b;
            }
        return nullptr;
    }

    Timing timing{StorageDictionary()};
    std::unique_ptr<ArtLibrary> art;
    std::unique_ptr<CraneManager> cranes;
    // A test that shows the quest buttons sets its quests here before BuildHUD.
    QuestsManager* questsManager = nullptr;
    GameObject* canvas = nullptr;
    HUDScene scene;
};

}  // namespace Korv::Testing
