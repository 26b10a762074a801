/*
 * Checks what roads and road previews show and play while a builder changes an island. The fixture
 * builds the sprite collection, the island, the grid view and the builder's view in that order,
 * and tests then act through Place() or Builder() and read the resulting views. Pictures are told
 * apart by texture names made of the road kind and a number for the connected sides. Sounds and
 * particles are told apart by counting them. The scene objects belong to the engine, so the view
 * pointers hold until it is reset or the object is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "island/IslandInput.h"
#include "island/IsometricGridView.h"
#include "island/OverlayManager.h"
#include "island/RoadBuilderView.h"
#include "island/RoadPreviewView.h"
#include "island/RoadSpritesAssetCollection.h"
#include "island/RoadView.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioPlaybackEngine.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/tweening/AudioTestSupport.h"
#include "RoadTestSupport.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// The texture's name is the sprite's identity in these tests; the pixels are all the same white.
// NameOf() reads it back and turns a missing sprite into "none".
SpritePtr Named(const std::string& name) { return Sprite::Create(Texture::Create(4, 4, Color::White(), name)); }
std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->GetTexture()->Name() : std::string("none"); }

class PlainGridView : public IsometricGridView {
protected:
    // Gives buildings no view, since the tests here place roads only.
    GridObjectView* CreateBuildingView(GridTile*) override { return nullptr; }
};

// The island with its grid view, road views from the road template, the
// road builder's view with preview views, sounds and placement particles.
class RoadViews : public AnyLandRoadFixture {
protected:
    static void SetUpTestSuite() {
        // Has to come before the audio starts, as SDL picks its driver then. The final 0 leaves a
        // driver already set in the environment alone.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }

    // Each step uses the ones before it: road views look up their pictures in the collection, the
    // grid view is initialized with the island, and the builder's view needs the grid view,
    // overlays and input. Both templates are set before the Initialize() call that follows them.
    RoadViews() {
        std::vector<std::optional<RoadSpritesContainer>> entries;
        // Rivers and bridges get no pictures here, so a test that needs their sprites has to add
        // entries first.
        for (RoadType kind : {RoadType::Road, RoadType::Path, RoadType::RoadOverPath}) {
            RoadSprites sprites;
            const std::string name = EnumNames<RoadType>::Name(kind);
            // The index is the sum of the connected sides: NE is 1, SW is 4, and SE and NW are 2
            // and 8 between them. NE with SW is therefore shape 5, and all four sides are shape
            // 15.
            for (int d = 0; d < RoadSprites::ShapeCount; ++d) sprites.Sprites[d] = Named(name + "_" + std::to_string(d));
            // Only the straight NE-SW piece has a foreground.
            sprites.ForegroundSprites[5] = Named(name + "_5_Foreground");
            entries.emplace_back(RoadSpritesContainer(kind, sprites));
        }
        GameObject::Create("RoadSprites")->AddComponent<RoadSpritesAssetCollection>(std::move(entries));
        MakeRoadIsland();
        overlays = OverlayManager::CreateCanvas(nullptr);
        input = GameObject::Create("IslandInput")->AddComponent<IslandInput>();
        gridView = GameObject::Create("Grid")->AddComponent<PlainGridView>();
        gridView->SetRoadViewTemplate(RoadView::Template());
        gridView->Initialize(island.get(), input);
        builderView = gridView->GetGameObject()->AddComponent<RoadBuilderView>();
        // The template is a function that makes a view, not an object to copy. The particle
        // factory inside it counts its calls, so particles tells how many effects were started.
        builderView->SetPreviewTemplate([this](GameObject* parent) {
            RoadPreviewView* view = RoadPreviewView::Create(parent);
            view->SetGroundSprites({GroundSprites(SurfaceType::Water, Named("WaterFloor"), Named("WaterHole")),
                                    GroundSprites(SurfaceType::Grass, Named("GrassFloor"), Named("GrassHole"))});
            view->SetPlacementParticles([this](GameObject* p) {
                ++particles;
                return GameObject::Create("RoadPlacement", p)->AddComponent<SpawnedParticles>();
            });
            return view;
        });
        builderView->Initialize(&Builder(), gridView, overlays, input);
    }
    // Resets the engine while this class's members still exist. Left to the base class, the scene
    // objects would outlive audioSettings and the counter that the particle factory writes to.
    ~RoadViews() override { engine.reset(); }

    // Sounds: only the given clip has a sound, so a one-shot names it.
    void SoundsOnly(Clip clip) {
        GameObject* root = GameObject::Create("Audio");
        root->SetActive(false);
        AudioPlaybackEngine::Setup setup;
        setup.sfxAudioSource = GameObject::Create("sfx", root)->AddComponent<AudioSource>();
        setup.welcomeAudioSource = GameObject::Create("welcome", root)->AddComponent<AudioSource>();
        setup.gameAudioSource = GameObject::Create("game", root)->AddComponent<AudioSource>();
        setup.audioClips.emplace_back(clip, AudioClip::CreateSilent(EnumNames<Clip>::Name(clip), 30));
        playback = root->AddComponent<AudioPlaybackEngine>(std::move(setup));
        root->SetActive(true);
        GameObject::Create("AudioManager")->AddComponent<AudioManager>()->Initialize(&audioSettings);
    }
    // Counts one-shots that are still playing, so it works as a running total only until one of
    // them ends. Needs SoundsOnly() first, since playback is null before it.
    int Sounds() const { return playback->SfxAudioSource()->ActiveOneShots(); }

    // Gives null when the road has no view or one of another type, so tests assert the result
    // before using it.
    RoadView* ViewOf(Road* road) { return dynamic_cast<RoadView*>(gridView->GetGridObjectView(road)); }
    static std::string Shown(RoadView* view) { return NameOf(view->MainSpriteRenderer()->GetSprite()); }

    OverlayManager* overlays;
    IslandInput* input;
    PlainGridView* gridView;
    RoadBuilderView* builderView;
    AudioPlaybackEngine* playback = nullptr;
    FakeAudioSettings audioSettings;
    int particles = 0;
};

GridIndex Beside(GridIndex at, Direction d) { return at.GetNeighbour(d); }

}  // namespace

TEST_F(RoadViews, ARoadShowsTheSpriteOfItsConnectedSidesAndTheForegroundOnlyWhereThereIsOne) {
    const GridIndex at(2, 5);
    Road* road = Place("Road", at);
    RoadView* view = ViewOf(road);
    ASSERT_TRUE(view);
    EXPECT_EQ(Shown(view), "Road_0");
    EXPECT_FALSE(view->ForegroundRenderer()->Enabled());
    Place("Road", Beside(at, Direction::NE));
    Place("Road", Beside(at, Direction::SW));
    // The view follows its neighbours without a frame in between: NE 1 plus SW 4 gives shape 5,
    // the one shape with a foreground.
    EXPECT_EQ(Shown(view), "Road_5");
    EXPECT_TRUE(view->ForegroundRenderer()->Enabled());
    EXPECT_EQ(NameOf(view->ForegroundRenderer()->GetSprite()), "Road_5_Foreground");
    Place("Road", Beside(at, Direction::SE));
    Place("Road", Beside(at, Direction::NW));
    EXPECT_EQ(Shown(view), "Road_15");
    // Shape 15 has no foreground, so the renderer enabled for shape 5 has to be switched off
    // again.
    EXPECT_FALSE(view->ForegroundRenderer()->Enabled());
}

// A road view reads its kind's pictures where the collection keeps them:
// with the collection gone (the scene unloading) it shows none.
TEST_F(RoadViews, ARoadViewShowsNoPictureOnceTheSpriteCollectionIsGone) {
    const GridIndex at(2, 5);
    RoadView* view = ViewOf(Place("Road", at));
    ASSERT_TRUE(view);
    GameObject::Destroy(RoadSpritesAssetCollection::Instance()->GetGameObject());
    // An engine step of zero length carries out the destruction without moving time on.
    engine->Advance(0.0);
    // Two new neighbours make the view look its picture up again; with the collection present this
    // would be Road_5 and its foreground.
    Place("Road", Beside(at, Direction::NE));
    Place("Road", Beside(at, Direction::SW));
    EXPECT_EQ(view->MainSpriteRenderer()->GetSprite(), nullptr);
    EXPECT_FALSE(view->ForegroundRenderer()->Enabled());
}

TEST_F(RoadViews, ABuildingPreviewIsTintedSoundsAndDropsInThenItsFloorGoesAndParticlesPlay) {
    SoundsOnly(Clip::PlaceRoad);
    Builder().BeginRoad(RoadType::Road);
    EXPECT_TRUE(overlays->InteractionDisabled());
    EXPECT_TRUE(input->IsBlocked());
    Builder().PlaceRoad({2, 2});
    RoadPreviewView* view = builderView->FindPreviewView({2, 2});
    ASSERT_TRUE(view);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(view->MainSpriteRenderer()->GetColor(), RoadBuilderView::PreviewColor);
    EXPECT_TRUE(view->PlaceAnimation()->IsPlaying());
    EXPECT_TRUE(view->Floor()->Enabled());
    EXPECT_EQ(NameOf(view->Hole()->GetSprite()), "GrassHole");
    // Long enough for the drop to end, which is when the floor and hole go and the one particle
    // effect starts.
    Frames(30);
    EXPECT_FALSE(view->Floor()->Enabled());
    EXPECT_FALSE(view->Hole()->Enabled());
    EXPECT_EQ(particles, 1);
}

TEST_F(RoadViews, ADemolitionIsRedWithoutAnimationAndHidesThePlacedRoadUntilDropped) {
    SoundsOnly(Clip::Demolish);
    Road* road = Place("Road", {2, 2});
    Builder().BeginRoad(RoadType::None);
    Builder().PlaceRoad({2, 2});
    RoadPreviewView* view = builderView->FindPreviewView({2, 2});
    ASSERT_TRUE(view);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(view->MainSpriteRenderer()->GetColor(), RoadBuilderView::RemoveColor);
    EXPECT_FALSE(view->PlaceAnimation()->IsPlaying());
    EXPECT_FALSE(view->Floor()->Enabled());
    // The preview stands in for the road on the same cell, so the placed road's own view is
    // switched off rather than destroyed.
    EXPECT_FALSE(ViewOf(road)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(view), "Road_0");  // it still shows the road it removes

    Builder().PlaceRoad({2, 2});  // dropped
    EXPECT_TRUE(ViewOf(road)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(builderView->FindPreviewView({2, 2}), nullptr);
    // Dropping a demolition starts no particles, unlike dropping a building preview. It does sound
    // again, which makes 2 with the sound of marking it.
    EXPECT_EQ(particles, 0);
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(RoadViews, DroppingABuildingPreviewSoundsTheDemolitionAndPlaysParticles) {
    SoundsOnly(Clip::Demolish);
    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad({2, 2});
    // Placing plays another clip, which has no sound in this setup, so the demolition count starts
    // at 0.
    EXPECT_EQ(Sounds(), 0);
    Builder().PlaceRoad({2, 2});
    EXPECT_EQ(Sounds(), 1);
    // No frame has run, so the drop-in never ended and the one effect comes from dropping the
    // preview.
    EXPECT_EQ(particles, 1);
}

TEST_F(RoadViews, APreviewJoinsItsNeighboursAtOnceAndAChangeReusesItsView) {
    Road* road = Place("Road", {2, 2});
    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad(Beside({2, 2}, Direction::NE));
    // The placed road gains NE, shape 1, and the preview at (2, 1) sees that road to its SW, shape
    // 4.
    EXPECT_EQ(Shown(ViewOf(road)), "Road_1");
    RoadPreviewView* preview = builderView->FindPreviewView(Beside({2, 2}, Direction::NE));
    ASSERT_TRUE(preview);
    EXPECT_EQ(Shown(preview), "Road_4");

    Builder().BeginRoad(RoadType::Path);
    Builder().PlaceRoad({2, 2});  // the placed road becomes a crossing
    RoadPreviewView* change = builderView->FindPreviewView({2, 2});
    ASSERT_TRUE(change);
    // A path laid on the car road gives a crossing, which still joins the car road preview to its
    // NE: shape 1.
    EXPECT_EQ(Shown(change), "RoadOverPath_1");
    Builder().BeginRoad(RoadType::Road);
    // Laying the car road again takes the car part out of the crossing. The path left over does
    // not connect to the car road at NE, so its shape is 0.
    Builder().PlaceRoad({2, 2});  // back to a path: the same view, re-sprited
    EXPECT_EQ(builderView->FindPreviewView({2, 2}), change);
    EXPECT_EQ(NameOf(change->MainSpriteRenderer()->GetSprite()), "Path_0");
}

TEST_F(RoadViews, CancellingDestroysEveryPreviewViewWithoutParticlesAndShowsHiddenRoadsAgain) {
    Road* road = Place("Road", {2, 2});
    Builder().BeginRoad(RoadType::None);
    Builder().PlaceRoad({2, 2});
    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad({5, 5});
    // Lets the building preview finish its drop and start its particles first, so that an effect
    // counted after this can only come from cancelling.
    Frames(30);
    const int before = particles;
    Builder().CancelRoads();
    EXPECT_TRUE(builderView->PreviewViews().empty());
    EXPECT_TRUE(ViewOf(road)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(particles, before);
    EXPECT_FALSE(overlays->InteractionDisabled());
    EXPECT_FALSE(input->IsBlocked());
    EXPECT_EQ(Shown(ViewOf(road)), "Road_0");
}

TEST_F(RoadViews, ConfirmedRoadsGetOrdinaryRoadViews) {
    Place("Road", {2, 2});
    Builder().BeginRoad(RoadType::None);
    Builder().PlaceRoad({2, 2});
    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad({5, 5});
    // One apply carries out both pending changes: the demolition at (2, 2) and the new road at (5,
    // 5).
    Builder().ApplyRoads();
    Frames(1);
    EXPECT_TRUE(builderView->PreviewViews().empty());
    RoadView* view = ViewOf(island->GetRoad(GridIndex(5, 5)));
    ASSERT_TRUE(view);
    EXPECT_EQ(Shown(view), "Road_0");
    EXPECT_EQ(island->GetRoad(GridIndex(2, 2)), nullptr);
}

// Taps go to the builder only while it is active, to the cell under the
// pointer; presses and drags are swallowed.
TEST_F(RoadViews, WhileActiveTheBuilderViewTakesEveryTapAndPutsItOnTheCellUnderThePointer) {
    UI::PointerEventData tap;
    // The projection gives a cell's bottom corner: the middle of cell (3, 4)
    // lies half a cell above and left of point (3, 4).
    tap.pointerCurrentRaycast.worldPosition = gridView->GridPointToWorldPosition(GridPoint(2.5f, 3.5f));
    // With the builder inactive the handlers return false, leaving the event to others.
    EXPECT_FALSE(builderView->HandlePointerClick(tap));
    EXPECT_FALSE(builderView->HandleDrag(tap));
    Builder().BeginRoad(RoadType::Road);
    EXPECT_TRUE(builderView->HandlePointerClick(tap));
    // Press and drag are taken but place nothing: a single further placement on (3, 4) would drop
    // the preview that the click made, and the check below would fail.
    EXPECT_TRUE(builderView->HandlePointerDown(tap));
    EXPECT_TRUE(builderView->HandleDrag(tap));
    EXPECT_NE(Builder().GetPreviewRoad({3, 4}), nullptr);
    EXPECT_EQ(builderView->Priority(), IslandPointerHandlerPriority::RoadBuilder);
    // Starting a road blocks the island's input, so without this exception the builder's view
    // would lose the very taps it waits for.
    EXPECT_TRUE(builderView->AllowWhileBlocked());
    EXPECT_TRUE(input->IsRegistered(builderView));
}
