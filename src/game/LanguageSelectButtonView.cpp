/*
 * Binds one language button to a culture, then turns a tap into a confirmation popup. Once the
 * player confirms, it changes the settings and requests a scene load. Initialize has to run first,
 * because the tap and the confirmation use the pointers and the culture it stores.
 */
#include "game/LanguageSelectButtonView.h"

#include "content/assets/FontAssetCollection.h"
#include "engine/GameObject.h"
#include "game/GameSceneRequest.h"
#include "game/Model.h"
#include "game/SceneLoader.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv::Translation {

void LanguageSelectButtonView::Initialize(Model* model, SceneLoader* sceneLoader, Localization::CulturePtr culture) {
    _model = model;
    // Without a running game there is no popup manager, and OnClicked then does nothing.
    _popupManager = (model && model->Game()) ? &model->Game()->PopupManager() : nullptr;
    _settings = model ? &model->Device().Settings() : nullptr;
    _sceneLoader = sceneLoader;
    _culture = std::move(culture);
    if (KorvText* text = _nameText.Get()) {
        // The text's own font stays; without one, the font collection's default.
        text->SetDefaultFont(FontAssetCollection::GetSupportedFont(text->DefaultFont(), _culture));
        text->SetLocalizedString(_culture->NativeName());
    }
    GetGameObject()->SetActive(_culture != Localization::CurrentCulture());
}

void LanguageSelectButtonView::OnClicked() {
    if (!_popupManager) return;
    auto request = GenericPopupRequest::Create("language_confirm", false);
    request->SetDismissable(false)
        .SetTexts(Localization::Key("confirmspend.sure"), Localization::Key("title.switch_to_this_language"))
        .SetGreenOkButton([this] { OnLanguageConfirmed(); })
        .SetRedCancelButton();
    _popupManager->RequestInSequence(_activePopupSequence, request);
}

void LanguageSelectButtonView::OnLanguageConfirmed() {
    // The language changes before the load is requested, so the new scene's texts are built in it.
    // Without settings the scene is still loaded, in the old language.
    if (_settings) _settings->SwitchLanguage(_culture, true);
    if (_sceneLoader) _sceneLoader->LoadScene(std::make_shared<GameSceneRequest>(_model));
}

}  // namespace Korv::Translation
