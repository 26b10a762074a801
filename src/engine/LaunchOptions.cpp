#include "engine/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>

namespace Korv {

const char* LaunchOptions::Usage() {
    return "usage: harborfell [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR]\n";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            long n = std::strtol(v->c_str(), &end, 10);
            if (errno != 0 || end == v->c_str() || *end != '\0' || n < 0) {
                error = "--frames takes a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            options.frames = n;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return std::nullopt;
            options.screenshotPath = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            options.dataDir = *v;
        } else if (a == "--help" || a == "-h") {
            options.showHelp = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace Korv
