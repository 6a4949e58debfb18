// A counter of "have of need": short, met exactly, met with items to spare, nothing needed.
#include <gtest/gtest.h>

#include "global/CountText.h"

namespace {

TEST(CountText, ReadsHaveOfNeedUntilMetThenNeedOfNeedWithACheck) {
    const struct {
        int have, need;
        const char* text;
    } cases[] = {
        {0, 1, "0/1"}, {1, 2, "1/2"}, {2, 2, "2/2 ✓"}, {3, 2, "2/2 ✓"}, {0, 0, "0/0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::Logics::Global::CountText(c.have, c.need), c.text)
            << c.have << " of " << c.need;
}

}  // namespace
