// Every parameterised test shows its case by name in the test list and in a
// failure, never as the raw bytes of its parameter.
#include <gtest/gtest.h>

#include <string>

namespace ddk::testing {
namespace {

TEST(ParameterNames, EveryCaseIsPrintedReadably) {
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            if (!test.value_param()) continue;
            EXPECT_EQ(std::string(test.value_param()).find("-byte object"), std::string::npos)
                << suite.name() << "." << test.name() << " needs a PrintTo for its parameter";
        }
    }
}

}  // namespace
}  // namespace ddk::testing
