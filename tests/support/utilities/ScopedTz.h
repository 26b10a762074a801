#pragma once
// Sets TZ for a test and restores the previous value, so local midnights
// can be checked in more than one zone.
#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Korv::Testing {

class ScopedTz {
public:
    explicit ScopedTz(const char* value) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", value, 1);
        tzset();
    }
    ~ScopedTz() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace Korv::Testing
