#pragma once
// The url-encoded form of HTML forms and query strings: "a=1&b=two+words".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korv::FormEncoding {

// Every byte but letters, digits and "-_.~" as "%XX" (a blank too, so the
// text reads the same in a query and in a form body).
inline std::string Encode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// "name=value&..." with both sides encoded, in the fields' order.
inline std::string Encode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += Encode(name) + "=" + Encode(value);
    }
    return out;
}

// "+" is a blank and "%XX" a byte; a "%" without two hex digits stays as it is.
inline std::string Decode(std::string_view text) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The decoded fields in their order; a field without "=" has an empty value.
inline std::vector<std::pair<std::string, std::string>> Parse(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!text.empty()) {
        auto amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        if (pair.empty()) continue;
        auto eq = pair.find('=');
        fields.emplace_back(Decode(pair.substr(0, eq)),
                            eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1)));
    }
    return fields;
}

}  // namespace Korv::FormEncoding
