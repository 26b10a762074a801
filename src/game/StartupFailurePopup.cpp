/*
 * Builds a hidden message window once and fills it each time a start-up request reports a failure.
 * Building and filling are tied together by the child names, such as "Window" and "RetryButton",
 * so a name changed on one side must change on the other. The retry button sends no work of its
 * own: it sets a flag on the request, which the loader picks up through TakeRetry.
 */
#include "game/StartupFailurePopup.h"

#include "content/localization/Localization.h"
#include "core/StringFormat.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/WelcomeSceneRequest.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"

namespace Korv {

using Translation::Localization;

namespace {

// The translation of a key, or its English text when the translations
// could not be read (the failure may be why).
Translation::ILocalizedStringPtr Text(const char* key, const char* english) {
    // A missing key and a thrown exception end alike, at the English literal below, so the message
    // can be shown in either case.
    try {
        if (Localization::ContainsKey(key)) return Localization::Key(key);
    } catch (...) {
    }
    return Localization::Literal(english);
}

// The same arguments fill the translation or the English text, so both must number their
// placeholders alike.
Translation::ILocalizedStringPtr Format(const char* key, const char* english,
                                        std::vector<Translation::ILocalizedStringPtr> arguments) {
    return Localization::Format(Text(key, english), std::move(arguments));
}

}  // namespace

GameObject* StartupFailurePopup::Build(GameObject* canvas) {
    GameObject* root = Kit::Node("StartupFailure", canvas, {0, 0});
    UI::RectTransform::Of(root)->Stretch();
    // The splash stays visible, dimmed, behind the message; the dim takes
    // every tap, so nothing else reacts.
    auto* dim = root->AddComponent<UI::Image>();
    dim->SetColor(Color(0, 0, 0, 0.55f));

    GameObject* window = Kit::Node("Window", root, {760, 420});
    Kit::Frame(window, "Frame", {760, 420}, {0, 0}, FrameGradientType::IslandPopupBlue, 24);
    // Offsets run from the window's centre, with y upwards. This panel spans -115 to 135; the body
    // (20 to 120) and the cause (-100 to 20) fit inside it and meet at 20 without overlapping.
    Kit::Frame(window, "Inner", {720, 250}, {0, 10}, FrameGradientType::WaterInner, 18);
    Kit::Text(window, "Title", {700, 60}, {0, 165}, TextStyleType::WhiteHeaderSh, 40, UI::TextAnchor::MiddleCenter);
    Kit::Text(window, "Body", {680, 100}, {0, 70}, TextStyleType::WhiteDefault, 28, UI::TextAnchor::MiddleCenter);
    Kit::Text(window, "Cause", {680, 120}, {0, -40}, TextStyleType::WhiteDefault, 20, UI::TextAnchor::MiddleCenter);
    // Texts come with Show: by then the player's language is loaded.
    Kit::Button(window, "RetryButton", {260, 76}, {-150, -160}, ButtonStyleType::RectangleGreen,
                Localization::Literal(""), 30);
    Kit::Button(window, "QuitButton", {260, 76}, {150, -160}, ButtonStyleType::RectangleRed, Localization::Literal(""),
                30);
    root->SetActive(false);
    return root;
}

void StartupFailurePopup::Show(GameObject* popup, const SceneRequestPtr& request) {
    auto* welcome = dynamic_cast<WelcomeSceneRequest*>(request.get());
    // The cast also gives null for a null request or one of another kind. In these cases the popup
    // keeps its present state, shown or hidden.
    if (popup == nullptr || welcome == nullptr || !welcome->Failure()) return;
    const StartupFailure& failure = *welcome->Failure();
    GameObject* window = popup->FindChild("Window");
    if (window == nullptr) return;
    // Gives null for an absent child, so a missing text is skipped and the others are still
    // filled.
    auto label = [&](const char* name) -> Kit::Label* {
        GameObject* object = window->FindChild(name);
        return object ? object->GetComponent<Kit::Label>() : nullptr;
    };
    if (Kit::Label* title = label("Title")) title->SetLocalizedString(Text("startup_failure_title", "The game could not start"));
    if (GameObject* retry = window->FindChild("RetryButton"))
        if (Kit::Label* l = Kit::ButtonLabel(retry->GetComponent<KorvButton>()))
            l->SetLocalizedString(Text("startup_failure_retry", "Try again"));
    if (GameObject* quit = window->FindChild("QuitButton"))
        if (Kit::Label* l = Kit::ButtonLabel(quit->GetComponent<KorvButton>())) l->SetLocalizedString(Text("quit", "Quit"));
    if (auto* body = window->FindChild("Body") ? window->FindChild("Body")->GetComponent<Kit::Label>() : nullptr)
        body->SetLocalizedString(Format("startup_failure_body", "Start-up step {0} of 7 failed while reading {1}.",
                                        {Localization::Integer(failure.step), Localization::Literal(failure.file)}));
    if (auto* cause = window->FindChild("Cause") ? window->FindChild("Cause")->GetComponent<Kit::Label>() : nullptr)
        cause->SetLocalizedString(Localization::Literal(failure.work + ": " + failure.cause));
    auto bind = [&](const char* name, std::function<void()> action) {
        GameObject* object = window->FindChild(name);
        auto* button = object ? object->GetComponent<KorvButton>() : nullptr;
        if (!button) return;
        // Show can run again after a failed retry. Removing the popup's earlier handler first
        // keeps one handler per button, bound to the latest request.
        button->OnClick.RemoveOwner(popup);
        button->OnClick.Add(std::move(action), popup);
    };
    // The handler stays on the button after the popup closes; a weak pointer keeps it from
    // prolonging the request's life. If the request is gone, a tap just hides the popup.
    std::weak_ptr<SceneRequest> weak = request;
    bind("RetryButton", [popup, weak] {
        popup->SetActive(false);
        if (auto r = weak.lock()) r->RequestRetry();
    });
    bind("QuitButton", [] { Application::Quit(); });
    // Shown last, with its texts and handlers in place.
    popup->SetActive(true);
}

}  // namespace Korv
