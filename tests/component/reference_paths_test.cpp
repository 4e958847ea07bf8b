// Run-time reference paths evaluated against the reference host: what each
// form resolves to, which texts a failing step reports and how often, the
// variable check, and the exact host calls of each form.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host_support.h"
#include "structure/paths.h"

namespace ddk::testing {
namespace {

using comrt::Variant;

// Text reported when a look-up step finds nothing. The site's position prefix is part of the text,
// and reports are compared exactly, including the two spaces after the colon.
constexpr Text Nothing = u"test.dd:  12, 34: reference evaluates to Nothing";
// Text reported when the final reference fails the variable check. Only sites built with this text
// as a third element run that check. pvCollection, which has no third element, may end in a
// collection, while pvCollectionChecked reports this text instead.
constexpr Text NotVariable = u"test.dd:  12, 34: reference must evaluate to variables";

// One row of the table below. It gives the code to set before the evaluation, the site to
// evaluate, the name of the item expected at the end, and the exact texts expected from this one
// evaluation.
struct PathCase {
    const char* title;
    PathSite site;
    std::optional<Variant> code;  // primary_variable_code before the evaluation
    const char* target;           // the item the path ends in; null for a failed evaluation
    // Reports in the order they are logged. An empty vector means the evaluation must log nothing,
    // even on success.
    std::vector<std::u16string> reports;
};

// Every test starts with all items registered and computed, so paths resolve against a fully
// computed reference host.
class Paths : public WithHost {
protected:
    // Compute needs registered items, so InitAll must come first. An ASSERT failing here ends the
    // test before its body runs.
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
        ASSERT_EQ(host().ComputeAll(), S_OK);
    }

    // The code variable's new value, and the collections that follow it
    // (resolution computes an item only once; an explicit compute is fresh).
    void SetCode(const Variant& value) {
        ASSERT_EQ(host().SetValue("primary_variable_code", value), S_OK);
        ASSERT_EQ(host().Compute("primary_variable"), S_OK);
        // scaling is recomputed too. That is why the case through the ranging collection, with
        // code 5, reaches massFlowUnits and not the units of an earlier code.
        ASSERT_EQ(host().Compute("scaling"), S_OK);
    }

    // Runs EvaluatePath under comrt::Guarded, which hands back a failing host call's HRESULT (see
    // the fault test below). Every call here expects S_OK, so a failed look-up must show as an
    // empty result plus log texts, never as a failure.
    PathResult Evaluate(const PathSite& site) {
        PathResult result;
        const HRESULT hr =
            comrt::Guarded([&] { result = EvaluatePath(host().Kernel(), host().ComponentModel(), site); });
        EXPECT_EQ(hr, S_OK);
        return result;
    }

    // Returns the log texts added since the previous call and advances seen_. For example, with
    // five texts logged and seen_ at 3, it returns texts 3 and 4 and sets seen_ to 5. Calling it
    // before an evaluation drops texts logged by setup or by SetCode's computes.
    std::vector<std::u16string> NewReports() {
        const auto& texts = host().Log().Texts();
        std::vector<std::u16string> out(texts.begin() + static_cast<std::ptrdiff_t>(seen_), texts.end());
        seen_ = texts.size();
        return out;
    }

    // Number of log texts already handed out. It starts at 0, so the first call returns everything
    // logged so far.
    std::size_t seen_ = 0;
};

// n copies of one text. For example, Times(2, Nothing) is what a missing element produces, because
// both look-ups report it.
std::vector<std::u16string> Times(int n, Text text) { return std::vector<std::u16string>(n, std::u16string(text)); }

TEST_F(Paths, EachFormResolvesOrReportsItsSiteText) {
    // An element of deviceVariables, indexed by the current value of primary_variable_code, then
    // its DIGITAL_UNITS member. This site has no variable check.
    const PathSite unitsOfPv{ElementPath(u"deviceVariables", u"primary_variable_code", u"DIGITAL_UNITS"), Nothing};
    const PathSite pvCollection{ElementPath(u"deviceVariables", u"primary_variable_code"), Nothing};
    const PathSite pvCollectionChecked{ElementPath(u"deviceVariables", u"primary_variable_code"), Nothing, NotVariable};
    // A member path: the primary_variable collection, its DEVICE_VARIABLE member, then
    // UPPER_SENSOR_LIMIT of the collection that member names, with the variable check applied at
    // the end.
    const PathSite pvLimit{MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"UPPER_SENSOR_LIMIT"), Nothing,
                           NotVariable};
    // Rows run in order on one host. A row whose code is nullopt keeps the code the previous row
    // set. A missing element is reported twice, but a missing member only once. The last three
    // rows pass the index variable's value to the kernel unconverted, as text, float and empty
    // variants.
    const PathCase cases[] = {
        {"element and member", unitsOfPv, Variant::I2(0), "volumeFlowUnits", {}},
        {"element and member, another code", unitsOfPv, Variant::I2(8), "measProcDensityUnits", {}},
        {"no element: reported after both look-ups", unitsOfPv, Variant::I2(7), nullptr, Times(2, Nothing)},
        {"no such member: reported once",
         {ElementPath(u"deviceVariables", u"primary_variable_code", u"NO_SUCH_MEMBER"), Nothing},
         Variant::I2(0),
         nullptr,
         Times(1, Nothing)},
        {"element alone ends in a collection", pvCollection, Variant::I2(4), "velFlowRate", {}},
        {"element alone, no element: once", pvCollection, Variant::I2(250), nullptr, Times(1, Nothing)},
        {"a collection fails the variable check", pvCollectionChecked, Variant::I2(4), nullptr, Times(1, NotVariable)},
        {"member path", pvLimit, Variant::I2(12), "correctedVolumeFlowUpperSensorLimit", {}},
        {"member path, first member finds nothing: twice", pvLimit, Variant::I2(7), nullptr, Times(2, Nothing)},
        {"member path, second member finds nothing: once",
         {MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"NO_SUCH_MEMBER"), Nothing, NotVariable},
         Variant::I2(0),
         nullptr,
         Times(1, Nothing)},
        {"member path through the ranging collection",
         {MemberPath(u"primary_variable", u"RANGING", u"RANGE_UNITS"), Nothing, NotVariable},
         Variant::I2(5),
         "massFlowUnits",
         {}},
        {"element of another array, then a member",
         {ElementPath(u"dynamic_variables", u"primary_variable_code", u"DEVICE_VARIABLE"), Nothing},
         Variant::I2(0),
         "volFlowRate",
         {}},
        // Null objects from successful calls: the path is Nothing, nothing is dereferenced.
        {"unknown start collection",
         {MemberPath(u"no_such_collection", u"DEVICE_VARIABLE", u"DIGITAL_UNITS"), Nothing, NotVariable},
         std::nullopt,
         nullptr,
         Times(2, Nothing)},
        {"unknown start array",
         {ElementPath(u"no_such_array", u"primary_variable_code", u"DIGITAL_UNITS"), Nothing},
         std::nullopt,
         nullptr,
         Times(2, Nothing)},
        {"unknown index variable",
         {ElementPath(u"deviceVariables", u"no_such_code"), Nothing},
         std::nullopt,
         nullptr,
         Times(1, Nothing)},
        {"element is a variable, so it has no members",
         {ElementPath(u"loop_warning_variables", u"primary_variable_code", u"DAMPING_VALUE"), Nothing},
         Variant::I2(0),
         nullptr,
         Times(1, Nothing)},
        // The index goes to the kernel as read; the host converts it.
        {"index as a text", unitsOfPv, Variant::Str(u"4"), "velocityFlowUnits", {}},
        {"index as a float", unitsOfPv, Variant::R8(6.0), "processTempUnits", {}},
        {"empty index", unitsOfPv, Variant(), "volumeFlowUnits", {}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.title);
        // The "unknown ..." rows do not set a code. Their failure comes from a name that resolves
        // to nothing, not from the index value.
        if (c.code) SetCode(*c.code);
        // Discards the texts logged by SetCode, so the comparison below sees only this
        // evaluation's reports.
        NewReports();
        const PathResult result = Evaluate(c.site);
        EXPECT_EQ(NewReports(), c.reports);
        // A failed evaluation must leave the result false and both its item and its reference
        // empty, not just one of them.
        if (!c.target) {
            EXPECT_FALSE(result);
            EXPECT_FALSE(result.item);
            EXPECT_FALSE(result.reference);
            continue;
        }
        // ASSERT returns from the whole test, so the rows after an unexpected failure do not run.
        ASSERT_TRUE(result);
        // The item's own reference object, not a new one made from its name.
        refhost::ItemBase* target = host().FindItem(c.target);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(result.reference.get(), target->Reference().get());
        // HostCast maps the returned item interface back to the host's object. That object must be
        // the one found by name.
        EXPECT_EQ(refhost::HostCast<refhost::ItemBase>(result.item), target);
    }
}

// With code 6, the trace shows the index passed on as I2 6, and the element is the measProcessTemp
// collection. The start array is resolved through a reference of kind 8 and the index variable
// through one of kind 0. The value is read, and the item's array face is asked for before
// ResolveElement. The collection face is asked for before ResolveMember, and the final step reads
// the member item's own Reference.
TEST_F(Paths, ElementPathMakesTheCallsOfItsStepsInOrder) {
    SetCode(Variant::I2(6));
    // Clear before On, so the list holds only this evaluation's calls and none from SetCode.
    refhost::Trace::Clear();
    refhost::Trace::On();
    Evaluate({ElementPath(u"deviceVariables", u"primary_variable_code", u"DIGITAL_UNITS"), Nothing});
    refhost::Trace::Off();
    EXPECT_EQ(refhost::Trace::Lines(), (std::vector<std::string>{
                                           "new DDReference",
                                           "IDDReference.SetTarget(\"deviceVariables\", 8)",
                                           "IDDKernel.ResolveArray(<DDReference deviceVariables 8>)",
                                           "IDDArray.AsItem get",
                                           "new DDReference",
                                           "IDDReference.SetTarget(\"primary_variable_code\", 0)",
                                           "IDDKernel.ResolveVariable(<DDReference primary_variable_code 0>)",
                                           "IDDVariable.Value get",
                                           "IDDItem.AsArray get",
                                           "IDDKernel.ResolveElement(<DDArray deviceVariables>, I2 6)",
                                           "IDDItem.AsCollection get",
                                           "IDDKernel.ResolveMember(<DDCollection measProcessTemp>, "
                                           "BSTR \"DIGITAL_UNITS\")",
                                           "IDDItem.Reference get",
                                       }));
}

TEST_F(Paths, AFailedFirstLookUpSkipsTheSecondAndReportsTwiceReadingTheLogEachTime) {
    // Code 7 has no element in the mapping, so the DEVICE_VARIABLE member of primary_variable
    // finds nothing. No second ResolveMember follows.
    SetCode(Variant::I2(7));
    refhost::Trace::Clear();
    refhost::Trace::On();
    Evaluate({MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"MINIMUM_SPAN"), Nothing, NotVariable});
    refhost::Trace::Off();
    // Each of the two reports fetches the error log from the component model anew, so ErrorLog get
    // appears before each ReportError.
    const std::string report = "IDDErrorLog.ReportError(\"test.dd:  12, 34: reference evaluates to Nothing\")";
    EXPECT_EQ(refhost::Trace::Lines(), (std::vector<std::string>{
                                           "new DDReference",
                                           "IDDReference.SetTarget(\"primary_variable\", 9)",
                                           "IDDKernel.ResolveCollection(<DDReference primary_variable 9>)",
                                           "IDDCollection.AsItem get",
                                           "IDDItem.AsCollection get",
                                           "IDDKernel.ResolveMember(<DDCollection primary_variable>, "
                                           "BSTR \"DEVICE_VARIABLE\")",
                                           "IDDComponentModel.ErrorLog get",
                                           report,
                                           "IDDComponentModel.ErrorLog get",
                                           report,
                                       }));
}

// The variable check is the last thing the evaluation does. It reads the final item's Reference,
// then that reference's Kind, and nothing else follows.
TEST_F(Paths, VariableCheckReadsTheKindOfTheFinalReference) {
    SetCode(Variant::I2(0));
    refhost::Trace::Clear();
    refhost::Trace::On();
    const PathResult result =
        Evaluate({MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"DAMPING_VALUE"), Nothing, NotVariable});
    refhost::Trace::Off();
    ASSERT_TRUE(result);
    auto lines = refhost::Trace::Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"IDDItem.Reference get", "IDDReference.Kind get"}));
    // With code 0, DEVICE_VARIABLE leads to the collection whose DAMPING_VALUE member is
    // flowDampingValue. The returned reference is that variable's own object.
    EXPECT_EQ(host().FindItem("flowDampingValue")->Reference().get(), result.reference.get());
}

// One site is evaluated twice. The index variable is read at each evaluation, so the second
// evaluation reaches the element for the new code.
TEST_F(Paths, TheIndexFollowsTheCodeFromOneEvaluationToTheNext) {
    const PathSite site{ElementPath(u"deviceVariables", u"primary_variable_code", u"DAMPING_VALUE"), Nothing};
    SetCode(Variant::I2(6));
    EXPECT_EQ(host().FindItem("procTempDampingValue")->Reference().get(), Evaluate(site).reference.get());
    SetCode(Variant::I2(9));
    EXPECT_EQ(host().FindItem("coldJunctionTempDampingValue")->Reference().get(), Evaluate(site).reference.get());
    // seen_ is still 0 here, so this covers every text logged since the fixture started: setup,
    // both SetCode calls and both evaluations.
    EXPECT_TRUE(NewReports().empty());
}

// Each listed host member is made to fail at its first call. The failure must come back from
// EvaluatePath as that HRESULT, not as a logged report.
TEST_F(Paths, FailingHostCallsPassThroughWithoutReport) {
    const PathSite site{ElementPath(u"deviceVariables", u"primary_variable_code", u"DIGITAL_UNITS"), Nothing,
                        NotVariable};
    SetCode(Variant::I2(7));  // so that the reports' own calls are among those failed
    // With code 7 the path fails, so ErrorLog get and ReportError are reached as well as the
    // look-up calls.
    for (const char* member : {"IDDKernel.ResolveArray", "IDDVariable.Value get", "IDDKernel.ResolveElement",
                               "IDDComponentModel.ErrorLog get", "IDDErrorLog.ReportError"}) {
        SCOPED_TRACE(member);
        NewReports();
        // FailFirst arms a failure for only the first call of this member, returning SweepFailure.
        refhost::Faults::FailFirst(member, SweepFailure);
        const HRESULT hr = comrt::Guarded([&] { (void)EvaluatePath(host().Kernel(), host().ComponentModel(), site); });
        EXPECT_EQ(hr, SweepFailure);
        // Nothing may remain pending after the run, so each listed member has to be called on this
        // path.
        EXPECT_FALSE(refhost::Faults::Pending());
        // Even a failing ErrorLog get or ReportError leaves the log empty, because the failure
        // ends the evaluation instead of being reported.
        EXPECT_TRUE(NewReports().empty());
        // Clears the armed fault, so the next member starts with a host that has none.
        refhost::Faults::Reset();
    }
}

}  // namespace
}  // namespace ddk::testing
