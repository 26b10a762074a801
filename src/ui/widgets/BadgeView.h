#pragma once
// A small count badge; three-digit counts use the smaller font size.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/KorvText.h"

namespace Korv {

class BadgeView : public Component {
public:
    // Shown only for a positive amount.
    void SetAmount(int amount) { SetAmount(amount > 0, amount); }
    void SetAmount(bool active, int amount);

    // Design data.
    KorvText* Text() const { return _text.Get(); }
    void SetText(KorvText* text) { _text = text; }

private:
    WeakRef<KorvText> _text;
};

}  // namespace Korv
