#pragma once
// The install-attribution service: told once, when the application starts,
// which app this is and in which environment it runs; nothing is read back.
// The desktop has no such service, so this stand-in only keeps what it was
// started with.
#include <string>

namespace Korv::Platform {

struct AttributionConfig {
    std::string appToken;
    std::string environment;
};

class AttributionService {
public:
    static constexpr const char* ProductionEnvironment = "production";

    // The first start counts; later ones are ignored, as the service starts once.
    static void Start(const AttributionConfig& config);
    static bool IsStarted();
    // What the first start gave (empty before it).
    static const AttributionConfig& Config();
};

}  // namespace Korv::Platform
