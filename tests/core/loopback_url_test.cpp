// Which addresses may be reached over plain http: only a server on this
// machine, however the address is spelt to look like one.
#include "core/LoopbackUrl.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace Korv;

namespace {

struct Case {
    std::string_view url;
    bool allowed;
};

TEST(LoopbackUrl, PlainHttpOnlyToThisMachineHttpsAnywhere) {
    const Case cases[] = {
        {"https://api.example.com/path", true},
        {"http://127.0.0.1", true},
        {"http://127.0.0.1:8080/leaderboard", true},
        {"http://localhost:5000", true},
        {"http://localhost/info?tab=world", true},
        {"http://localhost#top", true},
        {"http://api.example.com/path", false},
        {"http://localhost.example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost@example.com/", false},
        // A user name and password before another host.
        {"http://localhost:80@example.com/", false},
        {"http://127.0.0.1:pass@example.com", false},
        {"http://localhost:/", false},
        {"ftp://localhost/", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsHttpsOrLoopbackHttp(c.url), c.allowed) << c.url;
}

}  // namespace
