/*
 * Defines the stages of a building from preview to destroyed, with explicit values, and gives each
 * a name.
 */
#pragma once
// The lifecycle of a building.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class BuildingState : std::int32_t {
    Preview = 0,
    Constructing = 1,
    WaitingForConstructionFinish = 2,
    Normal = 3,
    Demolishing = 4,
    Destroyed = 5,
};

// Written by hand, so a state added above needs its own pair here too.
KORV_ENUM_NAMES(BuildingState, {BuildingState::Preview, "Preview"}, {BuildingState::Constructing, "Constructing"},
                {BuildingState::WaitingForConstructionFinish, "WaitingForConstructionFinish"},
                {BuildingState::Normal, "Normal"}, {BuildingState::Demolishing, "Demolishing"},
                {BuildingState::Destroyed, "Destroyed"})

}  // namespace Korv
