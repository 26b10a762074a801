#pragma once
// Headless popup-host tests: a model with a play session, a screen canvas
// holding the PopupManagerView with its modal background, the frame-rate
// limiter, and templates for the generic popup, the quit popup and small
// test popups (with and without open and close animations).
#include <memory>
#include <string>
#include <vector>

#include "content/assets/FontAssetCollection.h"
#include "engine/render/GraphicsDevice.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "game/Model.h"
#include "support/popups/PopupTestSupport.h"
#include "support/ui/UITestSupport.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/ModalBackground.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManagerView.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/popups/ToggleableInteractionPopup.h"

namespace Korv {
class KorvButton;
}

namespace Korv::Testing {

// Records its focus changes and open/close hooks.
class TestPopup : public Popup {
public:
    std::string AnalyticsScreenName() const override { return screenName; }
    void Open(const PopupRequestPtr& request) override {
        ++opens;
        Popup::Open(request);
    }
    void OnFocusChanged() override { journal.push_back(IsInFocus() ? "focus" : "blur"); }
    void Opened() override {
        Popup::Opened();
        journal.push_back("opened");
    }
    void Closed() override {
        journal.push_back("closed");
        Popup::Closed();
    }

    std::string screenName = "test_popup";
    std::vector<std::string> journal;
    int opens = 0;
};

// Distinct popup classes: 1-3 without animations, 10 with an open and a
// close animation, 11 with an open animation only.
template <int N>
class TestPopupOf : public TestPopup {};
using PlainPopup = TestPopupOf<1>;
using OtherPlainPopup = TestPopupOf<2>;
using AnimatedPopup = TestPopupOf<10>;
using OpenAnimationOnlyPopup = TestPopupOf<11>;
// Registered under its own class, but its template builds a PlainPopup.
class MistemplatedPopup : public TestPopup {};
// No template at all.
class MissingPopup : public TestPopup {};

class TestToggleablePopup : public ToggleableInteractionPopup {
public:
    std::string AnalyticsScreenName() const override { return "toggleable"; }
    UI::Button* button = nullptr;
};

// Seconds an open or a close animation of the test popups takes.
constexpr float TestAnimationSeconds = 0.5f;

// Builds a test popup under `parent`: a small panel, optional tweeners.
template <typename T>
T* BuildTestPopup(GameObject* parent, bool openTweener, bool closeTweener);

class PopupViewTest : public UITest {
protected:
    PopupViewTest();
    ~PopupViewTest() override;

    PopupManager& Manager() { return model->Game()->PopupManager(); }
    // Destroys the popup view and its popups; a fixture whose popups hold
    // services of its own calls this before letting those services go.
    void DestroyPopups();

    template <typename TPopup>
    static std::shared_ptr<TestPopupRequest> Req(const std::string& name, TestPopupOptions options = {}) {
        return std::make_shared<TestPopupRequest>(name, options, typeid(TPopup));
    }
    template <typename TPopup>
    TPopup* Popup() {
        return view->GetPopup<TPopup>();
    }
    // Draws the screen's overlays (the popups) offscreen and saves them as
    // `name` in the working folder; answers the device, for reading pixels,
    // or none when it could not draw or save.
    std::unique_ptr<SdlGraphicsDevice> SavePicture(const std::string& name);
    // Lets `seconds` pass in frames of a sixtieth.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // A mouse click at the centre of a button, through the engine's input.
    void Click(const KorvButton* button);

    std::unique_ptr<Model> model;
    // A HUD of one region per single flag, so tests read what a popup hides.
    HUDRegionUpdater* hud = nullptr;
    bool HudHidden(HUDRegionType flag) const;
    std::unique_ptr<PopupViewModel> viewModel;
    GameObject* canvas = nullptr;
    WeakRef<GameObject> canvasRef;
    PopupManagerView* view = nullptr;
    ModalBackground* background = nullptr;
    FPSLimiter* limiter = nullptr;
    // The scene's fonts: the toolkit's default as the Default font.
    FontAssetCollection* fonts = nullptr;
};

// A font collection whose Default font is the toolkit's default.
FontAssetCollection* AddDefaultFonts(GameObject* parent = nullptr);

}  // namespace Korv::Testing
