#pragma once
// An account that counts as signed in without a backend: for tests of the
// features that only read the current authentication.
#include <memory>
#include <string>

#include "backend/GameSparksAuthentication.h"

namespace Korv::Testing {

class SignedInAuthentication final : public GameSparksAuthentication {
public:
    SignedInAuthentication(std::string displayName, std::string userId, bool signedIn = true)
        : GameSparksAuthentication(nullptr, nullptr, std::move(displayName)), _signedIn(signedIn) {
        _userId = std::move(userId);
        _friendCode = "FRIEND01";
    }
    static std::shared_ptr<SignedInAuthentication> Make(bool signedIn, std::string displayName = "Harbor Master",
                                                        std::string userId = "5f2a") {
        return std::make_shared<SignedInAuthentication>(std::move(displayName), std::move(userId), signedIn);
    }
    std::string ToString() const override { return Describe("SignedInAuthentication"); }
    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(Success onSuccess, Failure) override {
        if (onSuccess) onSuccess(_signedIn);
    }

private:
    bool _signedIn;
};

}  // namespace Korv::Testing
