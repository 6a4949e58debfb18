// Version strings as the boot compares them: parsed part by part, ordered numerically.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kit/util/ZRVersion.h"

using ZRKit::ZRVersion;

// Version text is parsed into three numbers, compared and printed back, and malformed text is
// refused. Parse and TryParse reject the same inputs in two ways: the first throws, the second
// returns an empty optional. Comparison works on the parsed numbers, so the leftmost part that
// differs decides.
TEST(ZRVersion, ParsesThreeNumbersAndPrintsThemWithAV) {
    ZRVersion v = ZRVersion::Parse("1.2.3");
    EXPECT_EQ(v, (ZRVersion{1, 2, 3}));
    EXPECT_EQ(v.ToString(), "v1.2.3");
    EXPECT_EQ(ZRVersion::Parse("0.0.10").ToString(), "v0.0.10");
    // Only the first three parts count.
    EXPECT_EQ(ZRVersion::Parse("4.5.6.7"), (ZRVersion{4, 5, 6}));
}

TEST(ZRVersion, ComparesNumericallyPartByPart) {
    struct Case {
        const char *newer, *older;
    };
    // Compared as text, "1.10.0" would sort before "1.9.9" because '1' is less than '9'; as
    // numbers, 10 beats 9.
    for (const Case& c : {Case{"1.10.0", "1.9.9"}, Case{"0.0.10", "0.0.2"},
                          Case{"2.0.0", "1.99.99"}, Case{"1.2.4", "1.2.3"}}) {
        SCOPED_TRACE(std::string(c.newer) + " vs " + c.older);
        auto newer = ZRVersion::Parse(c.newer), older = ZRVersion::Parse(c.older);
        EXPECT_GT(newer, older);
        EXPECT_FALSE(older > newer);
        EXPECT_NE(newer, older);
    }
    EXPECT_EQ(ZRVersion::Parse("0.0.2"), ZRVersion::Parse("0.0.2"));
    EXPECT_FALSE(ZRVersion::Parse("0.0.2") > ZRVersion::Parse("0.0.2"));
}

TEST(ZRVersion, TextThatIsNoVersionGivesNothingOrAClearError) {
    // Empty parts, signs, spaces and trailing letters are refused, and so is 99999999999, which is
    // too large for a 32-bit integer.
    for (const char* bad : {"", "1", "1.2", "1.2.", "a.b.c", "1..3", "-1.0.0", "+1.0.0", "1.2.3x",
                            " 1.2.3", "1.2.99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ZRVersion::TryParse(bad).has_value());
        try {
            ZRVersion::Parse(bad);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // The message must quote the rejected text, so even the empty string shows up as a
            // pair of quotes.
            EXPECT_NE(std::string(e.what()).find('"' + std::string(bad) + '"'), std::string::npos)
                << e.what();
        }
    }
    // A missing version equals no version.
    EXPECT_NE(ZRVersion::TryParse("1.2"), ZRVersion::TryParse("1.2.0"));
}
