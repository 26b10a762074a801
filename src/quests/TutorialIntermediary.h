#pragma once
// Lets features ask about the tutorials without knowing the tutorial
// manager, as far as they ask so far: whether the initial tutorial is done.
// The link to the tutorial manager comes with the quests.
#include <functional>

namespace Korv {

class TutorialIntermediary {
public:
    // False while no tutorial manager is linked.
    bool InitialTutorialFinished() const { return _initialTutorialFinished ? _initialTutorialFinished() : false; }
    // Links the answer of the tutorial manager; an empty function unlinks.
    void SetInitialTutorialFinished(std::function<bool()> initialTutorialFinished) {
        _initialTutorialFinished = std::move(initialTutorialFinished);
    }

private:
    std::function<bool()> _initialTutorialFinished;
};

}  // namespace Korv
