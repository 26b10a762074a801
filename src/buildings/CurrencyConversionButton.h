#pragma once
// The building popup's button of one conversion: its line, its look
// (the conversion's style while affordable, grey otherwise), and the
// handler it calls with the building and the conversion. A conversion whose
// yield at this building comes to nothing has no button.
#include <functional>

#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

class CommercialBuilding;
class CurrencyConversionLine;
class CurrencyConversionProperties;
class GameObject;
class GameState;
class KorvButton;

class CurrencyConversionButton : public Component {
public:
    using ClickHandler = std::function<void(CommercialBuilding&, const CurrencyConversionProperties&)>;

    void Initialize(const GameState& gameState, CommercialBuilding& commercialBuilding,
                    const CurrencyConversionProperties& properties, ClickHandler onClick);
    // Bound to the button.
    void OnClicked();

    const CurrencyConversionProperties* Properties() const { return _properties; }
    // The area a tutorial highlights.
    GameObject* TutorialMaskArea() const { return _tutorialMaskArea.Get(); }

    // Design data.
    void SetButton(KorvButton* button) { _button = button; }
    void SetLine(CurrencyConversionLine* line) { _line = line; }
    void SetTutorialMaskArea(GameObject* area) { _tutorialMaskArea = area; }
    KorvButton* Button() const { return _button.Get(); }

private:
    WeakRef<KorvButton> _button;
    WeakRef<CurrencyConversionLine> _line;
    WeakRef<GameObject> _tutorialMaskArea;
    CommercialBuilding* _commercialBuilding = nullptr;
    const CurrencyConversionProperties* _properties = nullptr;
    ClickHandler _onClick;
};

}  // namespace Korv
