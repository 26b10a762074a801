#pragma once
// The picture of one shop pack of a currency, with its title's translation key.
#include <string>

#include "engine/render/Sprite.h"

namespace Korv {

class PackSprite {
public:
    PackSprite() = default;
    PackSprite(SpritePtr sprite, std::string titleLocalizationKey)
        : _sprite(std::move(sprite)), _titleLocalizationKey(std::move(titleLocalizationKey)) {}

    const SpritePtr& Sprite() const { return _sprite; }
    const std::string& TitleLocalizationKey() const { return _titleLocalizationKey; }

private:
    SpritePtr _sprite;
    std::string _titleLocalizationKey;
};

}  // namespace Korv
