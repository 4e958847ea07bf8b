// The configuration menus as the host receives them: labels and entries of
// all of them, the decisions over the live values that switch them with the
// reads they make, the unit entry of the analog output page found through
// the primary variable collection, and failures of every host call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menu_support.h"
#include "menus/configuration.h"

namespace ddk::testing {
namespace {

using comrt::ComPtr;

// One expected menu: the name passed to Compute, the exact label LabelOf must return, and the
// entries in list order. Each entry is a kind letter and a name, optionally followed by " D" or "
// D R", which OneLabelPutAndNoSharedObjects counts as qualifiers.
struct MenuCase {
    const char* menu;
    std::u16string label;
    std::vector<std::string> entries;
};

// Shared label of process_group_hh and process_group_hh1. The language segments separated by '|'
// are part of the expected text and are compared as one whole string.
const std::u16string ProcessConditions = u"Process Conditions|de|Prozeßbedingungen|fr|Conditions du processus";
const std::u16string GridLabel = u"Configure Temperature/Density Points";

// Builds the expected entries of a table grid screen: all temperature points first, then all
// density points, each numbered from 1 and given the same suffix. For example, Grid(2, " D R")
// gives "V temp_point_1 D R", "V temp_point_2 D R", "V density_point_1 D R", "V density_point_2 D
// R"; zero points give an empty list.
std::vector<std::string> Grid(int points, const std::string& qualifiers) {
    std::vector<std::string> entries;
    for (const char* kind : {"temp_point_", "density_point_"})
        for (int i = 1; i <= points; ++i) entries.push_back("V " + std::string(kind) + std::to_string(i) + qualifiers);
    return entries;
}

// Live values under which every decision takes its first-listed way.
const std::vector<Setting> Baseline = {
    {"transmitter_mode", 0},      {"processFluid", 0}, {"primary_variable_code", 0},
    {"burst_command_number", 1},  {"device_specific_status_2", 0},
    {"mv_liquid", 1},             {"tcomp_number", 0},
};

// Every configuration menu under the baseline values.
const std::vector<MenuCase>& AllMenus() {
    // A function-local static, built on the first call, so every test shares one list and the
    // reference returned stays valid for the whole run; the Grid calls run only at that moment.
    static const std::vector<MenuCase> cases{
        {"Guided_Setup_hh",
         u"|en|Guided Setup",
         {"M Initial_Setup_hh", "M Process_Setup_hh", "M Output_Setup_hh", "M Signal_Processing_hh"}},
        {"Initial_Setup_hh",
         u"|en|Initial Setup",
         {"X basic_setup_method_basic", "X configure_display_method_basic",
          "X optimize_signal_processing_method_basic"}},
        {"Process_Setup_hh",
         u"|en|Process",
         {"X set_pipe_id_method", "X set_process_temp_method", "X processDensityMethod"}},
        {"Output_Setup_hh",
         u"Outputs",
         {"X ao_method_basic", "X pulseOutputModeMethod_basic", "X variable_mapping_method",
          "X special_units_method_basic", "M guided_setup_configure_burst_mode_hh_menu"}},
        {"Signal_Processing_hh",
         u"|en|Signal Processing",
         {"X set_damping_method_basic", "X set_install_effect_method", "X lowFlowCutoffMethod",
          "X filterAdjustMethod", "X triggerLevelMethod", "X filterRestoreMethod"}},
        {"Manual_Setup_hh",
         u"|en|Manual Setup",
         {"M Sensor1_hh", "M Variable_Mapping_hh", "M Process_hh", "M Outputs_hh", "M Signal_Processing1_hh",
          "M keen_fluid_manual_setup_hh", "M tcomp_liquid_hh1", "M Display_hh", "M HART_hh",
          "M Device_Information1_hh"}},
        {"Display_hh", u"Display", {"V displayInstallation"}},
        {"keen_fluid_manual_setup_hh",
         u"KEEN Fluid",
         {"V keenGasDiagnControl D R", "X configure_keen_fluid_method_basic", "X manual_adlust_method_basic",
          "V status_gas_detect_off D R", "X alarm_ack_method_basic", "V keenDiagCounter D R",
          "X keenReset_method_basic"}},
        // HART, burst and device information
        {"HART_hh", u"HART", {"M variable_mapping_group_hh", "M com_settings_group_hh", "M broadcast_hart5_group"}},
        {"variable_mapping_group_hh",
         u"Variable Mapping",
         {"V primary_variable_code D R", "V secondary_variable_code D R", "V tertiary_variable_code D R",
          "V quaternary_variable_code D R", "X variable_mapping_method"}},
        {"com_settings_group_hh",
         u"Com Settings",
         {"V polling_address D", "V response_preambles D", "V universal_revision D",
          "X METHOD_change_hart_rev_basic"}},
        {"broadcast_hart5_group", u"Broadcast Inform", {"V burst_mode_select D", "V burst_command_number D"}},
        {"guided_setup_configure_burst_mode_hh_menu",
         u"Burst Mode",
         {"V burst_mode_select D", "V burst_command_number D"}},
        {"configure_burst_mode_variables_hh_menu",
         u"Message 1 Variables",
         {"V burst_variable_code_1 D R", "V burst_variable_code_2 D R", "V burst_variable_code_3 D R",
          "V burst_variable_code_4 D R", "X burst_variables_mapping"}},
        {"Device_Information1_hh",
         u"Device Information",
         {"M Identification1_hh", "M Revision_Numbers1_hh", "M Alarm_Saturation_Levels_hh", "M Security_n_hh"}},
        {"Identification1_hh",
         u"Identification",
         {"V tag D", "V device_type D R", "V final_assembly_number D", "V date D", "V descriptor D",
          "V message D"}},
        {"Revision_Numbers1_hh",
         u"Revision Numbers",
         {"V universal_revision D R", "V transmitter_revision D R", "V software_revision D R",
          "V hardware_revision D R", "X METHOD_show_dd_rev"}},
        {"Alarm_Saturation_Levels_hh",
         u"|en|Alarm/Saturation Levels",
         {"V loop_alarm_code D R", "V alarmLevelSelect D", "V hiAlarmCurrent D R", "V hiSaturationCurrent D R",
          "V lowAlarmCurrent D R", "V lowSaturationCurrent D R", "X method_refresh"}},
        {"Security_n_hh", u"Security", {"V write_protect D R", "X method_refresh"}},
        // Outputs
        {"Outputs_hh",
         u"Outputs",
         {"M Analog_Output1_hh", "M Pulse_Output1_hh", "M Totalizer_hh", "M OutputConfiguration_hh"}},
        {"Analog_Output1_hh",
         u"Analog Output",
         {"V primary_variable_code D R", "V volumeFlowUnits D", "V upperRange_value D", "V lowerRange_value D",
          "V flowVolUpperSensorLimit D R", "V flowVolLowerSensorLimit D R", "V minimumSpanVol D R",
          "V flowDampingValue D"}},
        {"Pulse_Output1_hh",
         u"|en|Pulse Output",
         {"V pulseRateValue D R", "V pulseOutputMode D R", "V pulseOutputFactor D R"}},
        {"Totalizer_hh",
         u"Totalizer",
         {"V totalValue D R", "V totalizerControlCode D", "V totalizerOptionCode D"}},
        {"OutputConfiguration_hh",
         u"Output Configuration",
         {"X ao_method_basic", "X pulseOutputModeMethod_basic", "X variable_mapping_method"}},
        // Sensor and process
        {"Sensor1_hh",
         u"Sensor",
         {"M Process2_hh", "M Flow_Sensor1_hh", "M Temperature_Sensor1_hh_transmodeiswithout_rw",
          "M Meter_Body1_hh", "M ProcessConfiguration_hh"}},
        {"Process2_hh",
         u"|en|Process",
         {"V transmitter_mode D R", "X setTransmitterMode_method", "V processFluid D R", "V fixedProcTemp D R",
          "V fixedProcessDensity D R", "V pipeId D R", "V installationEffect D"}},
        {"Flow_Sensor1_hh",
         u"Flow Sensor",
         {"V referenceKfactor D", "V compensatedKfactor D R", "V flowVolUpperSensorLimit D R",
          "V flowVolLowerSensorLimit D R"}},
        {"Temperature_Sensor1_hh_transmodeiswithout_rw", u"|en|Temperature Sensor", {"V tcplFailureResponse D"}},
        {"Meter_Body1_hh",
         u"Meter Body",
         {"V wettedMaterial D", "V flangeType D", "V meterBodyNumber D", "V weld_or_cast D"}},
        {"ProcessConfiguration_hh",
         u"Process Configuration",
         {"X SetProcessFluid", "X set_process_temp_method", "X processDensityMethod", "X set_pipe_id_method"}},
        {"Process_hh",
         u"|en|Process",
         {"M Process_Conditions_hh", "M Base_Conditions_hh", "M Process_Pressure_hh", "V densityRatio D R"}},
        {"Process_Conditions_hh",
         u"|en|Process Conditions",
         {"V fixedProcessDensity D", "V fixedProcDensityUnits D"}},
        {"Base_Conditions_hh", u"Base Conditions", {"V baseDensityValue D", "V baseDensityUnits D"}},
        {"Process_Pressure_hh", u"Process Pressure", {"V processPress D", "V processPressUnits D"}},
        // Variable mapping and units
        {"Variable_Mapping_hh",
         u"Variable Mapping",
         {"V primary_variable_code D R", "V secondary_variable_code D R", "V tertiary_variable_code D R",
          "V quaternary_variable_code D R", "X variable_mapping_method", "M proc_var_units_manual_setup_nonQRV_hh",
          "M Special_Units_hh_VF", "M Special_Units_hh_MF", "M Special_Units_hh_CVF"}},
        {"proc_var_units_manual_setup_QRV_with_PD_hh",
         u"Process Variable Units",
         {"V volumeFlowUnits D", "V correctedVolumeUnit D", "V velocityFlowUnits D", "V velocityMeasBase D",
          "V massFlowUnits D", "V processTempUnits D", "V otherTempUnits D", "V measProcDensityUnits D"}},
        {"proc_var_units_manual_setup_QRV_without_PD_hh",
         u"Process Variable Units",
         {"V volumeFlowUnits D", "V correctedVolumeUnit D", "V velocityFlowUnits D", "V velocityMeasBase D",
          "V massFlowUnits D", "V processTempUnits D", "V otherTempUnits D"}},
        {"proc_var_units_manual_setup_nonQRV_hh",
         u"Process Variable Units",
         {"V volumeFlowUnits D", "V correctedVolumeUnit D", "V velocityFlowUnits D", "V velocityMeasBase D",
          "V massFlowUnits D", "V otherTempUnits D"}},
        {"Special_Units_hh_VF",
         u"Special Units VF",
         {"V specialBaseVolumeUnit_VF D", "V specialUnitConvNumber_VF D", "V specialVolumeUnit_VF D",
          "V specialBaseTimeUnits_VF D", "V specialFlowRateUnit_VF D"}},
        {"Special_Units_hh_MF",
         u"Special Units MF",
         {"V specialBaseVolumeUnit_MF D", "V specialUnitConvNumber_MF D", "V specialVolumeUnit_MF D",
          "V specialBaseTimeUnits_MF D", "V specialFlowRateUnit_MF D"}},
        {"Special_Units_hh_CVF",
         u"Special Units CVF",
         {"V specialBaseVolumeUnit_CVF D", "V specialUnitConvNumber_CVF D", "V specialVolumeUnit_CVF D",
          "V specialBaseTimeUnits_CVF D", "V specialFlowRateUnit_CVF D"}},
        // Signal processing
        {"Signal_Processing1_hh",
         u"|en|Signal Processing",
         {"M proc_data_signal_proc_group_hh", "M filter_settings_hh", "V minimumLFC D R", "M Damping_hh_flow",
          "M shortcuts_signal_proc_manual_setup_group_hh"}},
        {"proc_data_signal_proc_group_hh",
         u"Process Data",
         {"V volFlowValue D R", "V sheddingRateValue D R", "V shed_at_urv D R", "V signalStrength D R"}},
        {"proc_data_signal_proc_group1_hh",
         u"Process Data",
         {"V velFlowValue D R", "V sheddingRateValue D R", "V shed_at_urv D R", "V signalStrength D R"}},
        {"proc_data_signal_proc_group2_hh",
         u"Process Data",
         {"V massFlowValue D R", "V sheddingRateValue D R", "V shed_at_urv D R", "V signalStrength D R"}},
        {"proc_data_signal_proc_group3_hh",
         u"Process Data",
         {"V procTempValue D R", "V sheddingRateValue D R", "V shed_at_urv D R", "V signalStrength D R"}},
        {"proc_data_signal_proc_group4_hh",
         u"Process Data",
         {"V correctedVolumeFlow_value D R", "V sheddingRateValue D R", "V shed_at_urv D R",
          "V signalStrength D R"}},
        {"filter_settings_hh",
         u"Filter Settings",
         {"V lowFlowCutoff D R", "V lowFlowCutSetting D", "V lfcResponse D", "V lpCornerSetting D",
          "V filterTriggerLevel D"}},
        {"shortcuts_signal_proc_manual_setup_group_hh",
         u"Signal Processing Configuration",
         {"X optimize_signal_processing_method_basic", "X filterRestoreMethod"}},
        {"Damping_hh_flow", u"Damping", {"V flowDampingValue D"}},
        {"Damping_hh_proc_temp", u"Damping", {"V procTempDampingValue D"}},
        // Temperature compensation
        {"tcomp_liquid_hh", u"TComp Liquid", {"V mv_liquid D", "M process_group_hh"}},
        {"tcomp_liquid_hh1", u"TComp Liquid", {"V mv_liquid D R", "M process_group_hh1"}},
        {"process_group_hh", ProcessConditions, {"V processPress D"}},
        {"process_group_hh1", ProcessConditions, {"V processPress D R"}},
        {"table_grid_2_screen_hh", GridLabel, Grid(2, "")},
        {"table_grid_3_screen_hh", GridLabel, Grid(3, "")},
        {"table_grid_4_screen_hh", GridLabel, Grid(4, "")},
        {"table_grid_5_screen_hh", GridLabel, Grid(5, "")},
        {"table_grid_21_screen_hh", GridLabel, Grid(2, " D R")},
        {"table_grid_31_screen_hh", GridLabel, Grid(3, " D R")},
        {"table_grid_41_screen_hh", GridLabel, Grid(4, " D R")},
        {"table_grid_51_screen_hh", GridLabel, Grid(5, " D R")},
        {"user_defined_group_hh",
         u"User Defined",
         {"V tcomp_liquid_temperature_units D R", "V tcomp_liquid_measProcDensityUnits D R", "V tcomp_number D R",
          "X configureTable_method_basic"}},
        {"user_defined_group_hh1",
         u"User Defined",
         {"V tcomp_liquid_temperature_units D R", "V tcomp_liquid_measProcDensityUnits D R",
          "V tcomp_number D R"}},
    };
    // LabelsAndEntries checks the size of this list against a fixed count, so adding or removing a
    // case means changing that count too.
    return cases;
}

// Adds nothing to MenuHost; the tests use its host() and helpers, and each test gets a fresh
// fixture.
class ConfigurationMenus : public MenuHost {};

// Every menu is computed on one host under the baseline values, in list order, and compared by
// label and full entry list; SCOPED_TRACE names the menu in any failure.
TEST_F(ConfigurationMenus, LabelsAndEntries) {
    // Guards against a case being dropped or added without notice: with the count pinned, a
    // shortened list cannot pass silently.
    ASSERT_EQ(AllMenus().size(), 65u);
    // Set once, before the loop, so all 65 menus see the same live values and each decision takes
    // its first-listed way.
    Set(Baseline);
    for (const MenuCase& c : AllMenus()) {
        SCOPED_TRACE(c.menu);
        ASSERT_EQ(host().Compute(c.menu), S_OK);
        EXPECT_EQ(LabelOf(host(), c.menu), c.label);
        EXPECT_EQ(EntriesOf(host(), c.menu), c.entries);
    }
    // Not one log text after all the computes: under the baseline values, no menu takes a path
    // that reports anything.
    EXPECT_TRUE(host().Log().Texts().empty());
}

// Each label is put once, and only on entries that carry qualifiers; each
// entry gets its own item and reference.
TEST_F(ConfigurationMenus, OneLabelPutAndNoSharedObjects) {
    // Uses the same values as LabelsAndEntries, so the expected entry lists of AllMenus also give
    // the expected call counts here.
    Set(Baseline);
    for (const MenuCase& c : AllMenus()) {
        SCOPED_TRACE(c.menu);
        ASSERT_EQ(host().Compute(c.menu), S_OK);  // condition variables computed before tracing
        ASSERT_EQ(ComputeTraced(host(), c.menu), S_OK);
        // One label put and one new item list per compute, whatever the number of entries.
        EXPECT_EQ(CallsOf("IDDMenu.Label put"), 1u);
        // Together with the per-entry counts below, this shows that each entry gets its own
        // DDMenuItem and is added once, so no item is shared between entries.
        EXPECT_EQ(CallsOf("new DDMenuItemList"), 1u);
        EXPECT_EQ(CallsOf("new DDMenuItem"), c.entries.size());
        EXPECT_EQ(CallsOf("IDDMenuItemList.Add"), c.entries.size());
        EXPECT_EQ(CallsOf("IDDMenu.Items get"), c.entries.size());
        // Counts qualifier puts from the expected strings: " D" counts 1 and " D R" counts 2. An
        // entry ending in " D R" does not end in " D", so it is never counted twice. For
        // Identification1_hh that is five " D" entries and one " D R" entry: 5 + 2 = 7 puts.
        std::size_t qualifiers = 0;
        for (const auto& e : c.entries) {
            if (e.ends_with(" D")) qualifiers += 1;
            if (e.ends_with(" D R")) qualifiers += 2;
        }
        EXPECT_EQ(CallsOf("IDDMenuItem.Qualifier put"), qualifiers);
        // One reference per entry, plus one for each variable the decisions read during the traced
        // compute.
        EXPECT_EQ(CallsOf("new DDReference"), c.entries.size() + VariablesRead().size());
    }
}

// The values are chosen to take non-baseline branches. Computing twice must give the same list as
// computing once, so a second compute replaces the entries rather than appending to them.
TEST_F(ConfigurationMenus, ComputedTwiceHoldsEachEntryOnce) {
    // Mode 1 with fluid 3, code 6 and four points select tcomp_liquid_hh, the process-temperature
    // pages and table_grid_41_screen_hh in the menus below.
    Set({{"transmitter_mode", 1}, {"processFluid", 3}, {"primary_variable_code", 6}, {"tcomp_number", 4}});
    for (const char* menu : {"Manual_Setup_hh", "Signal_Processing1_hh", "Analog_Output1_hh", "user_defined_group_hh",
                             "table_grid_51_screen_hh"}) {
        SCOPED_TRACE(menu);
        ASSERT_EQ(host().Compute(menu), S_OK);
        const auto first = EntriesOf(host(), menu);
        ASSERT_EQ(host().Compute(menu), S_OK);
        EXPECT_EQ(EntriesOf(host(), menu), first);
    }
}

// A change of a live value between two requests changes the next list.
TEST_F(ConfigurationMenus, NextRequestFollowsTheValues) {
    // With 2 points, the last entry is the two-point grid page.
    Set({{"tcomp_number", 2}});
    ASSERT_EQ(host().Compute("user_defined_group_hh1"), S_OK);
    EXPECT_EQ(EntriesOf(host(), "user_defined_group_hh1").back(), "M table_grid_21_screen_hh");
    // Only tcomp_number changes on the same host. The next compute must read it again rather than
    // keep the earlier list: three fixed entries plus the five-point grid makes 4.
    Set({{"tcomp_number", 5}});
    ASSERT_EQ(host().Compute("user_defined_group_hh1"), S_OK);
    const auto entries = EntriesOf(host(), "user_defined_group_hh1");
    EXPECT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.back(), "M table_grid_51_screen_hh");
}

// ------------------------------------------------------------ decisions

struct DecisionCase {
    // Live values applied through the set callback before the menu is computed; any variable not
    // listed keeps the value it had before.
    std::vector<Setting> settings;
    std::size_t at;             // 0-based place of the entry looked at, or npos for none
    const char* entry;          // the entry there
    std::size_t count;          // entries in all
};

// Runs each case in order on one host. It applies the settings, computes the menu, checks the
// entry count and the entry at `at`, and checks that no other name from `absent` appears anywhere.
// In this way, exactly one of a set of mutually exclusive alternatives, or none of them, is shown
// to be present.
void CheckDecisions(refhost::Host& host, const std::function<void(const std::vector<Setting>&)>& set,
                    const char* menu, const std::vector<DecisionCase>& cases,
                    const std::vector<std::string>& absent) {
    for (const DecisionCase& c : cases) {
        std::string title = menu;
        for (const auto& s : c.settings)
            title += std::string(" ") + s.name + "=" + (s.null ? std::string("null") : std::to_string(s.value));
        SCOPED_TRACE(title);
        set(c.settings);
        ASSERT_EQ(host.Compute(menu), S_OK);
        const auto entries = EntriesOf(host, menu);
        EXPECT_EQ(entries.size(), c.count);
        // npos is larger than any list size, so a case with `at` set to None checks only the count
        // and the absent names.
        if (c.at < entries.size()) {
            EXPECT_EQ(entries[c.at], c.entry);
        }
        for (const auto& name : absent) {
            // The expected entry is exempt from the absence check. With an empty entry, as in the
            // None cases, every name in `absent` must be missing.
            if (name != c.entry) {
                EXPECT_EQ(std::find(entries.begin(), entries.end(), name), entries.end()) << name;
            }
        }
    }
}

class ConfigurationDecisions : public MenuHost {
protected:
    // Binds the fixture's Set as the setter, so the values are applied the same way the other
    // tests apply them.
    void Check(const char* menu, const std::vector<DecisionCase>& cases, const std::vector<std::string>& absent) {
        CheckDecisions(
            host(), [this](const std::vector<Setting>& s) { Set(s); }, menu, cases, absent);
    }
};

// Marks a DecisionCase that looks at no entry; see the bounds check in CheckDecisions.
constexpr std::size_t None = std::string::npos;

// tcomp_liquid_hh is listed only for mode 1 together with fluid 3. Every other pair, including
// either value being null, gives tcomp_liquid_hh1 at index 6. The count stays at 10, so one of the
// two pages is always present.
TEST_F(ConfigurationDecisions, ManualSetupLiquidPages) {
    Check("Manual_Setup_hh",
          {
              {{{"transmitter_mode", 1}, {"processFluid", 3}}, 6, "M tcomp_liquid_hh", 10},
              {{{"transmitter_mode", 0}, {"processFluid", 3}}, 6, "M tcomp_liquid_hh1", 10},
              {{{"transmitter_mode", 1}, {"processFluid", 0}}, 6, "M tcomp_liquid_hh1", 10},
              {{{"transmitter_mode", 1}, {"processFluid", 1}}, 6, "M tcomp_liquid_hh1", 10},
              {{{"transmitter_mode", 1}, {"processFluid", 2}}, 6, "M tcomp_liquid_hh1", 10},
              {{{"transmitter_mode", 2}, {"processFluid", 3}}, 6, "M tcomp_liquid_hh1", 10},
              // Null holds in neither evaluation: the second page is listed.
              {{NullValue("transmitter_mode"), {"processFluid", 3}}, 6, "M tcomp_liquid_hh1", 10},
              {{{"transmitter_mode", 1}, NullValue("processFluid")}, 6, "M tcomp_liquid_hh1", 10},
          },
          {"M tcomp_liquid_hh", "M tcomp_liquid_hh1"});
}

// The "on" entry follows bit 0x40 of the status: 64, 255 and 65 all have it set. 191, which is 255
// - 64 and so has every other bit set, gives "off", as do 0 and null. The entry stays at index 3
// among seven entries.
TEST_F(ConfigurationDecisions, KeenFluidAlertBit) {
    Check("keen_fluid_manual_setup_hh",
          {
              {{{"device_specific_status_2", 64}}, 3, "V status_gas_detect_on D R", 7},
              {{{"device_specific_status_2", 255}}, 3, "V status_gas_detect_on D R", 7},
              {{{"device_specific_status_2", 0x40 | 0x01}}, 3, "V status_gas_detect_on D R", 7},
              {{{"device_specific_status_2", 0}}, 3, "V status_gas_detect_off D R", 7},
              {{{"device_specific_status_2", 191}}, 3, "V status_gas_detect_off D R", 7},
              {{NullValue("device_specific_status_2")}, 3, "V status_gas_detect_off D R", 7},
          },
          {"V status_gas_detect_on D R", "V status_gas_detect_off D R"});
}

// With mode 1, fluid 2 or 3 selects the page with the density entry and fluid 0 or 1 the page
// without it. Any other mode, including null, selects the nonQRV page. All three share index 5.
TEST_F(ConfigurationDecisions, UnitsPageOfVariableMapping) {
    // Entry strings of the three alternative unit pages; all are passed as absent names, so each
    // case proves that exactly one of them is present.
    const char* with = "M proc_var_units_manual_setup_QRV_with_PD_hh";
    const char* without = "M proc_var_units_manual_setup_QRV_without_PD_hh";
    const char* non = "M proc_var_units_manual_setup_nonQRV_hh";
    Check("Variable_Mapping_hh",
          {
              {{{"transmitter_mode", 1}, {"processFluid", 3}}, 5, with, 9},
              {{{"transmitter_mode", 1}, {"processFluid", 2}}, 5, with, 9},
              {{{"transmitter_mode", 1}, {"processFluid", 0}}, 5, without, 9},
              {{{"transmitter_mode", 1}, {"processFluid", 1}}, 5, without, 9},
              {{{"transmitter_mode", 0}, {"processFluid", 2}}, 5, non, 9},
              {{{"transmitter_mode", 2}, {"processFluid", 3}}, 5, non, 9},
              // A null mode holds in none of the three decisions.
              {{NullValue("transmitter_mode"), {"processFluid", 3}}, 5, non, 9},
              // A null fluid with the sensor: neither QRV page, and the mode is 1.
              {{{"transmitter_mode", 1}, NullValue("processFluid")}, 5, "M Special_Units_hh_VF", 8},
          },
          {with, without, non});
}

TEST_F(ConfigurationDecisions, SignalProcessingPages) {
    const std::vector<std::string> pages = {
        "M proc_data_signal_proc_group_hh",  "M proc_data_signal_proc_group1_hh", "M proc_data_signal_proc_group2_hh",
        "M proc_data_signal_proc_group3_hh", "M proc_data_signal_proc_group4_hh", "M Damping_hh_flow",
        "M Damping_hh_proc_temp"};
    // Each case lists the full expected entries of Signal_Processing1_hh, so both decisions (the
    // process-data page and the damping page) are checked at once.
    struct Case {
        std::vector<Setting> settings;
        std::vector<std::string> entries;
    };
    const std::string tail = "M shortcuts_signal_proc_manual_setup_group_hh";
    // Code 6 selects group3 with temperature damping; 12 selects group4, 4 selects group1 and 5
    // selects group2, all with flow damping. Code 7 gives no process-data page, so the list is one
    // shorter. Under the baseline code 0 it is group_hh, as in AllMenus.
    const Case cases[] = {
        {{{"primary_variable_code", 6}},
         {"M proc_data_signal_proc_group3_hh", "M filter_settings_hh", "V minimumLFC D R", "M Damping_hh_proc_temp",
          tail}},
        {{{"primary_variable_code", 12}},
         {"M proc_data_signal_proc_group4_hh", "M filter_settings_hh", "V minimumLFC D R", "M Damping_hh_flow", tail}},
        {{{"primary_variable_code", 4}},
         {"M proc_data_signal_proc_group1_hh", "M filter_settings_hh", "V minimumLFC D R", "M Damping_hh_flow", tail}},
        {{{"primary_variable_code", 5}},
         {"M proc_data_signal_proc_group2_hh", "M filter_settings_hh", "V minimumLFC D R", "M Damping_hh_flow", tail}},
        {{{"primary_variable_code", 7}}, {"M filter_settings_hh", "V minimumLFC D R", "M Damping_hh_flow", tail}},
        // Null is the ELSE branch of the first damping decision.
        {{NullValue("primary_variable_code")},
         {"M filter_settings_hh", "V minimumLFC D R", "M Damping_hh_flow", tail}},
    };
    for (const Case& c : cases) {
        // A null setting is traced as -1, because its value field is not meaningful.
        SCOPED_TRACE(c.settings[0].null ? -1 : c.settings[0].value);
        Set(c.settings);
        ASSERT_EQ(host().Compute("Signal_Processing1_hh"), S_OK);
        EXPECT_EQ(EntriesOf(host(), "Signal_Processing1_hh"), c.entries);
    }
}

// Only codes 0, 4, 5 and 12 add an upper and lower limit pair; codes 6 and 1 leave just the two
// fixed K-factor entries.
TEST_F(ConfigurationDecisions, SensorLimitsOfFlowSensor) {
    struct Case {
        std::int32_t code;
        std::vector<std::string> limits;
    };
    const Case cases[] = {
        {0, {"V flowVolUpperSensorLimit D R", "V flowVolLowerSensorLimit D R"}},
        {4, {"V flowVelUpperSensorLimit D R", "V flowVelLowerSensorLimit D R"}},
        {5, {"V flowMassUpperSensorLimit D R", "V flowMassLowerSensorLimit D R"}},
        {12, {"V correctedVolumeFlowUpperSensorLimit D R", "V correctedVolumeFlowLowerSensorLimit D R"}},
        {6, {}},
        {1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Set({{"primary_variable_code", c.code}});
        ASSERT_EQ(host().Compute("Flow_Sensor1_hh"), S_OK);
        // The two fixed entries always come first; the limit pair for the code, if any, is
        // appended after them.
        std::vector<std::string> expected = {"V referenceKfactor D", "V compensatedKfactor D R"};
        expected.insert(expected.end(), c.limits.begin(), c.limits.end());
        EXPECT_EQ(EntriesOf(host(), "Flow_Sensor1_hh"), expected);
    }
}

// The units entry at index 1 and the trailing four entries both follow the primary variable code.
// The range entries stay fixed at indices 2 and 3.
TEST_F(ConfigurationDecisions, AnalogOutputFollowsThePrimaryVariable) {
    struct Case {
        std::int32_t code;
        std::string units;
        std::vector<std::string> limits;
    };
    const Case cases[] = {
        {0, "V volumeFlowUnits D",
         {"V flowVolUpperSensorLimit D R", "V flowVolLowerSensorLimit D R", "V minimumSpanVol D R",
          "V flowDampingValue D"}},
        {4, "V velocityFlowUnits D",
         {"V flowVelUpperSensorLimit D R", "V flowVelLowerSensorLimit D R", "V minimumSpanVel D R",
          "V flowDampingValue D"}},
        {5, "V massFlowUnits D",
         {"V flowMassUpperSensorLimit D R", "V flowMassLowerSensorLimit D R", "V minimumSpanMass D R",
          "V flowDampingValue D"}},
        {12, "V correctedVolumeUnit D",
         {"V correctedVolumeFlowUpperSensorLimit D R", "V correctedVolumeFlowLowerSensorLimit D R",
          "V correctedVolumeFlowminimumSpan D R", "V correctedVolumeFlowDampingValue D"}},
        {6, "V processTempUnits D",
         {"V procTempUpperSensorLimit D R", "V procTempLowerSensorLimit D R", "V minimumSpanMeas D R",
          "V procTempDampingValue D"}},
        // A device variable that the primary variable cannot be: its own
        // units, and none of the five groups.
        {1, "V frequencyUnits D", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Set({{"primary_variable_code", c.code}});
        // Log size taken before the compute, so only texts added by this compute are checked for
        // menu reports.
        const std::size_t mark = host().Log().Texts().size();
        ASSERT_EQ(host().Compute("Analog_Output1_hh"), S_OK);
        std::vector<std::string> expected = {"V primary_variable_code D R", c.units, "V upperRange_value D",
                                             "V lowerRange_value D"};
        expected.insert(expected.end(), c.limits.begin(), c.limits.end());
        EXPECT_EQ(EntriesOf(host(), "Analog_Output1_hh"), expected);
        // Every code here resolves its units entry cleanly, so the page reports nothing.
        EXPECT_TRUE(MenuReports(host(), mark).empty());
    }
}

// Both burst pages share one decision: only command 33 appends the variables page as a third entry
// at index 2. Commands 1, 2, 3 and 110 and null keep the two fixed entries.
TEST_F(ConfigurationDecisions, BurstModePages) {
    for (const char* menu : {"broadcast_hart5_group", "guided_setup_configure_burst_mode_hh_menu"}) {
        Check(menu,
              {
                  {{{"burst_command_number", 33}}, 2, "M configure_burst_mode_variables_hh_menu", 3},
                  {{{"burst_command_number", 1}}, None, "", 2},
                  {{{"burst_command_number", 2}}, None, "", 2},
                  {{{"burst_command_number", 3}}, None, "", 2},
                  {{{"burst_command_number", 110}}, None, "", 2},
                  {{NullValue("burst_command_number")}, None, "", 2},
              },
              {"M configure_burst_mode_variables_hh_menu"});
    }
}

// mv_liquid 0 selects the user-defined group; 1 and 2 select the process group. Null selects
// neither, leaving only the mv_liquid entry. The "1" variants differ only in their read-only
// qualifiers and the page names they point to.
TEST_F(ConfigurationDecisions, LiquidPages) {
    struct Case {
        const char* menu;
        std::vector<Setting> settings;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"tcomp_liquid_hh", {{"mv_liquid", 0}}, {"V mv_liquid D", "M user_defined_group_hh"}},
        {"tcomp_liquid_hh", {{"mv_liquid", 1}}, {"V mv_liquid D", "M process_group_hh"}},
        {"tcomp_liquid_hh", {{"mv_liquid", 2}}, {"V mv_liquid D", "M process_group_hh"}},
        {"tcomp_liquid_hh", {NullValue("mv_liquid")}, {"V mv_liquid D"}},
        {"tcomp_liquid_hh1", {{"mv_liquid", 0}}, {"V mv_liquid D R", "M user_defined_group_hh1"}},
        {"tcomp_liquid_hh1", {{"mv_liquid", 1}}, {"V mv_liquid D R", "M process_group_hh1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.settings[0].value));
        Set(c.settings);
        ASSERT_EQ(host().Compute(c.menu), S_OK);
        EXPECT_EQ(EntriesOf(host(), c.menu), c.entries);
    }
}

// Points 2 to 5 append the matching table_grid_N1 page after the three fixed entries; 0, 1 and 6
// append nothing. user_defined_group_hh holds the same entries plus the configure-table method at
// the end.
TEST_F(ConfigurationDecisions, GridOfTheNumberOfPoints) {
    const std::vector<std::string> head = {"V tcomp_liquid_temperature_units D R",
                                           "V tcomp_liquid_measProcDensityUnits D R", "V tcomp_number D R"};
    struct Case {
        std::int32_t points;
        const char* grid;  // nullptr for none
    };
    const Case cases[] = {{0, nullptr},
                          {1, nullptr},
                          {2, "M table_grid_21_screen_hh"},
                          {3, "M table_grid_31_screen_hh"},
                          {4, "M table_grid_41_screen_hh"},
                          {5, "M table_grid_51_screen_hh"},
                          {6, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Set({{"tcomp_number", c.points}});
        auto expected = head;
        if (c.grid) expected.push_back(c.grid);
        ASSERT_EQ(host().Compute("user_defined_group_hh1"), S_OK);
        EXPECT_EQ(EntriesOf(host(), "user_defined_group_hh1"), expected);
        // The method entry comes after the grid entry, or directly after the three fixed entries
        // when there is no grid.
        expected.push_back("X configureTable_method_basic");
        ASSERT_EQ(host().Compute("user_defined_group_hh"), S_OK);
        EXPECT_EQ(EntriesOf(host(), "user_defined_group_hh"), expected);
    }
}

// Values the host reports as empty count as 0.
TEST_F(ConfigurationDecisions, EmptyValuesCountAsZero) {
    // Each condition variable is set to an empty Variant directly on the host rather than through
    // Set. Every expected entry below is the one a value of 0 selects.
    for (const char* name : {"transmitter_mode", "processFluid", "primary_variable_code", "device_specific_status_2",
                             "mv_liquid", "tcomp_number", "burst_command_number"})
        ASSERT_EQ(host().SetValue(name, comrt::Variant()), S_OK) << name;
    Refresh();
    struct Case {
        const char* menu;
        std::size_t at;
        const char* entry;
    };
    // For example, Signal_Processing1_hh gives group_hh as code 0 does, tcomp_liquid_hh gives the
    // user-defined group as mv_liquid 0 does, and the keen page gives "off".
    const Case cases[] = {
        {"Manual_Setup_hh", 6, "M tcomp_liquid_hh1"},
        {"keen_fluid_manual_setup_hh", 3, "V status_gas_detect_off D R"},
        {"Variable_Mapping_hh", 5, "M proc_var_units_manual_setup_nonQRV_hh"},
        {"Signal_Processing1_hh", 0, "M proc_data_signal_proc_group_hh"},
        {"Flow_Sensor1_hh", 2, "V flowVolUpperSensorLimit D R"},
        {"Analog_Output1_hh", 4, "V flowVolUpperSensorLimit D R"},
        {"tcomp_liquid_hh", 1, "M user_defined_group_hh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        ASSERT_EQ(host().Compute(c.menu), S_OK);
        const auto entries = EntriesOf(host(), c.menu);
        // Guards the index so a short list fails cleanly instead of reading out of range.
        ASSERT_GT(entries.size(), c.at);
        EXPECT_EQ(entries[c.at], c.entry);
    }
    // An empty burst command number is not 33, so only the two fixed entries remain.
    ASSERT_EQ(host().Compute("broadcast_hart5_group"), S_OK);
    EXPECT_EQ(EntriesOf(host(), "broadcast_hart5_group").size(), 2u);
}

// Every operand is one fresh read, in written order, whatever the earlier
// operands gave.
TEST_F(ConfigurationDecisions, ReadsInWrittenOrder) {
    // The expected reads are the same whatever the values. Manual_Setup_hh reads tm, pf, tm, pf
    // both under mode 0, where the first comparison already fails, and under mode 1, so no operand
    // is skipped.
    const std::string tm = "transmitter_mode", pf = "processFluid", pv = "primary_variable_code";
    const std::string mv = "mv_liquid", n = "tcomp_number";
    struct Case {
        const char* menu;
        std::vector<Setting> settings;
        std::vector<std::string> reads;
    };
    // Variable_Mapping_hh reads seven values and Signal_Processing1_hh seven; menus without
    // decisions, such as Guided_Setup_hh, read none.
    const Case cases[] = {
        {"Manual_Setup_hh", {{"transmitter_mode", 0}}, {tm, pf, tm, pf}},
        {"Manual_Setup_hh", {{"transmitter_mode", 1}, {"processFluid", 3}}, {tm, pf, tm, pf}},
        {"keen_fluid_manual_setup_hh", {}, {"device_specific_status_2"}},
        {"Variable_Mapping_hh", {{"transmitter_mode", 0}}, {pf, pf, tm, pf, pf, tm, tm}},
        {"Variable_Mapping_hh", {{"transmitter_mode", 1}, {"processFluid", 2}}, {pf, pf, tm, pf, pf, tm, tm}},
        {"Signal_Processing1_hh", {{"primary_variable_code", 0}}, {pv, pv, pv, pv, pv, pv, pv}},
        {"Signal_Processing1_hh", {{"primary_variable_code", 6}}, {pv, pv, pv, pv, pv, pv, pv}},
        {"Flow_Sensor1_hh", {{"primary_variable_code", 0}}, {pv, pv, pv, pv}},
        {"Analog_Output1_hh", {{"primary_variable_code", 0}}, {pv, pv, pv, pv, pv}},
        {"broadcast_hart5_group", {}, {"burst_command_number"}},
        {"guided_setup_configure_burst_mode_hh_menu", {}, {"burst_command_number"}},
        {"tcomp_liquid_hh", {{"mv_liquid", 0}}, {mv, mv}},
        {"tcomp_liquid_hh1", {{"mv_liquid", 1}}, {mv, mv}},
        {"user_defined_group_hh", {{"tcomp_number", 2}}, {n, n, n, n}},
        {"user_defined_group_hh1", {{"tcomp_number", 5}}, {n, n, n, n}},
        {"Guided_Setup_hh", {}, {}},
        {"table_grid_4_screen_hh", {}, {}},
        {"process_group_hh", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        Set(c.settings);
        // The first compute is untraced, so the traced compute that follows records only the reads
        // made by the decisions of this menu.
        ASSERT_EQ(host().Compute(c.menu), S_OK);  // condition variables computed before tracing
        ASSERT_EQ(ComputeTraced(host(), c.menu), S_OK);
        EXPECT_EQ(VariablesRead(), c.reads);
        // One value get per read, so no value is fetched twice for a single operand.
        EXPECT_EQ(CallsOf("IDDVariable.Value get"), c.reads.size());
    }
}

// The burst page reads its value after its two fixed entries.
TEST_F(ConfigurationDecisions, BurstValueReadAfterTheFixedEntries) {
    // An untraced compute first, then a traced one. The trace is filtered to the list adds and the
    // variable resolves, which must show both fixed entries added before the burst variable is
    // resolved.
    ASSERT_EQ(host().Compute("broadcast_hart5_group"), S_OK);
    ASSERT_EQ(ComputeTraced(host(), "broadcast_hart5_group"), S_OK);
    std::vector<std::string> order;
    for (const auto& call : refhost::Trace::Entries())
        if (call.member == "IDDMenuItemList.Add" || call.member == "IDDKernel.ResolveVariable")
            order.push_back(call.member);
    EXPECT_EQ(order, (std::vector<std::string>{"IDDMenuItemList.Add", "IDDMenuItemList.Add",
                                                "IDDKernel.ResolveVariable"}));
}

// ------------------------------------------------------------ the unit entry of the analog output page

const std::u16string Nothing1981 = u"5F2B0301basic_menu.dd:1981, 43: reference evaluates to Nothing";
// Exact text of the report expected when the unit reference resolves to an item of a kind the menu
// cannot hold. It is compared as a whole, trailing space included.
const std::u16string Kind1981 =
    u"5F2B0301basic_menu.dd:1981, 43: reference must evaluate to variables, menus, edit displays, or methods ";

// Points `member` of a computed collection at another item.
void Retarget(refhost::Host& host, const char* collection, std::u16string_view member, std::u16string_view name,
              std::int32_t kind) {
    // Finds the computed collection by name and rewrites every member named `member` to refer to
    // `name` with kind `kind`. The ASSERTs end this helper early, and the test then fails, if the
    // collection, its list or a matching member is not there.
    auto* c = host.Find<refhost::DDCollection>(collection);
    ASSERT_NE(c, nullptr) << collection;
    ASSERT_NE(c->MemberList(), nullptr);
    bool found = false;
    for (const auto& m : c->MemberList()->Entries()) {
        auto* own = refhost::HostCast<refhost::DDCollectionMember>(m);
        if (own && own->Name() && own->Name()->view() == member) {
            // Keeps the member's name and replaces only where it points, so later lookups by that
            // name reach the new target.
            own->Set(member, refhost::MakeReference(name, kind));
            found = true;
        }
    }
    ASSERT_TRUE(found) << comrt::ToUtf8(member);
}

// Each case breaks the unit path at a different step. The second entry becomes the placeholder "-
// D" when no item is reached, or the menu entry when the member names a menu; the other three
// entries are still listed. ResolveMember is called once when the path stops at the device
// variable and twice when it reaches the units member, and there is one ErrorLog get per report.
TEST_F(ConfigurationDecisions, UnitPathReports) {
    const std::vector<std::string> fixed = {"V primary_variable_code D R", "V upperRange_value D",
                                            "V lowerRange_value D"};
    struct Case {
        const char* title;
        std::int32_t code;
        std::function<void(refhost::Host&)> arrange;
        const char* entry;  // the second entry
        std::vector<std::u16string> reports;
        std::size_t members;  // ResolveMember calls
    };
    // Code 7 reaches no device variable and yields two identical reports with one member resolve;
    // the retargeted cases keep code 0 and break a later step.
    const Case cases[] = {
        {"no device variable", 7, nullptr, "- D", {Nothing1981, Nothing1981}, 1},
        {"no units variable", 0,
         [](refhost::Host& h) { Retarget(h, "volFlowRate", u"DIGITAL_UNITS", u"noSuchVariable", 0); }, "- D",
         {Nothing1981}, 2},
        {"units member names a collection", 0,
         [](refhost::Host& h) { Retarget(h, "volFlowRate", u"DIGITAL_UNITS", u"scaling", 9); }, "- D", {Kind1981},
         2},
        {"units member names a menu", 0,
         [](refhost::Host& h) { Retarget(h, "volFlowRate", u"DIGITAL_UNITS", u"Outputs_hh", 2); }, "M Outputs_hh D",
         {}, 2},
        {"device variable that is no collection", 0,
         [](refhost::Host& h) { Retarget(h, "primary_variable", u"DEVICE_VARIABLE", u"volumeFlowUnits", 0); },
         "- D", {Nothing1981}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Set({{"primary_variable_code", c.code}});
        // The arrangement runs after Set, on collections as the host holds them for this code.
        if (c.arrange) c.arrange(host());
        const std::size_t mark = host().Log().Texts().size();
        ASSERT_EQ(ComputeTraced(host(), "Analog_Output1_hh"), S_OK);
        EXPECT_EQ(MenuReports(host(), mark), c.reports);
        EXPECT_EQ(CallsOf("IDDKernel.ResolveMember"), c.members);
        EXPECT_EQ(CallsOf("IDDComponentModel.ErrorLog get"), c.reports.size());
        const auto entries = EntriesOf(host(), "Analog_Output1_hh");
        ASSERT_GE(entries.size(), 4u);
        EXPECT_EQ(entries[1], c.entry);
        // The fixed entries around the unit entry prove that a failed or odd unit path does not
        // end the menu.
        EXPECT_EQ(std::vector<std::string>({entries[0], entries[2], entries[3]}), fixed) << "the menu goes on";
    }
}

// Pins the exact calls of a working path for code 0: one collection resolve, two member resolves,
// four kind reads and one item reference get. Any extra read made by a change shows up here.
TEST_F(ConfigurationDecisions, UnitPathKindReadOncePerComparison) {
    Set({{"primary_variable_code", 0}});
    ASSERT_EQ(ComputeTraced(host(), "Analog_Output1_hh"), S_OK);
    EXPECT_EQ(CallsOf("IDDKernel.ResolveCollection"), 1u);
    EXPECT_EQ(CallsOf("IDDKernel.ResolveMember"), 2u);
    EXPECT_EQ(CallsOf("IDDReference.Kind get"), 4u);
    EXPECT_EQ(CallsOf("IDDItem.Reference get"), 1u);
}

// Without the collection the path cannot start: the call fails, reporting
// nothing, and keeps what it appended.
TEST_F(ConfigurationDecisions, UnitPathWithoutCollectionFails) {
    // Renaming the primary_variable collection's reference leaves nothing for the path to start
    // from.
    auto* item = host().FindItem("primary_variable", hosttypes::ItemKind_Collection);
    ASSERT_NE(item, nullptr);
    auto* reference = refhost::HostCast<refhost::DDReference>(item->Reference());
    ASSERT_NE(reference, nullptr);
    reference->Set(u"renamed_away", hosttypes::ItemKind_Collection);
    const std::size_t mark = host().Log().Texts().size();
    // The compute fails with E_POINTER and reports nothing. The label and the one entry appended
    // before the path are kept, so a failed compute leaves a partial menu.
    EXPECT_EQ(host().Compute("Analog_Output1_hh"), E_POINTER);
    EXPECT_TRUE(MenuReports(host(), mark).empty());
    EXPECT_EQ(LabelOf(host(), "Analog_Output1_hh"), std::u16string(u"Analog Output"));
    EXPECT_EQ(EntriesOf(host(), "Analog_Output1_hh"), (std::vector<std::string>{"V primary_variable_code D R"}));
}

// A condition variable the kernel does not find ends the call.
TEST_F(ConfigurationDecisions, MissingConditionVariableFails) {
    // Restart and InitAll give each case a fresh host, because the renamed reference would
    // otherwise carry over. `appended` is the number of entries listed before the decision that
    // reads the variable: 6 for Manual_Setup_hh, 0 for Signal_Processing1_hh, whose first entry is
    // already decided, and 2 for the burst page, which reads after its fixed entries.
    struct Case {
        const char* variable;
        const char* menu;
        std::size_t appended;
    };
    const Case cases[] = {
        {"transmitter_mode", "Manual_Setup_hh", 6},
        {"device_specific_status_2", "keen_fluid_manual_setup_hh", 3},
        {"processFluid", "Variable_Mapping_hh", 5},
        {"primary_variable_code", "Signal_Processing1_hh", 0},
        {"burst_command_number", "broadcast_hart5_group", 2},
        {"tcomp_number", "user_defined_group_hh", 3},
        {"mv_liquid", "tcomp_liquid_hh1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        Restart();
        ASSERT_EQ(host().InitAll(), S_OK);
        auto* item = host().FindItem(c.variable, hosttypes::ItemKind_Variable);
        ASSERT_NE(item, nullptr);
        // Renaming the variable's own reference means the kernel no longer finds it by its name,
        // so the first decision that reads it fails.
        refhost::HostCast<refhost::DDReference>(item->Reference())->Set(u"renamed_away", 0);
        EXPECT_EQ(host().Compute(c.menu), E_POINTER);
        EXPECT_EQ(EntriesOf(host(), c.menu).size(), c.appended);
    }
}

// A traced run locates the fourth DDMenuItem creation in the trace; the next compute then makes
// exactly that call fail.
TEST_F(ConfigurationDecisions, FailureAtTheFourthGuidedSetupEntry) {
    ASSERT_EQ(ComputeTraced(host(), "Guided_Setup_hh"), S_OK);
    std::size_t nth = 0, items = 0;
    const auto calls = refhost::Trace::Entries();
    for (std::size_t i = 0; i < calls.size() && nth == 0; ++i)
        if (calls[i].member == "new DDMenuItem" && ++items == 4) nth = i + 1;
    ASSERT_GT(nth, 0u);
    refhost::Faults::FailNth(nth, SweepFailure);
    // The failure code is returned unchanged. The label is kept, and so are the three entries made
    // before the failing item.
    EXPECT_EQ(host().Compute("Guided_Setup_hh"), SweepFailure);
    EXPECT_EQ(LabelOf(host(), "Guided_Setup_hh"), std::u16string(u"|en|Guided Setup"));
    EXPECT_EQ(EntriesOf(host(), "Guided_Setup_hh"),
              (std::vector<std::string>{"M Initial_Setup_hh", "M Process_Setup_hh", "M Output_Setup_hh"}));
}

// ------------------------------------------------------------ failure sweep

// The menus with decisions, each failed at every host call in turn under
// values that take the entries of their conditions and the branches a sweep
// with default values does not (the catalogue-wide menu sweep covers every
// procedure once more).
TEST(ConfigurationMenuSweep, DecisionMenusUnderTakingValues) {
    // Each value takes the branch the baseline does not: mode 1 with fluid 3 for tcomp_liquid_hh,
    // code 12 for corrected volume, command 33 for the burst variables page, status 64 for the
    // alert bit, mv_liquid 0 for the user-defined group, and five points for table_grid_51.
    const std::vector<Setting> taking = {
        {"transmitter_mode", 1},      {"processFluid", 3},       {"primary_variable_code", 12},
        {"burst_command_number", 33}, {"device_specific_status_2", 64},
        {"mv_liquid", 0},             {"tcomp_number", 5},
    };
    const char* menus[] = {
        "Manual_Setup_hh",       "keen_fluid_manual_setup_hh", "broadcast_hart5_group",
        "guided_setup_configure_burst_mode_hh_menu",           "Analog_Output1_hh",
        "Flow_Sensor1_hh",       "Variable_Mapping_hh",        "Signal_Processing1_hh",
        "tcomp_liquid_hh",       "tcomp_liquid_hh1",           "user_defined_group_hh",
        "user_defined_group_hh1",
    };
    // `menu` is a copy of the current name, so the lambdas below capture their own string rather
    // than the loop variable.
    for (const char* name : menus) {
        const std::string menu = name;
        SweepTarget target;
        target.title = menu;
        // Initialises variables, menus, arrays and collections, applies the taking values, and
        // computes the menu once, so the failing runs start from a computed state. `taking` is
        // captured by reference, which is valid because Sweep runs before this loop body ends.
        target.prepare = [&taking, menu](refhost::Host& host) {
            for (auto kind : {hosttypes::ItemKind_Variable, hosttypes::ItemKind_Menu, hosttypes::ItemKind_Array,
                              hosttypes::ItemKind_Collection})
                ASSERT_EQ(host.Init(kind), S_OK);
            Apply(host, taking);
            // The path of the analog output page needs the collections as the values make them.
            if (menu == "Analog_Output1_hh") {
                // Every collection in the catalogue is computed under the taking values, so the
                // unit path of the analog output page finds them in that state.
                for (const auto& row : Rows(CollectionCatalogue)) ASSERT_EQ(host.Compute(comrt::ToUtf8(row.name)), S_OK);
            }
            ASSERT_EQ(host.Compute(menu), S_OK);  // its condition variables computed
        };
        // The run that the sweep repeats, with a different host call failing each time.
        target.run = [menu](refhost::Host& host) { return host.Compute(menu); };
        // Whatever call fails, the menu must add no report of its own.
        target.check = [](refhost::Host& host, std::size_t) {
            EXPECT_TRUE(MenuReports(host).empty()) << "a failure reports nothing";
        };
        // A sweep that counted no failed calls would prove nothing, so at least one is required.
        EXPECT_GT(Sweep(target), 0u);
        // Stops at the first menu with a failure, so one fault does not repeat across the
        // remaining menus.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace ddk::testing
