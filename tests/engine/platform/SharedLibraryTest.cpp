// Optional libraries opened at run time: the first name that opens wins, and what is missing is
// named in the error.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/platform/SharedLibrary.h"

namespace paw::test {
namespace {

TEST(SharedLibrary, OpensTheFirstNameThatLoadsAndNamesWhatIsMissing) {
    std::string error;
    EXPECT_EQ(SharedLibrary::Open({"libpaw-no-such-library.so"}, error), nullptr);
    EXPECT_NE(error.find("libpaw-no-such-library.so"), std::string::npos) << error;

    error.clear();
    const SharedLibrary* libc = SharedLibrary::Open({"libpaw-no-such-library.so", "libc.so.6"}, error);
    ASSERT_NE(libc, nullptr) << error;
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(libc->Bind("strlen", length, error));
    EXPECT_EQ(length("paws"), 4u);

    decltype(&std::strlen) missing = nullptr;
    EXPECT_FALSE(libc->Bind("paw_no_such_function", missing, error));
    EXPECT_EQ(error, "libc.so.6 has no paw_no_such_function");
}

}  // namespace
}  // namespace paw::test
