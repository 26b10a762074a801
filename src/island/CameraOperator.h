#pragma once
// The model side of a camera the player drives: the requesters that have
// switched the player's control off (tutorial steps, popups). Scripted
// moves still play while it is disabled.
#include <algorithm>
#include <vector>

namespace Korv {

class CameraOperator {
public:
    virtual ~CameraOperator() = default;

    bool IsEnabled() const { return _disableRequests.empty(); }
    void PushDisableInputRequest(const void* requester) { _disableRequests.push_back(requester); }
    // Removes one occurrence; nothing when absent.
    void PopDisableInputRequest(const void* requester) {
        auto it = std::find(_disableRequests.begin(), _disableRequests.end(), requester);
        if (it != _disableRequests.end()) _disableRequests.erase(it);
    }

private:
    std::vector<const void*> _disableRequests;
};

}  // namespace Korv
