#include "backend/LinkConfirmPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

LinkConfirmPopup* LinkConfirmPopup::Create(GameObject* parent) {
    GameObject* root = UI::Controls::CreateUIObject("LinkConfirmPopup", parent);
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    return root->AddComponent<LinkConfirmPopup>();
}

}  // namespace Korv
