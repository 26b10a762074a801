#include "core/HugePages.h"

#include <gtest/gtest.h>

#include <memory>

using Korv::HugePageBytes;
using Korv::WholeHugePagesIn;

// Only the huge pages wholly inside a block may be asked for: the rest of a
// page that sticks out belongs to the blocks beside it.
TEST(HugePages, OnlyTheWholePagesInsideABlockAreAskedFor) {
    constexpr std::uintptr_t P = HugePageBytes;
    struct Case {
        const char* name;
        std::uintptr_t start;
        std::size_t bytes;
        std::uintptr_t first, end;  // equal: none
    };
    const Case cases[] = {
        {"exactly one page", 4 * P, P, 4 * P, 5 * P},
        {"aligned start, end inside the next page", 4 * P, P + 4096, 4 * P, 5 * P},
        {"start past a boundary", 4 * P + 4096, 2 * P, 5 * P, 6 * P},
        {"a page's worth across a boundary", 4 * P + 4096, P, 5 * P, 5 * P},
        {"smaller than a page", 4 * P, 4096, 4 * P, 4 * P},
        {"many pages, both ends ragged", 3 * P + 64, 5 * P, 4 * P, 8 * P},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto span = WholeHugePagesIn(c.start, c.bytes);
        if (c.first == c.end) {
            EXPECT_GE(span.first, span.end);
        } else {
            EXPECT_EQ(span.first, c.first);
            EXPECT_EQ(span.end, c.end);
        }
    }
}

// A hint on a block of the program's own, large or small, leaves its bytes
// as they are.
TEST(HugePages, AdvisingABlockKeepsWhatItHolds) {
    for (std::size_t bytes : {std::size_t{100}, 3 * HugePageBytes + 123}) {
        SCOPED_TRACE(bytes);
        auto block = std::make_unique<unsigned char[]>(bytes);
        for (std::size_t i = 0; i < bytes; i += 4093) block[i] = static_cast<unsigned char>(i % 251 + 1);
        Korv::AdviseHugePages(block.get() + 1, bytes - 1);
        for (std::size_t i = 0; i < bytes; i += 4093) ASSERT_EQ(block[i], static_cast<unsigned char>(i % 251 + 1)) << i;
    }
}
