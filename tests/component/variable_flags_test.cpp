// ClearVariableClasses and ClearVariableHandling on host variables.
#include "server/variable_flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_support.h"

namespace ddk::testing {
namespace {

using comrt::ComPtr;

// Each test gets a fresh variable created through the host, and every flag the tests touch is set
// on that variable.
class VariableFlags : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        variable_ = comrt::CreateInstance<IDDVariable>(hosttypes::CLSID_DDVariable);
    }
    void TearDown() override {
        variable_ = nullptr;
        WithHost::TearDown();
    }

    // The class set is fetched anew on each call, so SetClass and Class each ask the variable for
    // its set before reading or writing a flag.
    ComPtr<IDDClassSet> Classes() {
        ComPtr<IDDClassSet> classes;
        comrt::check(variable_->get_Class(classes.put()));
        return classes;
    }
    void SetClass(std::int32_t index, bool value) {
        comrt::check(Classes()->put_Flag(&index, value ? VARIANT_TRUE : VARIANT_FALSE));
    }
    VARIANT_BOOL Class(std::int32_t index) {
        VARIANT_BOOL value = 0;
        comrt::check(Classes()->get_Flag(&index, &value));
        return value;
    }
    VARIANT_BOOL Handling(std::int32_t index) {
        VARIANT_BOOL value = 0;
        comrt::check(variable_->get_Handling(&index, &value));
        return value;
    }

    // This takes a set rather than the variable, so a test can pass one set fetched before tracing
    // starts. Guarded turns what the call raises into the HRESULT the tests compare.
    HRESULT ClearClasses(IDDClassSet* set) {
        return comrt::Guarded([&] { ClearVariableClasses(host().Kernel(), host().ComponentModel(), set); });
    }
    HRESULT ClearHandling() {
        IDDVariable* obj = variable_.get();
        return comrt::Guarded([&] { ClearVariableHandling(host().Kernel(), host().ComponentModel(), obj); });
    }

    // Each traced entry becomes its member name with only its first argument, for example
    // "IDDClassSet.Flag put(" plus the formatted index plus ")". The flag value written is checked
    // separately.
    static std::vector<std::string> Calls() {
        std::vector<std::string> members;
        for (const auto& call : refhost::Trace::Entries())
            members.push_back(call.member + "(" + (call.args.empty() ? "" : call.args[0]) + ")");
        return members;
    }

    ComPtr<IDDVariable> variable_;
};

TEST_F(VariableFlags, ClassesAreClearedOneCallPerIndexAscending) {
    // This runs twice, once with all 13 flags false and once with all true. It shows that the
    // clear writes every index whatever its prior value.
    for (bool before : {false, true}) {
        for (std::int32_t i = 0; i < 13; ++i) SetClass(i, before);
        // The set is fetched before the trace starts, so only the calls made by the clear are
        // recorded.
        const auto classes = Classes();
        refhost::Trace::Clear();
        refhost::Trace::On();
        ASSERT_EQ(ClearClasses(classes.get()), S_OK);
        refhost::Trace::Off();
        std::vector<std::string> expected;
        for (std::int32_t i = 0; i < 13; ++i) {
            expected.push_back("IDDClassSet.Flag put(" + refhost::Format(&i) + ")");
            EXPECT_EQ(Class(i), VARIANT_FALSE) << i;
        }
        EXPECT_EQ(Calls(), expected);
        // The last argument of each traced call is the value written, and it must be the zero
        // flag.
        for (const auto& call : refhost::Trace::Entries())
            EXPECT_EQ(call.args.back(), refhost::Format(refhost::Flag{0}));
    }
}

TEST_F(VariableFlags, AFailingClassCallStopsAtItsIndex) {
    for (std::int32_t i = 0; i < 13; ++i) SetClass(i, true);
    const auto classes = Classes();
    // The clear makes one call per index from 0 upward, so the sixth call is index 5. Indexes 0 to
    // 4 end cleared and 5 to 12 stay true, which shows the clear stops at the failure.
    refhost::Faults::FailNth(6, SweepFailure);  // the call for index 5
    EXPECT_EQ(ClearClasses(classes.get()), SweepFailure);
    for (std::int32_t i = 0; i < 13; ++i) EXPECT_EQ(Class(i), i < 5 ? VARIANT_FALSE : VARIANT_TRUE) << i;
}

TEST_F(VariableFlags, HandlingIsClearedWriteThenRead) {
    for (std::int32_t i : {0, 1}) comrt::check(variable_->put_Handling(&i, VARIANT_TRUE));
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(ClearHandling(), S_OK);
    refhost::Trace::Off();
    // The expected order writes index 0 first and then index 1.
    const std::int32_t write = 0;
    const std::int32_t read = 1;
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IDDVariable.Handling put(" + refhost::Format(&write) + ")",
                                                 "IDDVariable.Handling put(" + refhost::Format(&read) + ")"}));
    EXPECT_EQ(Handling(0), VARIANT_FALSE);
    EXPECT_EQ(Handling(1), VARIANT_FALSE);

    for (std::int32_t i : {0, 1}) comrt::check(variable_->put_Handling(&i, VARIANT_TRUE));
    // Failing the second call leaves index 0 cleared and index 1 still true. The failure code
    // comes back unchanged.
    refhost::Faults::FailNth(2, SweepFailure);
    EXPECT_EQ(ClearHandling(), SweepFailure);
    EXPECT_EQ(Handling(0), VARIANT_FALSE);
    EXPECT_EQ(Handling(1), VARIANT_TRUE);
}

// Null objects give E_POINTER even when the kernel and component model passed are null as well.
TEST_F(VariableFlags, NullObjectsAreRefused) {
    IDDClassSet* noClasses = nullptr;
    IDDVariable* noVariable = nullptr;
    EXPECT_EQ(comrt::Guarded([&] { ClearVariableClasses(nullptr, nullptr, noClasses); }), E_POINTER);
    EXPECT_EQ(comrt::Guarded([&] { ClearVariableHandling(nullptr, nullptr, noVariable); }), E_POINTER);
}

}  // namespace
}  // namespace ddk::testing
