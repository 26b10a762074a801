#pragma once
// "Is my owner still there?" for plain objects (models, managers, clients)
// whose callbacks can come back after the owner is gone: an answer from the
// backend, a store purchase, a routine's wake-up. The owner holds a
// LifeToken; a callback copies a LifeWatch of it and asks Alive() before it
// touches the owner. The token ends when its owner is destroyed, or earlier
// with End() (an owner released but not yet freed), and every watch of it
// reads as ended from then on. Scene objects and components use the
// engine's WeakRef instead, which the engine ends when it destroys them.
//
// Watches may be asked from any thread; the token is ended on its owner's.
#include <memory>

namespace Korv {

class LifeWatch {
public:
    // Watches nothing, so never alive.
    LifeWatch() = default;

    bool Alive() const { return !_life.expired(); }

private:
    friend class LifeToken;
    explicit LifeWatch(std::weak_ptr<const void> life) : _life(std::move(life)) {}

    std::weak_ptr<const void> _life;
};

class LifeToken {
public:
    LifeToken() : _life(std::make_shared<const bool>(true)) {}
    // A copied owner is another object with a life of its own, so tokens are
    // not copied; a moved one carries its life (and its watches) along and
    // leaves the moved-from token ended.
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    LifeToken(LifeToken&&) noexcept = default;
    LifeToken& operator=(LifeToken&&) noexcept = default;
    ~LifeToken() = default;

    LifeWatch Watch() const { return LifeWatch(_life); }
    // The owner is gone for its callbacks from now on.
    void End() noexcept { _life.reset(); }
    bool Ended() const { return !_life; }

private:
    std::shared_ptr<const void> _life;
};

}  // namespace Korv
