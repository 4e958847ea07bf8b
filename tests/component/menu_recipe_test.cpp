// The menu recipe: the VARIANT rules of conditions, the host calls of one
// menu in order, fresh reads of every operand, the three member-path forms
// with their reports, and the failures that end a menu call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menu_support.h"
#include "menus/recipe.h"

namespace ddk::testing {
namespace {

using comrt::ComPtr;
using comrt::Variant;

// ------------------------------------------------------------ VARIANT rules

Variant Str(const char16_t* s) { return Variant::Str(s); }
// A default-constructed Variant is the empty operand, which the cases below expect to count as 0
// in both comparisons and masks.
Variant Empty() { return Variant(); }
// Built by hand through VariantInit, a VT_UI1 type and Variant::attach, so the table can check
// that byte-wide values compare and mask like the wider integer types.
Variant UI1(std::uint8_t x) {
    Variant v;
    VARIANT raw;
    VariantInit(&raw);
    raw.vt = VT_UI1;
    raw.bVal = x;
    v = Variant::attach(raw);
    return v;
}

// "null", "true", "false" or the integer.
std::string Show(const Variant& v) {
    // Null and booleans are caught before any conversion, because a VT_NULL operand cannot be
    // changed to VT_I4 and a true VT_BOOL would convert to -1; so 12.0 shows as "12" and a byte
    // 0x28 masked with 8 shows as "8".
    if (v.vt() == VT_NULL) return "null";
    if (v.vt() == VT_BOOL) return v->boolVal ? "true" : "false";
    Variant i4;
    // A value that no conversion reaches shows as "?", which matches no expected text and so fails
    // its case.
    if (FAILED(VariantChangeType(i4.get(), v.get(), 0, VT_I4))) return "?";
    return std::to_string(i4->lVal);
}

TEST(MenuConditions, VariantRules) {
    enum class Op { Eq, Ne, And, Or };
    struct Case {
        const char* title;
        Op op;
        Variant a, b;
        const char* expected;
        bool holds;
    };
    // Each case gives the operator, both operands, the shown result and whether ConditionHolds
    // counts it as true; e.g. null OR 8 gives 8, which holds, while null AND 0 gives 0, which does
    // not, so a nonzero integer holds and neither null nor 0 ever does.
    const Case cases[] = {
        {"empty counts as 0", Op::Eq, Empty(), Variant::I2(0), "true", true},
        {"empty is not 1", Op::Eq, Empty(), Variant::I2(1), "false", false},
        {"null compares as null", Op::Eq, Variant::Null(), Variant::I2(0), "null", false},
        {"null unequal is null too", Op::Ne, Variant::Null(), Variant::I2(1), "null", false},
        {"widths do not matter", Op::Eq, Variant::I4(3), Variant::I2(3), "true", true},
        {"one byte", Op::Eq, UI1(6), Variant::I2(6), "true", true},
        {"double by value", Op::Eq, Variant::R8(12.0), Variant::I2(12), "true", true},
        {"a text never equals a number", Op::Eq, Str(u"3"), Variant::I2(3), "false", false},
        {"two texts", Op::Eq, Str(u"a"), Str(u"a"), "true", true},
        {"two variables", Op::Eq, Variant::I2(6), Variant::I4(6), "true", true},
        {"unequal", Op::Ne, Variant::I2(6), Variant::I2(4), "true", true},
        {"null and false is false", Op::And, Variant::Null(), Variant::Bool(false), "false", false},
        {"null and true is null", Op::And, Variant::Bool(true), Variant::Null(), "null", false},
        {"null or true is true", Op::Or, Variant::Null(), Variant::Bool(true), "true", true},
        {"null or false is null", Op::Or, Variant::Bool(false), Variant::Null(), "null", false},
        {"null and mask 0 is 0", Op::And, Variant::Null(), Variant::I2(0), "0", false},
        {"null or 8 is 8", Op::Or, Variant::Null(), Variant::I2(8), "8", true},
        {"mask of a set bit", Op::And, UI1(0x28), Variant::I2(0x08), "8", true},
        {"mask of a clear bit", Op::And, UI1(0x27), Variant::I2(0x08), "0", false},
        {"or of masked values", Op::Or, Variant::I4(0), Variant::I4(0x40), "64", true},
        {"booleans stay booleans", Op::And, Variant::Bool(true), Variant::Bool(true), "true", true},
        {"empty mask operand", Op::And, Empty(), Variant::I2(1), "0", false},
    };
    // SCOPED_TRACE attaches the case title to every failure inside this iteration, so a failing
    // row is named in the output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Variant r;
        switch (c.op) {
            case Op::Eq: r = ConditionEqual(c.a, c.b); break;
            case Op::Ne: r = ConditionNotEqual(c.a, c.b); break;
            case Op::And: r = ConditionAnd(c.a, c.b); break;
            case Op::Or: r = ConditionOr(c.a, c.b); break;
        }
        // Both the shape of the result and its truth are checked, since null, false and 0 all fail
        // to hold but must stay distinguishable from one another.
        EXPECT_EQ(Show(r), c.expected);
        EXPECT_EQ(ConditionHolds(r), c.holds);
    }
}

TEST(MenuConditions, NotAndTexts) {
    EXPECT_EQ(Show(ConditionNot(Variant::Bool(true))), "false");
    EXPECT_EQ(Show(ConditionNot(Variant::Null())), "null");
    // The expected -1 for NOT of I4 0 shows that an integer operand is negated bit by bit, whereas
    // a boolean flips to its opposite and null stays null.
    EXPECT_EQ(Show(ConditionNot(Variant::I4(0))), "-1");
    // A text that reads as no number cannot be masked.
    try {
        // The masking call must throw comrt::ComError carrying DISP_E_TYPEMISMATCH; if it returns
        // normally instead, ADD_FAILURE records the miss and the test goes on.
        ConditionAnd(Str(u"abc"), Variant::I2(1));
        ADD_FAILURE() << "no failure";
    } catch (const comrt::ComError& e) {
        EXPECT_EQ(e.code(), DISP_E_TYPEMISMATCH);
    }
}

TEST(MenuConditions, MaskOneHoldsForOddValuesOnly) {
    // All 256 values are masked with 1, and only odd ones hold; e.g. 5 AND 1 gives 1, which holds,
    // while 6 AND 1 gives 0, which does not.
    for (std::int32_t value = 0; value < 256; ++value)
        EXPECT_EQ(ConditionHolds(ConditionAnd(Variant::I4(value), Variant::I2(1))), value % 2 == 1) << value;
}

// ------------------------------------------------------------ the recipe in the host

class MenuRecipeTest : public MenuHost {};

TEST_F(MenuRecipeTest, HostCallsOfOneMenu) {
    // Tracing starts from a cleared trace, so the expected lines are exactly this compute's host
    // calls: the label put, a new list attached, then for each entry a new item and reference, the
    // target set and attached, and the list fetched before Add.
    ASSERT_EQ(ComputeTraced(host(), "Configure_hh"), S_OK);
    const std::vector<std::string> expected = {
        "IDDMenu.Label put(\"|en|Configure\")",
        "new DDMenuItemList",
        "IDDMenu.Items putref(<DDMenuItemList>)",
        "new DDMenuItem",
        "new DDReference",
        "IDDReference.SetTarget(\"Guided_Setup_hh\", 2)",
        "IDDMenuItem.Reference putref(<DDReference Guided_Setup_hh 2>)",
        "IDDMenu.Items get",
        "IDDMenuItemList.Add(<DDMenuItem Guided_Setup_hh>, 0, 0)",
        "new DDMenuItem",
        "new DDReference",
        "IDDReference.SetTarget(\"Manual_Setup_hh\", 2)",
        "IDDMenuItem.Reference putref(<DDReference Manual_Setup_hh 2>)",
        "IDDMenu.Items get",
        "IDDMenuItemList.Add(<DDMenuItem Manual_Setup_hh>, 0, 0)",
    };
    // The whole sequence is compared, so any extra, missing or reordered host call fails the test,
    // not only a wrong value.
    EXPECT_EQ(refhost::Trace::Lines(), expected);
}

TEST_F(MenuRecipeTest, QualifiersComeBetweenReferenceAndAppend) {
    // The two qualifiers are put on the item after its reference is attached and before the list
    // is fetched for Add.
    ASSERT_EQ(ComputeTraced(host(), "security_hh"), S_OK);
    const std::vector<std::string> expected = {
        "IDDMenu.Label put(\"Security\")",
        "new DDMenuItemList",
        "IDDMenu.Items putref(<DDMenuItemList>)",
        "new DDMenuItem",
        "new DDReference",
        "IDDReference.SetTarget(\"write_protect\", 0)",
        "IDDMenuItem.Reference putref(<DDReference write_protect 0>)",
        "IDDMenuItem.Qualifier put(0, True)",
        "IDDMenuItem.Qualifier put(1, True)",
        "IDDMenu.Items get",
        "IDDMenuItemList.Add(<DDMenuItem write_protect>, 0, 0)",
    };
    EXPECT_EQ(refhost::Trace::Lines(), expected);
}

TEST_F(MenuRecipeTest, OneConditionOperandIsOneFreshRead) {
    // Set also recomputes the collections, so the value is in place before tracing begins and the
    // refresh calls stay out of the trace.
    Set({{"transmitter_mode", 1}});
    ASSERT_EQ(ComputeTraced(host(), "Sensor_hh"), S_OK);
    std::vector<std::string> lines;
    // Only lines naming the variable or reading a value are kept, so each of the two operand reads
    // shows as a full set-target, resolve and value-get triple.
    for (const auto& line : refhost::Trace::Lines())
        if (line.find("transmitter_mode") != std::string::npos || line.find("IDDVariable.Value") != std::string::npos)
            lines.push_back(line);
    const std::vector<std::string> expected = {
        "IDDReference.SetTarget(\"transmitter_mode\", 0)",
        "IDDKernel.ResolveVariable(<DDReference transmitter_mode 0>)",
        "IDDVariable.Value get",
        "IDDReference.SetTarget(\"transmitter_mode\", 0)",
        "IDDKernel.ResolveVariable(<DDReference transmitter_mode 0>)",
        "IDDVariable.Value get",
    };
    EXPECT_EQ(lines, expected);
    // Six references are created: one per operand read and one per entry, so no reference is
    // reused from one read to the next.
    EXPECT_EQ(CallsOf("new DDReference"), 2u + 4u) << "one per read and one per entry";
}

// Every occurrence of a variable is read anew, in written order, and no
// AND or OR skips its right operand.
TEST_F(MenuRecipeTest, ReadsInWrittenOrder) {
    const std::string tm = "transmitter_mode", pf = "processFluid", pv = "primary_variable_code";
    struct Case {
        const char* menu;
        std::vector<Setting> settings;
        std::vector<std::string> reads;
    };
    // root_menu and Maintenance_hh appear once with empty values and once with set ones, and both
    // give the same reads, so no live value ever cuts a read short.
    const Case cases[] = {
        {"root_menu", {}, {tm, tm, pv, tm, pv}},
        {"root_menu", {{"transmitter_mode", 1}, {"primary_variable_code", 6}}, {tm, tm, pv, tm, pv}},
        {"Variables_hh", {}, {tm, tm, tm, tm, pv, tm, pv, pv, pv, pv, pv, pv, pv, pv, pv}},
        {"Maintenance_hh", {}, {pf, pf, tm, pf, pf, tm}},
        {"Maintenance_hh", {{"transmitter_mode", 1}, {"processFluid", 2}}, {pf, pf, tm, pf, pf, tm}},
        {"process_trends_hh", {}, {tm, pf, pf, tm}},
        {"Sensor_hh", {}, {tm, tm}},
        {"Flow_Sensor_hh", {}, {pv, pv, pv, pv}},
        {"pv_config_group_hh", {}, {pv, pv, pv, pv, pv}},
        {"flow_sim_hh", {}, {"simulation_enable"}},
        {"VariableSummary_hh_QRV", {}, {pf, pf}},
        {"Process_Variables_hh_QRV_PV_is_PT", {}, {pf, pf}},
        {"Process_Variables_hh_QRV_PV_is_not_PT", {}, {pf, pf}},
        {"Temperature_Sensor_hh_transmodeiswith_ro", {}, {pv}},
        {"Temperature_Sensor_hh_transmodeiswithout_ro", {}, {}},
        {"upload_variables", {}, {}},
        {"Mapped_Variables_hh", {}, {}},
        {"pv_group_hh", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        // Settings only accumulate: a value set by an earlier case stays in place for the later
        // ones, since nothing in this loop unsets it.
        Set(c.settings);
        ASSERT_EQ(ComputeTraced(host(), c.menu), S_OK);
        // VariablesRead takes the names from the traced IDDKernel.ResolveVariable calls, so
        // repeated occurrences of a name count separately.
        EXPECT_EQ(VariablesRead(), c.reads);
    }
}

TEST_F(MenuRecipeTest, AskedTwiceHoldsEachEntryOnce) {
    for (const char* menu : {"root_menu", "device_status_menu", "Variables_hh", "upload_variables", "sv_group_hh"}) {
        SCOPED_TRACE(menu);
        // The menu is computed twice on the same object; the second compute must give the same
        // entries, not a doubled list, and must attach a different list object.
        ASSERT_EQ(host().Compute(menu), S_OK);
        const auto first = EntriesOf(host(), menu);
        // The first list is kept in a ComPtr while the second compute runs, so the address
        // comparison below is made against a list that is still held.
        const ComPtr<hosttypes::IDDMenuItemList> firstList(MenuOf(host(), menu).ItemList());
        // Recomputed through the data model on the same object.
        ASSERT_EQ(host().Compute(menu), S_OK);
        EXPECT_EQ(EntriesOf(host(), menu), first);
        EXPECT_NE(MenuOf(host(), menu).ItemList(), firstList.get()) << "a new list replaces the old one";
    }
}

TEST_F(MenuRecipeTest, ProcedureCalledTwiceOnOneObjectReplacesItsList) {
    // Without the host's fresh state: the procedure itself puts a new list.
    auto& menu = MenuOf(host(), "Alarm_Type_and_Security_hh");
    const ComPtr<hosttypes::IDDMenu> obj = menu.TypedFace().as<hosttypes::IDDMenu>();
    // The data model's procedure is called directly twice with the same menu object, bypassing the
    // host's Compute.
    for (int call = 0; call < 2; ++call) {
        comrt::BStr name(u"Alarm_Type_and_Security_hh");
        auto kernel = host().Kernel();
        auto model = host().ComponentModel();
        ComPtr<hosttypes::IDDMenu> in = obj;
        ComPtr<hosttypes::IDDMenu> result;
        // The arguments are the kernel, the component model, the menu name by address, the menu
        // object by address and the result out-pointer.
        ASSERT_EQ(host().DataModel()->ComputeMenuAttrs(kernel.get(), model.get(), name.addressof(), in.addressof(),
                                                       result.put()),
                  S_OK);
        EXPECT_EQ(result.get(), obj.get()) << "the same object comes back";
    }
    // Three entries after two calls shows that the second call's list replaced the first one
    // rather than being appended to it.
    EXPECT_EQ(EntriesOf(host(), "Alarm_Type_and_Security_hh"),
              (std::vector<std::string>{"M alarm_type_hh", "M security_hh", "X method_refresh"}));
}

TEST_F(MenuRecipeTest, UnknownMenuNameChangesNothing) {
    auto& menu = MenuOf(host(), "root_menu");
    const auto entries = EntriesOf(host(), "root_menu");
    ComPtr<hosttypes::IDDMenu> obj = menu.TypedFace().as<hosttypes::IDDMenu>();
    // The name differs from "root_menu" only in case, so the lookup is expected to miss it.
    comrt::BStr name(u"Root_menu");
    auto kernel = host().Kernel();
    auto model = host().ComponentModel();
    ComPtr<hosttypes::IDDMenu> result;
    // The trace is cleared and turned on by hand, as ComputeTraced goes through host().Compute
    // rather than through the data model.
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().DataModel()->ComputeMenuAttrs(kernel.get(), model.get(), name.addressof(), obj.addressof(),
                                                   result.put()),
              S_OK);
    refhost::Trace::Off();
    // A miss still returns S_OK, makes no host call at all, leaves the entries untouched and hands
    // back the object it was given.
    EXPECT_TRUE(refhost::Trace::Entries().empty());
    EXPECT_EQ(EntriesOf(host(), "root_menu"), entries);
    EXPECT_EQ(result.get(), obj.get());
}

// ------------------------------------------------------------ member paths

// Points `member` of a computed collection at another item.
void Retarget(refhost::Host& host, const char* collection, std::u16string_view member,
              ComPtr<hosttypes::IDDReference> target) {
    auto* c = host.Find<refhost::DDCollection>(collection);
    ASSERT_NE(c, nullptr) << collection;
    ASSERT_NE(c->MemberList(), nullptr);
    bool found = false;
    for (const auto& m : c->MemberList()->Entries()) {
        auto* own = refhost::HostCast<refhost::DDCollectionMember>(m);
        // Entries that are not the host's own member type, or that have no name, are skipped;
        // every member with a matching name is retargeted, not only the first.
        if (own && own->Name() && own->Name()->view() == member) {
            own->Set(member, target);
            found = true;
        }
    }
    // A failed ASSERT ends only this helper, not the calling test, which goes on after it returns.
    ASSERT_TRUE(found) << comrt::ToUtf8(member);
}

// Gives an item another name, so that the kernel no longer finds it.
void Rename(refhost::Host& host, const char* name, std::int32_t kind) {
    auto* item = host.FindItem(name, kind);
    ASSERT_NE(item, nullptr) << name;
    auto* reference = refhost::HostCast<refhost::DDReference>(item->Reference());
    ASSERT_NE(reference, nullptr);
    // The item keeps its kind but takes a new name, so a lookup under its old name no longer finds
    // it.
    reference->Set(u"renamed_away", kind);
}

ComPtr<hosttypes::IDDReference> Ref(std::u16string_view name, std::int32_t kind) {
    return refhost::MakeReference(name, kind);
}

// MenuReports keeps only log texts that start with this same prefix, so the expected texts must
// match the logged ones exactly, including Kind35's trailing space.
const std::u16string Nothing35 = u"5F2B0301basic_menu.dd:  35, 40: reference evaluates to Nothing";
const std::u16string Kind35 =
    u"5F2B0301basic_menu.dd:  35, 40: reference must evaluate to variables, menus, edit displays, or methods ";

// These are the five entries of Overview_hh_nonQRV, with only the third one varying between tests.
const std::vector<std::string> OverviewWith(const std::string& third) {
    return {"M device_status_menu", "V primary_variable_code D R", third, "V loopCurrent D R",
            "M Device_Information_hh"};
}

TEST_F(MenuRecipeTest, GuardedPathFirstHopGivesNoItem) {
    // A code of 7 is chosen so that the first hop of the guarded path yields no item.
    Set({{"primary_variable_code", 7}});  // no device variable 7
    // The log size before the compute marks where the reports of this compute begin.
    const std::size_t mark = host().Log().Texts().size();
    ASSERT_EQ(ComputeTraced(host(), "Overview_hh_nonQRV"), S_OK);
    EXPECT_EQ(MenuReports(host(), mark), (std::vector<std::u16string>{Nothing35, Nothing35}));
    EXPECT_EQ(EntriesOf(host(), "Overview_hh_nonQRV"), OverviewWith("- D R"));
    // With no item after the first hop, the third entry is "- D R", Nothing35 is reported twice,
    // and the log is fetched anew for each of the two reports.
    EXPECT_EQ(CallsOf("IDDKernel.ResolveMember"), 1u) << "the second member is never resolved";
    EXPECT_EQ(CallsOf("IDDErrorLog.ReportError"), 2u);
    EXPECT_EQ(CallsOf("IDDComponentModel.ErrorLog get"), 2u) << "the log is got anew for each report";
}

TEST_F(MenuRecipeTest, GuardedPathReachesEachKind) {
    struct Case {
        const char* title;
        std::u16string name;
        std::int32_t kind;
        const char* entry;  // the entry shown, "-" for none
        bool reported;
    };
    // Command, method, edit display and relation names are each taken from the first row of their
    // catalogue.
    const std::u16string command(CommandCatalogue[0].name), method(MethodCatalogue[0].name),
        display(EditDisplayCatalogue[0].name), relation(RefreshRelationCatalogue[0].name);
    const Case cases[] = {
        {"no item", u"noSuchVariable", 0, "- D R", true},
        {"collection", u"scaling", 9, "- D R", true},
        {"array", u"deviceVariables", 8, "- D R", true},
        {"command", command, 1, "- D R", true},
        {"relation", relation, 5, "- D R", true},
        {"variable", u"totalValue", 0, "V totalValue D R", false},
        {"menu", u"root_menu", 2, "M root_menu D R", false},
        {"method", method, 4, nullptr, false},
        {"edit display", display, 3, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Refresh recomputes the collections from live values, restoring members that an earlier
        // case retargeted.
        Refresh();
        Retarget(host(), "volFlowRate", u"DIGITAL_VALUE", Ref(c.name, c.kind));
        const std::size_t mark = host().Log().Texts().size();
        ASSERT_EQ(ComputeTraced(host(), "Overview_hh_nonQRV"), S_OK);
        const auto entries = EntriesOf(host(), "Overview_hh_nonQRV");
        ASSERT_EQ(entries.size(), 5u);
        // For method and edit display the entry letter is not pinned down, only that an item is
        // shown and keeps both qualifiers.
        if (c.entry) {
            EXPECT_EQ(entries[2], c.entry);
        } else {
            EXPECT_EQ(entries[2].substr(entries[2].size() - 4), " D R");
            EXPECT_NE(entries[2][0], '-');
        }
        std::vector<std::u16string> expected;
        // Only the unresolvable variable gives the Nothing report; every other reported case
        // reaches an item of a kind the path rejects and gives Kind35.
        if (c.reported) expected.push_back(c.kind == 0 && c.name == u"noSuchVariable" ? Nothing35 : Kind35);
        EXPECT_EQ(MenuReports(host(), mark), expected);
        // The kind is read for each of the four comparisons once an item is reached.
        EXPECT_EQ(CallsOf("IDDReference.Kind get"), c.name == u"noSuchVariable" ? 0u : 4u);
        // Both members are resolved in every case here, unlike when the first hop gives no item.
        EXPECT_EQ(CallsOf("IDDKernel.ResolveMember"), 2u);
    }
}

const std::u16string Nothing2237 = u"5F2B0301basic_menu.dd:2237, 33: reference evaluates to Nothing";
const std::u16string Nothing2238 = u"5F2B0301basic_menu.dd:2238, 33: reference evaluates to Nothing";
const std::u16string Kind2238 =
    u"5F2B0301basic_menu.dd:2238, 33: reference must evaluate to variables, menus, edit displays, or methods ";

TEST_F(MenuRecipeTest, PartlyGuardedPathFirstHopReportsOnce) {
    // Pointing RANGING at a collection that does not exist leaves the first hop of the paths
    // behind entries 19 and 20 with nothing.
    Retarget(host(), "primary_variable", u"RANGING", Ref(u"noSuchCollection", 9));
    const std::size_t mark = host().Log().Texts().size();
    ASSERT_EQ(ComputeTraced(host(), "upload_variables"), S_OK);
    // Each of the two affected entries is reported once, and entry 18 before them is unaffected.
    EXPECT_EQ(MenuReports(host(), mark), (std::vector<std::u16string>{Nothing2237, Nothing2238}));
    const auto entries = EntriesOf(host(), "upload_variables");
    ASSERT_EQ(entries.size(), 67u);
    EXPECT_EQ(entries[19], "-");
    EXPECT_EQ(entries[20], "-");
    EXPECT_EQ(entries[18], "V volumeFlowUnits");
}

TEST_F(MenuRecipeTest, PartlyGuardedPathChecksTheKind) {
    // The member now resolves, but to a collection, so only entry 20 is rejected by the kind
    // check, while entry 19 keeps its variable.
    Retarget(host(), "scaling", u"LOWER_RANGE_VALUE", Ref(u"scaling", 9));
    const std::size_t mark = host().Log().Texts().size();
    ASSERT_EQ(ComputeTraced(host(), "upload_variables"), S_OK);
    EXPECT_EQ(MenuReports(host(), mark), (std::vector<std::u16string>{Kind2238}));
    const auto entries = EntriesOf(host(), "upload_variables");
    ASSERT_EQ(entries.size(), 67u);
    EXPECT_EQ(entries[19], "V upperRange_value");
    EXPECT_EQ(entries[20], "-");
}

// Where a path relies on an object untested, the call ends with a failure
// and nothing is reported; what was appended before stays.
TEST_F(MenuRecipeTest, UntestedNullsEndTheCall) {
    struct Case {
        const char* title;
        std::function<void(refhost::Host&)> arrange;
        const char* menu;
        std::vector<std::string> entries;  // held after the failure
    };
    const Case cases[] = {
        {"second member of a partly guarded path",
         [](refhost::Host& h) { Retarget(h, "scaling", u"UPPER_RANGE_VALUE", Ref(u"noSuchVariable", 0)); },
         "upload_variables",
         {}},
        {"member of an unguarded path",
         [](refhost::Host& h) { Retarget(h, "volFlowRate", u"DIGITAL_VALUE", Ref(u"noSuchVariable", 0)); },
         "flow_page_hh",
         {}},
        {"collection of a guarded path",
         [](refhost::Host& h) { Rename(h, "primary_variable", 9); },
         "Overview_hh_nonQRV",
         {"M device_status_menu", "V primary_variable_code D R"}},
        {"collection of an unguarded path",
         [](refhost::Host& h) { Rename(h, "pulseRate", 9); },
         "Frequency_hh",
         {"V sheddingRateValue D R"}},
        {"condition operand", [](refhost::Host& h) { Rename(h, "transmitter_mode", 0); }, "root_menu", {}},
        {"operand of a status term",
         [](refhost::Host& h) { Rename(h, "device_specific_status_3", 0); },
         "device_status_menu",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts over: Prepare registers and computes every item again, which Retarget
        // and Rename need, as they look up items by name.
        Restart();
        Prepare();
        c.arrange(host());
        const std::size_t mark = host().Log().Texts().size();
        // The compute ends with E_POINTER and no report, yet the label and the entries appended
        // before the failure stay.
        EXPECT_EQ(host().Compute(c.menu), E_POINTER);
        EXPECT_TRUE(MenuReports(host(), mark).empty());
        EXPECT_TRUE(LabelOf(host(), c.menu).has_value()) << "the label stays";
        if (std::string(c.menu) == "upload_variables") {
            // For upload_variables only the count is checked: the 19 entries appended before the
            // failing one remain.
            EXPECT_EQ(EntriesOf(host(), c.menu).size(), 19u);
        } else {
            EXPECT_EQ(EntriesOf(host(), c.menu), c.entries);
        }
    }
}

TEST_F(MenuRecipeTest, FailureWhileTheThirdEntryIsAppended) {
    ASSERT_EQ(ComputeTraced(host(), "Service_Tools_hh"), S_OK);
    std::size_t nth = 0, adds = 0;
    const auto calls = refhost::Trace::Entries();
    for (std::size_t i = 0; i < calls.size() && adds < 3; ++i)
        if (calls[i].member == "IDDMenuItemList.Add" && ++adds == 3) nth = i + 1;
    ASSERT_GT(nth, 0u);
    // The same compute is run again with that call made to fail, so the failure lands while the
    // third entry is being appended.
    refhost::Faults::FailNth(nth, SweepFailure);
    EXPECT_EQ(host().Compute("Service_Tools_hh"), SweepFailure);
    EXPECT_EQ(LabelOf(host(), "Service_Tools_hh"), std::u16string(u"Service Tools"));
    // The label and the two entries appended before the failing Add are kept, and the failure code
    // is passed back unchanged.
    EXPECT_EQ(EntriesOf(host(), "Service_Tools_hh"), (std::vector<std::string>{"M Alerts_menu_hh", "M Variables_hh"}));
}

TEST_F(MenuRecipeTest, StatusLabelStaysEmptyWhenAReadFails) {
    // Only the first variable resolution fails, and its code becomes the result of the compute.
    refhost::Faults::FailFirst("IDDKernel.ResolveVariable", SweepFailure);
    EXPECT_EQ(host().Compute("device_status_menu"), SweepFailure);
    // The label is present but empty, and no entry is appended, because the very first read fails.
    EXPECT_EQ(LabelOf(host(), "device_status_menu"), std::u16string());
    EXPECT_TRUE(EntriesOf(host(), "device_status_menu").empty());
}

}  // namespace
}  // namespace ddk::testing
