#include "backend/FirebaseManager.h"

namespace Korv {

FirebaseMessagingPopupRequest& FirebaseManager::MessagingPopupRequest() {
    static FirebaseMessagingPopupRequest holder;
    return holder;
}

}  // namespace Korv
