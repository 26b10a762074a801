#pragma once
// Something that handles the device's back key when it is on top.
namespace Korv {

class IBackButtonReceiver {
public:
    virtual ~IBackButtonReceiver() = default;
    virtual void OnBackButtonPressed() = 0;
};

}  // namespace Korv
