/*
 * Builds a popup screen without a window: a started model, a HUD with one region per flag, and a
 * canvas holding a PopupManagerView with templates for the test popups. Tests put requests to the
 * model's popup manager, run frames, and inspect the view, the HUD or a saved picture. Teardown
 * starts with the canvas, while the model and view model that the view was given still exist.
 */
#include "support/popups/PopupViewFixture.h"

#include <cstdio>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIRenderer.h"

#include "ui/popups/HUDRegion.h"

#include "analytics/services/ScreenView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/LanguageSelectPopup.h"
#include "game/QuitGamePopupGame.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/KorvButton.h"
#include "ui/popups/GenericPopup.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv::Testing {

namespace {

// The track and its tweener are added to the object passed in, while the group they fade may sit
// on another object, as it does for the closer below.
Tweening::Tweener* Fade(GameObject* object, UI::CanvasGroup* group, float from, float to) {
    auto* track = object->AddComponent<Tweening::CanvasGroupAlphaTweenerTrack>();
    track->Setup(group, from, to, 0.0f, TestAnimationSeconds);
    auto* tweener = object->AddComponent<Tweening::Tweener>();
    tweener->AddTrack(track);
    return tweener;
}

}  // namespace

template <typename T>
T* BuildTestPopup(GameObject* parent, bool openTweener, bool closeTweener) {
    GameObject* root = UI::Controls::CreateUIObject(PlainTypeName<T>(), parent, {200, 120});
    // The popup is also returned inactive; nothing here switches it on.
    root->SetActive(false);
    auto* group = root->AddComponent<UI::CanvasGroup>();
    root->AddComponent<UI::Image>()->SetColor(Color(0.9f, 0.9f, 0.9f, 1));
    auto* popup = root->AddComponent<T>();
    if (openTweener) popup->SetOpenTweener(Fade(root, group, 0, 1));
    if (closeTweener) {
        // The closing tweener gets a child object of its own, so the root carries only the opening
        // one. Both drive the root's canvas group: alpha goes from 0 to 1 on opening and from 1 to
        // 0 on closing.
        GameObject* closer = UI::Controls::CreateUIObject("Closer", root);
        popup->SetCloseTweener(Fade(closer, group, 1, 0));
    }
    return popup;
}

// The template's body is visible only in this file, so a popup class that another file builds
// through it needs a line here, or the use there fails to link.
template PlainPopup* BuildTestPopup<PlainPopup>(GameObject*, bool, bool);
template OtherPlainPopup* BuildTestPopup<OtherPlainPopup>(GameObject*, bool, bool);
template AnimatedPopup* BuildTestPopup<AnimatedPopup>(GameObject*, bool, bool);
template OpenAnimationOnlyPopup* BuildTestPopup<OpenAnimationOnlyPopup>(GameObject*, bool, bool);

FontAssetCollection* AddDefaultFonts(GameObject* parent) {
    return GameObject::Create("Fonts", parent)
        ->AddComponent<FontAssetCollection>(
            std::vector<std::optional<Fonts>>{Fonts(FontType::Default, UI::FontRegistry::Default())});
}

// A flag without a region answers false, just as a visible region does, so false alone does not
// prove that the region exists.
bool PopupViewTest::HudHidden(HUDRegionType flag) const {
    HUDRegion* region = hud->FindRegion(flag);
    return region && !region->IsVisible();
}

// The order matters: Manager() reaches the popup manager through the model's game, so the game is
// started long before the view is initialized with it.
PopupViewTest::PopupViewTest() {
    UseShippedLocalization();
    ScreenView::Reset();
    model = std::make_unique<Model>();
    model->StartGame();
    hud = GameObject::Create("HUD")->AddComponent<HUDRegionUpdater>();
    // Bit 3, for example, makes the region for flag 8. The loop stops at bit 30 because 1 << 31 is
    // negative in a 32-bit int.
    for (int bit = 0; bit < 31; ++bit) {
        auto* region = GameObject::Create("Region", hud->GetGameObject())->AddComponent<HUDRegion>();
        region->SetHudRegion(static_cast<HUDRegionType>(1 << bit));
        hud->AddRegion(region);
    }
    viewModel = std::make_unique<PopupViewModel>(nullptr, nullptr, nullptr, hud, nullptr);

    limiter = GameObject::Create("FPSLimiter")->AddComponent<FPSLimiter>();
    fonts = AddDefaultFonts();
    MakeEventSystem();
    canvas = MakeCanvas();
    // Lets DestroyPopups tell whether the canvas still exists, which the raw pointer cannot.
    canvasRef = canvas;
    GameObject* host = UI::Controls::CreateUIObject("Popups", canvas);
    UI::RectTransform::Of(host)->Stretch();
    background = ModalBackground::Create(host);
    view = host->AddComponent<PopupManagerView>();
    view->SetModalBackground(background);
    view->SetPopupTemplates({
        // The game's own popups (generic, language, quit) come from the
        // features' registered builders; only the test popups are set here.
        PopupTemplate::Of<PlainPopup>([](GameObject* p) { return BuildTestPopup<PlainPopup>(p, false, false); }),
        PopupTemplate::Of<OtherPlainPopup>(
            [](GameObject* p) { return BuildTestPopup<OtherPlainPopup>(p, false, false); }),
        PopupTemplate::Of<AnimatedPopup>([](GameObject* p) { return BuildTestPopup<AnimatedPopup>(p, true, true); }),
        PopupTemplate::Of<OpenAnimationOnlyPopup>(
            [](GameObject* p) { return BuildTestPopup<OpenAnimationOnlyPopup>(p, true, false); }),
        {&typeid(MistemplatedPopup), [](GameObject* p) { return BuildTestPopup<PlainPopup>(p, false, false); }},
        PopupTemplate::Of<TestToggleablePopup>([](GameObject* p) {
            // Built by hand because this popup needs a button to pass to SetButtons, and
            // BuildTestPopup makes none. The popup also keeps the pointer so that tests can reach
            // the button.
            GameObject* root = UI::Controls::CreateUIObject("Toggleable", p, {200, 120});
            root->SetActive(false);
            auto* popup = root->AddComponent<TestToggleablePopup>();
            popup->button = UI::Controls::CreateButton(root, "Buy")->GetComponent<UI::Button>();
            popup->SetButtons({popup->button});
            return popup;
        }),
    });
    // The view receives raw pointers to objects the fixture owns, so it must be gone before they
    // are released.
    view->Initialize(&Manager(), model.get(), viewModel.get());
}

// The canvases are updated first because the click point is read from the button's rectangle. The
// press gets a frame of its own before the release is queued, so the two arrive as separate steps,
// and two more frames follow for the effects of the release.
void PopupViewTest::Click(const KorvButton* button) {
    UpdateCanvases();
    const Vector2 at = Center(button->GetRectTransform());
    Input::Queue(InputEvent::MouseMove(at));
    Input::Queue(InputEvent::MouseDown(at));
    Frames(1);
    Input::Queue(InputEvent::MouseUp(at));
    Frames(2);
}

std::unique_ptr<SdlGraphicsDevice> PopupViewTest::SavePicture(const std::string& name) {
    UpdateCanvases();
    auto device = SdlGraphicsDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
    if (!device) return nullptr;
    device->Clear(Color(0.25f, 0.45f, 0.6f, 1));
    // Cameras drawing into targets first: the overlays may show them.
    for (Camera* camera : Camera::AllCameras())
        if (camera->TargetTexture()) RenderSystem::Render(*camera, *device);
    // A camera drawn above may have left its texture as the target; the overlays must go to the
    // device's own picture, which is the one saved.
    device->SetRenderTarget(nullptr);
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = (std::filesystem::current_path() / name).string();
    if (!device->SaveScreenshot(path)) return nullptr;
    std::printf("Picture saved to %s\n", path.c_str());
    return device;
}

// Does nothing once the canvas is gone, so a derived fixture may call it early and the destructor
// can call it again. The frame afterwards lets the destruction run its course, and is skipped if
// the engine has quit.
void PopupViewTest::DestroyPopups() {
    if (GameObject* c = canvasRef.Get()) {
        GameObject::Destroy(c);
        if (!engine->HasQuit()) Frames(1);
    }
}

PopupViewTest::~PopupViewTest() {
    // The view and the popups hold the session's popup manager: they go first.
    DestroyPopups();
    // ScreenView's state is static and would otherwise carry over into the next test.
    ScreenView::Reset();
}

}  // namespace Korv::Testing
