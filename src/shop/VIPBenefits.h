#pragma once
// The VIP benefit list the VIP screens show: one line per benefit, each with
// its icon and a check mark on it that shows exactly while the player is VIP.
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"

namespace Korv {

class GameObject;

class VIPBenefit : public Component {
public:
    void SetCheckMark(GameObject* checkMark) { _checkMark = checkMark; }
    GameObject* CheckMark() const { return _checkMark.Get(); }
    // The picture of what the benefit gives; shown whether VIP or not.
    void SetIcon(GameObject* icon) { _icon = icon; }
    GameObject* Icon() const { return _icon.Get(); }
    void Initialize(bool isVIP);

private:
    WeakRef<GameObject> _checkMark;
    WeakRef<GameObject> _icon;
};

class VIPBenefits : public Component {
public:
    void SetBenefits(std::vector<VIPBenefit*> benefits);
    const std::vector<WeakRef<VIPBenefit>>& Benefits() const { return _benefits; }
    // Each benefit in order.
    void Initialize(bool isVIP);

    // The benefit texts, in the order the list shows them.
    static std::vector<Translation::ILocalizedStringPtr> BenefitTexts();
    // The packaged art of each benefit's icon, in the same order.
    static std::vector<std::string> BenefitIconArt();
    // A list of the benefit lines, top to bottom, filling `size`.
    static VIPBenefits* Create(GameObject* parent, Vector2 size, Vector2 position);

private:
    std::vector<WeakRef<VIPBenefit>> _benefits;
};

}  // namespace Korv
