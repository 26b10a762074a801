/*
 * Takes the query values out of a link and hands them to the subscribers, or holds them until
 * there is one. One static state carries the event and a single pending slot, so a newer waiting
 * link replaces an older one.
 */
#include "platform/DeepLinkReceiver.h"

#include "core/FormEncoding.h"
#include "core/Log.h"

namespace Korv::Platform {

namespace {

struct State {
    Event<const DeepLinkReceiver::QueryValues&> activated;
    std::optional<DeepLinkReceiver::QueryValues> pending;
};
State& Receiver() {
    static State state;
    return state;
}

}  // namespace

std::optional<DeepLinkReceiver::QueryValues> DeepLinkReceiver::ParseQuery(const std::string& url) {
    if (url.size() > MaxLinkBytes) {
        Log::Warning("[DeepLinkReceiver] A deep link over 2 KB is refused");
        return std::nullopt;
    }
    QueryValues values;
    std::string_view rest = url;
    auto q = rest.find('?');
    // A link without a query gives an empty set, since none is kept for a refused link.
    if (q == std::string_view::npos) return values;
    rest = rest.substr(q + 1);
    if (auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    for (auto& [key, value] : FormEncoding::Parse(rest)) values.Set(std::move(key), std::move(value));
    return values;
}

void DeepLinkReceiver::SetPendingLink(const std::string& url) { Receiver().pending = ParseQuery(url); }

void DeepLinkReceiver::ReceiveLink(const std::string& url) {
    if (auto values = ParseQuery(url)) {
        if (Receiver().activated.Empty()) Receiver().pending = values;
        else Receiver().activated.Fire(*values);
    }
}

Subscription DeepLinkReceiver::Subscribe(std::function<void(const QueryValues&)> handler) {
    Subscription subscription = Receiver().activated.Subscribe(handler);
    if (auto pending = std::move(Receiver().pending)) {
        // A moved-from optional still counts as filled, so without the reset the next subscriber
        // would be handed a link too.
        Receiver().pending.reset();
        handler(*pending);
    }
    return subscription;
}

void DeepLinkReceiver::Reset() {
    Receiver().pending.reset();
}

}  // namespace Korv::Platform
