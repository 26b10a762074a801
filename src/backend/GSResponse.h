#pragma once
// One backend reply: a success may carry "scriptData", the event's result
// fields; an error carries "error", whose entries name the failure.
#include <string>

#include "backend/types/GSData.h"

namespace Korv {

struct GSResponse {
    GSData json;

    const GSData* ScriptData() const {
        const JsonValue* value = json.Find("scriptData");
        return value ? value->Get<GSData>() : nullptr;
    }
    const GSData* Errors() const {
        const JsonValue* value = json.Find("error");
        return value ? value->Get<GSData>() : nullptr;
    }
    bool HasErrors() const { return Errors() != nullptr && !Errors()->empty(); }
    std::string JSONString() const { return Json::Serialize(json); }
};

}  // namespace Korv
