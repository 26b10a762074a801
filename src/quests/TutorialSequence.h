#pragma once
// An ordered list of tutorials: one may begin only once the one before it
// is finished.
#include <cstdint>
#include <vector>

#include "quests/types/TutorialSequenceType.h"
#include "quests/types/TutorialType.h"

namespace Korv {

class TutorialManager;

class TutorialSequence {
public:
    TutorialSequence(TutorialSequenceType sequenceType, std::vector<TutorialType> tutorials,
                     const TutorialManager& tutorialManager)
        : _sequenceType(sequenceType), _tutorials(std::move(tutorials)), _tutorialManager(tutorialManager) {}

    TutorialSequenceType SequenceType() const { return _sequenceType; }
    const std::vector<TutorialType>& Tutorials() const { return _tutorials; }
    bool Contains(TutorialType type) const { return GetTutorialNumberInSequence(type) >= 0; }
    // The first index holding the type, -1 when absent.
    std::int32_t GetTutorialNumberInSequence(TutorialType type) const;
    // Absent: false; first: true; otherwise whether the one before is finished.
    bool IsPreviousTutorialFinished(TutorialType type) const;

private:
    TutorialSequenceType _sequenceType;
    std::vector<TutorialType> _tutorials;
    const TutorialManager& _tutorialManager;
};

// Watches some game state while no tutorial runs and asks the manager to
// try starting one when it changes; the manager's order decides which.
class TutorialTrigger {
public:
    explicit TutorialTrigger(TutorialManager& tutorialManager) : _tutorialManager(tutorialManager) {}
    virtual ~TutorialTrigger() = default;
    TutorialTrigger(const TutorialTrigger&) = delete;
    TutorialTrigger& operator=(const TutorialTrigger&) = delete;

    void Enable();
    void Disable();
    bool Enabled() const { return _enabled; }

protected:
    virtual bool CanStart() const = 0;
    virtual void EnableImpl() = 0;
    virtual void DisableImpl() = 0;
    void TryStartTutorial();
    void TryStartTutorial(TutorialType type);

private:
    TutorialManager& _tutorialManager;
    bool _enabled = false;
};

}  // namespace Korv
