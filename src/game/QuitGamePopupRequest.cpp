/*
 * Links the request to its popup class through typeid.
 */
#include "game/QuitGamePopupRequest.h"

#include "game/QuitGamePopupGame.h"

namespace Korv {

QuitGamePopupRequest::QuitGamePopupRequest() : PopupRequest(typeid(QuitGamePopupGame)) {}

}  // namespace Korv
