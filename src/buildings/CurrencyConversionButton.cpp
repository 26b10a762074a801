/*
 * Fills one conversion button for a building and passes taps on to a handler. Initialize stores
 * the building, the conversion and the handler, then sets up the widgets or hides the object;
 * OnClicked works from what was stored, so it does nothing until Initialize has run.
 */
#include "buildings/CurrencyConversionButton.h"

#include <utility>

#include "buildings/CommercialBuilding.h"
#include "economy/CurrencyConversionLine.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "ui/KorvButton.h"

namespace Korv {

void CurrencyConversionButton::Initialize(const GameState& gameState, CommercialBuilding& commercialBuilding,
                                          const CurrencyConversionProperties& properties, ClickHandler onClick) {
    // Only the addresses are kept: both objects must live as long as the button can be clicked.
    _commercialBuilding = &commercialBuilding;
    _properties = &properties;
    _onClick = std::move(onClick);
    KorvButton* button = _button.Get();
    if (button) button->SetInteractable(gameState.CanAfford(properties.FromCurrency()));
    const Currency yield = commercialBuilding.ApplyMultiplierToCurrencyConversion(properties.ToCurrency());
    if (yield.Value <= 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Undoes an earlier call that hid the object, as the same button can be filled again with a
    // conversion that does yield something.
    GetGameObject()->SetActive(true);
    if (CurrencyConversionLine* line = _line.Get()) line->Initialize(properties.FromCurrency(), yield);
    if (button) {
        button->SetInteractableStyle(properties.ButtonStyle());
        button->SetUninteractableStyle(ButtonStyleType::RectangleGrey);
        button->UpdateStyle();
    }
}

void CurrencyConversionButton::OnClicked() {
    if (_onClick && _commercialBuilding && _properties) _onClick(*_commercialBuilding, *_properties);
}

}  // namespace Korv
