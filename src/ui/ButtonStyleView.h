#pragma once
// Shows a button style on a plain image and plain styled texts: the image
// takes the style's sprite and every text view its text style (the style's
// font size is not used here).
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "ui/ButtonStyleSettings.h"
#include "ui/ButtonStyleType.h"
#include "ui/TextStyleView.h"

namespace Korv {

class ButtonStyleView : public Component {
public:
    // None does nothing.
    void ApplyStyle(ButtonStyleType styleType);
    void ApplyStyle(const ButtonStyleSettings& style);

    // Authored settings.
    void SetInitialButtonStyle(ButtonStyleType type) { _initialButtonStyle = type; }
    void SetButtonImage(UI::Image* image) { _buttonImage = image; }
    UI::Image* ButtonImage() const { return _buttonImage.Get(); }
    void SetTexts(const std::vector<TextStyleView*>& texts);

protected:
    void Start() override { ApplyStyle(_initialButtonStyle); }

private:
    ButtonStyleType _initialButtonStyle = ButtonStyleType::None;
    WeakRef<UI::Image> _buttonImage;
    std::vector<WeakRef<TextStyleView>> _texts;
};

}  // namespace Korv
