/*
 * Holds one builder function for each of the game's scenes, registers them by name and starts the
 * first. A builder only creates objects and connects them; the bootstrapper, loader or splash
 * component it adds at the end is given the references and runs the scene from there. The first
 * scene also makes the UI kit that outlives scene changes and that later screens draw with, so it
 * has to be loaded before the others. Within a canvas, objects created later lie over earlier
 * ones, which makes the order of the calls part of the layout.
 */
#include "game/GameScenes.h"

#include "content/assets/FontAssetCollection.h"
#include "content/assets/MaterialAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/services/Autosaver.h"
#include "core/services/TimingView.h"
#include "economy/GameStateView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/MultiTouchInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Loader.h"
#include "game/QuitGamePopupWelcome.h"
#include "game/SceneBootstrappers.h"
#include "game/SceneWidgets.h"
#include "game/SessionRestarter.h"
#include "game/WelcomeView.h"
#include "game/GameHUD.h"
#include "island/CinematicEffect.h"
#include "island/IslandViewTemplates.h"
#include "island/IslandsManagerView.h"
#include "game/GameSceneCloudSaveResolver.h"
#include "game/WelcomeSceneCloudSaveResolver.h"
#include "backend/ServerSyncer.h"
#include "minigames/PresentsEventView.h"
#include "privacy/CrossPromoPopupSchedulerView.h"
#include "privacy/RatingRequesterView.h"
#include "quests/tutorials/TutorialViews.h"
#include "shop/PurchaseHandler.h"
#include "shop/VIPSequenceManager.h"
#include "chests/TreasureChestRenderer.h"
#include "worldmap/WorldMapView.h"
#include "ui/GraphicRaycastTarget.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "game/StartupFailurePopup.h"
#include "ui/UIStyleLibrary.h"
#include "ui/audio/AudioManager.h"
#include "game/BackButtonHandlerViewGame.h"
#include "game/BackButtonHandlerViewWelcome.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/ModalBackground.h"
#include "ui/popups/PopupManagerView.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;
using namespace SceneWidgets;

namespace {

const Color SplashColor(0.07f, 0.16f, 0.25f, 1);
const Color TitleSky(0.36f, 0.68f, 0.9f, 1);
const Color LoadingColor(0.13f, 0.35f, 0.52f, 1);

// A canvas with a higher order covers those with a lower one. The title uses 0, the game 10, the
// tutorials 20, and the splash and loading screens 100, so the loading screen covers whichever
// scene is built beneath it.
GameObject* ScreenCanvas(const char* name, int sortingOrder) {
    GameObject* canvas = UI::Controls::CreateCanvas(name, UI::RenderMode::ScreenSpaceOverlay, sortingOrder);
    return canvas;
}

// A band of colour across the screen at a height, for a sense of sea and sky.
void Band(GameObject* parent, const char* name, float bottom, float top, Color color) {
    GameObject* band = UI::Controls::CreateUIObject(name, parent);
    UI::RectTransform* rect = UI::RectTransform::Of(band);
    // The anchors are fractions of the parent's height, and with a size delta of zero the band
    // fills exactly the space between them. From 0.32 to 0.36 on a parent 1000 high it runs from
    // 320 to 360, at any screen width.
    rect->SetAnchorMin({0, bottom});
    rect->SetAnchorMax({1, top});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* image = band->AddComponent<UI::Image>();
    image->SetColor(color);
    // The bands are decoration and must not catch taps.
    image->SetRaycastTarget(false);
}

// The splash shows before the player's language is read (the model's first
// step reads it): its texts are looked up again once the language is loaded.
class CultureFollower : public Component {
public:
    void Follow(KorvText* text) {
        // Can be called for several texts. They share one subscription, which is made on the first
        // call; later calls only extend the list that its handler walks.
        _texts.emplace_back(text);
        if (_following) return;
        _following = true;
        _subscription = Localization::CurrentCultureChangedEvent().Subscribe([this](const Localization::CulturePtr&) {
            for (const auto& text : _texts)
                if (KorvText* t = text.Get()) t->SetLocalizedString(t->LocalizedString());
        });
    }

private:
    std::vector<WeakRef<KorvText>> _texts;
    // The handler captures this object, so the subscription is kept here and goes away together
    // with it.
    Subscription _subscription;
    bool _following = false;
};

// ---- first scene ------------------------------------------------------------

void BuildFirstScene(Scene&) {
    // The UI kit lives for the whole run: every later screen draws with it.
    if (!TextStyleAssetCollection::IsAvailable()) {
        // The check on the text styles stands for the whole kit: if the first scene is loaded
        // again, no second kit is made.
        GameObject* kit = GameObject::Create("UIKit");
        // Loading the next scene in Single mode would otherwise destroy the kit along with the
        // first scene.
        kit->DontDestroyOnLoad();
        UIStyleLibrary::AddCollections(*kit);
        // The kit's parts are checked one by one as well, so a collection that already exists is
        // kept and not doubled.
        if (!FontAssetCollection::IsAvailable())
            kit->AddComponent<FontAssetCollection>(
                std::vector<std::optional<Fonts>>{Fonts(FontType::Default, UI::FontRegistry::Default())});
        // The materials every later scene looks up: a landmark's pulse adds
        // its glow through SpriteAddColor, greyed buttons draw grey.
        if (!MaterialAssetCollection::IsAvailable())
            kit->AddComponent<MaterialAssetCollection>(MaterialAssetCollection::GameMaterials());
        if (!FPSLimiter::IsAvailable()) kit->AddComponent<FPSLimiter>();
        // The shared UI pictures (crane, wait, upgrade icons) that requests
        // name before any popup of the kit has been built.
        Kit::EnsureArt(kit);
    }
    // Outside the check above, so each load of the first scene gets its bootstrapper, and always
    // after the kit is in place.
    GameObject::Create("FirstBootstrapper")->AddComponent<FirstBootstrapper>();
}

// ---- splash -------------------------------------------------------------------

void BuildSplash(Scene&) {
    GameObject* canvas = ScreenCanvas("SplashCanvas", 100);
    UI::Controls::CreateEventSystem("EventSystem");
    auto* group = canvas->AddComponent<UI::CanvasGroup>();
    Backdrop(canvas, nullptr, SplashColor);
    Label(canvas, "Maker", {900, 90}, {0, 90}, 72, TextStyleType::WhiteHeaderSh, Localization::Literal("Lumivane Works"));
    KorvText* presents = Label(canvas, "Presents", {900, 40}, {0, 20}, 30, TextStyleType::WhiteHeaderSh,
                               Localization::Key("splash_presents"));
    // Only this label follows the language; the maker's name is a literal and reads the same in
    // all of them.
    canvas->AddComponent<CultureFollower>()->Follow(presents);
    UI::Slider* bar = LoadingBar(canvas, {640, 26}, {0, -200});
    auto* splash = GameObject::Create("SplashLumivane", canvas)->AddComponent<SplashLumivane>();
    // The canvas group covers the whole splash, so one alpha value can fade all of it.
    splash->Setup(group, bar);
    // A tap anywhere skips the animation. The tap area draws nothing: a
    // clear full-screen image would still be blended every frame.
    GameObject* skip = UI::Controls::CreateUIObject("Skip", canvas);
    UI::RectTransform::Of(skip)->Stretch();
    auto* skipArea = skip->AddComponent<GraphicRaycastTarget>();
    auto* skipButton = skip->AddComponent<KorvButton>();
    skipButton->SetTargetGraphic(skipArea);
    skipButton->OnClick.Add([splash] { splash->SkipAnimation(); }, splash);
    // Over the skip area, so its buttons take their taps.
    GameObject* failure = StartupFailurePopup::Build(canvas);
    // The popup is built together with the splash and shown when the splash calls this with a
    // request.
    splash->SetFailureView([failure](const SceneRequestPtr& request) { StartupFailurePopup::Show(failure, request); });
}

// ---- loading screen ------------------------------------------------------------

void BuildLoading(Scene&) {
    GameObject* canvas = ScreenCanvas("LoadingCanvas", 100);
    auto* group = canvas->AddComponent<UI::CanvasGroup>();
    // Starts out invisible, since the loader is given this group to fade the screen; at full alpha
    // the screen would pop up at once.
    group->SetAlpha(0);
    Backdrop(canvas, nullptr, LoadingColor);
    Label(canvas, "Title", {900, 90}, {0, 60}, 64, TextStyleType::WhiteHeaderSh, Localization::Literal("Harborfell 5"));
    Label(canvas, "Loading", {900, 40}, {0, -120}, 30, TextStyleType::WhiteHeaderSh, Localization::Key("loading_title"));
    UI::Slider* bar = LoadingBar(canvas, {640, 26}, {0, -170});
    GameObject* loaderObject = GameObject::Create("Korv5Loader", canvas);
    // The loader gets an autosaver of its own because those of the title and game scenes belong to
    // objects inside those scenes.
    auto* saver = loaderObject->AddComponent<AutoSaver>();
    loaderObject->AddComponent<Korv5Loader>()->Setup(group, bar, saver);
}

// ---- title ---------------------------------------------------------------------

void BuildWelcome(Scene&) {
    GameObject* eventSystemObject = UI::Controls::CreateEventSystem("EventSystem");
    auto* eventSystem = eventSystemObject->GetComponent<UI::EventSystem>();
    GameObject* canvas = ScreenCanvas("WelcomeCanvas", 0);
    Backdrop(canvas, nullptr, TitleSky);
    // The sea and the beach meet at 0.32 of the height. Move both values together, or a strip of
    // sky shows between them or one band covers the other.
    Band(canvas, "Sea", 0, 0.32f, Color(0.16f, 0.5f, 0.72f, 1));
    Band(canvas, "Beach", 0.32f, 0.36f, Color(0.93f, 0.84f, 0.6f, 1));
    Label(canvas, "GameTitle", {1000, 130}, {0, 170}, 104, TextStyleType::WhiteHeaderSh,
          Localization::Literal("Harborfell 5"));
    Label(canvas, "Tagline", {1000, 44}, {0, 85}, 32, TextStyleType::WhiteHeaderSh, Localization::Key("welcome_tagline"));

    // The intro and the controls have separate roots, which the view receives as introRoot and
    // hudRoot, so it can show one without the other.
    GameObject* intro = UI::Controls::CreateUIObject("Intro", canvas);
    UI::RectTransform::Of(intro)->Stretch();
    GameObject* hud = UI::Controls::CreateUIObject("Controls", canvas);
    UI::RectTransform::Of(hud)->Stretch();

    // Added ahead of the buttons because their click handlers capture it. It gets the finished
    // parts later, in Setup.
    auto* view = canvas->AddComponent<WelcomeView>();
    KorvButton* skip = Button(intro, "SkipButton", {220, 70}, {0, -120}, ButtonStyleType::RoundedBlue,
                              Localization::Key("skip"));
    skip->OnClick.Add([view] { view->OnSkipAnimationClicked(); }, view);

    KorvButton* play = Button(hud, "PlayButton", {340, 110}, {0, -90}, ButtonStyleType::RoundedGreen,
                              Localization::Key("play"), 48);
    play->OnClick.Add([view] { view->OnPlayClick(); }, view);
    // Both labels start empty; the view is given them in its parts to fill in.
    KorvText* playerId = Label(hud, "PlayerId", {600, 30}, {-300, -320}, 22, TextStyleType::WhiteHeaderSh,
                               Localization::EmptyLocalizedString());
    KorvText* version = Label(hud, "Version", {600, 30}, {300, -320}, 22, TextStyleType::WhiteHeaderSh,
                              Localization::EmptyLocalizedString());
    // Three buttons 240 wide, centred at -270, 0 and 270, leave gaps of 30: the first ends at -150
    // and the second begins at -120. A wider button needs new centres for the whole row.
    KorvButton* terms = Button(hud, "TermsButton", {240, 56}, {-270, -250}, ButtonStyleType::RoundedBlue,
                               Localization::Key("terms_of_service"), 22);
    terms->OnClick.Add([view] { view->OnTermsOfServiceClicked(); }, view);
    KorvButton* privacy = Button(hud, "PrivacyButton", {240, 56}, {0, -250}, ButtonStyleType::RoundedBlue,
                                 Localization::Key("privacy_policy"), 22);
    privacy->OnClick.Add([view] { view->OnPrivacyPolicyClicked(); }, view);
    KorvButton* support = Button(hud, "SupportButton", {240, 56}, {270, -250}, ButtonStyleType::RoundedBlue,
                                 Localization::Key("contact_support"), 22);
    support->OnClick.Add([view] { view->OnMailToSupportClicked(); }, view);
    KorvButton* account = Button(hud, "AccountButton", {240, 56}, {0, -180}, ButtonStyleType::RoundedBlue,
                                 Localization::Key("social_login"), 22);
    account->OnClick.Add([view] { view->OnConnectFacebookAccountClicked(); }, view);

    // The maker's social-network pages, a column at the right edge.
    auto social = [&](const char* name, const char* key, float y, void (WelcomeView::*onClick)()) {
        // The column's buttons are 50 high and the callers step y by 60, from 40 to -20 to -80,
        // which leaves 10 between them.
        KorvButton* button = Button(hud, name, {190, 50}, {520, y}, ButtonStyleType::RectangleBlue,
                                    Localization::Key(key), 22);
        // The handler copies the view and the member pointer. The outer lambda captures by
        // reference, and its locals are gone by the time a button is clicked.
        button->OnClick.Add([view, onClick] { (view->*onClick)(); }, view);
        return button;
    };
    KorvButton* facebook = social("FacebookButton", "social_facebook", 40, &WelcomeView::OnFacebookClicked);
    KorvButton* instagram = social("InstagramButton", "social_instagram", -20, &WelcomeView::OnInstagramClicked);
    KorvButton* youtube = social("YoutubeButton", "social_youtube", -80, &WelcomeView::OnYoutubeClicked);

    // The more-games strip along the left edge; it shows only with games to promote.
    GameObject* moreGames = UI::Controls::CreateUIObject("MoreGames", canvas, {220, 260});
    UI::RectTransform::Of(moreGames)->SetAnchoredPosition({-510, -40});
    // The strip is 260 high, so its upper edge is 130 above its centre. A title 40 high placed at
    // 110 reaches exactly that edge.
    Label(moreGames, "Title", {220, 40}, {0, 110}, 24, TextStyleType::WhiteHeaderSh, Localization::Key("more_games"));

    // The play button pops in as the controls appear.
    auto* popTrack = play->GetGameObject()->AddComponent<::Tweening::TransformScaleTweenerTrack>();
    // The button grows from 0.6 to full size in 0.3, while the controls fade in over 0.25 from the
    // same start, so the last bit of growth shows at full opacity.
    popTrack->Setup(play->GetGameObject(), Vector3{0.6f, 0.6f, 1}, Vector3{1, 1, 1}, 0.0f, 0.3f);
    auto* fadeTrack = hud->AddComponent<::Tweening::CanvasGroupAlphaTweenerTrack>();
    // The group sits on the root of the controls, so a single alpha fades all the buttons and
    // labels under it, the play button included.
    fadeTrack->Setup(hud->AddComponent<UI::CanvasGroup>(), 0.0f, 1.0f, 0.0f, 0.25f);
    auto* playTweener = hud->AddComponent<::Tweening::Tweener>();
    playTweener->AddTrack(popTrack);
    playTweener->AddTrack(fadeTrack);

    WelcomeView::Parts parts;
    parts.hudRoot = hud;
    parts.introRoot = intro;
    parts.playButton = play;
    parts.playerIdLabel = playerId;
    parts.versionLabel = version;
    parts.accountButton = account;
    parts.termsButton = terms;
    parts.privacyButton = privacy;
    parts.facebookButton = facebook;
    parts.instagramButton = instagram;
    parts.youtubeButton = youtube;
    parts.crossSellingRoot = moreGames;
    // The tweener is handed over here and not started; when the controls appear is up to the view.
    parts.playTweeners = {playTweener};
    view->Setup(parts);

    // The quit confirmation over its own dimmed background.
    GameObject* popups = UI::Controls::CreateUIObject("Popups", canvas);
    UI::RectTransform::Of(popups)->Stretch();
    ModalBackground* background = ModalBackground::Create(popups);
    QuitGamePopupWelcome* quit = QuitGamePopupWelcome::Create(popups);

    // The scene's services sit on an object of their own, apart from the canvas and what it draws.
    GameObject* scene = GameObject::Create("WelcomeScene");
    scene->AddComponent<AudioManager>();
    auto* back = scene->AddComponent<BackButtonHandlerViewWelcome>();
    back->SetModalBackground(background);
    back->SetQuitGamePopup(quit);
    auto* loader = scene->AddComponent<WelcomeSceneLoader>();
    loader->SetEventSystem(eventSystem);
    WelcomeBootstrapper::References refs;
    refs.sessionRestarter = scene->AddComponent<SessionRestarter>();
    refs.autoSaver = scene->AddComponent<AutoSaver>();
    refs.welcomeView = view;
    refs.sceneLoader = loader;
    refs.backButtonHandler = back;
    refs.cloudSaveResolver = scene->AddComponent<WelcomeSceneCloudSaveResolver>();
    // Added last, once the references are filled in, because it works on the components made
    // above.
    scene->AddComponent<WelcomeBootstrapper>()->Setup(refs);
}

// ---- game ------------------------------------------------------------------------

void BuildGame(Scene&) {
    GameObject* system = GameObject::Create("EventSystem");
    // This kind of event system is needed here: the island's display casts to it and would give
    // its input null for a plain one.
    auto* eventSystem = system->AddComponent<UI::DynamicDragThresholdEventSystem>();
    system->AddComponent<UI::MultiTouchInputModule>();
    // The timing view and the cinematic effect are made only if none exists, so loading the game
    // scene again does not double them.
    if (!TimingView::IsAvailable()) GameObject::Create("TimingView")->AddComponent<TimingView>();

    // The cover the islands open through, between the island and the HUD.
    if (!CinematicEffect::IsAvailable()) CinematicEffect::Create(IslandViewTemplates::SharedArt());
    auto* islands = GameObject::Create("IslandsManagerView")->AddComponent<IslandsManagerView>();
    auto* worldMap = GameObject::Create("WorldMapView")->AddComponent<WorldMapView>();
    // The world map and the scene loader further down share the scene's one event system.
    worldMap->SetEventSystem(eventSystem);

    GameObject* canvas = ScreenCanvas("GameCanvas", 10);
    // The HUD is only laid out here and shows no session yet; it gets the model later, through its
    // Initialize.
    GameHUD* hud = GameHUD::Create(canvas);
    // The popup host follows the HUD on the same canvas, so popups and their dimmed background
    // cover the HUD.
    GameObject* popupHost = UI::Controls::CreateUIObject("Popups", canvas);
    UI::RectTransform::Of(popupHost)->Stretch();
    ModalBackground* background = ModalBackground::Create(popupHost);
    auto* popups = popupHost->AddComponent<PopupManagerView>();
    popups->SetModalBackground(background);

    GameObject* scene = GameObject::Create("GameScene");
    // Each scene has its own front end to the run's playback engine.
    scene->AddComponent<AudioManager>();
    GameBootstrapper::References refs;
    refs.sessionRestarter = scene->AddComponent<SessionRestarter>();
    refs.autoSaver = scene->AddComponent<AutoSaver>();
    refs.gameSceneLoader = scene->AddComponent<GameSceneLoader>();
    // The loader is kept in the references first and then given the event system through them, so
    // both lines concern the same component.
    refs.gameSceneLoader->SetEventSystem(eventSystem);
    refs.performanceMonitorView = scene->AddComponent<GameScenePerformanceMonitorView>();
    refs.hudView = hud;
    refs.popupManagerView = popups;
    refs.islandsManagerView = islands;
    refs.backButtonHandler = scene->AddComponent<BackButtonHandlerViewGame>();
    refs.eventSystem = eventSystem;
    refs.gameStateView = scene->AddComponent<GameStateView>();
    refs.worldMapView = worldMap;
    refs.vipSequenceManager = scene->AddComponent<VIPSequenceManager>();
    // Has to follow the creation of the VIP sequence manager, which it takes by reference.
    TreasureChestRenderer::AttachTo(*refs.vipSequenceManager);
    refs.presentsEventView = scene->AddComponent<PresentsEventView>();
    refs.ratingRequesterView = scene->AddComponent<RatingRequesterView>();
    refs.purchaseHandler = scene->AddComponent<PurchaseHandler>();
    refs.crossPromoPopupSchedulerView = scene->AddComponent<CrossPromoPopupSchedulerView>();
    // The tutorials draw over the HUD and the popups, in screen pixels.
    refs.tutorialManagerView = ScreenCanvas("TutorialCanvas", 20)->AddComponent<TutorialManagerView>();
    // The tutorial view makes its own children here, so they exist before the bootstrapper is
    // handed the view.
    refs.tutorialManagerView->Build();
    refs.serverSyncer = scene->AddComponent<ServerSyncer>();
    refs.cloudSaveResolver = scene->AddComponent<GameSceneCloudSaveResolver>();
    // Comes last for the same reason as on the title screen: by now the references are filled in
    // and their components exist.
    scene->AddComponent<GameBootstrapper>()->Setup(refs);
}

}  // namespace

void GameScenes::Register(Engine& engine) {
    // Requests find their scene by these names, so a name has to match on both sides: "Game" is
    // also what GameSceneRequest returns. A scene renamed in one place only would no longer be
    // found.
    SceneManager& scenes = engine.Scenes();
    scenes.RegisterScene(FirstSceneName, &BuildFirstScene);
    scenes.RegisterScene("SplashLumivane", &BuildSplash);
    scenes.RegisterScene("Loading", &BuildLoading);
    scenes.RegisterScene("Welcome", &BuildWelcome);
    scenes.RegisterScene("Game", &BuildGame);
}

// Register has to run before this, or the first scene has no builder. Single mode replaces
// whatever scene was loaded.
void GameScenes::Start(Engine& engine) { engine.Scenes().LoadSceneAsync(FirstSceneName, LoadSceneMode::Single); }

}  // namespace Korv
