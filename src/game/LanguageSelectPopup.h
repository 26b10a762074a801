#pragma once
// Lists every available language except the current one, each under its
// own name; tapping one asks for confirmation (LanguageSelectButtonView).
#include <functional>
#include <vector>

#include "game/LanguageSelectButtonView.h"
#include "engine/WeakRef.h"
#include "engine/ui/ScrollRect.h"
#include "ui/KorvText.h"
#include "ui/popups/Popup.h"

namespace Korv {
class SceneLoader;
}

namespace Korv::Translation {

class LanguageSelectPopup : public Popup {
public:
    using ButtonTemplate = std::function<LanguageSelectButtonView*(GameObject* parent)>;

    std::string AnalyticsScreenName() const override { return "language_select"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    // Builds the list; called once by the game scene's start-up.
    void Initialize(SceneLoader* sceneLoader);
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    // Design data.
    void SetCurrentLanguageText(KorvText* text) { _currentLanguageText = text; }
    void SetScrollRect(UI::ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    void SetLanguageSelectButtonViewTemplate(ButtonTemplate buttonTemplate) {
        _languageSelectButtonViewTemplate = std::move(buttonTemplate);
    }
    void SetLanguageItemContentContainer(GameObject* container) { _languageItemContentContainer = container; }

    KorvText* CurrentLanguageText() const { return _currentLanguageText.Get(); }
    UI::ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    // One per available culture, at the culture's index.
    std::vector<LanguageSelectButtonView*> LanguageSelectButtonViews() const;

    // The window: current language, a scrolling list of language buttons.
    static LanguageSelectPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void PopUnlimitedFPS();

    WeakRef<KorvText> _currentLanguageText;
    WeakRef<UI::ScrollRect> _scrollRect;
    ButtonTemplate _languageSelectButtonViewTemplate;
    WeakRef<GameObject> _languageItemContentContainer;
    Model* _model = nullptr;
    std::vector<WeakRef<LanguageSelectButtonView>> _languageSelectButtonViews;
};

}  // namespace Korv::Translation
