// The views of ambient life: agent views made per walker template, moving,
// hiding under bridges, fading out once, carrying the balloon bubble; the
// bubble's tap; the weather states' fades; the fluttering pictures.
#include <gtest/gtest.h>

#include "AmbientLifeTestSupport.h"
#include "core/Log.h"
#include "core/performance/PerformanceMonitor.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "economy/GameState.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "island/AmbientLifeViewTemplates.h"
#include "island/FlutteringImageKinds.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandViewTemplates.h"
#include "engine/ui/RectTransform.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileIconAssetCollection.h"
#include "island/GridTileIconManager.h"
#include "island/OverlayManager.h"
#include "island/Island.h"
#include "island/RoadAgentSpawnerView.h"
#include "island/RoadAgentView.h"
#include "island/RoadAgentsAssetCollection.h"
#include "island/WalkerBalloonFactory.h"
#include "island/WalkerBalloonSpawner.h"
#include "island/WalkerBalloonView.h"
#include "island/WeatherManager.h"
#include "island/WeatherViews.h"
#include "support/economy/EconomyTestSupport.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

// Drives the views of agents, balloon bubbles, weather and fluttering pictures by hand and checks
// what they show. The agent tests lay roads or rivers on an island, let its manager spawn agents,
// and connect the spawner view, which makes a view for each agent that has a template; Frames then
// moves the time on. A balloon set on an agent appears as a bubble in the icon manager of the
// agent's view, and a tap pays into the shared game state. The weather tests pair a manager, which
// holds the stored index, start and duration, with a view that fades the states in and out.
SpritePtr Picture(const std::string& name, int w = 8, int h = 4) {
    return Sprite::Create(Texture::Create(w, h, Color::White(), name));
}

// Four headings, each its own picture.
DirectionalSprites FourHeadings() {
    DirectionalSprites sprites;
    for (const char* n : {"sw", "nw", "ne", "se"}) sprites._directionalSprites.push_back({{Picture(n)}, {}, false});
    return sprites;
}

// Is handed to RoadAgentViewTemplate as its builder, so it takes the parent and returns the
// finished view. The picture sits on a child object while the view sits on the parent, which is
// why the renderer has to be passed in through SetRenderer.
RoadAgentView* BuildAgentView(GameObject* parent) {
    GameObject* o = GameObject::Create("agent", parent);
    GameObject* art = GameObject::Create("Sprite", o);
    auto* spriteRenderer = art->AddComponent<SpriteRenderer>();
    auto* renderer = art->AddComponent<GridObjectSpriteRenderer>();
    renderer->Setup(spriteRenderer);
    auto* view = o->AddComponent<RoadAgentView>();
    view->SetRenderer(renderer);
    view->SetSpeed(1.0f);
    view->SetDirectionalSprites(FourHeadings());
    return view;
}

// Prepares everything an agent view needs but leaves the spawner view unconnected. A test lays its
// roads and spawns its agents first and then calls Start, so that it decides which agents exist
// before the views do.
class AgentViewTest : public Testing::AmbientLifeFixture {
protected:
    void SetUp() override {
        island = MakeLivingIsland(Testing::GrassSetup(48));
        std::vector<std::optional<RoadAgentViewTemplate>> templates;
        // There is no template for the walker key, which is what makes the pedestrians of the
        // first test log warnings instead of getting views.
        for (const char* key : {"car", "boat"}) templates.emplace_back(RoadAgentViewTemplate(key, &BuildAgentView));
        // Nothing passes this collection to the spawner view; it is enough that the component
        // exists before the first view is wanted.
        GameObject::Create("RoadAgentsAssetCollection")->AddComponent<RoadAgentsAssetCollection>(templates);
        overlays = OverlayManager::CreateCanvas(nullptr);
        // The bubble as the scene's icon collection makes it: picture and button.
        GameObject::Create("Icons")->AddComponent<GridTileIconAssetCollection>(std::vector<std::optional<GridTileIcons>>{
            GridTileIcons(GridTileIconType::WalkerBalloon, {"WalkerBalloon", [](GameObject* parent) -> Overlay* {
                              GameObject* o = GameObject::Create("WalkerBalloon", parent);
                              UI::RectTransform::Of(o);
                              auto* view = o->AddComponent<WalkerBalloonView>();
                              // The picture and the button are handed over before the bubble is
                              // returned, because a tap reaches the view through this button.
                              view->Setup(o->AddComponent<UI::Image>(), o->AddComponent<UI::Button>());
                              return view;
                          }})});
        gridObject = GameObject::Create("IsometricGrid");
        spawnerView = GameObject::Create("RoadAgentSpawnerView")->AddComponent<RoadAgentSpawnerView>();
    }
    // Makes views for the agents that are already active; agents spawned afterwards are picked up
    // as they come. Call it after SetUp has made the overlay canvas.
    void Start() { spawnerView->Initialize(&island->RoadAgentManager(), &timing, nullptr, overlays); }
    // Takes the first active agent and does not check that it is alone. With no agent at(0)
    // throws. Keep the returned pointer if the agent is to be removed, because the manager refills
    // and a later call may return the newcomer.
    RoadAgentPtr OnlyAgent() { return island->RoadAgentManager().AllActiveRoadAgents().at(0); }
    std::unique_ptr<Island> island;
    GameObject* gridObject = nullptr;
    RoadAgentSpawnerView* spawnerView = nullptr;
    // The canvas for the bubbles of the agents, and the parent for bubbles that a test builds
    // straight from the game's template.
    OverlayManager* overlays = nullptr;
};

TEST_F(AgentViewTest, EveryAgentGetsAViewThatMovesItAndAMissingTemplateWarnsPerAgent) {
    PlaceLine(*island, "Road", GridIndex(1, 1), 13);
    // Spawning comes before Start, so the view has to be made from the list of existing agents and
    // not from a spawn notification.
    island->RoadAgentManager().SpawnRoadAgents(false);
    Start();
    ASSERT_EQ(spawnerView->ActiveViewCount(), 1u) << "made for the agents already there";
    RoadAgentView* view = spawnerView->FindView(*OnlyAgent());
    ASSERT_NE(view, nullptr);
    // Thirty frames of 1/30 s make one second. The test itself never moves the agent, so the
    // changed position shows that the view's update does.
    const GridPoint before = OnlyAgent()->Position();
    Frames(30, 1.0 / 30);
    EXPECT_NE(OnlyAgent()->Position(), before) << "the view drives its agent";
    EXPECT_NE(view->MainSpriteRenderer()->GetSprite(), nullptr) << "the sprite of its heading";

    // Capturing starts after the car has its view, so the warnings counted below belong to the two
    // pedestrians: one for each agent, not one for the key they share.
    LogCapture log;
    PlaceLine(*island, "Path", GridIndex(1, 5), 16);  // two pedestrians, no template
    island->RoadAgentManager().SpawnRoadAgents(false);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing Road Agent View for key 'walker'"));
    EXPECT_EQ(spawnerView->ActiveViewCount(), 1u);
}

TEST_F(AgentViewTest, ARemovedAgentFadesOutOnceWithoutMovingAndAnInactiveViewGoesAtOnce) {
    PlaceLine(*island, "Road", GridIndex(1, 1), 13);
    island->RoadAgentManager().SpawnRoadAgents(false);
    Start();
    // Held for the whole test: the removed agent is still asked for its position after the manager
    // has dropped it.
    const RoadAgentPtr agent = OnlyAgent();
    RoadAgentView* view = spawnerView->FindView(*agent);
    Frames(5, 1.0 / 30);
    agent->Remove();
    agent->Remove();  // the second notification changes nothing
    EXPECT_TRUE(view->IsFadingOut());
    EXPECT_EQ(spawnerView->FindView(*agent), nullptr) << "forgotten; the refill got a view of its own";
    const GridPoint frozen = agent->Position();
    const SpritePtr shown = view->MainSpriteRenderer()->GetSprite();
    // The fade lasts two seconds, so 30 frames bring the alpha to 0.5. One frame is worth about
    // 0.017, and the tolerance of 0.05 allows for roughly three frames of offset.
    Frames(30, 1.0 / 30);  // one second: half faded
    EXPECT_NEAR(view->MainSpriteRenderer()->GetColor().a, 0.5f, 0.05f);
    EXPECT_EQ(agent->Position(), frozen);
    EXPECT_EQ(view->MainSpriteRenderer()->GetSprite(), shown);
    // The view is destroyed during the next frames, so the raw pointer must not be used after
    // them; the weak reference can still be asked. Together 30 + 40 frames make about 2.3 seconds,
    // just past the end of the fade.
    WeakRef<RoadAgentView> weak(view);
    Frames(40, 1.0 / 30);
    EXPECT_FALSE(weak) << "destroyed after two seconds";

    PlaceLine(*island, "Road", GridIndex(1, 3), 13);
    island->RoadAgentManager().SpawnRoadAgents(false);
    // The refill of the first road is active too, so the newest agent is taken from the end of the
    // list.
    const RoadAgentPtr second = island->RoadAgentManager().AllActiveRoadAgents().back();
    RoadAgentView* hiddenView = spawnerView->FindView(*second);
    ASSERT_NE(hiddenView, nullptr);
    hiddenView->GetGameObject()->SetActive(false);
        // No frame runs between this removal and the check, so the request to destroy the
        // switched-off view has to be made within the call itself.
        second->Remove();
    EXPECT_TRUE(hiddenView->GetGameObject()->IsDestroyRequested()) << "no fade for a view not in the scene";
}

TEST_F(AgentViewTest, ABalloonShowsAsABubbleThatATapCollectsOnce) {
    PlaceLine(*island, "Road", GridIndex(1, 1), 13);
    island->RoadAgentManager().SpawnRoadAgents(false);
    Start();
    const RoadAgentPtr agent = OnlyAgent();
    RoadAgentView* view = spawnerView->FindView(*agent);
    ASSERT_EQ(view->BalloonView(), nullptr);
    auto cash = island->WalkerBalloonSpawner().Factory().CreateBalloon(
        properties->GetProperties<WalkerBalloonProperties>("cashBalloon"), agent->WalkerType());
    // No frame follows before the bubble is read, so setting the balloon has to build and show it
    // within this call.
    agent->SetWalkerBalloon(cash);
    WalkerBalloonView* bubble = view->BalloonView();
    ASSERT_NE(bubble, nullptr) << "shown at once";
    EXPECT_TRUE(cash->WasShown()) << "the bubble starts the show time";
    auto* icons = view->GetGameObject()->GetComponent<GridTileIconManager>();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->CurrentIcon(), bubble) << "the bubble is the agent's walker balloon icon";
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
    int plings = 0;
    // Counts the payouts the bubble announces and checks the currency of each, so a payout in
    // another currency fails even if the count is right.
    auto s = bubble->CurrencyPlingsEvent.Subscribe([&](const Currency& c, const Decimal&, Clip) {
        EXPECT_EQ(c.Name, "Cash");
        ++plings;
    });
    // Read before the tap. The amount of the reward is left open; the balance just has to grow.
    const auto cashBefore = State().Balance()->GetValue("Cash");
    auto* button = bubble->GetGameObject()->GetComponent<UI::Button>();
    // The first tap goes through the button, the second calls the handler directly. The bubble is
    // still used after it has been collected, so its object must outlive the first call, and the
    // handler must cope with a balloon that is already gone.
    button->Press();
    bubble->OnIconClicked();
    EXPECT_EQ(plings, 1) << "a double tap collects once";
    EXPECT_GT(State().Balance()->GetValue("Cash"), cashBefore);
    EXPECT_EQ(agent->WalkerBalloon(), nullptr);
    EXPECT_EQ(view->BalloonView(), nullptr) << "the bubble goes with the balloon";
    EXPECT_FALSE(icons->IsShowingIcon(GridTileIconType::WalkerBalloon));
}

// The game's bubble is a tap target: 90 world units square (it once was 0.9,
// under a pixel), standing on a point 30 units above the agent, so even at
// the farthest zoom (1000 units above and below the centre of a 720-pixel
// screen) it covers 32 pixels.
TEST_F(AgentViewTest, TheGamesBubbleIsNinetyUnitsSquareAboveTheAgentAndAFingerWideAtTheFarthestZoom) {
    // Builds the game's own template instead of the bare bubble from SetUp, which has no size or
    // offset of its own to check.
    const OverlayTemplate bubble = AmbientLifeViewTemplates::BalloonIconTemplate(IslandViewTemplates::SharedArt());
    ASSERT_TRUE(bubble);
    Overlay* overlay = bubble.build(overlays->GetGameObject());
    ASSERT_NE(overlay, nullptr);
    UI::RectTransform* rect = UI::RectTransform::Of(overlay->GetGameObject());
    EXPECT_EQ(rect->SizeDelta(), (Vector2{90, 90}));
    // A pivot of (0.5, 0) is the middle of the lower edge, so with the position of 30 below the
    // bubble spans 30 to 120 units above its anchor.
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 0.0f}));
    EXPECT_NEAR(rect->AnchoredPosition().y, 30.0f, 1e-3);
    EXPECT_NEAR(rect->WorldRect().width, 90.0f, 1e-3) << "the overlay canvas does not scale it";
    // With a zoom of 1000 this is 90 * 720 / 2000 = 32.4 pixels, so there is little to spare: a
    // bubble 88 units high would give 31.68 and fail.
    const float pixelsAtFarthestZoom = rect->SizeDelta().y * 720.0f / (2.0f * IslandCameraOperatorView::MinZoom);
    EXPECT_GE(pixelsAtFarthestZoom, 32.0f);
}

// The game's bubble marks where the icons of its balloon's reward leave: in
// its middle, registered for the very object the balloon earns with, moved
// when the bubble shows another balloon and gone with the bubble.
TEST_F(AgentViewTest, ACollectedBalloonsRewardFliesFromTheMiddleOfItsBubble) {
    // Made before the bubble is initialized, because the bubble registers its source with this
    // spawner without being handed it.
    auto* spawner = GameObject::Create("Flights")->AddComponent<CurrencyAnimationSpawner>();
    PlaceLine(*island, "Road", GridIndex(1, 1), 13);
    island->RoadAgentManager().SpawnRoadAgents(false);
    const OverlayTemplate bubble = AmbientLifeViewTemplates::BalloonIconTemplate(IslandViewTemplates::SharedArt());
    auto* view = dynamic_cast<WalkerBalloonView*>(bubble.build(overlays->GetGameObject()));
    ASSERT_NE(view, nullptr);
    // Each call makes a new balloon from the same properties, so the two differ by identity alone,
    // and that is what the source is matched by.
    auto balloon = [&] {
        return island->WalkerBalloonSpawner().Factory().CreateBalloon(
            properties->GetProperties<WalkerBalloonProperties>("cashBalloon"), OnlyAgent()->WalkerType());
    };
    auto first = balloon(), second = balloon();
    view->Initialize(first, &timing, overlays);
    CurrencyAnimationSource* source = view->GetCurrencyAnimationSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(spawner->SourceCount(), 1u);
    const RectF rect = UI::RectTransform::Of(view->GetGameObject())->WorldRect();
    EXPECT_NEAR(source->Position().x, rect.x + rect.width / 2, 1e-3);
    // The pivot is at the foot, so the middle lies half the height, 45 of 90 units, above the
    // bubble's own position.
    EXPECT_NEAR(source->Position().y, rect.y + rect.height / 2, 1e-3) << "the middle of the bubble, not its foot";

    {
        LogCapture log;
        // The same view is initialized again without being destroyed. The old registration has to
        // be replaced: a second one beside it would raise the count to 2.
        view->Initialize(second, &timing, overlays);
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "already registered.")) << "the mark moves to the new balloon";
    }
    EXPECT_EQ(spawner->SourceCount(), 1u);
    const void* earnSource = nullptr;
    // The balance event carries the object the money was earned with. The pointer starts as null,
    // so a tap that pays nothing is caught before the comparison.
    auto earned = State().BalanceChangedEvent.Subscribe(
        [&](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData data) { earnSource = data.EarnSource(); });
    view->OnIconClicked();
    ASSERT_NE(earnSource, nullptr) << "the cash balloon paid";
    EXPECT_EQ(source->AnimationSource(), earnSource) << "its icons find the bubble";

    GameObject::Destroy(view->GetGameObject());
    // Destroy is carried out with the frame, so the source is still registered until this one has
    // run.
    Frames(1);
    EXPECT_EQ(spawner->SourceCount(), 0u);
}

TEST_F(AgentViewTest, ABoatIsHiddenWithItsLayersOnABridge) {
    // The river covers u = 1 to 12, the crossing is u = 13 and the river goes on from 14 to 25, so
    // the boat has one unbroken line with the bridge in its middle.
    PlaceLine(*island, "River", GridIndex(1, 1), 12);
    Place(*island, "RoadOverWater", GridIndex(13, 1));
    PlaceLine(*island, "River", GridIndex(14, 1), 12);
    island->RoadAgentManager().SpawnRoadAgents(false);
    Start();
    const RoadAgentPtr boat = OnlyAgent();
    RoadAgentView* view = spawnerView->FindView(*boat);
    ASSERT_NE(view, nullptr);
    // An extra layer, so that hiding the main sprite alone would not pass.
    view->Renderer()->AddChildLayer("Wake", Picture("wake"), 1);
    bool sawHidden = false;
    // Stops at the first hidden frame. The limit of 1500 frames is 50 seconds and keeps a boat
    // that never reaches the bridge from looping forever.
    for (int i = 0; i < 1500 && !sawHidden; ++i) {
        Frames(1, 1.0 / 30);
        if (!boat->IsVisible()) {
            sawHidden = true;
            EXPECT_FALSE(view->MainSpriteRenderer()->Enabled());
            EXPECT_FALSE(view->Renderer()->ChildSpriteRenderers()[0]->GetSpriteRenderer()->Enabled());
        }
    }
    // The checks inside the loop run only once the boat is hidden, so without this line a boat
    // that stays visible would pass.
    EXPECT_TRUE(sawHidden);
}

// --- Weather ------------------------------------------------------------------

class WeatherViewTest : public Testing::AmbientLifeFixture {
protected:
    // A state of one part whose fade lasts `fade` seconds.
    WeatherStateView* MakeState(const std::string& name, float fade, float weight, ParticleSystem** particles = nullptr) {
        GameObject* o = GameObject::Create(name, root);
        GameObject* part = GameObject::Create("Part", o);
        // Kept inactive until the tweener has its tracks, so that it does not start up half
        // configured.
        part->SetActive(false);
        auto* track = part->AddComponent<Tweening::TransformScaleTweenerTrack>();
        track->SetDuration(fade);
        track->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
        auto* tweener = part->AddComponent<Tweening::Tweener>();
        tweener->SetTracks({track});
        part->SetActive(true);
        // Stays null unless the caller asks for particles; such a state has no live particles to
        // wait for when it exits.
        ParticleSystem* emitter = nullptr;
        if (particles) *particles = emitter = part->AddComponent<ParticleSystem>();
        auto* component = part->AddComponent<WeatherStateComponentView>();
        component->Setup(tweener, nullptr, emitter);
        auto* state = o->AddComponent<WeatherStateView>();
        // A newly chosen state lasts at least the 30 seconds given here. A weight of 0 keeps a
        // state from being drawn, yet a stored index can still bring it back.
        state->Setup({component}, 30.0f, 60.0f, weight);
        return state;
    }
    GameObject* root = GameObject::Create("Weather");
    // Members are built in the order they are declared, so this has to stand above the listener
    // that is made from it.
    StorageDictionary listenerSave;
    PerformanceListener listener{listenerSave, timing};
};

TEST_F(WeatherViewTest, AStoredStateResumesItsFadeAndARunOutOnePicksAnew) {
    auto* clear = MakeState("Clear", 5.0f, 1.0f);
    auto* rain = MakeState("Rain", 5.0f, 0.0f);
    StorageDictionary stored;
    // The index counts in the order given to SetStates below, so 1 is rain.
    stored.Set(WeatherManager::CurrentStateKey, 1);
    // Rain began 2 seconds ago and lasts 10, with a fade of 5: it has 3 seconds of fading and 8
    // seconds of showing left.
    stored.Set(WeatherManager::StateStartTimeKey, timing.GameTime() - 2.0);
    stored.Set(WeatherManager::StateDurationKey, 10.0);
    WeatherManager weather(stored, &timing, &runner, &listener);
    auto* view = root->AddComponent<WeatherManagerView>();
    view->SetStates({clear, rain});
    view->Initialize(&weather, &timing);
    EXPECT_EQ(view->CurrentState(), rain);
    // A frame of no length lets the views update while the fade stays at 2 seconds.
    Frames(1, 0.0);
    EXPECT_TRUE(rain->IsEntering());
    EXPECT_FALSE(clear->GetGameObject()->ActiveSelf());
    // Brings the fade to 4.5 of 5 seconds, and the next second to 5.5, so the two checks stand on
    // either side of its end.
    Seconds(2.5, 0.5);
    EXPECT_TRUE(rain->IsEntering());
    Seconds(1.0, 0.5);
    EXPECT_FALSE(rain->IsEntering()) << "fully shown 3 s later";

    Seconds(8.0, 0.5);  // the stored state's 10 s run out
    EXPECT_EQ(view->CurrentState(), clear) << "only clear has weight";
    // The view writes its choice back to the manager, which then holds the new index and a new
    // duration in place of the stored 10 seconds.
    EXPECT_EQ(weather.CurrentStateIndex(), 0);
    EXPECT_GE(weather.StateDuration(), 30.0);
}

TEST_F(WeatherViewTest, SwitchedOffTheStateExitsAndSwitchedOnANewOneIsChosen) {
    ParticleSystem* drops = nullptr;
    auto* rain = MakeState("Rain", 1.0f, 1.0f, &drops);
    WeatherManager weather(StorageDictionary(), &timing, &runner, &listener);
    auto* view = root->AddComponent<WeatherManagerView>();
    view->SetStates({rain});
    // Lets some game time pass first, so the state of the empty save is already over when the view
    // starts.
    Seconds(1);
    view->Initialize(&weather, &timing);
    EXPECT_EQ(view->CurrentState(), rain) << "a fresh save has run out: one is chosen at once";
    Seconds(2);
    // Emitted by hand so that particles are certain to be alive when the exit begins.
    drops->Emit(5);
    listener.DisableFeature(3600);
    EXPECT_EQ(view->CurrentState(), nullptr);
    EXPECT_TRUE(rain->IsExiting());
    // Longer than the fade of 1 second, so what still keeps the object active is the particles and
    // not the tweener.
    Seconds(1.5);
    EXPECT_TRUE(rain->GetGameObject()->ActiveSelf()) << "live particles keep the state";
    drops->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    Seconds(0.5);
    EXPECT_FALSE(rain->GetGameObject()->ActiveSelf());
    // Rain is the one state there is, so the new choice falls on it again and the manager waits
    // for its end.
    listener.EnableFeature();
    EXPECT_EQ(view->CurrentState(), rain);
    EXPECT_TRUE(weather.IsWaiting());
}

// --- Fluttering pictures ------------------------------------------------------

TEST_F(AgentViewTest, FlutteringPicturesTakeTheirSizeAndExtents) {
    auto* still = GameObject::Create("Still")->AddComponent<ScaleFlutteringImage>();
    auto* image = still->GetGameObject()->AddComponent<UI::Image>();
    image->SetSprite(Picture("coin", 40, 20));
    // Both scale figures are the same, so the result of Initialize is known whatever it picks
    // between them.
    still->Setup(image, 0.8f, 0.8f);
    // Repeated to show that the scale is set and not multiplied: a second multiplication would
    // give 0.64.
    for (int i = 0; i < 3; ++i) {
        still->Initialize();
        EXPECT_EQ(still->GetGameObject()->LocalScale(), Vector3(0.8f, 0.8f, 1.0f));
    }
    // Half of 40 x 20 is 20 x 10; with the scale counted it would be 16 x 8.
    EXPECT_EQ(still->Extents(), Vector3(20.0f, 10.0f, 0.0f)) << "half the picture, its scale not counted";

    auto* animated = GameObject::Create("Animated")->AddComponent<AnimatedFlutteringImage>();
    auto* frames = animated->GetGameObject()->AddComponent<AnimatedSpriteImage>();
    animated->Setup(frames);
    EXPECT_EQ(animated->Extents(), Vector3(0, 0, 0)) << "no frames: placed on the area's edge";
    // The frames are given before Initialize, which starts the playing, and their size of 16 x 16
    // gives the extents of 8 x 8.
    frames->SetSprites({Picture("f0", 16, 16), Picture("f1", 16, 16)});
    animated->Initialize();
    EXPECT_TRUE(frames->IsPlaying());
    EXPECT_EQ(animated->Extents(), Vector3(8.0f, 8.0f, 0.0f));
}

}  // namespace
}  // namespace Korv
