/*
 * Defines the material keys and their text names, which GameMaterials uses to name the materials
 * it creates.
 */
#pragma once
// Keys of the material collection; None applies no material.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class MaterialType : std::int32_t {
    // Lies outside the run 0 to 7, whose members each get a material from GameMaterials.
    None = -1,
    UITransparent = 0,
    UIClip = 1,
    UIClipGreyscale = 2,
    SpriteTransparent = 3,
    SpriteGreyScale = 4,
    SpriteAddColor = 5,
    SpriteGreyscaleTint = 6,
    UITransparentGreyscale = 7,
};

// A new member needs its pair here too, and an entry in GameMaterials if it is to have a material.
KORV_ENUM_NAMES(MaterialType, {MaterialType::None, "None"}, {MaterialType::UITransparent, "UITransparent"},
                {MaterialType::UIClip, "UIClip"}, {MaterialType::UIClipGreyscale, "UIClipGreyscale"},
                {MaterialType::SpriteTransparent, "SpriteTransparent"},
                {MaterialType::SpriteGreyScale, "SpriteGreyScale"}, {MaterialType::SpriteAddColor, "SpriteAddColor"},
                {MaterialType::SpriteGreyscaleTint, "SpriteGreyscaleTint"},
                {MaterialType::UITransparentGreyscale, "UITransparentGreyscale"})

}  // namespace Korv
