// Fault injection: the chosen call, and only it, fails with the chosen code;
// the failed call changes nothing; every code reaches the caller unchanged;
// nothing leaks.
#include <functional>

#include "host_fixture.h"

namespace refhost::testing {
namespace {

struct Scenario {
    const char* name;
    std::function<void(Host&)> prepare;  // runs before arming
    std::function<HRESULT(Host&)> run;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

const Scenario kScenarios[] = {
    {"InitVariables", [](Host&) {}, [](Host& h) { return h.Init(ItemKind_Variable); }},
    {"InitCommands", [](Host&) {}, [](Host& h) { return h.Init(ItemKind_Command); }},
    {"InitRelations", [](Host&) {}, [](Host& h) { return h.Init(ItemKind_RefreshRelation); }},
    // Borrowing resolves code_table, which is computed inside the resolve.
    {"ComputeBorrowing", [](Host& h) { ASSERT_EQ(h.Init(ItemKind_Variable), S_OK); },
     [](Host& h) { return h.Compute("dev_var"); }},
    {"ComputeFloat", [](Host& h) { ASSERT_EQ(h.Init(ItemKind_Variable), S_OK); },
     [](Host& h) { return h.Compute("float_var"); }},
};

class FaultSweep : public HostTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(FaultSweep, EveryCallFailsAloneAndItsCodeReachesTheCaller) {
    const Scenario& s = GetParam();
    s.prepare(*host);
    Faults::Reset();
    ASSERT_EQ(s.run(*host), S_OK);
    const std::size_t calls = Faults::CallsSinceArmed();
    ASSERT_GT(calls, 0u);

    for (std::size_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls));
        TearDown();
        SetUp();
        s.prepare(*host);
        const std::size_t registered = host->ItemTable().Entries().size();
        StartTrace();
        Faults::FailNth(n, kInjected);
        EXPECT_EQ(s.run(*host), kInjected);
        EXPECT_FALSE(Faults::Pending());
        const auto entries = Trace::Entries();
        // The n-th call failed and was the last: nothing ran after it.
        ASSERT_EQ(entries.size(), n);
        EXPECT_EQ(entries.back().failed, kInjected);
        for (std::size_t i = 0; i + 1 < entries.size(); ++i) EXPECT_EQ(entries[i].failed, S_OK);
        // A failed Add adds nothing: the table holds what the successful Adds gave it.
        std::size_t added = 0;
        for (const auto& c : entries)
            if (c.member == "IDDItemTable.Add" && c.failed == S_OK) ++added;
        EXPECT_EQ(host->ItemTable().Entries().size(), registered + added);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FaultSweep, ::testing::ValuesIn(kScenarios),
                         [](const auto& p) { return std::string(p.param.name); });

using FaultTest = HostTest;

TEST_F(FaultTest, FailFirstFailsOnlyTheFirstCallOfThatMember) {
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    Faults::FailFirst("IDDVariable.Help put", kInjected);
    EXPECT_EQ(host->Compute("dev_var"), kInjected);
    EXPECT_FALSE(Faults::Pending());
    const auto& dev = Variable("dev_var");
    EXPECT_TRUE(dev.Label().has_value());  // written before the failure
    EXPECT_FALSE(dev.Help().has_value());  // the failed call changed nothing
    EXPECT_FALSE(dev.Handling().Written());
    // One shot: the next run goes through.
    EXPECT_EQ(host->Compute("dev_var"), S_OK);
    EXPECT_TRUE(Variable("dev_var").Help().has_value());
}

TEST_F(FaultTest, CreationsCountAndCanFail) {
    Faults::FailFirst("new DDReference", E_OUTOFMEMORY);
    EXPECT_EQ(host->Init(ItemKind_Menu), E_OUTOFMEMORY);
    EXPECT_TRUE(host->ItemTable().Entries().empty());
    EXPECT_EQ(LiveObjects("DDMenu"), 0u);  // the menu made before the failure was released
}

TEST_F(FaultTest, AFailedCallLeavesTheObjectAsItWas) {
    auto list = ComPtr<IDDReferenceList>(DDReferenceList::CreateObject());
    auto reference = MakeReference(u"a", 0);
    std::int32_t zero = 0;
    Faults::FailNth(1, kInjected);
    EXPECT_EQ(list->Add(reference.addressof(), &zero, &zero), kInjected);
    std::int32_t count = -1;
    ASSERT_EQ(list->get_Count(&count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(list->Add(reference.addressof(), &zero, &zero), S_OK);
    ASSERT_EQ(list->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
}

TEST_F(FaultTest, AFailedGetterHandsOutNothing) {
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    auto items = host->Items();
    ComPtr<IDDItem> item;
    ASSERT_EQ(items->get_Item(1, item.put()), S_OK);
    Faults::FailFirst("IDDItem.AsVariable get", kInjected);
    IDDVariable* out = reinterpret_cast<IDDVariable*>(0x1);
    EXPECT_EQ(item->get_AsVariable(&out), kInjected);
    EXPECT_EQ(out, nullptr);
}

TEST_F(FaultTest, CallsSinceArmedCountsTracedCallsAndCreationsOnly) {
    Faults::Reset();
    ASSERT_EQ(host->Init(ItemKind_Menu), S_OK);  // one menu: 2 creations and 5 calls
    EXPECT_EQ(Faults::CallsSinceArmed(), 7u);
    // The fake computes a menu without calling the host; the dump's reading
    // and the host's own look-ups are not calls.
    Faults::Reset();
    host->DumpJson();
    EXPECT_NE(host->FindItem("menu_a"), nullptr);
    EXPECT_EQ(Faults::CallsSinceArmed(), 0u);
}

TEST_F(FaultTest, LiveCountsFollowTheObjects) {
    ASSERT_EQ(host->Init(ItemKind_Variable), S_OK);
    // Each variable holds a class set and a type object of its own.
    EXPECT_EQ(LiveObjects("DDVariable"), 7u);
    EXPECT_EQ(LiveObjects("DDClassSet"), 7u);
    EXPECT_EQ(LiveObjects("DDReference"), 7u);
    ASSERT_EQ(host->Compute("code_table"), S_OK);
    EXPECT_EQ(LiveObjects("DDEnumEntry"), 3u);
    ASSERT_EQ(host->Compute("code_table"), S_OK);  // fresh type, old entries gone
    EXPECT_EQ(LiveObjects("DDEnumEntry"), 3u);
    EXPECT_EQ(LiveObjectCounts().at("DDVarType"), 7u);
}

}  // namespace
}  // namespace refhost::testing
