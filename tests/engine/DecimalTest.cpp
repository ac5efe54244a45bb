// Decimal texts read as numbers the same whatever the machine's locale: the whole text or nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/core/Decimal.h"

namespace paw::test {
namespace {

TEST(Decimal, ReadsTheWholeTextOrNothing) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const std::vector<Case> cases = {
        {"0.5", true, 0.5}, {"-12.25", true, -12.25}, {"3", true, 3.0},   {"1e3", true, 1000.0},
        {"", false, 0},     {"0.5x", false, 0},       {" 0.5", false, 0}, {"+1", false, 0},
        {"x", false, 0},    {"1,5", false, 0},        {"0.5 ", false, 0},
    };
    for (const Case& c : cases) {
        double d = 99.0;
        EXPECT_EQ(ParseDecimal(c.text, d), c.ok) << c.text;
        EXPECT_EQ(d, c.ok ? c.value : 99.0) << c.text;
        float f = 99.0f;
        EXPECT_EQ(ParseDecimal(c.text, f), c.ok) << c.text;
        EXPECT_EQ(f, c.ok ? static_cast<float>(c.value) : 99.0f) << c.text;
    }
}

TEST(Decimal, APointIsAPointInAnyLocale) {
    // A locale with a decimal comma, where the machine has one; the C locale otherwise.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    double d = 0.0;
    EXPECT_TRUE(ParseDecimal("2.5", d));
    EXPECT_EQ(d, 2.5);
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
}  // namespace paw::test
