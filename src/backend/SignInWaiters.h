#pragma once
// Callers waiting for one running sign-in: each is answered once, in the
// order it came, by the sign-in's success or failure.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Korv {

class SignInWaiters {
public:
    using Success = std::function<void()>;
    using Error = std::function<void(const std::string&)>;

    void Add(Success onSuccess, Error onError) { _waiting.emplace_back(std::move(onSuccess), std::move(onError)); }
    void Succeed() {
        for (auto& [success, error] : Take())
            if (success) success();
    }
    void Fail(const std::string& message) {
        for (auto& [success, error] : Take())
            if (error) error(message);
    }

private:
    // Emptied before anyone is answered, so an answer may queue a new caller.
    std::vector<std::pair<Success, Error>> Take() {
        auto waiting = std::move(_waiting);
        _waiting.clear();
        return waiting;
    }
    std::vector<std::pair<Success, Error>> _waiting;
};

}  // namespace Korv
