/*
 * Turns popup events into plain strings, so a test can compare what happened, and in which order,
 * with a list of expected entries. Requests carry a name, NameOf reads it back, and the log's
 * handlers build their entries from it.
 */
#include "support/popups/PopupTestSupport.h"

namespace Korv::Testing {

// The base takes these flags in another order than TestPopupOptions declares them: firstInQueue is
// second there but fourth here.
TestPopupRequest::TestPopupRequest(std::string name, Options options, const std::type_info& popupType)
    : PopupRequest(popupType, options.enqueue, options.dismissable, options.showModalBackground, options.firstInQueue,
                   options.fastDisappear, options.hiddenHudRegion),
      _name(std::move(name)) {}

std::shared_ptr<TestPopupRequest> MakeRequest(const std::string& name, TestPopupRequest::Options options) {
    return std::make_shared<TestPopupRequest>(name, options);
}

std::string NameOf(const PopupRequestPtr& request) {
    if (!request) return "null";
    if (auto* named = dynamic_cast<const TestPopupRequest*>(request.get())) return named->Name();
    return "?";
}

std::vector<std::string> Names(const std::vector<PopupRequestPtr>& requests) {
    std::vector<std::string> out;
    for (const auto& r : requests) out.push_back(NameOf(r));
    return out;
}

// The log is also the owner key under which its destructor removes the handlers, so the manager
// must outlive it.
PopupEventLog::PopupEventLog(PopupManager& manager) : _manager(manager) {
    manager.PopupOpenedEvent.Add([this](PopupRequestPtr r) { entries.push_back("open " + NameOf(r)); }, this);
    manager.CurrentPopupChangedEvent.Add([this](PopupRequestPtr r) { entries.push_back("current " + NameOf(r)); },
                                         this);
    manager.PopupClosedEvent.Add(
        [this](PopupRequestPtr r, bool instant) { entries.push_back("closed " + NameOf(r) + (instant ? " instant" : "")); },
        this);
}

PopupEventLog::~PopupEventLog() {
    _manager.PopupOpenedEvent.RemoveOwner(this);
    _manager.CurrentPopupChangedEvent.RemoveOwner(this);
    _manager.PopupClosedEvent.RemoveOwner(this);
    // Followed sequences are held weakly: logging does not keep one alive, and those already gone
    // are skipped.
    for (const auto& weak : _followed)
        if (auto s = weak.lock()) s->SequenceDisposedEvent.RemoveOwner(this);
}

void PopupEventLog::Follow(const PopupSequencePtr& sequence, const std::string& name) {
    sequence->SequenceDisposedEvent.Add([this, name] { entries.push_back("disposed " + name); }, this);
    _followed.push_back(sequence);
}

}  // namespace Korv::Testing
