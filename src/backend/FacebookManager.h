#pragma once
// The social network's connection, as far as the game reports to it so far:
// its app events (credits spent, level reached). Login and linking come with
// the backend.
#include <cstdint>
#include <string>

namespace Korv {

class FacebookAppEvents {
public:
    virtual ~FacebookAppEvents() = default;
    // A spend of a named currency.
    virtual void SpentCredits(const std::string& name, float amount) { (void)name, (void)amount; }
    virtual void LevelUp(std::int32_t level) { (void)level; }
};

class FacebookManager {
public:
    FacebookAppEvents& EventsImplementation() { return _events; }

private:
    FacebookAppEvents _events;
};

}  // namespace Korv
