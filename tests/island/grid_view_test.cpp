// The island's grid view and the views on it: a view per tile and road that
// follows the grid, the view map's errors, coordinates, the magnifying-glass
// switch, which taps the grid view consumes, draw orders, mirroring, long
// presses, the colour pulse, renderer copies and direction sectors.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "island/BuildingUnderlay.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/DirectionalSprites.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileView.h"
#include "island/IslandInput.h"
#include "island/IslandIsometricGridView.h"
#include "island/IslandViewTemplates.h"
#include "island/IsometricGrid.h"
#include "island/RoadProperties.h"
#include "support/economy/EconomyTestSupport.h"
#include "ui/AnimatedSprite.h"
#include "IslandTestSupport.h"

namespace Korv {
namespace {

// A tile view that notes what reaches it.
class RecordingTileView : public GridTileView {
public:
    // Counts the call and then passes it on, so the base class's own behaviour stays part of the
    // test.
    void OnPressed() override {
        ++pressed;
        GridTileView::OnPressed();
    }
    void OnLongPressed() override {
        ++longPressed;
        GridTileView::OnLongPressed();
    }
    // Set per view; the fixture makes the tree a tile that stays visible under the magnifying
    // glass.
    bool CanHide() const override { return canHide; }
    int pressed = 0, longPressed = 0;
    bool canHide = true;
};

// A view's object with a main sprite renderer and the grid renderer over it.
template <typename View>
View* MakeView(const std::string& name, GameObject* parent) {
    // The parts are linked from the inside out: the sprite renderer goes into the grid renderer,
    // and that into the view.
    GameObject* o = GameObject::Create(name, parent);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    auto* renderer = o->AddComponent<GridObjectSpriteRenderer>();
    renderer->Setup(sprite);
    auto* view = o->AddComponent<View>();
    view->SetRenderer(renderer);
    return view;
}

// Builds the scene around an island: tile view templates by key, a raycaster, the input surface
// and the grid view. The grid view is left unbound, so a test can place tiles before Bind, after
// it, or both.
class GridViewTest : public Testing::IslandFixture {
protected:
    GridViewTest() {
        island = MakeIsland(Testing::GrassSetup(16));
        std::vector<std::optional<GridTileViewTemplate>> templates;
        for (const char* key : {"house", "shop", "tree", "flowers"})
            templates.emplace_back(GridTileViewTemplate(key, [this, key](GameObject* parent) {
                // This runs later, when a tile of this key needs its view. The captured key points
                // to a string literal, so it is still valid then.
                auto* view = MakeView<RecordingTileView>(key, parent);
                if (std::string(key) == "tree") view->canHide = false;
                // The footprint is a child of the view's object, so it moves with the tile and
                // depends on that object staying active.
                GameObject* underlay = GameObject::Create("Underlay", view->GetGameObject());
                view->SetMagnifyingGlassUnderlay(underlay->AddComponent<BuildingUnderlay>());
                return static_cast<GridTileView*>(view);
            }));
        GameObject::Create("Buildings")->AddComponent<BuildingsAssetCollection>(std::move(templates));
        raycaster = GameObject::Create("Camera")->AddComponent<UI::Physics2DRaycaster>();
        GameObject* surface = GameObject::Create("IslandInput");
        input = surface->AddComponent<IslandInput>();
        GameObject* gridObject = GameObject::Create("Grid");
        // Placed off the origin, so world and local positions differ by (1000, 500) and a mix-up
        // between them cannot go unnoticed.
        gridObject->SetLocalPosition({1000, 500, 0});
        grid = gridObject->AddComponent<IslandIsometricGridView>();
        grid->SetRoadViewTemplate([](Road&, GameObject* parent) { return MakeView<GridObjectView>("Road", parent); });
    }
    // The switch is static; a test that stops early while tiles are hidden must not affect the
    // next.
    ~GridViewTest() override { IsometricGridView::SetTilesHidden(false); }

    GridTile* Place(const std::string& key, GridIndex index) {
        return island->CreateGridTile(Kind(key), index).get();
    }
    // Makes views for what already stands on the island and from then on follows its changes.
    void Bind() { grid->Initialize(island.get(), &timing, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, input); }
    // Null when the object has no view, and also for a road, whose view is a plain GridObjectView;
    // roads have to be looked up through GetGridObjectView.
    RecordingTileView* ViewOf(const IGridObject* o) { return dynamic_cast<RecordingTileView*>(grid->GetGridObjectView(o)); }
    // Where the pointer must be for the grid view to read this grid point:
    // the forward projection gives a cell's bottom corner, picking reads
    // from its top, so the two differ by one cell's height.
    Vector3 WorldAt(GridPoint point) {
        // For (0, 0) the projection gives (1000, 450, 0), and adding the cell height of 50 gives
        // (1000, 500, 0), which reads back as (0, 0).
        return grid->GridPointToWorldPosition(point) + Vector3{0, IsometricGridView::ElementSize.y, 0};
    }
    // A click whose raycast hit the island surface there.
    UI::PointerEventData ClickAt(GridPoint point) {
        // The hit object and the raycaster are both filled in along with the position; an event
        // left at its defaults counts as having hit nothing.
        UI::PointerEventData d;
        d.pointerCurrentRaycast.gameObject = input->GetGameObject();
        d.pointerCurrentRaycast.module = raycaster;
        d.pointerCurrentRaycast.worldPosition = WorldAt(point);
        return d;
    }

    std::unique_ptr<Island> island;
    UI::Physics2DRaycaster* raycaster = nullptr;
    IslandInput* input = nullptr;
    IslandIsometricGridView* grid = nullptr;
    // Members are made before the constructor's body runs, so this also catches what is logged
    // while the scene is built.
    LogCapture log;
};

TEST_F(GridViewTest, AViewForEveryTileAndRoadThatFollowsTheGrid) {
    GridTile* house = Place("house", {2, 3});
    Road* road = island->PlaceRoad(Kind<RoadProperties>("Road"), {6, 6});
    std::vector<GridObjectView*> added, removed;
    // Subscribed before Bind, so the views made for tiles already on the island are counted as
    // well.
    auto a = grid->GridObjectViewAddedEvent.Subscribe([&](GridObjectView* v) { added.push_back(v); });
    auto r = grid->GridObjectViewRemovedEvent.Subscribe([&](GridObjectView* v) { removed.push_back(v); });
    Bind();
    ASSERT_NE(ViewOf(house), nullptr);
    ASSERT_NE(grid->GetGridObjectView(road), nullptr);
    EXPECT_EQ(ViewOf(house)->GetGameObject()->Name(), "house (2,3)");
    EXPECT_EQ(ViewOf(house)->GetGameObject()->Parent(), grid->GetGameObject());
    EXPECT_EQ(ViewOf(house)->GetGameObject()->LocalPosition(), IsometricGridView::GridIndexToLocalPosition(2, 3));
    // The house and the road, both placed before Bind: existing objects are announced like new
    // ones.
    EXPECT_EQ(added.size(), 2u);
    EXPECT_TRUE(input->IsRegistered(grid));

    GridTile* shop = Place("shop", {9, 9});
    ASSERT_NE(ViewOf(shop), nullptr);
    EXPECT_EQ(added.back(), ViewOf(shop));
    // Fetched before Destroy, because the map no longer finds the view afterwards.
    GridObjectView* shopView = ViewOf(shop);
    shop->Destroy();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], shopView);
    EXPECT_EQ(grid->GetGridObjectView(shop), nullptr);
    // The view's object is marked for destruction but not yet gone, which is why the pointer can
    // still be used here.
    EXPECT_TRUE(shopView->GetGameObject()->IsDestroyRequested());
    EXPECT_EQ(grid->GetGridObjectView(nullptr), nullptr);

    // A moved building keeps its view and follows.
    ASSERT_TRUE(house->MoveTo({4, 3}));
    EXPECT_EQ(ViewOf(house)->GetGameObject()->LocalPosition(), IsometricGridView::GridIndexToLocalPosition(4, 3));
    GameObject::Destroy(grid->GetGameObject());
    // The destruction is carried out as a frame runs. The grid view has to withdraw from the input
    // then, or the input would keep a pointer to a destroyed component.
    Frames(1);
    EXPECT_FALSE(input->IsRegistered(grid));
}

TEST_F(GridViewTest, TheViewMapReportsDuplicatesAndMissingViews) {
    GridTile* house = Place("house", {2, 3});
    Bind();
    int added = 0;
    // Subscribed after Bind, so the house's own view is not counted and any count would come from
    // the refused duplicate.
    auto a = grid->GridObjectViewAddedEvent.Subscribe([&](GridObjectView*) { ++added; });
    GridObjectView* first = grid->GetGridObjectView(house);
    // The house already has its view from Bind. The first view wins: the second is refused with an
    // error and no event is raised.
    grid->AddGridObject(house, MakeView<GridObjectView>("Other", grid->GetGameObject()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GridObject house was already added!"));
    EXPECT_EQ(grid->GetGridObjectView(house), first);
    EXPECT_EQ(added, 0);
    // The tile itself is still created; a missing template costs it just the view and is logged,
    // not thrown.
    GridTile* park = Place("park", {10, 10});  // no template
    EXPECT_EQ(grid->GetGridObjectView(park), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No tile view template for 'park'"));
    grid->RemoveGridObject(park);
    grid->HideGridObject(park);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GridObject park has no View!"));
    grid->ShowGridObject(park);  // nothing, silently
}

TEST_F(GridViewTest, WorldPositionsAndGridCoordinates) {
    Bind();
    // The grid object's own position is the top of the first cell.
    EXPECT_EQ(grid->WorldPositionToGridPoint({1000, 500, 0}), GridPoint(0, 0));
    EXPECT_EQ(grid->WorldPositionToGridIndex({1000, 500, 0}), GridIndex(0, 0));
    // Locally (50, -125), shifted by the grid's (1000, 500).
    EXPECT_EQ(grid->GridIndexToWorldPosition({2, 1}), Vector3(1050, 375, 0));
    EXPECT_EQ(grid->GridPointToWorldPosition({0.5f, 0.5f}), Vector3(1000, 425, 0));
    EXPECT_EQ(grid->WorldPositionToGridIndex(WorldAt({3.5f, 7.5f})), GridIndex(3, 7));
    // Without the correction in WorldAt the cell reads one further on both axes, since its
    // projected bottom corner belongs to the next cell.
    EXPECT_EQ(grid->WorldPositionToGridIndex(grid->GridIndexToWorldPosition({3, 7})), GridIndex(4, 8));
}

TEST_F(GridViewTest, TheGridViewConsumesOnlyTapsOnAShownView) {
    GridTile* house = Place("house", {2, 2});  // cells (1, 1) to (2, 2): its far corner is (2, 2)
    Bind();
    // (2.5, 1.5) rounds down to cell (2, 1), one of the house's four. The other two points hit the
    // input surface too, but no tile stands there.
    const struct {
        const char* what;
        GridPoint at;
        bool consumed;
    } cases[] = {{"house cell", {2.5f, 1.5f}, true}, {"empty cell", {8.5f, 8.5f}, false}, {"outside", {-3, 40}, false}};
    for (const auto& c : cases) {
        auto click = ClickAt(c.at);

        EXPECT_EQ(grid->HandlePointerClick(click), c.consumed) << c.what;
    }
    EXPECT_EQ(ViewOf(house)->pressed, 1);
    // With no hit object and no raycaster there is no position to read, so the tap must be left
    // alone and not taken for one at the origin.
    UI::PointerEventData nothingHit;
    EXPECT_FALSE(grid->HandlePointerClick(nothingHit));
    // A hidden view lets taps through although its tile still occupies the cells.
    grid->HideGridObject(house);
    auto click = ClickAt({2.5f, 2.5f});
    EXPECT_FALSE(grid->HandlePointerClick(click));
    // Roads take no taps.
    Road* road = island->PlaceRoad(Kind<RoadProperties>("Road"), {7, 7});
    ASSERT_NE(grid->GetGridObjectView(road), nullptr);
    auto onRoad = ClickAt({7.5f, 7.5f});
    EXPECT_FALSE(grid->HandlePointerClick(onRoad));
    grid->ShowGridObject(house);
    // The event that was refused while the house was hidden is taken once it shows again, so the
    // refusal came from the view's state and not from the click.
    EXPECT_TRUE(grid->HandlePointerClick(click));
}

TEST_F(GridViewTest, TheMagnifyingGlassHidesTilesThatCanHideAndShowsFootprints) {
    GridTile* house = Place("house", {2, 2});
    GridTile* tree = Place("tree", {8, 8});
    Bind();
    int changes = 0;
    auto s = IsometricGridView::TilesHiddenChangedEvent().Subscribe([&](bool) { ++changes; });
    auto* underlay = ViewOf(house)->MagnifyingGlassUnderlay();
    EXPECT_FALSE(underlay->GetGameObject()->ActiveSelf());
    IsometricGridView::SetTilesHidden(true);
    // Setting the same value again raises nothing, so two calls make one change.
    IsometricGridView::SetTilesHidden(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(ViewOf(house)->IsHidden());
    // The sprite renderer is switched off, not the whole object: the footprint is a child of that
    // object and would vanish with it.
    EXPECT_FALSE(ViewOf(house)->MainSpriteRenderer()->Enabled());
    EXPECT_TRUE(underlay->GetGameObject()->ActiveSelf());
    // The tree's view answers false to CanHide, so its sprite stays on.
    EXPECT_TRUE(ViewOf(tree)->MainSpriteRenderer()->Enabled());
    // A view made while hidden starts hidden.
    GridTile* shop = Place("shop", {12, 12});
    EXPECT_FALSE(ViewOf(shop)->MainSpriteRenderer()->Enabled());
    IsometricGridView::SetTilesHidden(false);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(ViewOf(house)->MainSpriteRenderer()->Enabled());
    EXPECT_FALSE(underlay->GetGameObject()->ActiveSelf());
}

// The island's tile views make their footprint hidden: its mesh is built
// when the magnifying glass first shows it, from the colour and size the
// view gave it by then, and later changes rewrite it.
TEST_F(GridViewTest, AnIslandTileViewsFootprintIsBuiltWhenFirstShown) {
    GridTile* house = Place("house", {2, 2});
    // The island's own builder is used here in place of the fixture's recording views, and the
    // grid object serves as parent without being bound.
    GridTileView* view = IslandViewTemplates::TileViewBuilder("house", nullptr, {2, 2})(grid->GetGameObject());
    // Has to come before the glass is switched on, since the mesh takes its size and colour from
    // what the view knows by then.
    view->Initialize(house, &timing, grid, nullptr);
    BuildingUnderlay* underlay = view->MagnifyingGlassUnderlay();
    ASSERT_NE(underlay, nullptr);
    auto* mesh = underlay->GetGameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(underlay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(mesh->SortingLayerName(), IslandViewTemplates::RoadLayer);
    EXPECT_TRUE(mesh->GetMesh().vertices.empty()) << "nothing is built while it is hidden";

    IsometricGridView::SetTilesHidden(true);
    // Stricter than ActiveSelf: the objects above it have to be active too for the footprint to be
    // seen.
    ASSERT_TRUE(underlay->GetGameObject()->ActiveInHierarchy());
    // The house's two cells each way and a little more, grown evenly about
    // the middle of the footprint.
    auto expectDiamond = [&](const std::vector<Vector3>& corners) {
        const auto& vertices = mesh->GetMesh().vertices;
        // Asserted before the loop, which would otherwise index past the end of an empty or
        // shorter mesh.
        ASSERT_EQ(vertices.size(), corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(vertices[i].x, corners[i].x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(vertices[i].y, corners[i].y, 1e-3f) << "corner " << i;
        }
    };
    // The footprint runs from -grow to 2 + grow on both axes. With a grow of 0 the corners would
    // be (0, 0), (-100, 50), (0, 100) and (100, 50): bottom, left, top, right.
    const float grow = GridTileView::UnderlayScaleOffset.x;
    const float lo = -grow, hi = 2 + grow;
    expectDiamond({{0, 50 * lo, 0}, {50 * (lo - hi), 25 * (lo + hi), 0}, {0, 50 * hi, 0}, {50 * (hi - lo), 25 * (lo + hi), 0}});
    EXPECT_EQ(mesh->GetMesh().colors, std::vector<Color>(4, view->UnderlayColor()));
    // Two triangles that share the diagonal from the bottom corner to the top one.
    EXPECT_EQ(mesh->GetMesh().triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));

    // A plate wider than the footprint (a landmark's reach) is centred on
    // it: two cells over one reach half a cell past it on every side.
    underlay->SetColor(Color(1, 0, 0, 0.5f));
    underlay->SetSize(2, 1, {0, 0, 0});
    // No frame has passed since the setters, so a mesh that is already built is rewritten at once.
    EXPECT_EQ(mesh->GetMesh().colors, std::vector<Color>(4, Color(1, 0, 0, 0.5f)));
    // The same formula with lo = (1 - 2) / 2 = -0.5 and hi = 1.5: the bottom is 50 * -0.5 = -25,
    // the top 50 * 1.5 = 75, and the sides lie 50 * 2 = 100 out.
    expectDiamond({{0, -25, 0}, {-100, 25, 0}, {0, 75, 0}, {100, 25, 0}});
    EXPECT_EQ(mesh->GetMesh().uv.size(), 4u);
}

TEST_F(GridViewTest, AFlipMirrorsOnlyTheSignOfTheScale) {
    GridTile* house = Place("house", {2, 2});
    Bind();
    GameObject* node = ViewOf(house)->GetGameObject();
    // A negative x on a house that is not mirrored: UpdateFlip has to correct the sign and keep
    // the sizes 2 and 3.
    node->SetLocalScale({-2, 3, 1});
    ViewOf(house)->UpdateFlip();
    EXPECT_EQ(node->LocalScale(), Vector3(2, 3, 1));
    // From here the view follows the tile by itself, with no call to UpdateFlip.
    house->Flip(true);
    EXPECT_EQ(node->LocalScale(), Vector3(-2, 3, 1));
    house->Flip(false);
    EXPECT_EQ(node->LocalScale(), Vector3(2, 3, 1));
}

TEST_F(GridViewTest, ALongPressNeedsAHoldOfAThirdOfASecondWithoutReleaseOrDrag) {
    GridTile* house = Place("house", {2, 2});
    Bind();
    RecordingTileView* view = ViewOf(house);
    // A third of a second is 20 frames, so 18 fall just short and 21 just pass. In the first two
    // cases the 60 frames afterwards give a press that was not cancelled time to fire.
    const struct {
        const char* what;
        int framesBeforeEnd;  // 1/60 s each
        bool release, drag;
        int holdAfter, longPresses;
    } cases[] = {{"released at 0.3 s", 18, true, false, 60, 0},
                 {"dragged at 0.1 s", 6, false, true, 60, 0},
                 {"held 0.35 s", 21, false, false, 0, 1},
                 {"held 1 s", 60, false, false, 0, 1}};
    for (const auto& c : cases) {
        // The cases share one view, so the count starts over for each.
        view->longPressed = 0;
        view->OnPressDown({10, 10});
        view->OnPressDown({10, 10});  // a second press while pending schedules nothing more
        Frames(c.framesBeforeEnd);
        if (c.release) view->OnPressUp();
        if (c.drag) view->OnDrag({40, 10});
        Frames(c.holdAfter);
        // One after a full second as well: a hold fires once and does not repeat, and the doubled
        // press above adds no second call.
        EXPECT_EQ(view->longPressed, c.longPresses) << c.what;
        // Ends the hold and lets time pass, so nothing pending carries over into the next case.
        view->OnPressUp();
        Frames(30);
    }
}

TEST_F(GridViewTest, APulseRisesAndFallsOverTwiceItsDuration) {
    GridTile* house = Place("house", {2, 2});
    Bind();
    RecordingTileView* view = ViewOf(house);
    SpriteRenderer* sprite = view->MainSpriteRenderer();
    view->PulseColor(Color(1, 0, 0, 1), 1.0f);
    EXPECT_TRUE(view->IsPulsing());
    float peak = 0;
    int frames = 0;
    // The limit of 500 frames keeps a pulse that does not end from hanging the test.
    while (view->IsPulsing() && frames < 500) {
        // Read before the first frame too. The pulse has already replaced the sprite's white by
        // then; its red of 1 would otherwise be the peak.
        peak = std::max(peak, sprite->GetColor().r);
        Frames(1);
        ++frames;
    }
    // One second up and one down, 2 * 60 frames, with two frames of slack.
    EXPECT_NEAR(frames, 120, 2);  // two seconds of animation time
    // Below 2 s the pulse never reaches full colour: 1 s peaks at half.
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_EQ(sprite->GetColor(), Color::White());

    // A duration of zero starts no pulse and leaves the sprite white.
    view->PulseColor(Color(1, 0, 0, 1), 0.0f);
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_EQ(sprite->GetColor(), Color::White());

    view->GetGameObject()->SetActive(false);
    // On an inactive object no pulse starts, but the call still resets the tint, here from blue to
    // white.
    sprite->SetColor(Color(0, 0, 1, 1));
    view->PulseColor(Color(1, 0, 0, 1), 1.0f);
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_EQ(sprite->GetColor(), Color::White());
}

TEST_F(GridViewTest, DrawOrderAndPlacementFromGridCoordinates) {
    auto* a = MakeView<GridObjectView>("a", nullptr);
    // An area is placed by its cell's bottom corner, at y = -50, while the point (0, 0) below
    // lands on the origin. The draw order is the same for both: 10 * (0 + 0 - 1) = -10.
    a->UpdatePosition(GridArea(GridIndex(0, 0), GridSize(1, 1)));
    EXPECT_EQ(a->GetGameObject()->LocalPosition(), Vector3(0, -50, 0));
    EXPECT_EQ(a->MainSpriteRenderer()->SortingOrder(), -10);
    a->UpdatePosition(GridPoint(0, 0), GridSize(1, 1));
    EXPECT_EQ(a->GetGameObject()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(a->MainSpriteRenderer()->SortingOrder(), -10);
    a->UpdatePosition(GridArea(GridIndex(4, 3), GridSize(2, 2)));
    // 10 * (4 + 3 - 2) = 50.
    EXPECT_EQ(a->MainSpriteRenderer()->SortingOrder(), 50);
}

TEST_F(GridViewTest, ChildLayersKeepTheirOffsetAndCopiesTakeTheLook) {
    auto* source = MakeView<GridObjectView>("source", nullptr)->Renderer();
    // The source is moved away from the origin; the copied layer must still end up at its own
    // offset, (10, 30), without this position mixed in.
    source->GetGameObject()->SetLocalPosition({100, 200, 0});
    source->GetSpriteRenderer()->SetFlipX(true);
    ChildSpriteRenderer* smoke = source->AddChildLayer("Smoke", nullptr, 2, {10, 30, 0});
    ChildSpriteRenderer* shadow = source->AddChildLayer("Shadow", nullptr, -1, {0, -5, 0});
    // Copy has to leave this layer out, so of the source's two just the smoke comes along.
    shadow->SetCanCopy(false);
    source->SetSortingOrder(40);
    // A layer's order is an offset from the main sprite's, 40 + 2 and 40 - 1, and is worked out
    // again when the main order changes.
    EXPECT_EQ(smoke->GetSpriteRenderer()->SortingOrder(), 42);
    EXPECT_EQ(shadow->GetSpriteRenderer()->SortingOrder(), 39);

    GameObject* copyObject = GameObject::Create("copy");
    auto* copySprite = copyObject->AddComponent<SpriteRenderer>();
    auto* animation = copyObject->AddComponent<AnimatedSprite>();
    auto* copy = copyObject->AddComponent<GridObjectSpriteRenderer>();
    copy->Setup(copySprite, animation);
    // A layer the target already has. Copy must replace it, or two layers would be counted below.
    copy->AddChildLayer("Old", nullptr, 5);
    copy->Copy(*source, "Preview");
    EXPECT_TRUE(copySprite->FlipX());
    EXPECT_FALSE(animation->Enabled());  // the source has no frame animation
    ASSERT_EQ(copy->ChildSpriteRenderers().size(), 1u);
    ChildSpriteRenderer* copied = copy->ChildSpriteRenderers()[0];
    EXPECT_EQ(copied->GetGameObject()->Name(), "Smoke");
    EXPECT_EQ(copied->GetGameObject()->LocalPosition(), Vector3(10, 30, 0));
    EXPECT_EQ(copied->GetSpriteRenderer()->SortingOrder(), 42);
    EXPECT_EQ(copySprite->SortingLayerName(), "Preview");
    EXPECT_EQ(copied->GetSpriteRenderer()->SortingLayerName(), "Preview");
}

// A child layer's own frame animation (a flag, a flame) comes along with the
// copy, linked to the copy's renderer and playing: previews and yards move.
TEST_F(GridViewTest, ACopiedChildLayerKeepsItsFrameAnimation) {
    auto* source = MakeView<GridObjectView>("source", nullptr)->Renderer();
    const std::vector<SpritePtr> frames = {std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                                           std::make_shared<Sprite>()};
    ChildSpriteRenderer* flag = source->AddChildLayer("Flag", frames[0], 1);
    auto* flagAnimation = flag->GetGameObject()->AddComponent<AnimatedSprite>(flag->GetSpriteRenderer());
    flagAnimation->SetSprites(frames);
    flagAnimation->SetFPS(10);
    flagAnimation->SetAnimationMode(AnimationMode::PingEndPong);
    // The layer was made with a sprite alone, so the animation is linked to it afterwards, with
    // the same order offset of 1.
    flag->Setup(flag->GetSpriteRenderer(), flagAnimation, 1);

    GameObject* copyObject = GameObject::Create("copy");
    auto* copy = copyObject->AddComponent<GridObjectSpriteRenderer>();
    copy->Setup(copyObject->AddComponent<SpriteRenderer>());
    // Started here, so the last check covers what Copy and the frames after it log.
    LogCapture log;
    copy->Copy(*source, "Preview");
    ASSERT_EQ(copy->ChildSpriteRenderers().size(), 1u);
    AnimatedSprite* copied = copy->ChildSpriteRenderers()[0]->GetAnimatedSprite();
    ASSERT_NE(copied, nullptr) << "the layer's animation is copied";
    // It has to drive the copy's own renderer; linked to the source's, it would animate the
    // original and leave the copy still.
    EXPECT_EQ(copied->GetSpriteRenderer(), copy->ChildSpriteRenderers()[0]->GetSpriteRenderer());
    EXPECT_EQ(copied->Sprites(), frames);
    EXPECT_FLOAT_EQ(copied->FPS(), 10);
    EXPECT_EQ(copied->GetAnimationMode(), AnimationMode::PingEndPong);
    // 0.2 s, or two steps at 10 frames a second, so playback has gone on past the first picture.
    Frames(12);
    EXPECT_TRUE(copied->IsPlaying()) << "the copy plays on its own";
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Did you forget to link the SpriteRenderer"));
}

TEST(DirectionalSprites, HeadingSectors) {
    DirectionalSprites set;
    for (int i = 0; i < 8; ++i) {
        DirectionalSprite entry;
        entry._flipped = i % 2 == 1;
        set._directionalSprites.push_back(entry);
    }
    // Eight entries of 45 degrees, each starting at its own multiple: 44.9 is still entry 0 and 45
    // is entry 1. Angles wrap to one turn, so -10 counts as 350, entry 7, and 725 as 5, entry 0.
    const struct {
        float angle;
        int entry;
    } cases[] = {{0, 0}, {44.9f, 0}, {45, 1}, {359, 7}, {360, 0}, {-10, 7}, {725, 0}};
    // Addresses are compared, so the lookup has to return the entry in the list itself and not a
    // copy.
    for (const auto& c : cases)
        EXPECT_EQ(&set.GetDirectionalSprite(c.angle), &set._directionalSprites[c.entry]) << c.angle;
}

}  // namespace
}  // namespace Korv
