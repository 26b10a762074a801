#pragma once
// A parameterless callback with an identity: two Actions are equal when they
// call the same method on the same target object, however often they were
// built. The delayed-call tables (ActionInvoker, RoutineRunner) key on that
// identity, so a caller cancels a call with an Action built the same way it
// was registered. The one form for comparable callbacks in the game.
//
//   Action::Bind(this, &Building::OnTick, "OnTick")   // member function
//   Action::Function(&Autosave)                         // free function
//   Action::Make(owner, "refresh", [this] { ... })      // explicit identity
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Korv {

class Action {
public:
    Action() = default;

    template <typename T>
    static Action Bind(T* target, void (T::*method)(), std::string_view name = {}) {
        Action a;
        a.target_ = target;
        static_assert(sizeof(method) <= sizeof(Key), "member pointer too large");
        std::memcpy(a.key_.data(), &method, sizeof(method));
        a.keySize_ = sizeof(method);
        a.name_ = name.empty() ? std::string("<member>") : std::string(name);
        a.fn_ = std::make_shared<std::function<void()>>([target, method] { (target->*method)(); });
        return a;
    }

    static Action Function(void (*fn)(), std::string_view name = {}) {
        Action a;
        std::memcpy(a.key_.data(), &fn, sizeof(fn));
        a.keySize_ = sizeof(fn);
        a.name_ = name.empty() ? std::string("<function>") : std::string(name);
        a.fn_ = std::make_shared<std::function<void()>>(fn);
        return a;
    }

    // An action whose identity is (target, key) — for lambdas.
    static Action Make(const void* target, std::string_view key, std::function<void()> fn) {
        Action a;
        a.target_ = target;
        a.textKey_ = std::string(key);
        a.name_ = a.textKey_;
        a.fn_ = std::make_shared<std::function<void()>>(std::move(fn));
        return a;
    }

    void operator()() const {
        if (fn_ && *fn_) (*fn_)();
    }
    bool IsValid() const { return fn_ && *fn_; }
    explicit operator bool() const { return IsValid(); }
    // The method's name, for log lines.
    const std::string& MethodName() const { return name_; }
    const void* Target() const { return target_; }

    friend bool operator==(const Action& a, const Action& b) {
        return a.target_ == b.target_ && a.keySize_ == b.keySize_ &&
               std::memcmp(a.key_.data(), b.key_.data(), a.keySize_) == 0 && a.textKey_ == b.textKey_;
    }

    struct Hash {
        std::size_t operator()(const Action& a) const {
            std::size_t h = std::hash<const void*>()(a.target_);
            for (std::size_t i = 0; i < a.keySize_; ++i) h = h * 131 + static_cast<unsigned char>(a.key_[i]);
            return h ^ (std::hash<std::string>()(a.textKey_) << 1);
        }
    };

private:
    using Key = std::array<char, 16>;
    const void* target_ = nullptr;
    Key key_{};
    std::size_t keySize_ = 0;
    std::string textKey_;
    std::string name_;
    std::shared_ptr<std::function<void()>> fn_;
};

}  // namespace Korv
