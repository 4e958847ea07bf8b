// The attributes of the service, test and abort methods, the validity of
// the no-active-alerts method, and the failure sweeps over the attribute
// procedures and over one method body.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "comrt/unicode.h"
#include "methods_support.h"

namespace ddk::testing {
namespace {

// One expected outcome per method. The label is always compared. Help and validity default to
// nullopt, so a row that sets neither expects the method to report neither, and an unexpected help
// text or validity fails the row.
struct AttributeCase {
    std::string method;
    std::u16string label;
    std::optional<std::u16string> help = std::nullopt;
    std::optional<bool> validity = std::nullopt;
};

// The same table drives the attribute test and the failure sweep below, so adding a row also adds
// a sweep target. Only leave_fixed_current_mode expects a help text, and only
// method_no_active_alerts_hh expects a validity (true, with all status values at their initial
// state). A label of u"" expects an empty string, which differs from no label.
const std::vector<AttributeCase> AttributeCases = {
    {"return_to_normal",
     u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu"},
    {"warning_message", u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu"},
    {"return_to_normal1",
     u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu"},
    {"selfTestMethod", u"Self Test"},
    {"method_canceled", u""},
    {"exitTransmitterMode", u""},
    {"return_to_auto", u""},
    {"leave_fixed_current_mode",
     u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu",
     u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, and "
     u"returns the output to a mode where the output the tracks the input.|fr|Sortie du mode courant constant- Fait "
     u"sortir la sortie analogique sélectionnée du mode courant constant pour la ramener dans un mode où elle suit "
     u"les variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen "
     u"bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang "
     u"wieder dem Eingangswert folgt."},
    {"scaled_dac_trim", u"Scaled Analog Trim"},
    {"method_refresh_alert_hh", u"Refresh Alerts"},
    {"method_no_active_alerts_hh", u"|en|No Active Alerts", std::nullopt, true},
    {"METHOD_show_dd_rev", u"DD Revision"},
    {"method_refresh", u"Refresh"},
    {"pulseOutTestMethod", u"Pulse Output Test"},
    {"leavePulseOutTestMethod",
     u"Leaving FO1 Fixed puls freq mode|fr|Qt mde stie frq1 cst|de|Festfrequenz FO1 beenden|kt|.b.FO1 .e.kotei "
     u"parusumo-dowo owarimasu"},
    {"loop_test", u"Loop Test"},
    // Flow simulation and the temperature-compensation table
    {"configureTable_method_basic", u"Configure Temperature/Density Points"},
    {"exitFlowSimMethodJQW", u"Flow Simulation Exit"},
    {"flowSimulationMethodJQW", u"Simulate Flow"},
    // Parameter methods
    {"filterRestoreMethod", u"Restore Default Filters"},
    {"set_pipe_id_method", u"Set Pipe Inside Diameter"},
    {"set_process_temp_method", u"Set Process Temperature"},
    {"processDensityMethod", u"Set Fixed Process Density"},
    {"variable_mapping_method", u"Set Variable Mapping"},
    {"set_install_effect_method", u"Set Meter Factor"},
    {"lowFlowCutoffMethod", u"|en|Set Low Flow Cutoff"},
    {"filterAdjustMethod", u"|en|Set Low-pass Corner Frequency"},
    {"triggerLevelMethod", u"Set Trigger Level"},
    // Analog output, range, trim and pulse output
    {"recallFactTrimMethod", u"Restore"},
    {"set_damping_method_basic", u"Set Damping"},
    {"transmitter_dac_trim_basic", u"Analog Trim"},
    {"ao_method_basic", u"Analog Output"},
    {"pulseOutputModeMethod_basic", u"Pulse Output"},
    // Density test, display, signal processing, special units, fluid diagnostics
    {"testCalcMethod_basic", u"Density Test Calculation"},
    {"configure_display_method_basic", u"Configure Display"},
    {"optimize_signal_processing_method_basic", u"Optimize Signal Processing"},
    {"special_units_method_basic", u"Special Units"},
    {"alarm_ack_method_basic", u"Acknowledge Alarm"},
    {"keenReset_method_basic", u"Reset"},
    {"configure_keen_fluid_method_basic", u"Configure and Optimize"},
    {"manual_adlust_method_basic", u"Manual Adjust"},
    // Reset, burst mode, revision, transmitter mode, process fluid, burst mapping
    {"master_reset", u"Reset Transmitter"},
    {"configure_burst_mode_method_menu_display_basic", u"Burst Mode"},
    {"METHOD_change_hart_rev_basic", u"Change HART Rev"},
    {"setTransmitterMode_method", u"Set Transmitter Mode"},
    {"SetProcessFluid", u"Set Process Fluid"},
    {"burst_variables_mapping", u"|en|Burst Variable Mapping"},
    {"basic_setup_method_basic", u"Basic Setup"},
};

// Turns the host's optional BStr into an optional u16string so it compares directly with the
// expected values. An absent attribute stays nullopt, so a missing label never equals an empty
// one.
std::optional<std::u16string> Str(const std::optional<comrt::BStr>& s) {
    if (!s) return std::nullopt;
    return std::u16string(s->view());
}

// Each method must compute with S_OK and then be found as a DDMethod. The ASSERTs stop the whole
// test at the first method that fails, and SCOPED_TRACE names that method in the report.
TEST_F(MethodTest, EachMethodGetsItsLabelAndOnlyItsOwnOtherAttributes) {
    for (const AttributeCase& c : AttributeCases) {
        SCOPED_TRACE(c.method);
        ASSERT_EQ(host().Compute(c.method), S_OK);
        const auto* method = host().Find<refhost::DDMethod>(c.method);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(Str(method->Label()), c.label);
        EXPECT_EQ(Str(method->Help()), c.help);
        EXPECT_EQ(method->Validity(), c.validity);
    }
}

// ------------------------------------------------------------ no active alerts

class NoActiveAlerts : public MethodTest {
protected:
    // Zeros all seven status variables before applying `values`, so every call starts from the
    // same state whatever the previous call set. It then computes the method and returns the
    // validity it was given.
    std::optional<bool> Validity(std::initializer_list<std::pair<const char*, std::int32_t>> values) {
        for (const char* name :
             {"device_status", "device_specific_status_0", "device_specific_status_1", "device_specific_status_2",
              "device_specific_status_3", "device_specific_status_4", "device_specific_status_5"})
            EXPECT_EQ(host().SetValue(name, comrt::Variant::I4(0)), S_OK);
        for (const auto& [name, value] : values) EXPECT_EQ(host().SetValue(name, comrt::Variant::I4(value)), S_OK);
        EXPECT_EQ(host().Compute("method_no_active_alerts_hh"), S_OK);
        return host().Find<refhost::DDMethod>("method_no_active_alerts_hh")->Validity();
    }
};

// Worked cases: status_2 0x80 lies outside its mask 0x7F, device_status 0xF0 lies outside 0x0F,
// and statuses 4 and 5 are never tested, so all stay valid. Setting device_status 0x08 falls
// inside 0x0F and makes the method invalid.
TEST_F(NoActiveAlerts, IsValidWhileNoAlertBitIsSet) {
    EXPECT_EQ(Validity({}), true);
    EXPECT_EQ(Validity({{"device_specific_status_2", 0x80}}), true);
    EXPECT_EQ(Validity({{"device_status", 0xF0}}), true);
    EXPECT_EQ(Validity({{"device_specific_status_4", 0xFF}, {"device_specific_status_5", 0xFF}}), true);
    EXPECT_EQ(Validity({{"device_status", 0x08}}), false);
    // Nothing is kept between two requests.
    EXPECT_EQ(Validity({}), true);
}

// The masks name the alert bits of the five tested variables: 4 + 8 + 8 + 7 + 8 = 35. Statuses 4
// and 5 have no row because no bit of theirs counts.
TEST_F(NoActiveAlerts, EveryOneOfTheThirtyFiveBitsMakesItInvalid) {
    const std::pair<const char*, std::int32_t> masks[] = {{"device_status", 0x0F},
                                                          {"device_specific_status_0", 0xFF},
                                                          {"device_specific_status_1", 0xFF},
                                                          {"device_specific_status_2", 0x7F},
                                                          {"device_specific_status_3", 0xFF}};
    int bits = 0;
    for (const auto& [name, mask] : masks)
        for (std::int32_t bit = 1; bit <= 0x80; bit <<= 1) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(bit));
            EXPECT_EQ(Validity({{name, bit}}), (mask & bit) == 0);
            // Counts the bits that fell inside a mask, so a mistyped mask shows as a wrong total
            // rather than passing silently.
            bits += (mask & bit) != 0;
        }
    EXPECT_EQ(bits, 35);
}

// The validity is set first, each bit resolves and reads its variable
// afresh, and the label comes last.
TEST_F(NoActiveAlerts, ReadsEveryBitAfreshAndSetsTheLabelLast) {
    // Sets one alert bit (0x40 of status_3, inside mask 0xFF). All status variables are computed
    // before the trace starts, so their own evaluation is kept out of the counts.
    ASSERT_EQ(host().SetValue("device_specific_status_3", comrt::Variant::I4(0x40)), S_OK);
    ASSERT_EQ(host().Compute("device_status"), S_OK);
    for (int i = 0; i <= 5; ++i) ASSERT_EQ(host().Compute("device_specific_status_" + std::to_string(i)), S_OK);
    // Tracing is cleared and switched on only around the method's compute, so every counted line
    // comes from that one computation.
    refhost::Trace::Clear();
    refhost::Trace::On();
    ASSERT_EQ(host().Compute("method_no_active_alerts_hh"), S_OK);
    refhost::Trace::Off();
    std::vector<std::string> methodCalls;
    std::size_t resolutions = 0;
    std::size_t reads = 0;
    for (const std::string& line : refhost::Trace::Lines()) {
        // Keeps only the lines that set the method's attributes, in order. Resolutions and value
        // reads are counted separately below.
        if (line.starts_with("IDDMethod.")) methodCalls.push_back(line);
        resolutions += line.starts_with("IDDKernel.ResolveVariable");
        reads += line.starts_with("IDDVariable.Value get");
    }
    // The validity is first put to True. It becomes False once the set bit is read, and the label
    // follows both.
    EXPECT_EQ(methodCalls, (std::vector<std::string>{"IDDMethod.Validity put(True)", "IDDMethod.Validity put(False)",
                                                     R"(IDDMethod.Label put("|en|No Active Alerts"))"}));
    // 35 resolutions and 35 reads mean each bit looks up and reads its variable itself. One read
    // per variable would give 5.
    EXPECT_EQ(resolutions, 35u);
    EXPECT_EQ(reads, 35u);
}

// ------------------------------------------------------------ failure sweeps

TEST(MethodSweep, EveryAttributeProcedureUnwindsEveryFailure) {
    // The same plan is used for every method in the table.
    const SweepPlan plan{.all_up_to = 400, .head = 80, .tail = 40, .stride = 3};
    for (const AttributeCase& c : AttributeCases) {
        SweepTarget target;
        target.title = c.method;
        // Every run starts from a freshly initialised host.
        target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
        // The method name is captured by value, so the lambda does not depend on the loop variable
        // `c` after this iteration.
        target.run = [name = c.method](refhost::Host& host) { return host.Compute(name); };
        Sweep(target, plan);
        // HasFailure covers the whole test, so the loop stops after the first method whose sweep
        // records a failure instead of repeating reports for every later row.
        if (::testing::Test::HasFailure()) break;
    }
}

// A failing host call ends the run where it fails: the code reaches the
// host, nothing leaks, and the registered abort method does not run.
TEST(MethodSweep, AMethodBodyUnwindsEveryFailureWithoutAbortMethods) {
    // The answers are scripted replies to the body's prompts. The count Sweep returns must exceed
    // 50 for this body.
    EXPECT_GT(Sweep(BodySweepTarget("pulseOutTestMethod", R"({"answers": [0, {"value": 5}, 1]})")), 50u);
}

}  // namespace
}  // namespace ddk::testing
