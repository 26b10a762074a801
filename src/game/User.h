#pragma once
// The player on this device, as far as the texts need it: the backend user
// key, empty until the backend has given one.
#include <string>

namespace Korv {

class User {
public:
    User() = default;
    explicit User(std::string userKey) : userKey_(std::move(userKey)) {}

    const std::string& UserKey() const { return userKey_; }
    void SetUserKey(std::string userKey) { userKey_ = std::move(userKey); }

private:
    std::string userKey_;
};

}  // namespace Korv
