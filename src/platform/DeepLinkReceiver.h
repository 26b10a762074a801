#pragma once
// The platform's deep-link receiver: a link that opened the game
// (--deep-link URL) waits as pending and is delivered to the first
// subscriber; later links (the input script's "deeplink URL") are raised
// at once. A link is taken apart into its query values, percent-decoded;
// a link over 2 KB is refused.
#include <functional>
#include <optional>
#include <string>

#include "core/Event.h"
#include "core/OrderedMap.h"

namespace Korv::Platform {

class DeepLinkReceiver {
public:
    using QueryValues = OrderedMap<std::string, std::string>;
    static constexpr std::size_t MaxLinkBytes = 2048;

    // None when the link is refused (too long).
    static std::optional<QueryValues> ParseQuery(const std::string& url);
    // The link the game was opened with.
    static void SetPendingLink(const std::string& url);
    // A link arriving while the game runs.
    static void ReceiveLink(const std::string& url);
    // Subscribes; a pending link is delivered to the handler during the call.
    static Subscription Subscribe(std::function<void(const QueryValues&)> handler);
    static void Reset();
};

}  // namespace Korv::Platform
