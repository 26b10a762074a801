#pragma once
// The like button of the visiting HUD: the visited player's like total, and
// a tap that likes the island or takes the like back. A like needs one left
// in today's budget; one tap at a time.
#include <string>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {

class KorvButton;
class KorvText;
class LikeRegistrar;

class HUDLikeButton : public UI::UIBehaviour {
public:
    void Initialize(LikeRegistrar* likeRegistrar) { _likeRegistrar = likeRegistrar; }
    // The player whose island is shown.
    void SetUser(std::string userId);
    void UpdateLook();
    void OnClicked();

    void SetParts(KorvButton* button, KorvText* total, GameObject* likedMark);
    bool IsWaiting() const { return _waiting; }

private:
    LikeRegistrar* _likeRegistrar = nullptr;
    std::string _userId;
    bool _waiting = false;
    WeakRef<KorvButton> _button;
    WeakRef<KorvText> _total;
    WeakRef<GameObject> _likedMark;
};

}  // namespace Korv
