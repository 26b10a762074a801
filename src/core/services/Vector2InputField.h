#pragma once
// Development widget: two number inputs for the x and y of a 2D value. The
// texts are read with the invariant culture; a text that does not read as
// a number keeps that coordinate.
//
// The platform has no text-entry control yet, so the inputs are texts and
// the entry control calls OnInputTextChanged when the player edits one.
#include <string>
#include <string_view>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/ui/Text.h"

namespace Korv {

class Vector2InputField : public Component {
public:
    using ValueChangedEventHandler = Event<Vector2>::Handler;

    Event<Vector2> ValueChangedEvent;
    void FireValueChangedEvent(Vector2 value) { ValueChangedEvent.Fire(value); }

    Vector2 CurrentValue() const { return _currentValue; }

    // Sets the value and writes each coordinate into its input.
    void SetValue(Vector2 value);
    // Grid sizes and grid indices: their two integers as floats.
    template <typename TGrid>
        requires requires(const TGrid& g) {
            g.u;
            g.v;
        }
    void SetValue(const TGrid& grid) {
        SetValue(Vector2{static_cast<float>(grid.u), static_cast<float>(grid.v)});
    }

    // Either input's text changed: reads both and raises ValueChangedEvent
    // when the value differs.
    void OnInputTextChanged();

    // Invariant number text with sign, decimal point, thousands separators
    // and white space around; false for anything else.
    static bool TryParseCoordinate(std::string_view text, float& value);
    static std::string FormatCoordinate(float value);

    // Design data.
    void SetInputs(UI::Text* xInput, UI::Text* yInput) {
        _xInput = xInput;
        _yInput = yInput;
    }

protected:
    void Awake() override;

private:
    Vector2 ReadInputs() const;
    void WriteInputs();

    WeakRef<UI::Text> _xInput;
    WeakRef<UI::Text> _yInput;
    Vector2 _currentValue;
};

}  // namespace Korv
