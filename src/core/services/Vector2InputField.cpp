/*
 * Keeps a 2D value in step with two texts. SetValue pushes the value out to them without raising
 * the event itself; OnInputTextChanged parses both back and raises it only on a difference.
 */
#include "core/services/Vector2InputField.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/InvariantNumber.h"

namespace Korv {

void Vector2InputField::Awake() {
    // The texts seed the value; writing back then tidies them, so " 5 " becomes "5".
    _currentValue = ReadInputs();
    WriteInputs();
}

void Vector2InputField::SetValue(Vector2 value) {
    _currentValue = value;
    WriteInputs();
}

void Vector2InputField::OnInputTextChanged() {
    const Vector2 value = ReadInputs();
    if (value == _currentValue) return;
    // Stored before the event, so a handler that asks for CurrentValue gets the new one.
    _currentValue = value;
    FireValueChangedEvent(value);
}

Vector2 Vector2InputField::ReadInputs() const {
    // Starting from the current value keeps a coordinate whose input is missing or unreadable: (3,
    // 4) with texts "7" and "abc" gives (7, 4).
    Vector2 value = _currentValue;
    float parsed = 0;
    if (UI::Text* x = _xInput.Get(); x && TryParseCoordinate(x->GetText(), parsed)) value.x = parsed;
    if (UI::Text* y = _yInput.Get(); y && TryParseCoordinate(y->GetText(), parsed)) value.y = parsed;
    return value;
}

void Vector2InputField::WriteInputs() {
    if (UI::Text* x = _xInput.Get()) x->SetText(FormatCoordinate(_currentValue.x));
    if (UI::Text* y = _yInput.Get()) y->SetText(FormatCoordinate(_currentValue.y));
}

bool Vector2InputField::TryParseCoordinate(std::string_view text, float& value) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;
    // Plain numbers only: no exponent, no infinities.
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) return false;
    std::string number(text);
    // A trailing sign counts as the number's sign.
    const char last = number.back();
    // "5 -" becomes "-5". A text that also leads with a sign, or is only a sign, goes to the
    // parser unchanged.
    if ((last == '-' || last == '+') && number.size() > 1 && number.front() != '-' && number.front() != '+') {
        number.pop_back();
        while (!number.empty() && isSpace(number.back())) number.pop_back();
        number.insert(number.begin(), last);
    }
    double parsed = 0;
    if (!InvariantNumber::TryParseDouble(number, parsed)) return false;
    const float result = static_cast<float>(parsed);
    // A double past float's range turns infinite here; the caller's value stays untouched.
    if (!std::isfinite(result)) return false;
    value = result;
    return true;
}

std::string Vector2InputField::FormatCoordinate(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace Korv
