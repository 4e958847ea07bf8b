// The unit and refresh relations as the host receives them: their unit
// variables and lists for each mapping of the primary variable, the texts
// each run-time entry reports when a look-up finds nothing or a non-variable,
// the recipes' host calls, and failures of every host call.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comrt/object.h"
#include "host_support.h"
#include "structure/relations.h"

namespace ddk::testing {
namespace {

using comrt::BStr;
using comrt::Variant;
using hosttypes::IDDCollectionMember;
using hosttypes::IDDCollectionMemberList;
using hosttypes::IDDReference;
using Json = nlohmann::ordered_json;

// ------------------------------------------------------------ the relations' data

// An entry: a plain variable, or a run-time entry reaching `member` of the
// primary variable's device-variable collection, reporting at `at`.
struct Entry {
    // Set for a plain entry. In that case member and at are null.
    const char* variable;
    const char* member;
    // Position prefix for this entry's report texts. For example, "…relations.dd: 295, 43" gives
    // "…relations.dd: 295, 43: reference evaluates to Nothing".
    const char16_t* at;  // "file: line, col" of the site's texts
};
// A plain entry always resolves to the named variable and never reports.
Entry V(const char* variable) { return {variable, nullptr, nullptr}; }
// A run-time entry. What it resolves to depends on the primary variable's code and on any broken
// member.
Entry P(const char* member, const char16_t* at) { return {nullptr, member, at}; }

std::u16string NothingText(const char16_t* at) { return std::u16string(at) + u": reference evaluates to Nothing"; }
std::u16string VariablesText(const char16_t* at) {
    return std::u16string(at) + u": reference must evaluate to variables";
}

// A unit relation's expectation. Its dependents are all plain, so only the unit entry can fail.
struct UnitCase {
    const char* name;
    Entry unit;
    std::vector<const char*> dependents;
};
// Dependents are listed in the order the relation adds them. The comparison is against a JSON
// array, so order counts.
const UnitCase UnitRelations[] = {
    {"scaling_units_relation", P("DIGITAL_UNITS", u"5F2B0301main.ddl: 432, 52"),
     {"upperRange_value", "lowerRange_value"}},
    {"pvUnitRelation", P("DIGITAL_UNITS", u"5F2B0301relations.dd:  27, 38"),
     {"upperRange_value", "lowerRange_value", "simulation_flow_min_local"}},
    {"baseDensityRelation", V("baseDensityUnits"), {"baseDensityValue"}},
    {"correctedVolumeFlowRelation", V("correctedVolumeUnit"),
     {"correctedVolumeFlowUpperSensorLimit", "correctedVolumeFlowLowerSensorLimit", "correctedVolumeFlowminimumSpan",
      "correctedVolumeFlow_value"}},
    {"basePressUnitRelation", V("basePressUnits"), {"basePress"}},
    {"baseTempUnitRelation", V("baseTempUnits"), {"baseTemp"}},
    {"cjTempRelation", V("CJTempUnits"), {"CJTempValue"}},
    {"densityRelation", V("fixedProcDensityUnits"), {"requiredDensity"}},
    {"electronicTempRelation", V("otherTempUnits"), {"electronicTempValue"}},
    {"fixedProcDensRelation", V("fixedProcDensityUnits"), {"fixedProcessDensity"}},
    {"fixedProcTempRelation", V("fixedProcTempUnits"), {"fixedProcTemp"}},
    {"lengthRelation", V("pipeIdUnits"), {"lineSize", "pipeId"}},
    {"lfcUnitRelation", V("flowUnits"), {"minimumLFC", "lowFlowCutoff"}},
    {"measProcDensRelation", V("measProcDensityUnits"), {"measProcDensity"}},
    {"massFlowRelation", V("massFlowUnits"),
     {"flowMassUpperSensorLimit", "flowMassLowerSensorLimit", "minimumSpanMass", "massFlowValue"}},
    {"measProcTempRelation", V("processTempUnits"),
     {"procTempUpperSensorLimit", "procTempLowerSensorLimit", "minimumSpanMeas", "procTempValue"}},
    {"minMaxTempRelation", V("minMaxUnits"), {"minRecordedTemp", "maxRecordedTemp"}},
    {"procPressUnitRelation", V("processPressUnits"), {"processPress"}},
    {"pulseUnitRelation", V("pulseOutputFactorUnits"), {"pulseOutputFactor", "pulseOutputFactor_local"}},
    {"totalRelation", V("totalizerUnits"), {"totalValue"}},
    {"velocityFlowRelation", V("velocityFlowUnits"),
     {"velFlowValue", "flowVelUpperSensorLimit", "minimumSpanVel", "flowVelLowerSensorLimit"}},
    {"volumeFlowRelation", V("volumeFlowUnits"),
     {"volFlowValue", "flowVolUpperSensorLimit", "minimumSpanVol", "flowVolLowerSensorLimit"}},
    {"simulation_unit_relation", V("simulation_units"), {"simulation_flow_min", "simulation_flow_max"}},
};

// A refresh relation's expectation. Refreshed entries are resolved before triggers, matching the
// order in which the recipe builds and reports them.
struct RefreshCase {
    const char* name;
    std::vector<Entry> refreshed;
    std::vector<Entry> triggers;
};
// Run-time entries appear among both refreshed items and triggers. For example,
// lfcrefreshRelation's only trigger is the primary variable's DIGITAL_UNITS member.
const RefreshCase RefreshRelations[] = {
    {"alarmLevelRefresh",
     {V("hiAlarmCurrent"), V("hiSaturationCurrent"), V("lowSaturationCurrent"), V("lowAlarmCurrent")},
     {V("alarmLevelSelect")}},
    {"compKFactorRefresh",
     {V("compensatedKfactor"), P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 295, 43"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 296, 43")},
     {V("referenceKfactor"), V("fixedProcTemp"), V("flangeType"), V("wettedMaterial"), V("weld_or_cast"),
      V("pipeId"), V("installationEffect")}},
    {"densityRatioRefresh",
     {V("densityRatio"), P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 313, 43"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 314, 43")},
     {V("baseTempUnits"), V("baseTemp"), V("basePressUnits"), V("basePress"), V("baseCompr"),
      V("fixedProcTempUnits"), V("fixedProcTemp"), V("processPressUnits"), V("processPress"),
      V("fixedProcessDensity"), V("baseDensityValue")}},
    {"filterTriggerLevelRefresh", {V("minimumLFC")}, {V("filterTriggerLevel")}},
    {"densityRefresh",
     {V("minimumLFC"), P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 327, 43"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 328, 43")},
     {V("fixedProcessDensity")}},
    {"electTempUnitsRefresh", {V("minMaxUnits"), V("minRecordedTemp"), V("maxRecordedTemp")}, {V("otherTempUnits")}},
    {"lfcrefreshRelation", {V("minimumLFC"), V("lowFlowCutoff")},
     {P("DIGITAL_UNITS", u"5F2B0301relations.dd: 341, 43")}},
    {"filterCodeRefresh",
     {V("signalStrength"), V("minimumLFC"), V("requiredDensity"), V("lpCornerFrequency"), V("lpCornerSetting"),
      V("lowFlowCutoff"), V("lowFlowCutSetting"), V("filterTriggerLevel")},
     {V("digitalFilterControlCode")}},
    {"flangeTypeRefresh",
     {P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 362, 43"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 363, 43")},
     {V("flangeType")}},
    {"lowFlowCutRefresh", {V("lowFlowCutoff")}, {V("lowFlowCutSetting")}},
    {"lowPassRefresh", {V("lpCornerFrequency")}, {V("lpCornerSetting")}},
    {"pulseOutputModeRefresh", {V("pulseOutputFactorUnits")}, {V("pulseOutputMode")}},
    {"pulseFactorRefresh_vel", {V("pulseOutputFactor")}, {V("velocityFlowUnits")}},
    {"pulseFactorRefresh_vol", {V("pulseOutputFactor")}, {V("volumeFlowUnits")}},
    {"pulseFactorRefresh_mass", {V("pulseOutputFactor")}, {V("massFlowUnits")}},
    {"pvUnitsRefresh",
     {V("upperRange_value"), V("lowerRange_value"), P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 422, 38"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 423, 38"), P("MINIMUM_SPAN", u"5F2B0301relations.dd: 424, 38")},
     {P("DIGITAL_UNITS", u"5F2B0301relations.dd: 419, 38")}},
    {"kFactorRefresh",
     {V("compensatedKfactor"), V("lineSize"), V("pipeId"), V("upperRange_value"), V("lowerRange_value"),
      V("pulseOutputFactor"), V("lowFlowCutoff"), V("lpCornerFrequency"), V("filterTriggerLevel"), V("shed_at_urv"),
      V("installationEffect")},
     {V("referenceKfactor")}},
    {"pipeIdRefresh",
     {V("upperRange_value"), V("lowerRange_value"), P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 447, 43"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 448, 43")},
     {V("pipeId")}},
    {"procPressRefresh",
     {V("processPress"), V("upperRange_value"), V("lowerRange_value"),
      P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 457, 43"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 458, 43")},
     {V("densityRatio")}},
    {"primaryVariableCodeRefresh",
     {P("DIGITAL_UNITS", u"5F2B0301relations.dd: 464, 43"), P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 465, 43"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 466, 43"), V("shed_at_urv"), V("lowFlowCutoff"),
      V("upperRange_value"), V("lowerRange_value")},
     {V("primary_variable_code")}},
    {"pvVarCodeRefresh",
     {V("shed_at_urv"), V("lowFlowCutoff"), P("DIGITAL_UNITS", u"5F2B0301relations.dd: 478, 43"),
      V("upperRange_value"), V("lowerRange_value"), P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 481, 43"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 482, 43")},
     {V("velocityMeasBase")}},
    {"rangeRefresh",
     {P("DIGITAL_VALUE", u"5F2B0301relations.dd: 499, 38"), P("MINIMUM_SPAN", u"5F2B0301relations.dd: 500, 38"),
      V("sheddingRateValue"), V("pulseRateValue"), V("totalValue"), V("shed_at_urv")},
     {V("upperRange_value"), V("lowerRange_value")}},
    {"serviceTypeRefresh",
     {V("upperRange_value"), V("lowerRange_value"), P("UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 512, 38"),
      P("LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 513, 38"), P("MINIMUM_SPAN", u"5F2B0301relations.dd: 514, 38"),
      V("pulseOutputFactor"), V("lowFlowCutoff"), V("lpCornerFrequency"), V("filterTriggerLevel")},
     {V("processFluid")}},
};

// The variables that the members reached by the run-time entries name, per
// device-variable code that can be mapped to the primary variable.
const std::map<int, std::map<std::string, const char*>> MemberTargets = {
    {0,
     {{"DIGITAL_UNITS", "volumeFlowUnits"},
      {"DIGITAL_VALUE", "volFlowValue"},
      {"UPPER_SENSOR_LIMIT", "flowVolUpperSensorLimit"},
      {"LOWER_SENSOR_LIMIT", "flowVolLowerSensorLimit"},
      {"MINIMUM_SPAN", "minimumSpanVol"}}},
    {4,
     {{"DIGITAL_UNITS", "velocityFlowUnits"},
      {"DIGITAL_VALUE", "velFlowValue"},
      {"UPPER_SENSOR_LIMIT", "flowVelUpperSensorLimit"},
      {"LOWER_SENSOR_LIMIT", "flowVelLowerSensorLimit"},
      {"MINIMUM_SPAN", "minimumSpanVel"}}},
    {5,
     {{"DIGITAL_UNITS", "massFlowUnits"},
      {"DIGITAL_VALUE", "massFlowValue"},
      {"UPPER_SENSOR_LIMIT", "flowMassUpperSensorLimit"},
      {"LOWER_SENSOR_LIMIT", "flowMassLowerSensorLimit"},
      {"MINIMUM_SPAN", "minimumSpanMass"}}},
    {6,
     {{"DIGITAL_UNITS", "processTempUnits"},
      {"DIGITAL_VALUE", "procTempValue"},
      {"UPPER_SENSOR_LIMIT", "procTempUpperSensorLimit"},
      {"LOWER_SENSOR_LIMIT", "procTempLowerSensorLimit"},
      {"MINIMUM_SPAN", "minimumSpanMeas"}}},
    {12,
     {{"DIGITAL_UNITS", "correctedVolumeUnit"},
      {"DIGITAL_VALUE", "correctedVolumeFlow_value"},
      {"UPPER_SENSOR_LIMIT", "correctedVolumeFlowUpperSensorLimit"},
      {"LOWER_SENSOR_LIMIT", "correctedVolumeFlowLowerSensorLimit"},
      {"MINIMUM_SPAN", "correctedVolumeFlowminimumSpan"}}},
};
// The five members that run-time entries reach. The break tests redirect each one in turn.
const char* const PathMembers[] = {"DIGITAL_UNITS", "DIGITAL_VALUE", "UPPER_SENSOR_LIMIT", "LOWER_SENSOR_LIMIT",
                                   "MINIMUM_SPAN"};

// ------------------------------------------------------------ what the host should hold

// A state of the host as the run-time entries meet it.
struct Scenario {
    // Any code missing from MemberTargets, such as 7, has no element in the mapping.
    int code = 0;                            // primary_variable_code
    // Set when a test has redirected this member of volFlowRate. Only the entries naming it are
    // affected.
    const char* broken = nullptr;            // a member of the selected collection that finds nothing...
    bool brokenToCollection = false;         // ...or that names a collection instead of a variable
    // True for any code that MemberTargets lacks, such as 7 or 9. Then every run-time entry fails
    // at the element.
    bool NoElement() const { return !MemberTargets.contains(code); }
};

// The variable an entry names in that state, or none after its reports.
std::optional<std::string> Resolve(const Entry& e, const Scenario& s, std::vector<std::u16string>& reports) {
    // No element is checked before a broken member, so a broken member has no effect when the code
    // has no element. For example, P("DIGITAL_UNITS", at) with code 4 yields velocityFlowUnits,
    // while with code 7 it adds two Nothing texts and yields nothing.
    if (e.variable) return e.variable;
    if (s.NoElement()) {
        reports.insert(reports.end(), 2, NothingText(e.at));  // both look-ups report
        return std::nullopt;
    }
    if (s.broken && std::string(s.broken) == e.member) {
        // A broken member fails only the final look-up, so it reports once. If the member was
        // pointed at a collection, the text is the variables one; otherwise it is the Nothing one.
        reports.push_back(s.brokenToCollection ? VariablesText(e.at) : NothingText(e.at));
        return std::nullopt;
    }
    return MemberTargets.at(s.code).at(e.member);
}

// Kind 0 is the variable kind, the kind registration uses for variables.
Json VariableRef(const std::string& name) { return Json{{"Name", name}, {"Kind", 0}}; }

// Failed entries are left out of the list rather than kept as null. Their reports are appended in
// list order.
Json ExpectedList(const std::vector<Entry>& entries, const Scenario& s, std::vector<std::u16string>& reports) {
    Json list = Json::array();
    for (const Entry& e : entries)
        if (auto name = Resolve(e, s, reports)) list.push_back(VariableRef(*name));
    return list;
}

Json Expected(const UnitCase& c, const Scenario& s, std::vector<std::u16string>& reports) {
    Json j{{"name", c.name}, {"kind", "UnitRelation"}};
    // When the unit entry fails, the key is left out entirely, matching a dump in which no unit
    // variable was put.
    if (auto unit = Resolve(c.unit, s, reports)) j["UnitVariable"] = VariableRef(*unit);
    Json dependents = Json::array();
    for (const char* d : c.dependents) dependents.push_back(VariableRef(d));
    j["DependentItems"] = dependents;
    return j;
}

// Refreshed items come first, so their reports precede the triggers' reports.
Json Expected(const RefreshCase& c, const Scenario& s, std::vector<std::u16string>& reports) {
    Json j{{"name", c.name}, {"kind", "RefreshRelation"}};
    j["RefreshedItems"] = ExpectedList(c.refreshed, s, reports);
    j["TriggerItems"] = ExpectedList(c.triggers, s, reports);
    return j;
}

// ------------------------------------------------------------ fixture

class Relations : public WithHost {
protected:
    // Items are registered but not computed. Each Compute in a test is then the item's first
    // computation, apart from items computed on demand during resolution.
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
    }

    // The code, and the collection that follows it (resolution computes an
    // item only once; an explicit compute is fresh).
    void SetCode(int code) {
        // The code is stored as I2. The cast keeps the test's int within the variant's 16-bit
        // range, which every code used here fits.
        ASSERT_EQ(host().SetValue("primary_variable_code", Variant::I2(static_cast<std::int16_t>(code))), S_OK);
        // primary_variable is recomputed so that its DEVICE_VARIABLE member names the element for
        // the new code.
        ASSERT_EQ(host().Compute("primary_variable"), S_OK);
    }

    // The selected collection afresh, with one member pointed elsewhere.
    void Break(const Scenario& s) {
        // Break works only at code 0, whose element is volFlowRate.
        ASSERT_EQ(s.code, 0);
        const char* collection = "volFlowRate";
        // Recomputing volFlowRate first undoes any earlier break, so breaks do not pile up between
        // scenarios.
        ASSERT_EQ(host().Compute(collection), S_OK);
        if (!s.broken) return;
        // Stays null unless the scenario names a collection. Putting a null reference makes the
        // member find nothing.
        ComPtr<IDDReference> target;
        // The redirected member names the scaling collection with kind 9, so the variable check
        // fails on it.
        if (s.brokenToCollection) target = refhost::MakeReference(u"scaling", hosttypes::ItemKind_Collection);
        ComPtr<IDDCollection> face(host().Find<refhost::DDCollection>(collection));
        ComPtr<IDDCollectionMemberList> members;
        ASSERT_EQ(face->get_Members(members.put()), S_OK);
        std::int32_t count = 0;
        ASSERT_EQ(members->get_Count(&count), S_OK);
        bool found = false;
        // The member list is indexed from 1 to Count. Every member with the broken name is
        // redirected, not just the first.
        for (std::int32_t i = 1; i <= count; ++i) {
            ComPtr<IDDCollectionMember> member;
            ASSERT_EQ(members->get_Item(i, member.put()), S_OK);
            BStr name;
            ASSERT_EQ(member->get_Name(name.put()), S_OK);
            if (comrt::ToUtf8(name.view()) != s.broken) continue;
            ASSERT_EQ(member->putref_Reference(target.get()), S_OK);
            found = true;
        }
        // Fails when no member of volFlowRate carries that name, so a misspelt member cannot pass
        // silently.
        ASSERT_TRUE(found) << s.broken;
    }

    std::vector<std::u16string> NewReports() {
        const auto& texts = host().Log().Texts();
        std::vector<std::u16string> out(texts.begin() + static_cast<std::ptrdiff_t>(seen_), texts.end());
        seen_ = texts.size();
        return out;
    }

    // Computes the relation and compares it and its reports with the expected ones.
    template <class Case>
    void Check(const Case& c, const Scenario& s) {
        // Reports are collected around this one Compute. Expected fills reports in the order the
        // relation should log them, and the two are then compared.
        SCOPED_TRACE(c.name);
        NewReports();
        ASSERT_EQ(host().Compute(c.name), S_OK);
        std::vector<std::u16string> reports;
        EXPECT_EQ(host().FindItem(c.name)->Dump(), Expected(c, s, reports));
        EXPECT_EQ(NewReports(), reports);
    }

    std::size_t seen_ = 0;
};

// ------------------------------------------------------------ tests

TEST_F(Relations, UnitVariablesFollowTheMappingOfThePrimaryVariable) {
    // Code 7 is included, so every run-time entry fails at the element and reports twice. Each
    // relation is checked for each code after one SetCode.
    for (int code : {0, 4, 5, 6, 12, 7}) {
        SCOPED_TRACE("primary_variable_code " + std::to_string(code));
        SetCode(code);
        for (const UnitCase& c : UnitRelations) Check(c, {code});
    }
}

TEST_F(Relations, RefreshEntriesFollowTheMappingOfThePrimaryVariable) {
    for (int code : {0, 4, 5, 6, 12, 7}) {
        SCOPED_TRACE("primary_variable_code " + std::to_string(code));
        SetCode(code);
        for (const RefreshCase& c : RefreshRelations) Check(c, {code});
    }
}

// Each run-time entry in turn meets a final member that finds nothing, then
// one that names a collection: one report of its own text, and no entry.
TEST_F(Relations, AFailedFinalLookUpReportsOnceAndLeavesTheEntryOut) {
    // Each of the five members is first made to find nothing, then made to name a collection.
    // Entries that reach other members still resolve as for code 0.
    for (bool toCollection : {false, true}) {
        for (const char* member : PathMembers) {
            const Scenario s{0, member, toCollection};
            SCOPED_TRACE(std::string(member) + (toCollection ? " names a collection" : " finds nothing"));
            Break(s);
            for (const UnitCase& c : UnitRelations) Check(c, s);
            for (const RefreshCase& c : RefreshRelations) Check(c, s);
        }
    }
}

// Runs without SetCode, so the code left by InitAll is in effect. The expectations below are the
// code-0 targets.
TEST_F(Relations, RunTimeEntriesAreTheVariablesOwnReferences) {
    ASSERT_EQ(host().Compute("pvUnitsRefresh"), S_OK);
    ASSERT_EQ(host().Compute("scaling_units_relation"), S_OK);
    const auto* refresh = host().Find<refhost::DDRefreshRelation>("pvUnitsRefresh");
    const auto& refreshed = refresh->Refreshed()->Entries();
    // At code 0, all five refreshed entries resolve: two plain entries and three run-time ones.
    ASSERT_EQ(refreshed.size(), 5u);
    // Plain entries are new references; the variables' own ones are kept by the variables.
    EXPECT_NE(refreshed[0].get(), host().FindItem("upperRange_value")->Reference().get());
    EXPECT_EQ(refreshed[2].get(), host().FindItem("flowVolUpperSensorLimit")->Reference().get());
    EXPECT_EQ(refresh->Triggers()->Entries().at(0).get(), host().FindItem("volumeFlowUnits")->Reference().get());
    const auto* unit = host().Find<refhost::DDUnitRelation>("scaling_units_relation");
    EXPECT_EQ(unit->UnitVariable().get(), host().FindItem("volumeFlowUnits")->Reference().get());
}

// Without the host's fresh start: the component's own calls on one object.
TEST_F(Relations, ARepeatedRequestPutsNewListsAndKeepsTheUnitVariableOfAFailedPath) {
    auto* unit = host().Find<refhost::DDUnitRelation>("pvUnitRelation");
    auto* refresh = host().Find<refhost::DDRefreshRelation>("compKFactorRefresh");
    ComPtr<IDDUnitRelation> unitObj(unit);
    ComPtr<IDDRefreshRelation> refreshObj(refresh);
    BStr unitName(u"pvUnitRelation");
    BStr refreshName(u"compKFactorRefresh");
    std::vector<const void*> lists;
    for (int code : {0, 7}) {
        SCOPED_TRACE(code);
        SetCode(code);
        ComPtr<IDDUnitRelation> unitResult;
        ASSERT_EQ(model()->ComputeUnitSpecifier(host().Kernel().get(), host().ComponentModel().get(),
                                                unitName.addressof(), unitObj.addressof(), unitResult.put()),
                  S_OK);
        // The procedure hands back the caller's object, not a new one.
        EXPECT_EQ(unitResult.get(), unitObj.get());
        ComPtr<IDDRefreshRelation> refreshResult;
        ASSERT_EQ(model()->ComputeRefreshSpecifier(host().Kernel().get(), host().ComponentModel().get(),
                                                   refreshName.addressof(), refreshObj.addressof(),
                                                   refreshResult.put()),
                  S_OK);
        EXPECT_EQ(refreshResult.get(), refreshObj.get());
        lists.insert(lists.end(), {unit->Dependents(), refresh->Refreshed(), refresh->Triggers()});
        // The unit variable found while the code was 0 stays when the path fails.
        EXPECT_EQ(unit->UnitVariable().get(), host().FindItem("volumeFlowUnits")->Reference().get());
        EXPECT_EQ(unit->Dependents()->Entries().size(), 3u);
        // compKFactorRefresh has one plain refreshed entry and two run-time ones. At code 7 only
        // the plain entry is added.
        EXPECT_EQ(refresh->Refreshed()->Entries().size(), code == 0 ? 3u : 1u);
        EXPECT_EQ(refresh->Triggers()->Entries().size(), 7u);
    }
    // Entries i and i+3 are the same list slot from the two requests. Each request puts new list
    // objects.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(lists[i], lists[i + 3]);
}

// For plain entries, the unit variable is put before the dependent list is created. The list is
// read back through DependentItems get before each Add.
TEST_F(Relations, UnitRecipeMakesItsCallsInOrder) {
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().Compute("lengthRelation"), S_OK);
    refhost::Trace::Off();
    EXPECT_EQ(refhost::Trace::Lines(), (std::vector<std::string>{
                                           "new DDReference",
                                           "IDDReference.SetTarget(\"pipeIdUnits\", 0)",
                                           "IDDUnitRelation.UnitVariable putref(<DDReference pipeIdUnits 0>)",
                                           "new DDRelationItemList",
                                           "IDDUnitRelation.DependentItems putref(<DDRelationItemList>)",
                                           "new DDReference",
                                           "IDDReference.SetTarget(\"lineSize\", 0)",
                                           "IDDUnitRelation.DependentItems get",
                                           "IDDRelationItemList.Add(<DDReference lineSize 0>)",
                                           "new DDReference",
                                           "IDDReference.SetTarget(\"pipeId\", 0)",
                                           "IDDUnitRelation.DependentItems get",
                                           "IDDRelationItemList.Add(<DDReference pipeId 0>)",
                                       }));
}

// For a run-time unit entry, the final reference is read, its kind is checked, and the reference
// is then read again for the putref. The dependent list is created right after the unit variable
// is put.
TEST_F(Relations, APathUnitVariableIsReadAnewAfterTheChecks) {
    ASSERT_EQ(host().ComputeAll(), S_OK);
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().Compute("pvUnitRelation"), S_OK);
    refhost::Trace::Off();
    const auto lines = refhost::Trace::Lines();
    const auto put = std::find(lines.begin(), lines.end(),
                               "IDDUnitRelation.UnitVariable putref(<DDReference volumeFlowUnits 0>)");
    ASSERT_NE(put, lines.end());
    ASSERT_GE(put - lines.begin(), 3);
    EXPECT_EQ(std::vector<std::string>(put - 3, put),
              (std::vector<std::string>{"IDDItem.Reference get", "IDDReference.Kind get", "IDDItem.Reference get"}));
    EXPECT_EQ(*(put + 1), "new DDRelationItemList");
}

// Refreshed items are put and filled before the trigger list is put.
TEST_F(Relations, RefreshRecipeFillsRefreshedItemsBeforeTriggerItems) {
    ASSERT_EQ(host().ComputeAll(), S_OK);
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().Compute("lfcrefreshRelation"), S_OK);
    refhost::Trace::Off();
    // Keeps only the relation's list calls and the targets set, so the lookup calls of the
    // run-time trigger do not obscure the order.
    std::vector<std::string> lines;
    for (const auto& call : refhost::Trace::Entries())
        if (call.member.starts_with("IDDRefreshRelation.") || call.member.starts_with("IDDRelationItemList.") ||
            call.member == "new DDRelationItemList" || call.member == "IDDReference.SetTarget")
            lines.push_back(refhost::Trace::Line(call));
    // The trigger list is put before the trigger's path is evaluated. That path's first target is
    // the array of kind 8, then the index variable. Its Add receives the member variable's own
    // reference.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "new DDRelationItemList",
                         "IDDRefreshRelation.RefreshedItems putref(<DDRelationItemList>)",
                         "IDDReference.SetTarget(\"minimumLFC\", 0)",
                         "IDDRefreshRelation.RefreshedItems get",
                         "IDDRelationItemList.Add(<DDReference minimumLFC 0>)",
                         "IDDReference.SetTarget(\"lowFlowCutoff\", 0)",
                         "IDDRefreshRelation.RefreshedItems get",
                         "IDDRelationItemList.Add(<DDReference lowFlowCutoff 0>)",
                         "new DDRelationItemList",
                         "IDDRefreshRelation.TriggerItems putref(<DDRelationItemList>)",
                         "IDDReference.SetTarget(\"deviceVariables\", 8)",
                         "IDDReference.SetTarget(\"primary_variable_code\", 0)",
                         "IDDRefreshRelation.TriggerItems get",
                         "IDDRelationItemList.Add(<DDReference volumeFlowUnits 0>)",
                     }));
}

// ------------------------------------------------------------ write-as-one relation and edit display

constexpr char RerangeLabel[] = "Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni";

// The display items in list order, with the positions of their texts.
struct DisplaySite {
    const char* member;
    const char16_t* at;
};
// List order of the display items. Their positions are reported in reverse, because the items are
// built last first.
const DisplaySite DisplaySites[] = {
    {"MINIMUM_SPAN", u"5F2B0301relations.dd: 407, 40"},
    {"UPPER_SENSOR_LIMIT", u"5F2B0301relations.dd: 408, 40"},
    {"LOWER_SENSOR_LIMIT", u"5F2B0301relations.dd: 409, 40"},
};

// The edit display for a state; its reports come last-first.
Json ExpectedDisplay(const Scenario& s, std::vector<std::u16string>& reports) {
    // Sites are resolved in reverse and each is inserted at the front, so the array ends in list
    // order while the reports come last first. For example, at code 7 the reports read 409, 409,
    // 408, 408, 407, 407.
    Json items = Json::array();
    for (auto site = std::rbegin(DisplaySites); site != std::rend(DisplaySites); ++site) {
        auto name = Resolve(P(site->member, site->at), s, reports);
        // A failed display item stays in the list as null, unlike relation entries, which are left
        // out.
        items.insert(items.begin(), name ? VariableRef(*name) : Json(nullptr));
    }
    return Json{{"name", "rerangeEditDisplay"},
                {"kind", "EditDisplay"},
                {"Label", RerangeLabel},
                {"DisplayItems", items},
                {"EditItems", Json::array({{{"Name", "scaling_wao"}, {"Kind", 7}}})}};
}

class Rerange : public Relations {
protected:
    // Works like Relations::Check, but for the one edit display.
    void CheckDisplay(const Scenario& s) {
        NewReports();
        ASSERT_EQ(host().Compute("rerangeEditDisplay"), S_OK);
        std::vector<std::u16string> reports;
        EXPECT_EQ(host().FindItem("rerangeEditDisplay")->Dump(), ExpectedDisplay(s, reports));
        EXPECT_EQ(NewReports(), reports);
    }
};

TEST_F(Rerange, DisplayItemsFollowTheMappingAndFailedOnesNameNothing) {
    for (int code : {0, 4, 5, 6, 12, 7}) {
        SCOPED_TRACE("primary_variable_code " + std::to_string(code));
        SetCode(code);
        CheckDisplay({code});
    }
    // Back to code 0, because Break requires it.
    SetCode(0);
    for (bool toCollection : {false, true}) {
        for (const DisplaySite& site : DisplaySites) {
            const Scenario s{0, site.member, toCollection};
            SCOPED_TRACE(std::string(site.member) + (toCollection ? " names a collection" : " finds nothing"));
            Break(s);
            CheckDisplay(s);
        }
    }
}

TEST_F(Rerange, DisplayItemsAreTheVariablesOwnReferences) {
    ASSERT_EQ(host().Compute("rerangeEditDisplay"), S_OK);
    const auto* display = host().Find<refhost::DDEditDisplay>("rerangeEditDisplay");
    std::vector<IDDReference*> held;
    // Each display item's held reference is compared by pointer with the variables' own.
    for (const auto& item : display->DisplayList()->Items())
        held.push_back(refhost::HostCast<refhost::DDEditDisplayItem>(item)->Reference().get());
    EXPECT_EQ(held, (std::vector<IDDReference*>{host().FindItem("minimumSpanVol")->Reference().get(),
                                                host().FindItem("flowVolUpperSensorLimit")->Reference().get(),
                                                host().FindItem("flowVolLowerSensorLimit")->Reference().get()}));
}

// The display items are made last-first, each put at the front; the edit item likewise.
TEST_F(Rerange, EditDisplayBuildsItsItemsLastFirst) {
    // At code 7, each site logs two reports before its item is made with a null reference.
    SetCode(7);  // every path fails: the items name nothing
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().Compute("rerangeEditDisplay"), S_OK);
    refhost::Trace::Off();
    std::vector<std::string> lines;
    for (const auto& call : refhost::Trace::Entries())
        if (call.member.starts_with("IDDEditDisplay") || call.member == "new DDEditDisplayItem" ||
            call.member == "new DDEditDisplayItemList" || call.member == "IDDErrorLog.ReportError" ||
            call.member == "IDDReference.SetTarget")
            lines.push_back(refhost::Trace::Line(call));
    std::vector<std::string> expected{
        std::string("IDDEditDisplay.Label put(\"") + RerangeLabel + "\")",
        "new DDEditDisplayItemList",
        "IDDEditDisplay.DisplayItems putref(<DDEditDisplayItemList>)",
    };
    // The sites are visited from last to first. Each starts with the primary_variable target of
    // kind 9 and is added with arguments 1 and 0.
    for (const char* at : {"409, 40", "408, 40", "407, 40"}) {
        const std::string report =
            std::string("IDDErrorLog.ReportError(\"5F2B0301relations.dd: ") + at +
            ": reference evaluates to Nothing\")";
        for (const std::string& line : {
                 std::string("IDDReference.SetTarget(\"primary_variable\", 9)"),
                 report,
                 report,
                 std::string("new DDEditDisplayItem"),
                 std::string("IDDEditDisplayItem.Reference putref(null)"),
                 std::string("IDDEditDisplay.DisplayItems get"),
                 std::string("IDDEditDisplayItemList.Add(<DDEditDisplayItem>, 1, 0)"),
             })
            expected.push_back(line);
    }
    // The edit list is built after all display items. Its one item targets scaling_wao with kind
    // 7.
    for (const char* line : {
             "new DDEditDisplayItemList",
             "IDDEditDisplay.EditItems putref(<DDEditDisplayItemList>)",
             "IDDReference.SetTarget(\"scaling_wao\", 7)",
             "new DDEditDisplayItem",
             "IDDEditDisplayItem.Reference putref(<DDReference scaling_wao 7>)",
             "IDDEditDisplay.EditItems get",
             "IDDEditDisplayItemList.Add(<DDEditDisplayItem scaling_wao>, 1, 0)",
         })
        expected.emplace_back(line);
    EXPECT_EQ(lines, expected);
}

TEST_F(Rerange, WriteAsOneHoldsTheRangeValuesInOrder) {
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().Compute("scaling_wao"), S_OK);
    refhost::Trace::Off();
    std::vector<std::string> expected{
        "new DDWriteAsOneItemList",
        "IDDWriteAsOneRelation.Items putref(<DDWriteAsOneItemList>)",
    };
    // Each range value gets a new reference and a new item. The list is read back before each Add,
    // and Add gets arguments 0 and 0.
    for (const std::string name : {"upperRange_value", "lowerRange_value"})
        for (const std::string& line : {
                 std::string("new DDReference"),
                 "IDDReference.SetTarget(\"" + name + "\", 0)",
                 std::string("new DDWriteAsOneItem"),
                 "IDDWriteAsOneItem.Reference putref(<DDReference " + name + " 0>)",
                 std::string("IDDWriteAsOneRelation.Items get"),
                 "IDDWriteAsOneItemList.Add(<DDWriteAsOneItem " + name + ">, 0, 0)",
             })
            expected.push_back(line);
    EXPECT_EQ(refhost::Trace::Lines(), expected);
    EXPECT_EQ(host().FindItem("scaling_wao")->Dump(), Json::parse(R"({"name": "scaling_wao",
        "kind": "WriteAsOneRelation",
        "Items": [{"Name": "upperRange_value", "Kind": 0}, {"Name": "lowerRange_value", "Kind": 0}]})"));
    // Building the write-as-one relation logs nothing.
    EXPECT_TRUE(NewReports().empty());
}

// Without the host's fresh start: every request replaces the lists.
TEST_F(Rerange, ARepeatedRequestPutsNewLists) {
    auto* display = host().Find<refhost::DDEditDisplay>("rerangeEditDisplay");
    auto* wao = host().Find<refhost::DDWriteAsOneRelation>("scaling_wao");
    ComPtr<IDDEditDisplay> displayObj(display);
    ComPtr<IDDWriteAsOneRelation> waoObj(wao);
    BStr displayName(u"rerangeEditDisplay");
    BStr waoName(u"scaling_wao");
    std::vector<const void*> lists;
    // Two identical requests on the same objects. Each must put new lists, but the item counts
    // stay the same.
    for (int request = 0; request < 2; ++request) {
        ComPtr<IDDEditDisplay> displayResult;
        ASSERT_EQ(model()->ComputeEditDisplayAttrs(host().Kernel().get(), host().ComponentModel().get(),
                                                   displayName.addressof(), displayObj.addressof(),
                                                   displayResult.put()),
                  S_OK);
        EXPECT_EQ(displayResult.get(), displayObj.get());
        ComPtr<IDDWriteAsOneRelation> waoResult;
        ASSERT_EQ(model()->ComputeWriteAsOneSpecifier(host().Kernel().get(), host().ComponentModel().get(),
                                                      waoName.addressof(), waoObj.addressof(), waoResult.put()),
                  S_OK);
        EXPECT_EQ(waoResult.get(), waoObj.get());
        lists.insert(lists.end(), {display->DisplayList(), display->EditList(), wao->ItemList()});
        EXPECT_EQ(display->DisplayList()->Items().size(), 3u);
        EXPECT_EQ(display->EditList()->Items().size(), 1u);
        EXPECT_EQ(wao->ItemList()->Items().size(), 2u);
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(lists[i], lists[i + 3]);
}

// ------------------------------------------------------------ null lists

// Faces that hand back no list although the call succeeds.
#define LISTLESS_ITEM_MEMBERS                                                            \
    HRESULT putref_Reference(IDDReference**) override { return E_NOTIMPL; }             \
    HRESULT get_Reference(IDDReference**) override { return E_NOTIMPL; }                \
    HRESULT get_AsItem(hosttypes::IDDItem**) override { return E_NOTIMPL; }
// Succeeds with no object, as the listless faces do for every list get.
template <class I>
HRESULT NoList(I** result) {
    *result = nullptr;
    return S_OK;
}
class ListlessUnit final : public comrt::ComObject<ListlessUnit, IDDUnitRelation> {
public:
    LISTLESS_ITEM_MEMBERS
    HRESULT get_DependentItems(hosttypes::IDDRelationItemList** r) override { return NoList(r); }
    HRESULT putref_DependentItems(hosttypes::IDDRelationItemList*) override { return S_OK; }
    HRESULT get_UnitVariable(IDDReference** r) override { return NoList(r); }
    HRESULT putref_UnitVariable(IDDReference**) override { return S_OK; }
};
class ListlessRefresh final : public comrt::ComObject<ListlessRefresh, IDDRefreshRelation> {
public:
    LISTLESS_ITEM_MEMBERS
    HRESULT get_RefreshedItems(hosttypes::IDDRelationItemList** r) override { return NoList(r); }
    HRESULT putref_RefreshedItems(hosttypes::IDDRelationItemList**) override { return S_OK; }
    HRESULT get_TriggerItems(hosttypes::IDDRelationItemList** r) override { return NoList(r); }
    HRESULT putref_TriggerItems(hosttypes::IDDRelationItemList**) override { return S_OK; }
};
class ListlessWriteAsOne final : public comrt::ComObject<ListlessWriteAsOne, IDDWriteAsOneRelation> {
public:
    LISTLESS_ITEM_MEMBERS
    HRESULT get_Items(hosttypes::IDDWriteAsOneItemList** r) override { return NoList(r); }
    HRESULT putref_Items(hosttypes::IDDWriteAsOneItemList*) override { return S_OK; }
};
class ListlessDisplay final : public comrt::ComObject<ListlessDisplay, IDDEditDisplay> {
public:
    LISTLESS_ITEM_MEMBERS
    HRESULT get_DisplayItems(hosttypes::IDDEditDisplayItemList** r) override { return NoList(r); }
    HRESULT putref_DisplayItems(hosttypes::IDDEditDisplayItemList*) override { return S_OK; }
    HRESULT get_EditItems(hosttypes::IDDEditDisplayItemList** r) override { return NoList(r); }
    HRESULT putref_EditItems(hosttypes::IDDEditDisplayItemList*) override { return S_OK; }
    HRESULT put_Label(BSTR) override { return S_OK; }
};
#undef LISTLESS_ITEM_MEMBERS

// Runs one procedure on a fake face. Obj is passed by reference, so the check after the run also
// catches the procedure replacing it.
template <class Face, class Fake>
HRESULT RunOn(ComPtr<Face> (*procedure)(ComPtr<IDDKernel>, ComPtr<IDDComponentModel>, Face*&), refhost::Host& host) {
    auto fake = Fake::Create();
    Face* obj = fake.get();
    const HRESULT hr = comrt::Guarded([&] { (void)procedure(host.Kernel(), host.ComponentModel(), obj); });
    EXPECT_EQ(obj, fake.get()) << "Obj stays the caller's object";
    return hr;
}

// Each procedure reaches a list get that answers null and ends with E_POINTER. It does not end
// with the E_NOTIMPL of the unimplemented item members.
TEST_F(Relations, ANullListFromTheHostEndsTheProcedureWithEPointer) {
    EXPECT_EQ((RunOn<IDDUnitRelation, ListlessUnit>(UnitSpecifier_lengthRelation, host())), E_POINTER);
    EXPECT_EQ((RunOn<IDDRefreshRelation, ListlessRefresh>(RefreshSpecifier_lowPassRefresh, host())), E_POINTER);
    EXPECT_EQ((RunOn<IDDWriteAsOneRelation, ListlessWriteAsOne>(WriteAsOneSpecifier_scaling_wao, host())),
              E_POINTER);
    EXPECT_EQ((RunOn<IDDEditDisplay, ListlessDisplay>(EditDisplayAttrs_rerangeEditDisplay, host())), E_POINTER);
    // A null Obj is refused before any host call.
    IDDUnitRelation* none = nullptr;
    EXPECT_EQ(comrt::Guarded(
                  [&] { (void)UnitSpecifier_pvUnitRelation(host().Kernel(), host().ComponentModel(), none); }),
              E_POINTER);
}

// ------------------------------------------------------------ fault sweep

// Entries held by a relation, and successful Adds of the run.
std::size_t HeldEntries(const Json& item) {
    // Counts the entries held under the three relation list keys. Missing keys add nothing, and a
    // unit variable is not counted.
    std::size_t n = 0;
    for (const char* key : {"DependentItems", "RefreshedItems", "TriggerItems"})
        if (item.contains(key)) n += item[key].size();
    return n;
}

TEST(RelationsFaultSweep, EveryHostCallOfEveryRelationProcedure) {
    std::vector<std::string> names;
    // Every unit and refresh relation from the catalogues is swept, in catalogue order.
    for (const auto& row : Rows(UnitRelationCatalogue)) names.push_back(comrt::ToUtf8(row.name));
    for (const auto& row : Rows(RefreshRelationCatalogue)) names.push_back(comrt::ToUtf8(row.name));
    // Run-time entries compute the collections they pass on first use: long runs are sampled.
    const SweepPlan plan{.all_up_to = 120, .head = 30, .tail = 30, .stride = 9};
    for (const std::string& name : names) {
        SweepTarget target;
        target.title = name;
        target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        // Whatever was successfully added before the failing call must remain on the relation. For
        // example, if 2 Adds succeed before a failure, the dump must hold 2 entries.
        target.check = [name](refhost::Host& host, std::size_t) {
            // What was added before the failure stays on the relation.
            std::size_t added = 0;
            for (const auto& call : refhost::Trace::Entries())
                if (!call.failed && call.member == "IDDRelationItemList.Add") ++added;
            EXPECT_EQ(HeldEntries(host.FindItem(name)->Dump()), added);
        };
        Sweep(target, plan);
    }
}

TEST(RelationsFaultSweep, EveryHostCallOfTheWriteAsOneRelationAndTheEditDisplay) {
    // add names the list member whose successful calls the item keeps, and lists names the dump
    // keys holding those entries.
    struct Case {
        const char* name;
        const char* add;  // the list member whose successful calls the item keeps
        std::vector<const char*> lists;
    };
    const Case cases[] = {
        {"scaling_wao", "IDDWriteAsOneItemList.Add", {"Items"}},
        {"rerangeEditDisplay", "IDDEditDisplayItemList.Add", {"DisplayItems", "EditItems"}},
    };
    for (const Case& c : cases) {
        SweepTarget target;
        target.title = c.name;
        target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
        target.run = [&c](refhost::Host& host) { return host.Compute(c.name); };
        target.check = [&c](refhost::Host& host, std::size_t) {
            std::size_t added = 0;
            for (const auto& call : refhost::Trace::Entries())
                if (!call.failed && call.member == c.add) ++added;
            const Json item = host.FindItem(c.name)->Dump();
            // Entries held across all of the item's lists must equal the successful Adds, with a
            // missing key counted as zero.
            std::size_t held = 0;
            for (const char* key : c.lists)
                if (item.contains(key)) held += item[key].size();
            EXPECT_EQ(held, added);
        };
        Sweep(target, SweepPlan{.all_up_to = 120, .head = 30, .tail = 30, .stride = 5});
    }
}

}  // namespace
}  // namespace ddk::testing
