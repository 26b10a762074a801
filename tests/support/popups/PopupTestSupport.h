#pragma once
// Popup queue tests: named requests with a switchable validity, sequences
// with the two waiting behaviours features use, and a log of the manager's
// events ("open A", "current A", "closed A", "closed A instant",
// "disposed S").
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRequest.h"
#include "ui/popups/PopupSequence.h"

namespace Korv::Testing {

struct TestPopupOptions {
    bool enqueue = true;
    bool firstInQueue = false;
    bool dismissable = true;
    bool showModalBackground = true;
    HUDRegionType hiddenHudRegion = PopupRequest::DefaultHiddenHudRegion;
    bool fastDisappear = false;
};

class TestPopupRequest : public PopupRequest {
public:
    using Options = TestPopupOptions;

    explicit TestPopupRequest(std::string name, Options options = {},
                              const std::type_info& popupType = typeid(TestPopupRequest));

    const std::string& Name() const { return _name; }
    bool IsValid() const override { return valid; }
    bool valid = true;

private:
    std::string _name;
};

// A second request class, for look-ups by class.
class OtherTestPopupRequest : public TestPopupRequest {
public:
    using TestPopupRequest::TestPopupRequest;
};

std::shared_ptr<TestPopupRequest> MakeRequest(const std::string& name, TestPopupOptions options = {});

// Stays active while `hold` is set, also with an empty queue.
class HoldingPopupSequence : public PopupSequence {
public:
    bool MayDisposeWhenEmpty() const override { return !hold && PopupSequence::MayDisposeWhenEmpty(); }
    bool hold = true;
};

// Opens its next request only when no popup is open.
class WaitForClosedPopupSequence : public PopupSequence {
public:
    bool CanProgress(bool hasOpenPopups) const override { return !hasOpenPopups; }
};

// The name of a test request, "?" for another kind, "null" for none.
std::string NameOf(const PopupRequestPtr& request);
std::vector<std::string> Names(const std::vector<PopupRequestPtr>& requests);

class PopupEventLog {
public:
    explicit PopupEventLog(PopupManager& manager);
    ~PopupEventLog();
    PopupEventLog(const PopupEventLog&) = delete;
    PopupEventLog& operator=(const PopupEventLog&) = delete;

    // Also logs the sequence's disposal under that name.
    void Follow(const PopupSequencePtr& sequence, const std::string& name);

    std::vector<std::string> entries;

private:
    PopupManager& _manager;
    std::vector<std::weak_ptr<PopupSequence>> _followed;
};

}  // namespace Korv::Testing
