#pragma once
// One named button look: the background sprite, the text style of its
// labels and their font size (None keeps each label's own size).
#include <memory>

#include "engine/render/Sprite.h"
#include "ui/FontSize.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class ButtonStyleSettings {
public:
    ButtonStyleSettings() = default;
    ButtonStyleSettings(SpritePtr buttonImage, Korv::TextStyleType textStyleType, Korv::FontSize fontSize)
        : _buttonImage(std::move(buttonImage)), _textStyleType(textStyleType), _fontSize(fontSize) {}

    const SpritePtr& ButtonImage() const { return _buttonImage; }
    Korv::TextStyleType TextStyleType() const { return _textStyleType; }
    Korv::FontSize FontSize() const { return _fontSize; }

private:
    SpritePtr _buttonImage;
    Korv::TextStyleType _textStyleType = Korv::TextStyleType::None;
    Korv::FontSize _fontSize = Korv::FontSize::None;
};

using ButtonStyleSettingsPtr = std::shared_ptr<const ButtonStyleSettings>;

}  // namespace Korv
