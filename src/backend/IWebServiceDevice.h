#pragma once
// What the web service needs of the device and its player, filled by the
// game root's Device: the key the server gave and the device facts the
// requests carry.
#include <string>

namespace Korv {

// The player's key as the server gave it (the public friend code), filled
// by the game's User.
class IWebServiceUser {
public:
    virtual ~IWebServiceUser() = default;
    virtual const std::string& UserKey() const = 0;
};

class IWebServiceDevice {
public:
    virtual ~IWebServiceDevice() = default;
    // Empty until the server gave one.
    virtual std::string WebUserKey() const = 0;
    virtual void SetWebUserKey(const std::string& userKey) = 0;
    virtual std::string GraphicsDeviceVendor() const = 0;
    virtual std::string DeviceModel() const = 0;
    // "Handheld" on a phone.
    virtual std::string DeviceTypeName() const = 0;
};

}  // namespace Korv
