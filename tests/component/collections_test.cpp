// The collections, the dynamic-variable array and the loop warning array as
// the host receives them: labels, helps, members and elements, the members
// and elements that follow the code variables, their reports, and failures
// of every host call.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host_support.h"

namespace ddk::testing {
namespace {

using comrt::BStr;
using comrt::ComPtr;
using comrt::Variant;
using hosttypes::IDDCollectionMember;
using hosttypes::IDDCollectionMemberList;
using hosttypes::IDDItem;

// Report texts the host log is expected to hold, compared verbatim. DeviceVariableText is the one
// expected when primary_variable's DEVICE_VARIABLE finds no element, RangeUnitsText when scaling's
// RANGE_UNITS finds none, and DampingText when element 2 of loop_warning_variables finds none.
constexpr char16_t DeviceVariableText[] = u"5F2B0301main.ddl: 399, 57: reference evaluates to Nothing";
constexpr char16_t RangeUnitsText[] = u"5F2B0301main.ddl: 427, 84: reference evaluates to Nothing";
constexpr char16_t DampingText[] = u"5F2B0301variables.dd:3841, 49: reference evaluates to Nothing";

// A member or element as the host holds it.
struct Entry {
    std::u16string key;     // member name, or element index
    std::u16string target;  // "" for no reference
    std::int32_t kind;      // -1 for no reference
    // The defaulted equality compares key, target and kind, so EXPECT_EQ on two vectors of entries
    // checks order, count and every field at once.
    friend bool operator==(const Entry&, const Entry&) = default;
};
// Lets gtest print an Entry as "key -> target (kind)" in failure messages. It is found by
// argument-dependent lookup because it sits in the same namespace as Entry.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << comrt::ToUtf8(e.key) << " -> " << comrt::ToUtf8(e.target) << " (" << e.kind << ")";
}

// Var entries carry kind 0 and Coll entries kind 9, the kinds read back from the host's
// references. None uses the empty target and -1, which is what EntryOf yields for a null
// reference.
Entry Var(std::u16string key, std::u16string target) { return {std::move(key), std::move(target), 0}; }
Entry Coll(std::u16string key, std::u16string target) { return {std::move(key), std::move(target), 9}; }
Entry None(std::u16string key) { return {std::move(key), u"", -1}; }

// A nullopt label or help means the host holds no text at all, which Text keeps apart from a
// present but empty text.
struct CollectionCase {
    const char* name;
    std::optional<std::u16string> label;
    std::optional<std::u16string> help;
    std::vector<Entry> members;
};

// The members of a device-variable collection in their usual order.
std::vector<Entry> DeviceMembers(const std::u16string& units, const std::u16string& value, bool sensorUnits,
                                 const std::u16string& upper, const std::u16string& lower, const std::u16string& span,
                                 const std::u16string& serial, const std::u16string& damping) {
    // DIGITAL_UNITS and DIGITAL_VALUE always come first. With sensorUnits, SENSOR_UNITS follows
    // them and names the same target as DIGITAL_UNITS; for volFlowRate both name volumeFlowUnits.
    std::vector<Entry> m{Var(u"DIGITAL_UNITS", units), Var(u"DIGITAL_VALUE", value)};
    if (sensorUnits) m.push_back(Var(u"SENSOR_UNITS", units));
    // The five remaining members are appended in a fixed order. MINIMUM_SPAN comes before
    // SENSOR_SERIAL_NUMBER, which differs from the order of the parameters.
    for (const Entry& e :
         {Var(u"UPPER_SENSOR_LIMIT", upper), Var(u"LOWER_SENSOR_LIMIT", lower), Var(u"MINIMUM_SPAN", span),
          Var(u"SENSOR_SERIAL_NUMBER", serial), Var(u"DAMPING_VALUE", damping)})
        m.push_back(e);
    // For sensorUnits false the vector holds 7 entries, and for true it holds 8.
    return m;
}

// Own serial number, span and limits, named after the collection.
std::vector<Entry> OwnLimits(const std::u16string& name, const std::u16string& units, const std::u16string& value) {
    // Builds targets by concatenation, for example "pulseRate" gives pulseRateUpperSensorLimit and
    // pulseRateminimumSpan, with a lower-case "m" in the span name. There is never a SENSOR_UNITS
    // member. signal_str passes "signal_strength", so its targets differ from the collection's own
    // name.
    return DeviceMembers(units, value, false, name + u"UpperSensorLimit", name + u"LowerSensorLimit",
                         name + u"minimumSpan", name + u"SensorSerialNumber", name + u"DampingValue");
}

// analog_io and scaling share this label and AIHelp as their help. The "|fr|", "|de|" and "|kt|"
// parts are kept inside one string exactly as the host stores it.
const std::u16string AI = u"AI|fr|Entrée analogique|de|Analogeingang|kt|.b.AI.e.";
const std::u16string AIHelp =
    u"Analog Input- Takes a process input that has engineering units and may perform the following operations to "
    u"that input: scale to create a percent range, apply a transfer function, ...|fr|Entrée analogique- Prend une "
    u"grandeur d'entrée avec des unités physiques et peut effectuer les opérations suivantes sur cette grandeur "
    u"d'entrée : mise à l'échelle pour créer une étendue de mesure en pourcentage, appliquer une fonction de "
    u"transfert ...|de|Analogeingang- Nimmt einen Prozeßeingang mit phys.Einheit und kann folgende Operationen "
    u"durchführen: skalieren um einen Prozentbereich darzustellen, Uebertrag.funkt. anwenden, ...";
// volFlowRate, velFlowRate and massFlowRate share this label and FlowHelp.
const std::u16string Flow = u"Flow";
const std::u16string FlowHelp = u"Flow Sensor- Hardware that measures flow rate.";

// Every collection with primary to quaternary variable codes at 0.
const std::vector<CollectionCase>& Collections() {
    // A function-local static, built once on first use and shared by the fixture tests and the
    // fault sweep, whose run list is taken from it. With codes at 0, all four slot collections
    // point DEVICE_VARIABLE at volFlowRate. scratchData puts DIGITAL_VALUE before DIGITAL_UNITS
    // and has no SENSOR_SERIAL_NUMBER or SENSOR_UNITS, which the resolution test relies on.
    static const std::vector<CollectionCase> cases{
        {"analog_io",
         AI,
         AIHelp,
         {Var(u"ANALOG_VALUE", u"loopCurrent"), Var(u"ALARM_CODE", u"loop_alarm_code"),
          Var(u"ANALOG_CHANNEL_FLAGS", u"loop_flags")}},
        {"scaling",
         AI,
         AIHelp,
         {Var(u"RANGE_UNITS", u"volumeFlowUnits"), Var(u"PERCENT_RANGE", u"percentRange"),
          Var(u"TRANSFER_FUNCTION", u"transfer_function"), Var(u"UPPER_RANGE_VALUE", u"upperRange_value"),
          Var(u"LOWER_RANGE_VALUE", u"lowerRange_value")}},
        {"primary_variable",
         std::nullopt,
         std::nullopt,
         {Coll(u"DEVICE_VARIABLE", u"volFlowRate"), Coll(u"RANGING", u"scaling"), Coll(u"DAQ", u"analog_io")}},
        {"secondary_variable", std::nullopt, std::nullopt, {Coll(u"DEVICE_VARIABLE", u"volFlowRate")}},
        {"tertiary_variable", std::nullopt, std::nullopt, {Coll(u"DEVICE_VARIABLE", u"volFlowRate")}},
        {"quaternary_variable", std::nullopt, std::nullopt, {Coll(u"DEVICE_VARIABLE", u"volFlowRate")}},
        {"volFlowRate", Flow, FlowHelp,
         DeviceMembers(u"volumeFlowUnits", u"volFlowValue", true, u"flowVolUpperSensorLimit",
                       u"flowVolLowerSensorLimit", u"minimumSpanVol", u"pvSensorSerialNumber", u"flowDampingValue")},
        {"sheddingRate", std::nullopt, std::nullopt,
         DeviceMembers(u"frequencyUnits", u"sheddingRateValue", true, u"sheddingRateUpperSensorLimit",
                       u"sheddingRateLowerSensorLimit", u"sheddingRateminimumSpan", u"sheddingRateSensorSerialNumber",
                       u"sheddingRateDampingValue")},
        {"pulseRate", std::nullopt, std::nullopt, OwnLimits(u"pulseRate", u"frequencyUnits", u"pulseRateValue")},
        {"total", std::nullopt, std::nullopt, OwnLimits(u"total", u"totalizerUnits", u"totalValue")},
        {"velFlowRate", Flow, FlowHelp,
         DeviceMembers(u"velocityFlowUnits", u"velFlowValue", true, u"flowVelUpperSensorLimit",
                       u"flowVelLowerSensorLimit", u"minimumSpanVel", u"pvSensorSerialNumber", u"flowDampingValue")},
        {"massFlowRate", Flow, FlowHelp,
         DeviceMembers(u"massFlowUnits", u"massFlowValue", true, u"flowMassUpperSensorLimit",
                       u"flowMassLowerSensorLimit", u"minimumSpanMass", u"pvSensorSerialNumber", u"flowDampingValue")},
        {"measProcessTemp", u"Temperature", u"Temperature Sensor- Hardware that measures process temperature.",
         DeviceMembers(u"processTempUnits", u"procTempValue", true, u"procTempUpperSensorLimit",
                       u"procTempLowerSensorLimit", u"minimumSpanMeas", u"pvSensorSerialNumber",
                       u"procTempDampingValue")},
        {"measProcessDens", u"Process Density", u"Process Density - the measured density of the 'Process Fluid'.",
         OwnLimits(u"measProcessDens", u"measProcDensityUnits", u"measProcDensity")},
        {"coldJunctionTemp", std::nullopt, std::nullopt,
         OwnLimits(u"coldJunctionTemp", u"CJTempUnits", u"CJTempValue")},
        {"electronics_temperature", std::nullopt, std::nullopt,
         OwnLimits(u"electronics_temperature", u"otherTempUnits", u"electronicTempValue")},
        {"signal_str", std::nullopt, std::nullopt, OwnLimits(u"signal_strength", u"dummy_variable", u"signalStrength")},
        {"correctedVolumeFlow", std::nullopt, std::nullopt,
         DeviceMembers(u"correctedVolumeUnit", u"correctedVolumeFlow_value", false,
                       u"correctedVolumeFlowUpperSensorLimit", u"correctedVolumeFlowLowerSensorLimit",
                       u"correctedVolumeFlowminimumSpan", u"pvSensorSerialNumber", u"correctedVolumeFlowDampingValue")},
        {"scratchData",
         u"Scratch Data",
         std::nullopt,
         {Var(u"DIGITAL_VALUE", u"dummy_variable_float"), Var(u"DIGITAL_UNITS", u"dummy_variable"),
          Var(u"UPPER_SENSOR_LIMIT", u"dummy_variable_float"), Var(u"LOWER_SENSOR_LIMIT", u"dummy_variable_float"),
          Var(u"MINIMUM_SPAN", u"dummy_variable_float"), Var(u"DAMPING_VALUE", u"dummy_variable_float")}},
    };
    return cases;
}

// Turns the host's optional BStr into an optional u16string. An absent text then equals nullopt,
// while a present empty text stays "" and does not match nullopt.
std::optional<std::u16string> Text(const std::optional<BStr>& s) {
    return s ? std::optional<std::u16string>(s->view()) : std::nullopt;
}

// Fixture giving each test a host with every item initialised. It holds helpers that read computed
// collections and arrays back as Entry vectors, and a cursor into the report log.
class Structure : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        // ASSERT here stops the test before its body if initialisation fails, so no test runs on a
        // half-initialised host.
        ASSERT_EQ(host().InitAll(), S_OK);
    }

    // Throws instead of returning null, so a misspelt name ends the test with a readable message
    // instead of a null dereference.
    refhost::DDCollection& Collection(const char* name) {
        auto* c = host().Find<refhost::DDCollection>(name);
        if (!c) throw std::runtime_error(std::string("no collection ") + name);
        return *c;
    }
    refhost::DDArray& Array(const char* name) {
        auto* a = host().Find<refhost::DDArray>(name);
        if (!a) throw std::runtime_error(std::string("no array ") + name);
        return *a;
    }

    // A null reference becomes a None entry. Otherwise the target's name and kind are read back,
    // and a missing name becomes "?" and a missing kind -2. No case expects either value, so such
    // a reference always shows up as a mismatch.
    static Entry EntryOf(std::u16string key, const ComPtr<hosttypes::IDDReference>& reference) {
        if (!reference) return None(std::move(key));
        const refhost::Target t = refhost::ReadTarget(reference.get());
        return {std::move(key), t.name.value_or(u"?"), t.kind.value_or(-2)};
    }

    // EXPECT_NE records a missing member list but lets the helper go on and return an empty
    // vector, so the caller's comparisons fail instead of crashing. Each list entry is cast from
    // its interface to the concrete member object.
    std::vector<const refhost::DDCollectionMember*> MemberObjects(const char* name) {
        std::vector<const refhost::DDCollectionMember*> out;
        const auto* list = Collection(name).MemberList();
        EXPECT_NE(list, nullptr);
        if (list)
            for (const auto& face : list->Entries())
                out.push_back(refhost::HostCast<refhost::DDCollectionMember>(face));
        return out;
    }
    // A member without a name is keyed "?", so it cannot equal an expected entry.
    std::vector<Entry> Members(const char* name) {
        std::vector<Entry> out;
        for (const auto* m : MemberObjects(name))
            out.push_back(EntryOf(std::u16string(m->Name() ? m->Name()->view() : u"?"), m->Reference()));
        return out;
    }
    // Keys each element by its index written in decimal, for example 2 becomes "2", and by -1 when
    // the element has no index. The keys then line up with the Coll and Var keys in the
    // expectations.
    std::vector<Entry> Elements(const char* name) {
        std::vector<Entry> out;
        for (const auto& face : Array(name).ElementList()->Elements()) {
            auto* e = refhost::HostCast<refhost::DDArrayElement>(face);
            out.push_back(EntryOf(comrt::ToUtf16(std::to_string(e->Index().value_or(-1))), e->Reference()));
        }
        return out;
    }

    // Texts reported since the last call.
    std::vector<std::u16string> NewReports() {
        // Returns the log texts after seen_ and moves seen_ to the end. For example, with 5 texts
        // logged and seen_ at 3, it returns the last two; an immediate second call returns an
        // empty vector.
        const auto& texts = host().Log().Texts();
        std::vector<std::u16string> out(texts.begin() + static_cast<std::ptrdiff_t>(seen_), texts.end());
        seen_ = texts.size();
        return out;
    }
    // Writes the code as a 16-bit integer variant, the type all the code variables are set with
    // here.
    void SetValue(const char* name, std::int16_t value) { ASSERT_EQ(host().SetValue(name, Variant::I2(value)), S_OK); }

    // Number of log texts already handed out. It starts at 0, so the first NewReports returns
    // everything logged since SetUp.
    std::size_t seen_ = 0;
};

// Times(0, text) gives an empty vector, which is how the cases without reports are compared.
std::vector<std::u16string> Times(int n, const char16_t* text) {
    return std::vector<std::u16string>(n, std::u16string(text));
}

// Computes each collection in turn, then checks its label, help and member list against the table
// entry traced by its name.
TEST_F(Structure, EachCollectionHasItsLabelHelpAndMembersInOrder) {
    for (const CollectionCase& c : Collections()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host().Compute(c.name), S_OK);
        EXPECT_EQ(Text(Collection(c.name).Label()), c.label);
        EXPECT_EQ(Text(Collection(c.name).Help()), c.help);
        EXPECT_EQ(Members(c.name), c.members);
        // Every member gets a description and a help, the empty text included.
        for (const auto* m : MemberObjects(c.name)) {
            // is_null tells a missing BSTR from an empty one. Members whose description or help is
            // "" must still carry a text.
            EXPECT_TRUE(m->Description() && !m->Description()->is_null());
            EXPECT_TRUE(m->Help() && !m->Help()->is_null());
        }
    }
    // All codes are left at their initial values, which select existing elements, so no collection
    // should log a report.
    EXPECT_TRUE(NewReports().empty());
}

// All eight collections are computed up front, because the text lambda reads member objects as
// they stand and does not compute anything.
TEST_F(Structure, MemberTextsFollowTheirRoles) {
    for (const char* name : {"volFlowRate", "pulseRate", "measProcessTemp", "measProcessDens", "scratchData",
                             "primary_variable", "scaling", "analog_io"})
        ASSERT_EQ(host().Compute(name), S_OK);
    // Returns the member's description and help. A missing member records a failure and returns
    // two empty strings, so the remaining rows still run.
    auto text = [&](const char* collection, std::u16string_view member) -> std::pair<std::u16string, std::u16string> {
        for (const auto* m : MemberObjects(collection))
            if (m->Name()->view() == member)
                return {std::u16string(m->Description()->view()), std::u16string(m->Help()->view())};
        ADD_FAILURE() << collection << " has no member " << comrt::ToUtf8(member);
        return {};
    };
    // One DIGITAL_VALUE help shared by volFlowRate, measProcessTemp and measProcessDens, whatever
    // their descriptions are.
    const std::u16string valueHelp =
        u"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
        u"intervention.|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans "
        u"l'intervention de l'utilisateur.|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des "
        u"Anwenders zeitweise verändert.|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi "
        u"yu-za-no kannsyouniha eikyousaremasenn.";
    struct Case {
        const char* collection;
        const char16_t* member;
        std::u16string description, help;
    };
    // Where a help is long, the expected help is read back from the host itself. Such rows check
    // only the description, or that two members share one help, such as measProcessDens's
    // DAMPING_VALUE and volFlowRate's. Empty descriptions next to valueHelp show that description
    // and help are set independently.
    const Case cases[] = {
        {"volFlowRate", u"DIGITAL_UNITS", u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni",
         text("volFlowRate", u"DIGITAL_UNITS").second},
        {"volFlowRate", u"DIGITAL_VALUE", u"Volume Flow", valueHelp},
        {"volFlowRate", u"SENSOR_UNITS", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto",
         text("volFlowRate", u"SENSOR_UNITS").second},
        {"volFlowRate", u"UPPER_SENSOR_LIMIT", u"Upper Sensor Limit",
         u"Defines the maximum value that the 'Upper Range Value' can be set to."},
        {"volFlowRate", u"LOWER_SENSOR_LIMIT", u"Lower Sensor Limit",
         u"Defines the minimum value that the 'Lower Range Value' can be set to."},
        {"volFlowRate", u"SENSOR_SERIAL_NUMBER", u"Meter Body Serial Number",
         u"The meter body trace number. It is used to determine sensor gain."},
        {"volFlowRate", u"DAMPING_VALUE", u"Flow Damping",
         u"This value changes the response time of flow values. The default value is set to 2 seconds. The unit of "
         u"this variable is always in seconds.."},
        {"measProcessTemp", u"DAMPING_VALUE", u"Temperature Damping",
         u"This value changes the response time of 'Process Temperature' values. The default value is set to 2 "
         u"seconds. The unit of this variable is always in seconds."},
        {"measProcessTemp", u"DIGITAL_VALUE", u"Process Temperature", valueHelp},
        {"measProcessDens", u"DIGITAL_VALUE", u"", valueHelp},
        {"measProcessDens", u"DAMPING_VALUE", u"Flow Damping", text("volFlowRate", u"DAMPING_VALUE").second},
        {"pulseRate", u"DIGITAL_VALUE", u"", u""},
        {"pulseRate", u"MINIMUM_SPAN", u"Minimum Span", text("volFlowRate", u"MINIMUM_SPAN").second},
        {"scratchData", u"DIGITAL_UNITS", u"", u""},
        {"scratchData", u"DAMPING_VALUE", u"", u""},
        {"primary_variable", u"DEVICE_VARIABLE", u"", u""},
        {"primary_variable", u"DAQ", u"", u""},
        {"analog_io", u"ANALOG_VALUE", u"Loop current", text("analog_io", u"ANALOG_VALUE").second},
        {"analog_io", u"ANALOG_CHANNEL_FLAGS", u"Channel flags",
         u"Analog Channel Flags- Defines the characteristics of the Analog Channel."},
        {"scaling", u"PERCENT_RANGE", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi",
         text("scaling", u"PERCENT_RANGE").second},
        {"scaling", u"UPPER_RANGE_VALUE", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e.",
         text("scaling", u"UPPER_RANGE_VALUE").second},
        {"scaling", u"TRANSFER_FUNCTION", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu",
         text("scaling", u"TRANSFER_FUNCTION").second},
    };
    // Each row is traced as collection.member, so a failure names the member it concerns.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + "." + comrt::ToUtf8(c.member));
        const auto [description, help] = text(c.collection, c.member);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(help, c.help);
    }
    // Member texts shared by all device-variable collections.
    EXPECT_TRUE(text("volFlowRate", u"DIGITAL_UNITS")
                    .second.starts_with(u"Field Device Variable Unit- Engineering unit to be displayed with the "
                                        u"Digital Value representation,"));
    // Compares the whole pair, so description and help of DIGITAL_UNITS must be the same in both
    // collections.
    EXPECT_EQ(text("measProcessDens", u"DIGITAL_UNITS"), text("volFlowRate", u"DIGITAL_UNITS"));
    // Only a fragment in the middle of the long ALARM_CODE help is checked. The fragment spans the
    // end of the French text and the start of the German separator.
    EXPECT_TRUE(text("analog_io", u"ALARM_CODE").second.find(u"peut être indéterminée.|de|") != std::u16string::npos);
    EXPECT_EQ(text("analog_io", u"ALARM_CODE").first, u"Alrm typ|fr|Type alarme|de|Alarmart|kt|ara-mutaipu");
}

// ComputeAll runs before tracing, so resolving volFlowRate and the arrays computes nothing on the
// way. The trace then holds only the calls of the two procedures, in order.
TEST_F(Structure, CollectionRecipeMakesExactlyItsCallsPerMember) {
    ASSERT_EQ(host().ComputeAll(), S_OK);
    // Clearing before switching on drops calls made by SetUp and ComputeAll.
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().Compute("secondary_variable"), S_OK);
    ASSERT_EQ(host().Compute("analog_io"), S_OK);
    refhost::Trace::Off();
    // A member is built as name, reference, description and help before it is added. The new list
    // is attached to the collection before any member exists. The path member's reference comes
    // from reading the code variable and resolving an element of deviceVariables.
    const std::vector<std::string> expected{
        // secondary_variable: no label, no help, one path member
        "new DDCollectionMemberList",
        "IDDCollection.Members putref(<DDCollectionMemberList>)",
        "new DDCollectionMember",
        "IDDCollectionMember.Name put(\"DEVICE_VARIABLE\")",
        "new DDReference",
        "IDDReference.SetTarget(\"deviceVariables\", 8)",
        "IDDKernel.ResolveArray(<DDReference deviceVariables 8>)",
        "IDDArray.AsItem get",
        "new DDReference",
        "IDDReference.SetTarget(\"secondary_variable_code\", 0)",
        "IDDKernel.ResolveVariable(<DDReference secondary_variable_code 0>)",
        "IDDVariable.Value get",
        "IDDItem.AsArray get",
        "IDDKernel.ResolveElement(<DDArray deviceVariables>, EMPTY)",  // the value as read: never set
        "IDDItem.Reference get",
        "IDDCollectionMember.Reference putref(<DDReference volFlowRate 9>)",
        "IDDCollectionMember.Description put(\"\")",
        "IDDCollectionMember.Help put(\"\")",
        "IDDCollection.Members get",
        "IDDCollectionMemberList.Add(<DDCollectionMember DEVICE_VARIABLE>)",
    };
    auto lines = refhost::Trace::Lines();
    // Strictly greater, so a tail for analog_io is known to exist before the slicing below.
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    // analog_io: label, help, then plain members.
    const std::vector<std::string> rest(lines.begin() + static_cast<std::ptrdiff_t>(expected.size()), lines.end());
    // 31 calls: label put, help put, new list and Members putref make 4. Each of the three members
    // then takes 9 calls: new member, Name, new reference, SetTarget, Reference putref,
    // Description, Help, Members get and Add. Plain members make no kernel call.
    ASSERT_EQ(rest.size(), 4u + 3u * 9u);
    EXPECT_TRUE(rest[0].starts_with("IDDCollection.Label put(\"AI|fr|"));
    EXPECT_TRUE(rest[1].starts_with("IDDCollection.Help put(\"Analog Input- "));
    // rest[2] to rest[12] is 11 calls: the 2 list calls plus the first member's 9.
    EXPECT_EQ(std::vector<std::string>(rest.begin() + 2, rest.begin() + 13),
              (std::vector<std::string>{
                  "new DDCollectionMemberList",
                  "IDDCollection.Members putref(<DDCollectionMemberList>)",
                  "new DDCollectionMember",
                  "IDDCollectionMember.Name put(\"ANALOG_VALUE\")",
                  "new DDReference",
                  "IDDReference.SetTarget(\"loopCurrent\", 0)",
                  "IDDCollectionMember.Reference putref(<DDReference loopCurrent 0>)",
                  "IDDCollectionMember.Description put(\"Loop current\")",
                  "IDDCollectionMember.Help put(\"Analog Output Value- Value that tracks the Digital Value "
                  "representation, under normal operating modes.|fr|Valeur de sortie analogique- Valeur qui suit la "
                  "représentation numérique dans les modes de fonctionnement normaux.|de|Wert Analogausgang- Wert der "
                  "direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen.|kt|.b.AO "
                  "(.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.\")",
                  "IDDCollection.Members get",
                  "IDDCollectionMemberList.Add(<DDCollectionMember ANALOG_VALUE>)",
              }));
}

// Steps run in order and each code keeps its value afterwards, so primary_variable_code is still 7
// when the later steps run.
TEST_F(Structure, DynamicVariablesFollowTheirCodes) {
    struct Step {
        const char* code;
        std::int16_t value;
        const char* collection;
        std::vector<Entry> members;
        std::vector<std::u16string> reports;
    };
    // Codes map as the host resolves them here: 4 to velFlowRate, 0 to volFlowRate, 9 to
    // coldJunctionTemp and 11 to signal_str. The values 7, 250 and -1 select no element, leaving
    // DEVICE_VARIABLE without a reference and logging one report per compute.
    const Step steps[] = {
        {"primary_variable_code",
         4,
         "primary_variable",
         {Coll(u"DEVICE_VARIABLE", u"velFlowRate"), Coll(u"RANGING", u"scaling"), Coll(u"DAQ", u"analog_io")},
         {}},
        {"primary_variable_code",
         0,
         "primary_variable",
         {Coll(u"DEVICE_VARIABLE", u"volFlowRate"), Coll(u"RANGING", u"scaling"), Coll(u"DAQ", u"analog_io")},
         {}},
        {"primary_variable_code",
         7,
         "primary_variable",
         {None(u"DEVICE_VARIABLE"), Coll(u"RANGING", u"scaling"), Coll(u"DAQ", u"analog_io")},
         Times(1, DeviceVariableText)},
        {"secondary_variable_code",
         250,
         "secondary_variable",
         {None(u"DEVICE_VARIABLE")},
         Times(1, u"5F2B0301main.ddl: 406, 57: reference evaluates to Nothing")},
        {"tertiary_variable_code", 9, "tertiary_variable", {Coll(u"DEVICE_VARIABLE", u"coldJunctionTemp")}, {}},
        {"tertiary_variable_code",
         7,
         "tertiary_variable",
         {None(u"DEVICE_VARIABLE")},
         Times(1, u"5F2B0301main.ddl: 413, 57: reference evaluates to Nothing")},
        {"quaternary_variable_code", 11, "quaternary_variable", {Coll(u"DEVICE_VARIABLE", u"signal_str")}, {}},
        {"quaternary_variable_code",
         -1,
         "quaternary_variable",
         {None(u"DEVICE_VARIABLE")},
         Times(1, u"5F2B0301main.ddl: 420, 57: reference evaluates to Nothing")},
    };
    // Each step is traced as "code = value".
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.code) + " = " + std::to_string(s.value));
        SetValue(s.code, s.value);
        // Each request reports again and builds the list anew.
        for (int request = 0; request < 2; ++request) {
            // Computing twice must give the same members, not a doubled list, and the same single
            // report again.
            ASSERT_EQ(host().Compute(s.collection), S_OK);
            EXPECT_EQ(Members(s.collection), s.members);
            EXPECT_EQ(NewReports(), s.reports);
        }
    }
    // The four codes are independent: the failing ones above touched no other collection.
    SetValue("secondary_variable_code", 5);
    // At this point primary is 7, tertiary 7, quaternary -1 and secondary 5. Computing all four
    // logs three reports in slot order and none for secondary, which resolves to massFlowRate.
    for (const char* name : {"primary_variable", "secondary_variable", "tertiary_variable", "quaternary_variable"})
        ASSERT_EQ(host().Compute(name), S_OK);
    EXPECT_EQ(Members("secondary_variable"), std::vector<Entry>{Coll(u"DEVICE_VARIABLE", u"massFlowRate")});
    EXPECT_EQ(NewReports(), (std::vector<std::u16string>{
                                DeviceVariableText, u"5F2B0301main.ddl: 413, 57: reference evaluates to Nothing",
                                u"5F2B0301main.ddl: 420, 57: reference evaluates to Nothing"}));
}

// Elements 0 to 3 reference the four slot collections with Coll kind. The array itself has no help
// at all, while each element has an empty help.
TEST_F(Structure, DynamicVariableArrayListsTheFourSlots) {
    ASSERT_EQ(host().Compute("dynamic_variables"), S_OK);
    EXPECT_FALSE(Array("dynamic_variables").Help().has_value());
    EXPECT_EQ(Elements("dynamic_variables"),
              (std::vector<Entry>{Coll(u"0", u"primary_variable"), Coll(u"1", u"secondary_variable"),
                                  Coll(u"2", u"tertiary_variable"), Coll(u"3", u"quaternary_variable")}));
    std::vector<std::u16string> descriptions;
    for (const auto& face : Array("dynamic_variables").ElementList()->Elements()) {
        auto* e = refhost::HostCast<refhost::DDArrayElement>(face);
        descriptions.emplace_back(e->Description()->view());
        EXPECT_TRUE(e->Help() && e->Help()->view().empty());
    }
    // Compared verbatim and in element order; the fourth description has no "|de|" part.
    EXPECT_EQ(descriptions, (std::vector<std::u16string>{u"PV|fr|VP|de|PV|kt|.b.PV.e.", u"SV|fr|SV|de|SV|kt|.b.SV.e.",
                                                         u"TV|fr|TV|de|TV|kt|.b.TV.e.", u"4V|fr|Var 4|kt|4.b.V.e."}));
}

// Replaces a computed collection's members by one member under `name`, so
// that a path's member look-up in it finds that, or nothing.
void ReplaceMembers(refhost::Host& host, const char* collection, std::u16string_view name,
                    ComPtr<hosttypes::IDDReference> reference) {
    // Computing first marks the collection as computed. Otherwise a later resolution would compute
    // it and rebuild the list, losing the replacement.
    ASSERT_EQ(host.Compute(collection), S_OK);
    // A fresh empty list is attached through the COM setter. AddMember then appends the single
    // member, so any other member name finds nothing.
    auto list = ComPtr<IDDCollectionMemberList>(refhost::DDCollectionMemberList::CreateObject());
    ComPtr<hosttypes::IDDCollection> face(host.Find<refhost::DDCollection>(collection));
    ASSERT_EQ(face->putref_Members(list.get()), S_OK);
    host.Find<refhost::DDCollection>(collection)->AddMember(name, std::move(reference));
}

// scaling's RANGE_UNITS follows primary_variable_code to a device-variable collection and takes
// the reference of that collection's DIGITAL_UNITS.
TEST_F(Structure, RangeUnitsFollowThePrimaryVariable) {
    const std::vector<Entry> rest{
        Var(u"PERCENT_RANGE", u"percentRange"), Var(u"TRANSFER_FUNCTION", u"transfer_function"),
        Var(u"UPPER_RANGE_VALUE", u"upperRange_value"), Var(u"LOWER_RANGE_VALUE", u"lowerRange_value")};
    // Builds the full expected scaling list: the given RANGE_UNITS entry first, then the four
    // fixed members.
    auto with = [&](Entry first) {
        std::vector<Entry> all{std::move(first)};
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    struct Case {
        std::int16_t code;
        Entry rangeUnits;
        int reports;
    };
    // Code 5 gives massFlowUnits and 12 gives correctedVolumeUnit. Code 1 gives frequencyUnits
    // even though 1 is no primary variable's code in the other tests.
    const Case cases[] = {
        {5, Var(u"RANGE_UNITS", u"massFlowUnits"), 0},
        {12, Var(u"RANGE_UNITS", u"correctedVolumeUnit"), 0},
        {7, None(u"RANGE_UNITS"), 2},                    // no element: reported after both look-ups
        {1, Var(u"RANGE_UNITS", u"frequencyUnits"), 0},  // any code of deviceVariables, not only the PV's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetValue("primary_variable_code", c.code);
        ASSERT_EQ(host().Compute("scaling"), S_OK);
        EXPECT_EQ(Members("scaling"), with(c.rangeUnits));
        // With code 7 the same text is expected twice, once per failed look-up.
        EXPECT_EQ(NewReports(), Times(c.reports, RangeUnitsText));
    }

    // The selected collection lacks DIGITAL_UNITS: reported once.
    SetValue("primary_variable_code", 0);
    // Code 0 selects volFlowRate, now holding only DIGITAL_VALUE. The element is found but the
    // DIGITAL_UNITS look-up is not, so one report is logged instead of two.
    ReplaceMembers(host(), "volFlowRate", u"DIGITAL_VALUE", refhost::MakeReference(u"volFlowValue", 0));
    ASSERT_EQ(host().Compute("scaling"), S_OK);
    EXPECT_EQ(Members("scaling"), with(None(u"RANGE_UNITS")));
    EXPECT_EQ(NewReports(), Times(1, RangeUnitsText));

    // Whatever DIGITAL_UNITS names goes into the slot: no variable check.
    ReplaceMembers(host(), "volFlowRate", u"DIGITAL_UNITS", refhost::MakeReference(u"analog_io", 9));
    ASSERT_EQ(host().Compute("scaling"), S_OK);
    EXPECT_EQ(Members("scaling"), with(Coll(u"RANGE_UNITS", u"analog_io")));
    EXPECT_TRUE(NewReports().empty());
}

// The array has 25 elements: 0 and 1 are the range values, 2 is the primary variable's damping,
// and 3 to 24 are the 22 plain variables listed here.
TEST_F(Structure, LoopWarningArrayFollowsThePrimaryVariablesDamping) {
    const char16_t* plain[] = {u"flangeType",
                               u"pipeId",
                               u"fixedProcTemp",
                               u"processFluid",
                               u"referenceKfactor",
                               u"digitalFilterControlCode",
                               u"fixedProcessDensity",
                               u"baseTemp",
                               u"basePress",
                               u"processPress",
                               u"baseCompr",
                               u"densityRatio",
                               u"weld_or_cast",
                               u"installationEffect",
                               u"primary_variable_code",
                               u"velocityMeasBase",
                               u"transmitter_mode",
                               u"lowFlowCutSetting",
                               u"lpCornerSetting",
                               u"filterTriggerLevel",
                               u"alarmLevelSelect",
                               u"polling_address"};
    // Builds the expected elements. index++ keys the plain variables "3" to "24" in list order.
    auto expected = [&](Entry damping) {
        std::vector<Entry> all{Var(u"0", u"upperRange_value"), Var(u"1", u"lowerRange_value"), std::move(damping)};
        int index = 3;
        for (const char16_t* name : plain) all.push_back(Var(comrt::ToUtf16(std::to_string(index++)), name));
        return all;
    };
    struct Case {
        std::int16_t code;
        Entry damping;
        int reports;
    };
    // Codes 0, 12 and 6 select collections whose DAMPING_VALUE differ. Codes 7 and 250 select no
    // element and log the damping report twice per compute.
    const Case cases[] = {
        {0, Var(u"2", u"flowDampingValue"), 0},
        {12, Var(u"2", u"correctedVolumeFlowDampingValue"), 0},
        {6, Var(u"2", u"procTempDampingValue"), 0},
        {7, None(u"2"), 2},
        {250, None(u"2"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetValue("primary_variable_code", c.code);
        // Two requests in a row must rebuild the same 25 elements and log the same reports again.
        for (int request = 0; request < 2; ++request) {
            ASSERT_EQ(host().Compute("loop_warning_variables"), S_OK);
            EXPECT_EQ(Elements("loop_warning_variables"), expected(c.damping));
            EXPECT_EQ(NewReports(), Times(c.reports, DampingText));
        }
    }
    // The array has no help at all. Each element carries an empty description and an empty help,
    // not missing ones.
    EXPECT_FALSE(Array("loop_warning_variables").Help().has_value());
    for (const auto& face : Array("loop_warning_variables").ElementList()->Elements()) {
        auto* e = refhost::HostCast<refhost::DDArrayElement>(face);
        EXPECT_TRUE(e->Description() && e->Description()->view().empty());
        EXPECT_TRUE(e->Help() && e->Help()->view().empty());
    }

    // The selected collection lacks DAMPING_VALUE: reported once.
    SetValue("primary_variable_code", 4);
    // Code 4 selects velFlowRate, now left with only DIGITAL_VALUE. The DAMPING_VALUE look-up
    // fails once, so one report is logged.
    ReplaceMembers(host(), "velFlowRate", u"DIGITAL_VALUE", refhost::MakeReference(u"velFlowValue", 0));
    ASSERT_EQ(host().Compute("loop_warning_variables"), S_OK);
    EXPECT_EQ(Elements("loop_warning_variables"), expected(None(u"2")));
    EXPECT_EQ(NewReports(), Times(1, DampingText));
}

// Resolves a member by its name string through the kernel. A missing member gives S_OK with a null
// result, not a failing HRESULT. Names are matched case for case, so "device_variable" finds
// nothing.
TEST_F(Structure, KernelResolvesMembersOfTheComputedCollections) {
    struct Case {
        const char* collection;
        const char16_t* member;
        const char* item;  // null: Nothing
    };
    // correctedVolumeFlow has no SENSOR_UNITS because it is built with sensorUnits false.
    // scratchData has no SENSOR_SERIAL_NUMBER.
    const Case cases[] = {
        {"volFlowRate", u"SENSOR_UNITS", "volumeFlowUnits"},
        {"volFlowRate", u"DIGITAL_UNITS", "volumeFlowUnits"},
        {"sheddingRate", u"SENSOR_UNITS", "frequencyUnits"},
        {"measProcessTemp", u"SENSOR_SERIAL_NUMBER", "pvSensorSerialNumber"},
        {"correctedVolumeFlow", u"SENSOR_SERIAL_NUMBER", "pvSensorSerialNumber"},
        {"correctedVolumeFlow", u"SENSOR_UNITS", nullptr},
        {"scratchData", u"SENSOR_SERIAL_NUMBER", nullptr},
        {"scratchData", u"DIGITAL_UNITS", "dummy_variable"},
        {"primary_variable", u"DEVICE_VARIABLE", "volFlowRate"},
        {"primary_variable", u"RANGING", "scaling"},
        {"primary_variable", u"device_variable", nullptr},
    };
    ComPtr<hosttypes::IDDKernel> kernel = host().Kernel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + "." + comrt::ToUtf8(c.member));
        // Never computed before: resolution computes the collection first.
        ComPtr<hosttypes::IDDCollection> collection(&Collection(c.collection));
        Variant member = Variant::Str(c.member);
        ComPtr<IDispatch> result;
        ASSERT_EQ(kernel->ResolveMember(collection.addressof(), member.get(), result.put()), S_OK);
        if (!c.item) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result);
        // The resolved dispatch pointer is queried for IDDItem and cast to the host's item class
        // to read its name.
        EXPECT_EQ(refhost::HostCast<refhost::ItemBase>(result.as<IDDItem>())->NameUtf8(), c.item);
    }
}

// No Compute call precedes the dump, yet the test expects primary_variable's members under code 7
// and all three reports, including those of scaling and loop_warning_variables.
TEST_F(Structure, DumpShowsTheMembersAndTheReportsOfTheCurrentCodes) {
    SetValue("primary_variable_code", 7);
    const auto dump = host().DumpJson();
    // Stays null if no item carries the name, so the comparison below fails.
    nlohmann::ordered_json primary;
    for (const auto& item : dump["items"])
        if (item["name"] == "primary_variable") primary = item;
    EXPECT_EQ(primary, nlohmann::ordered_json::parse(R"({
        "name": "primary_variable", "kind": "Collection",
        "Members": [
            {"Name": "DEVICE_VARIABLE", "Description": "", "Help": "", "Reference": null},
            {"Name": "RANGING", "Description": "", "Help": "", "Reference": {"Name": "scaling", "Kind": 9}},
            {"Name": "DAQ", "Description": "", "Help": "", "Reference": {"Name": "analog_io", "Kind": 9}}
        ]
    })"));
    std::vector<std::string> log;
    // The error log is read as UTF-8 strings. Each report text only has to appear somewhere in it,
    // whatever the order or repeats.
    for (const auto& text : dump["errorLog"]) log.push_back(text.get<std::string>());
    for (const char16_t* text : {DeviceVariableText, RangeUnitsText, DampingText})
        EXPECT_NE(std::find(log.begin(), log.end(), comrt::ToUtf8(text)), log.end()) << comrt::ToUtf8(text);
}

// Every host call of every procedure, with the codes at 0 and, for the
// procedures with a path, at 7 so that the reports' calls fail too. All items
// are computed beforehand, so that resolution computes nothing else on the way
// and one prepared host serves every failure of a procedure.
TEST(StructureFaultSweep, EveryHostCallOfEveryCollectionAndArrayProcedure) {
    // 27 runs: the 19 table collections and the two arrays with codes at 0, plus the six
    // procedures that resolve through a code, rerun with codes at 7.
    std::vector<std::pair<std::string, std::int16_t>> runs;
    for (const CollectionCase& c : Collections()) runs.emplace_back(c.name, 0);
    for (const char* name : {"dynamic_variables", "loop_warning_variables"}) runs.emplace_back(name, 0);
    for (const char* name : {"primary_variable", "secondary_variable", "tertiary_variable", "quaternary_variable",
                             "scaling", "loop_warning_variables"})
        runs.emplace_back(name, 7);
    for (const auto& [name, code] : runs) {
        SweepTarget target;
        target.title = name + " with codes at " + std::to_string(code);
        // Every code variable is set to the run's value before ComputeAll, so each procedure meets
        // the same state on each failure it is run against.
        target.prepare = [code](refhost::Host& host) {
            ASSERT_EQ(host.InitAll(), S_OK);
            for (const char* variable : {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                                         "quaternary_variable_code"})
                ASSERT_EQ(host.SetValue(variable, Variant::I2(code)), S_OK);
            EXPECT_EQ(host.ComputeAll(), S_OK);
        };
        // Returns the procedure's HRESULT as it is, so a failing host call shows up in the result.
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        target.oneHost = true;
        // Counts the Add calls that succeeded in the trace, both member-list and element-list
        // Adds. The rebuilt list must hold exactly that many entries: those added before the
        // failing call stay.
        target.check = [name](refhost::Host& host, std::size_t) {
            // The new list keeps what was appended before the failure.
            std::size_t added = 0;
            for (const auto& call : refhost::Trace::Entries())
                if (!call.failed &&
                    (call.member == "IDDCollectionMemberList.Add" || call.member == "IDDArrayElementList.Add"))
                    ++added;
            // Collections are looked up first. Any other name is taken to be one of the two
            // arrays.
            if (auto* c = host.Find<refhost::DDCollection>(name))
                EXPECT_EQ(c->MemberList()->Entries().size(), added);
            else
                EXPECT_EQ(host.Find<refhost::DDArray>(name)->ElementList()->Elements().size(), added);
        };
        Sweep(target);
    }
}

}  // namespace
}  // namespace ddk::testing
