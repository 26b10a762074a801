#pragma once
// Base of the parts that follow a KorvButton's interactable state.
#include "ui/ButtonStateFollower.h"
#include "ui/KorvButton.h"

namespace Korv {

class KorvButtonComponent : public ButtonStateFollower<KorvButton> {
public:
    KorvButton* GetKorvButton() const { return _button.Get(); }
    void SetKorvButton(KorvButton* button) { _button = button; }
};

}  // namespace Korv
