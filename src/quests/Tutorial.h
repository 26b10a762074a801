#pragma once
// One tutorial of the tutorial manager. So far only what the tutorial
// events carry: its type.
#include "quests/types/TutorialType.h"

namespace Korv {

class Tutorial {
public:
    explicit Tutorial(TutorialType type) : _type(type) {}
    virtual ~Tutorial() = default;
    TutorialType Type() const { return _type; }

private:
    TutorialType _type;
};

}  // namespace Korv
