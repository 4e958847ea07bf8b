// The call trace: members in call order with their arguments, creations
// through the class table, and nothing of the host's own work.
#include <mutex>
#include <thread>
#include <vector>

#include "comrt/variant.h"
#include "host_fixture.h"

namespace refhost::testing {
namespace {

using TraceTest = HostTest;

// Tracing starts before Init, so the whole registration is recorded. Each command adds eight
// lines: the command, its reference, the target, the reference list entry, the reference on the
// command, then the Items lookup, AsItem and the table entry. Two commands give sixteen lines.
TEST_F(TraceTest, RegistrationIsRecordedInCallOrderWithArguments) {
    StartTrace();
    ASSERT_EQ(host->Init(ItemKind_Command), S_OK);
    const std::vector<std::string> expected = {
        "new DDCommand",
        "new DDReference",
        "IDDReference.SetTarget(\"cmd_a\", 1)",
        "IDDReferenceList.Add(<DDReference cmd_a 1>, 0, 0)",
        "IDDCommand.Reference putref(<DDReference cmd_a 1>)",
        "IDDComponentModel.Items get",
        "IDDCommand.AsItem get",
        "IDDItemTable.Add(<DDCommand cmd_a>)",
        "new DDCommand",
        "new DDReference",
        "IDDReference.SetTarget(\"cmd_b\", 1)",
        "IDDReferenceList.Add(<DDReference cmd_b 1>, 0, 0)",
        "IDDCommand.Reference putref(<DDReference cmd_b 1>)",
        "IDDComponentModel.Items get",
        "IDDCommand.AsItem get",
        "IDDItemTable.Add(<DDCommand cmd_b>)",
    };
    // The vectors are compared whole, so an extra call, a missing call or a swapped order each
    // fails the test, not just a missing line.
    EXPECT_EQ(Trace::Lines(), expected);
}

// Init runs before StartTrace, so only the two computes are recorded. The list below checks that
// each line is present, not where it falls.
TEST_F(TraceTest, VariableRecipeShowsFlagsTextsAndTypedVariants) {
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    StartTrace();
    ASSERT_EQ(host->Compute("float_var"), S_OK);
    ASSERT_EQ(host->Compute("code_table"), S_OK);
    const auto lines = Trace::Lines();
    // The search is linear over the recorded lines and only answers whether a line occurs
    // somewhere.
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    for (const char* line : {
             "new DDVarType",
             "IDDVariable.VarType putref(<DDVarType>)",
             "IDDVarType.Kind put(0)",
             "IDDVarType.ScalingFactor put(I2 1)",
             "IDDVarType.DisplayFormat put(\"%G\")",
             "IDDVarType.ArithmeticOption put(0)",
             "IDDVarType.MinValue put(0, I2 3)",
             "IDDVarType.MaxValue put(0, I4 16777215)",
             "IDDVariable.Label put(\"Codes\")",
             "IDDClassSet.Flag put(6, False)",
             "IDDClassSet.Flag put(12, True)",
             "IDDVarType.Size put(1)",
             "IDDEnumEntry.Description put(\"One|fr|Un\")",
             "IDDEnumEntry.Help put(\"\")",
             "IDDVarType.EnumEntry putref(2, <DDEnumEntry>)",
         })
        EXPECT_TRUE(has(line)) << line;
    // Thirteen clears, in ascending order, before the one class is set.
    const auto flags = LinesOf("IDDClassSet.Flag put");
    // Fourteen is thirteen clears plus one set. Only the clears are checked by position here:
    // entries 0 to 12 must be put(0, False) through put(12, False), in that order.
    ASSERT_EQ(flags.size(), 14u);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(flags[i], "IDDClassSet.Flag put(" + std::to_string(i) + ", False)");
}

// Init runs untraced, so the trace starts at the compute of dev_var.
TEST_F(TraceTest, NestedCallsFollowTheCallThatMadeThem) {
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    StartTrace();
    ASSERT_EQ(host->Compute("dev_var"), S_OK);
    const auto lines = Trace::Lines();
    // The resolve line is found by its text. The line right after it must belong to code_table's
    // compute, so a nested call is listed where it happened, not after the outer call returns.
    const auto resolve = std::find(lines.begin(), lines.end(), "IDDKernel.ResolveVariable(<DDReference code_table 0>)");
    ASSERT_NE(resolve, lines.end());
    // code_table is computed inside the resolve, before the chain goes on.
    EXPECT_EQ(*(resolve + 1), "IDDVariable.Label put(\"Codes\")");
    // Reading the description is directly followed by writing it, with no other recorded call
    // between the two.
    const auto description = std::find(lines.begin(), lines.end(), "IDDEnumEntry.Description get");
    ASSERT_NE(description, lines.end());
    EXPECT_EQ(*(description + 1), "IDDEnumEntry.Description put(\"One|fr|Un\")");
}

// After Off, a compute records nothing. Clear first, so that an empty entry list proves it.
TEST_F(TraceTest, HostsOwnWorkAndTracingOffRecordNothing) {
    ASSERT_EQ(host->InitAll(), S_OK);
    Trace::Clear();
    Trace::Off();
    ASSERT_EQ(host->Compute("dev_var"), S_OK);
    EXPECT_TRUE(Trace::Entries().empty());

    // This untraced dump puts every item in the state the traced dumps start from, so each traced
    // dump adds the same number of entries.
    host->DumpJson();  // every item has been computed once since
    StartTrace();
    host->DumpJson();  // computes every item (traced), then reads them (not traced)
    const auto after = Trace::Entries().size();
    ASSERT_GT(after, 0u);
    host->DumpJson();
    // Exactly twice the count shows that a second dump repeats the same traced computes and that
    // its reads add no entries.
    EXPECT_EQ(Trace::Entries().size(), 2 * after);
    ASSERT_EQ(host->SetValue("dev_var", Variant::I2(1)), S_OK);
    // SetValue is the host's own work, so the count stays at two dumps' worth.
    EXPECT_EQ(Trace::Entries().size(), 2 * after);
}

// The plain counts see every call the trace records, traced or not.
TEST_F(TraceTest, CountsSeeEveryCallAlsoWithTracingOff) {
    // Seen holds what one run added to each counter, taken as after minus before, because the
    // counters only grow.
    struct Seen {
        std::uint64_t calls, creations, texts;
    };
    auto run = [&] {
        const CallCounts before = CountedCalls();
        EXPECT_EQ(host->Init(ItemKind_Command), S_OK);
        const CallCounts after = CountedCalls();
        return Seen{after.calls - before.calls, after.creations - before.creations, after.texts - before.texts};
    };
    StartTrace();
    const Seen traced = run();
    // Two commands: each a new command and reference, a target with its name
    // (a text), six calls more (see RegistrationIsRecordedInCallOrderWithArguments).
    EXPECT_EQ(traced.calls, Trace::Lines().size());
    EXPECT_EQ(traced.calls, 16u);
    EXPECT_EQ(traced.creations, 4u);
    EXPECT_EQ(traced.texts, 2u);
    // The second run repeats the command Init on the same host with tracing off. Equal differences
    // show that counting does not depend on the trace.
    Trace::Off();
    const Seen untraced = run();
    EXPECT_EQ(untraced.calls, traced.calls);
    EXPECT_EQ(untraced.creations, traced.creations);
    EXPECT_EQ(untraced.texts, traced.texts);
}

// Every thread counts apart; the totals see every call once the threads are
// done, also from threads that ended before (their counts stay), and an
// object destroyed on another thread than it was made on leaves the live
// count as it was.
TEST(ThreadCounts, TotalsSeeEveryThreadsCallsAndObjects) {
    // Each thread makes 250 rounds of two calls (get_Kind and SetTarget), so 500 calls per thread
    // and 4 × 3 × 500 = 6000 calls in all. Only SetTarget passes a text, so there are 3000 texts.
    constexpr int kThreads = 4, kRounds = 3, kCalls = 250;
    const std::size_t liveBefore = LiveObjects("DDReference");
    const CallCounts before = CountedCalls();
    // The vector keeps each reference alive after its thread ends. The lock guards it, since the
    // threads of a round push to it at once.
    std::vector<ComPtr<IDDReference>> made;
    std::mutex madeLock;
    // Each round starts new threads after the last round's threads have ended, so the totals must
    // also hold the counts of finished threads.
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                auto reference = MakeReference(u"x", ItemKind_Variable);
                BStr name(u"y");
                std::int32_t kind = ItemKind_Variable, read = 0;
                for (int i = 0; i < kCalls; ++i) {
                    reference->get_Kind(&read);
                    reference->SetTarget(name.addressof(), &kind);
                }
                std::lock_guard g(madeLock);
                made.push_back(std::move(reference));
            });
        // All threads are joined before the next round or the final read, so the read sees every
        // thread's calls.
        for (auto& t : threads) t.join();
    }
    const CallCounts after = CountedCalls();
    constexpr std::uint64_t kPerThread = 2 * kCalls;
    EXPECT_EQ(after.calls - before.calls, kThreads * kRounds * kPerThread);
    EXPECT_EQ(after.texts - before.texts, kThreads * kRounds * std::uint64_t{kCalls});
    EXPECT_EQ(after.creations - before.creations, 0u) << "made by the host itself";
    // Twelve references (4 threads × 3 rounds) are still alive through the vector.
    EXPECT_EQ(LiveObjects("DDReference"), liveBefore + kThreads * kRounds);
    // The main thread made none of them, yet destroying them here brings the live count back to
    // where it started.
    made.clear();  // destroyed on this thread
    EXPECT_EQ(LiveObjects("DDReference"), liveBefore);
}

// Each variant prints as its type tag followed by its value.
TEST(TraceFormat, VariantsPrintWithTheirType) {
    auto text = [](Variant v) { return Format(*v); };
    EXPECT_EQ(text(Variant::I2(3)), "I2 3");
    EXPECT_EQ(text(Variant::I4(16777215)), "I4 16777215");
    EXPECT_EQ(text(Variant::R4(1.5f)), "R4 1.5");
    EXPECT_EQ(text(Variant::R8(0.1)), "R8 0.1");
    // A quote inside the text is escaped with a backslash, and the whole text is put in quotes.
    EXPECT_EQ(text(Variant::Str(u"x\"y")), "BSTR \"x\\\"y\"");
    EXPECT_EQ(text(Variant::Bool(true)), "BOOL True");
    EXPECT_EQ(text(Variant::Bool(false)), "BOOL False");
    EXPECT_EQ(text(Variant()), "EMPTY");
    EXPECT_EQ(text(Variant::Null()), "NULL");
    EXPECT_EQ(Format(Flag{1}), "Bool(1)");  // a True that is not -1 shows
    EXPECT_EQ(Format(static_cast<BSTR>(nullptr)), "null");

    auto reference = MakeReference(u"deviceVariables", ItemKind_Array);
    // A reference prints its class, target name and kind number. Made with ItemKind_Array, it
    // shows 8.
    EXPECT_EQ(text(Variant::Object(reference)), "DISPATCH <DDReference deviceVariables 8>");
    std::int16_t i = 7;
    VARIANT byRef;
    // A by-reference I2 prints as BYREF plus the pointed-to value. The variable i must stay alive
    // while Format reads it.
    byRef.vt = VT_I2 | VT_BYREF;
    byRef.piVal = &i;
    EXPECT_EQ(Format(byRef), "BYREF I2 7");
}

// Objects the trace knows show their class and item name. Any other object shows as <object>, and
// a null pointer as null.
TEST_F(TraceTest, ObjectsAreDescribedByClassAndName) {
    ASSERT_EQ(host->Init(ItemKind_Array), S_OK);
    auto* array = host->Find<DDArray>("arr_a");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(Format(*Variant::Object(ComPtr<IDDArray>(array))), "DISPATCH <DDArray arr_a>");
    EXPECT_EQ(DescribeObject(array->ItemFace().get()), "<DDArray arr_a>");
    EXPECT_EQ(DescribeObject(model.get()), "<object>");
    EXPECT_EQ(DescribeObject(nullptr), "null");
}

TEST_F(TraceTest, AFailedCallIsRecordedWithItsCode) {
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    StartTrace();
    // Only the first Label put fails, with kInjected. That failure ends the compute, so the trace
    // holds just that call with its code in hex.
    Faults::FailFirst("IDDVariable.Label put", kInjected);
    EXPECT_EQ(host->Compute("code_table"), kInjected);
    EXPECT_EQ(Trace::Lines(), std::vector<std::string>{"IDDVariable.Label put(\"Codes\") failed 0x8004DD01"});
    // The entry also keeps the code itself in its failed field, not only in the text.
    EXPECT_EQ(Trace::Entries().front().failed, kInjected);
}

}  // namespace
}  // namespace refhost::testing
