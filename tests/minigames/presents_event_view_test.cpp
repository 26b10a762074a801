// The presents scene view: the game dressed with a loaded package's content.
#include <gtest/gtest.h>

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/RequestableAssets.h"
#include "content/assets/TutorialCharacterSpriteAssetCollection.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/HUDCurrencyBar.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsTestFixture.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/PresentsEventView.h"
#include "minigames/presents/PresentsLiveOpsEvent.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "support/minigames/PresentsTestSupport.h"

namespace Korv::Testing {
namespace {

const TimeSpan Day = TimeSpan::FromDays(1);

// Member order matters here. The manager is built from a reference to the queries, so the queries
// are declared first and, as members go in reverse order, destroyed after it.
class PresentsEventViewTest : public LiveOpsTest {
protected:
    // The destructor body runs before any member is destroyed, so the query drops its event while
    // the manager and the content it points into still exist.
    ~PresentsEventViewTest() override { SetActiveEvent(queries, LiveOpsEventType::Presents, nullptr); }

    // The shipped package on the device, and a running event that uses it.
    std::shared_ptr<PresentsLiveOpsEvent> Event(std::int64_t id, TimeSpan startsIn, TimeSpan lasts) {
        // The package is downloaded on the first call in a test and kept, so a second event would
        // share the same loaded content instead of waiting again.
        if (!content) {
            content = std::make_unique<PresentsContent>(Runner());
            content->Download();
            EXPECT_TRUE(PumpUntil([&] { return content->Loaded(); }, 0.0));
        }
        LiveOpsEventServices s = Services();
        // This is a plain pointer into the fixture's content, so the event depends on that member
        // staying alive.
        s.requestableAssets = &content->Assets();
        return std::make_shared<PresentsLiveOpsEvent>(TimingOf(id, startsIn, lasts, 1), s, &State(), nullptr,
                                                      PresentsContent::Key, PresentsLines({10, 20}));
    }

    std::unique_ptr<PresentsContent> content;
    LiveOpsEventQueryManager queries;
    PresentsEventManager manager{queries};
};

// The scene view dresses the game with the shipped package once it has
// loaded: both currencies' pictures, flying frames, material and particle
// sheets, the event's advisor and the HUD bar's icon. A view that starts
// after the content came dresses at once.
TEST_F(PresentsEventViewTest, TheSceneViewDressesTheGameWithTheLoadedContent) {
    // Both collections start with empty lists, so a sprite read from them later must have been put
    // there by the view. The view is never handed the collections or the spawner and has to reach
    // them itself.
    auto* currencies = GameObject::Create("Currencies")->AddComponent<CurrencySpriteAssetCollection>(
        std::vector<std::optional<CurrencySpriteDictionary>>{});
    auto* advisors = GameObject::Create("Advisors")->AddComponent<TutorialCharacterSpriteAssetCollection>(
        std::vector<std::optional<TutorialSprite>>{});
    auto* spawner = GameObject::Create("Flights")->AddComponent<CurrencyAnimationSpawner>();
    // A template that yields no flying object is enough, because the test reads the spawner's
    // replaced frames and starts no flight.
    const FlyingCurrencyTemplate none = [](GameObject*) -> FlyingCurrency* { return nullptr; };
    spawner->SetTemplates({{CurrencyType::Present, none}, {CurrencyType::Ticket, none}});
    GameObject* canvas = UI::Controls::CreateCanvas("Canvas");
    auto* bar = UI::Controls::CreateUIObject("PresentsBar", canvas)->AddComponent<HUDPresentsEventCurrencyBar>();
    auto* icon = UI::Controls::CreateUIObject("PresentsBarIcon", bar->GetGameObject())->AddComponent<UI::Image>();
    bar->SetIcon(icon);

    // The member initializers run in declaration order, so root has to stay above the two systems
    // that are created on it and under it. Each Effects value makes its own material and objects,
    // which keeps the two currencies apart.
    struct Effects {
        MaterialPtr material = std::make_shared<Material>("Currency", Shading::Additive);
        GameObject* root = GameObject::Create("Sparkles");
        ParticleSystem* own = root->AddComponent<ParticleSystem>();
        ParticleSystem* child = GameObject::Create("Trail", root)->AddComponent<ParticleSystem>();
    };
    Effects present, ticket;
    // Not the one-frame default, so a row count left alone shows.
    for (Effects* e : {&present, &ticket})
        for (ParticleSystem* system : {e->own, e->child})
            system->textureSheetAnimation.tilesX = system->textureSheetAnimation.tilesY = 0;
    auto* view = GameObject::Create("PresentsEventView")->AddComponent<PresentsEventView>();
    view->SetPresentEffects(present.material, {present.root});
    view->SetTicketEffects(ticket.material, {ticket.root});
    view->Initialize(&manager, bar);
    // This is the baseline for the later checks: with no active event the view must not have
    // replaced any frames.
    EXPECT_EQ(spawner->ReplacedFrames(CurrencyType::Present), nullptr) << "nothing loaded yet";

    // The event becomes active after the view was initialized, so the dressing has to come through
    // the manager's notice. Event() has already loaded the content, which is why the assets can be
    // read straight afterwards without pumping.
    SetActiveEvent(queries, LiveOpsEventType::Presents, Event(1, -Day, Day * 7));
    const PresentsEventAssetsPtr assets = manager.LoadedAssets();
    ASSERT_NE(assets, nullptr);

    // A failed ASSERT inside this lambda returns from the lambda alone, so the other currency is
    // still checked.
    const auto checkCurrency = [&](const PresentsEventAssets::CurrencySpritesPtr& currency, const Effects& effects) {
        ASSERT_TRUE(currency && currency->CurrencySprites());
        const CurrencyType type = currency->CurrencyType();
        SCOPED_TRACE(EnumNames<CurrencyType>::Name(type));
        const std::vector<SpritePtr>& frames = currency->CurrencySprites()->AnimatedSprites();
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(currencies->GetCurrencySprite(type, CurrencySpriteSize::Large),
                  currency->CurrencySprites()->LargeSprite());
        ASSERT_NE(spawner->ReplacedFrames(type), nullptr);
        EXPECT_EQ(*spawner->ReplacedFrames(type), frames);
        // The particle material takes its texture from the first animated frame.
        EXPECT_EQ(effects.material->MainTexture(), frames.front()->GetTexture());
        const SpriteSheetDimensions sheet = currency->SpriteSheetDimensions();
        // The product lets a single row or column pass: 1 by 8 gives 8, while 1 by 1 is refused.
        EXPECT_GT(sheet.x * sheet.y, 1) << "a sheet of several frames";
        // The view was given just the root object, so a correct tile count on the child shows that
        // it also dresses the systems further down.
        for (const ParticleSystem* system : {effects.own, effects.child}) {
            EXPECT_EQ(system->textureSheetAnimation.tilesX, sheet.x);
            EXPECT_EQ(system->textureSheetAnimation.tilesY, sheet.y);
        }
    };
    checkCurrency(assets->PresentCurrencySprites(), present);
    checkCurrency(assets->TicketCurrencySprites(), ticket);
    // The lambda takes the type from the asset itself and would accept two swapped currencies, so
    // these checks pin which is which.
    EXPECT_EQ(assets->PresentCurrencySprites()->CurrencyType(), CurrencyType::Present);
    EXPECT_EQ(assets->TicketCurrencySprites()->CurrencyType(), CurrencyType::Ticket);
    ASSERT_NE(assets->TutorialCharacterImage(), nullptr);
    EXPECT_EQ(advisors->GetAsset(TutorialCharacterType::PresentsEvent), assets->TutorialCharacterImage());
    EXPECT_EQ(icon->GetSprite(), assets->PresentCurrencySprites()->CurrencySprites()->SmallestSprite())
        << "the bar's icon";

    // The late view is initialized without a bar and without ticket effects, and both must be
    // tolerated. No frame runs between Initialize and the check, so the dressing has to happen
    // inside the call.
    Effects late;
    auto* lateView = GameObject::Create("LateView")->AddComponent<PresentsEventView>();
    lateView->SetPresentEffects(late.material, {late.root});
    lateView->Initialize(&manager, nullptr);
    EXPECT_EQ(late.material->MainTexture(),
              assets->PresentCurrencySprites()->CurrencySprites()->AnimatedSprites().front()->GetTexture());
}

}  // namespace
}  // namespace Korv::Testing
