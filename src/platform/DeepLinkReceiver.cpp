#include "platform/DeepLinkReceiver.h"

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

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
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
    if (q == std::string_view::npos) return values;
    rest = rest.substr(q + 1);
    if (auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    while (!rest.empty()) {
        auto amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (pair.empty()) continue;
        auto eq = pair.find('=');
        values.Set(Decode(pair.substr(0, eq)), eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1)));
    }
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
        Receiver().pending.reset();
        handler(*pending);
    }
    return subscription;
}

void DeepLinkReceiver::Reset() {
    Receiver().pending.reset();
}

}  // namespace Korv::Platform
