#pragma once
// Plain http is accepted only for a server on this machine (the local
// stand-ins); every other host must be reached over https.
#include <string_view>

namespace Korv {

// "http://127.0.0.1[:port][/...]" or "http://localhost[:port][/...]". The
// port is digits only, so "http://localhost:80@elsewhere" (a user name and
// another host) is not this machine.
inline bool IsLoopbackHttp(std::string_view url) {
    for (std::string_view host : {std::string_view("http://127.0.0.1"), std::string_view("http://localhost")}) {
        if (url.substr(0, host.size()) != host) continue;
        std::string_view rest = url.substr(host.size());
        if (!rest.empty() && rest[0] == ':') {
            std::size_t digits = 1;
            while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
            if (digits == 1) return false;
            rest = rest.substr(digits);
        }
        if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return true;
    }
    return false;
}

// The address may be used: https anywhere, plain http to this machine only.
inline bool IsHttpsOrLoopbackHttp(std::string_view url) {
    return url.substr(0, 8) == "https://" || IsLoopbackHttp(url);
}

}  // namespace Korv
