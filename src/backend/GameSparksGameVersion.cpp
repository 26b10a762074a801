/*
 * Turns a game version into three integers from dotted text or a data object, and back into either
 * form. Both parsing constructors start from the zeros set in the class and overwrite only what
 * they can read, so partly unusable input still leaves a complete version.
 */
#include "backend/GameSparksGameVersion.h"

#include <vector>

#include "core/InvariantNumber.h"
#include "core/Log.h"

namespace Korv {

GameSparksGameVersion::GameSparksGameVersion(const std::string& gameVersion) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        // Empty parts are kept and counted: "3..1" gives "3", "" and "1", whereas "3.6" gives two
        // parts and is refused below with all three numbers still 0.
        auto dot = gameVersion.find('.', start);
        parts.push_back(gameVersion.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 3) {
        Log::Error("Invalid version format! Should be x.y.z, is " + gameVersion);
        return;
    }
    const char* names[3] = {"Major", "Minor", "Revision"};
    int* numbers[3] = {&Major, &Minor, &Revision};
    // Each part is handled alone: for "3.x.2" Major becomes 3 and Revision 2, and only Minor keeps
    // its 0.
    for (int i = 0; i < 3; ++i) {
        std::int32_t value = 0;
        if (InvariantNumber::TryParseInt32(parts[i], value)) {
            *numbers[i] = value;
        } else {
            Log::Error(std::string("Invalid version format! ") + names[i] + " version (" + gameVersion +
                       ") is not an integer!");
        }
    }
}

GameSparksGameVersion::GameSparksGameVersion(const GSData* data) {
    if (!data) return;
    auto read = [data](const char* key) {
        const JsonValue* value = data->Find(key);
        // Only an entry held as a 64-bit integer counts; a number held as text or as a double
        // reads as 0.
        const std::int64_t* number = value ? value->Get<std::int64_t>() : nullptr;
        return number ? static_cast<int>(*number) : 0;
    };
    Major = read("Major");
    Minor = read("Minor");
    Revision = read("Revision");
}

GSData GameSparksGameVersion::ToGSData() const {
    GSData data;
    data.Set("Major", Major);
    data.Set("Minor", Minor);
    data.Set("Revision", Revision);
    return data;
}

std::string GameSparksGameVersion::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
}

}  // namespace Korv
