#pragma once
// The come-back notifications. Until the notifications exist none is planned.

namespace Korv {

class ComeBackNotificationsManager {
public:
};

}  // namespace Korv
