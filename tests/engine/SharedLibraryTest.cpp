// A library opened when first needed: its functions are found by name, and a library or a
// function that is not there is said by name instead of failing later.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

TEST(SharedLibrary, FunctionsAreFoundByNameAndWhatIsMissingIsNamed) {
    struct Case {
        const char* library;
        const char* function;
        bool found;
        const char* error;
    };
    const Case cases[] = {
        {"libc.so.6", "strlen", true, ""},
        {"libc.so.6", "no_such_function", false, "libc.so.6 has no no_such_function"},
        {"libno-such-library.so.0", "strlen", false, "libno-such-library.so.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.library) + " " + c.function);
        SharedLibrary library(c.library);
        std::size_t (*fn)(const char*) = nullptr;
        EXPECT_EQ(library.Find(fn, c.function), c.found);
        EXPECT_EQ(fn != nullptr, c.found);
        if (c.found) {
            EXPECT_EQ(fn("four"), 4u);
        }
        EXPECT_NE(library.error().find(c.error), std::string::npos) << library.error();
        if (!c.found) {
            EXPECT_FALSE(library.error().empty());
        }
    }
}

}  // namespace
}  // namespace engine
