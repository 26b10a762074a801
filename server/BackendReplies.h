#pragma once
// The backend stand-in's answer forms, shared by its services: an error
// entry, a script answer, and a request's text field ("" when missing or
// not a text).
#include <string>
#include <utility>

#include "core/Json.h"

namespace Korv::Server {

inline JsonObject Error(const char* key, const std::string& value) {
    JsonObject entries;
    entries.Set(key, value);
    JsonObject reply;
    reply.Set("error", std::move(entries));
    return reply;
}

inline JsonObject Script(JsonObject data) {
    JsonObject reply;
    reply.Set("scriptData", std::move(data));
    return reply;
}

inline std::string Text(const JsonObject& object, const char* key) {
    const JsonValue* value = object.Find(key);
    const auto* text = value ? value->Get<std::string>() : nullptr;
    return text ? *text : std::string();
}

}  // namespace Korv::Server
