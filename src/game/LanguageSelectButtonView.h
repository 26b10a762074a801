#pragma once
// One language of the language selection, shown under its own name in its
// own language. A tap asks for confirmation; on confirmation the settings
// switch the language and the game scene loads again, so that every text is
// built anew.
#include "content/localization/Localization.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupSequence.h"

namespace Korv {
class Model;
class Settings;
class PopupManager;
class SceneLoader;
}  // namespace Korv

namespace Korv::Translation {

class LanguageSelectButtonView : public Component {
public:
    // Shown only when the culture is not the current one.
    void Initialize(Model* model, SceneLoader* sceneLoader, Localization::CulturePtr culture);
    // Bound to the button's tap.
    void OnClicked();
    // The sequence in which the confirmation opens.
    void SetPopupSequence(PopupSequencePtr sequence) { _activePopupSequence = std::move(sequence); }
    void OnLanguageConfirmed();

    // Design data.
    void SetNameText(KorvText* text) { _nameText = text; }
    KorvText* NameText() const { return _nameText.Get(); }
    const Localization::CulturePtr& Culture() const { return _culture; }

private:
    WeakRef<KorvText> _nameText;
    Model* _model = nullptr;
    PopupManager* _popupManager = nullptr;
    Settings* _settings = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    Localization::CulturePtr _culture;
    PopupSequencePtr _activePopupSequence;
};

}  // namespace Korv::Translation
