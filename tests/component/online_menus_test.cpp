// The menus of the online and service side as the host shows them: labels
// and entries (references and qualifiers) for the live values that switch
// their decisions, the status label over every tested bit, the decision list
// of the mapped-variable pages and the upload list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "menu_support.h"

namespace ddk::testing {
namespace {

using Entries = std::vector<std::string>;

// One row of the LabelsAndEntries table. The settings are applied before the menu is computed and
// undone after it. The label is compared as UTF-16, language prefix such as |en| included. The
// entries are compared in order against the strings EntriesOf returns: a kind letter (M, V or X
// here), the item name, then letters such as D and R.
struct MenuCase {
    const char* menu;
    // Values put into the host for this row only; an empty list checks the menu under the values
    // the fixture starts with.
    std::vector<Setting> settings;
    std::u16string label;
    Entries entries;
};

// Expected entries of the overview chosen under Qrv(6). It is the nonQRV overview with
// procTempValue added after the primary variable code.
const Entries OverviewQrvPt = {"M device_status_menu", "V primary_variable_code D R", "V procTempValue D R",
                               "V volFlowValue D R",   "V loopCurrent D R",           "M Device_Information_hh"};
// The flow page content that each of the five flow_page names must show. The rows pair them with
// different settings, Qrv(6) and primary_variable_code 5 among them, and the content never
// changes.
const Entries Flow = {"V volFlowValue D R", "V correctedVolumeFlow_value D R", "V massFlowValue D R",
                      "V velFlowValue D R", "V totalValue D R"};
// Summary for the nonQRV case: nine values with no procTempValue, measProcDensity or CJTempValue.
const Entries Summary = {"V volFlowValue D R",       "V correctedVolumeFlow_value D R",
                         "V velFlowValue D R",       "V massFlowValue D R",
                         "V totalValue D R",         "V signalStrength D R",
                         "V sheddingRateValue D R",  "V pulseRateValue D R",
                         "V electronicTempValue D R"};
// Builds the QRV summary in the exact order EntriesOf must return, since vectors compare element
// by element. It is five values ending in procTempValue, then optionally measProcDensity, then six
// more ending in CJTempValue. That gives 11 entries for false and 12 for true. The rows ask for
// true with processFluid 2 or 3 and false with processFluid 1.
Entries SummaryQrv(bool density) {
    Entries e = {"V volFlowValue D R", "V correctedVolumeFlow_value D R", "V velFlowValue D R", "V massFlowValue D R",
                 "V procTempValue D R"};
    // The density entry must sit between procTempValue and totalValue; appending it at the end
    // would fail the ordered comparison.
    if (density) e.push_back("V measProcDensity D R");
    for (const char* s : {"V totalValue D R", "V signalStrength D R", "V sheddingRateValue D R", "V pulseRateValue D R",
                          "V electronicTempValue D R", "V CJTempValue D R"})
        e.push_back(s);
    return e;
}
// Variables_hh always has six entries. Only the summary (index 0), process page (index 2) and flow
// page (index 3) change with the settings. SecondCallFollowsChangedValues reads index 3, the flow
// argument here.
Entries VariablesMenu(const char* summary, const char* process, const char* flow) {
    return {summary, "M Mapped_Variables_hh", process, flow, "M Frequency_hh", "M Diagnostics_hh"};
}
// PV Config list: the primary code with D R, the units entry and both range values with D only,
// then one "V name D R" per limit. An empty limits list, as in the primary_variable_code 1 row,
// leaves exactly four entries.
Entries PvConfig(const char* units, std::vector<const char*> limits) {
    Entries e = {"V primary_variable_code D R", units, "V upperRange_value D", "V lowerRange_value D"};
    for (const char* l : limits) e.push_back(std::string("V ") + l + " D R");
    return e;
}
// Flow Simulation list. With exit false it has seven entries; with exit true it has eight, the
// exit method placed just before variable_mapping_method. The rows pass true when
// simulation_enable is 1 or 2 and false when it is left unset.
Entries FlowSim(const char* value, bool exit) {
    Entries e = {"V primary_variable_code D R", value,
                 "V sheddingRateValue D R",     "V loopCurrent D R",
                 "V pulseRateValue D R",        "X flowSimulationMethodJQW"};
    if (exit) e.push_back("X exitFlowSimMethodJQW");
    e.push_back("X variable_mapping_method");
    return e;
}
// Sensor menu whose third entry, the temperature submenu, is the only one chosen by the settings.
Entries SensorMenu(const char* temperature) {
    return {"M Process1_hh", "M Flow_Sensor_hh", temperature, "M Meter_Body_hh"};
}
// Maintenance menu whose first entry, the verification submenu, is the only one chosen by the
// settings.
Entries Maintenance(const char* verification) {
    return {verification, "M Signal_Processing1_hh", "M Analog_Calibration_hh", "M Reset_Restore_hh"};
}
// Settings for the QRV rows: transmitter_mode 1 plus the given primary variable code and process
// fluid, fluid 0 by default. The root rows show mode 1 is needed: mode 2 with code 6, or a null
// mode, still gives the nonQRV overview.
const std::vector<Setting> Qrv(std::int32_t pv, std::int32_t fluid = 0) {
    return {{"transmitter_mode", 1}, {"primary_variable_code", pv}, {"processFluid", fluid}};
}

// Rows run in order and each is undone before the next, so a row sees only its own settings over
// the fixture's defaults. Several rows for one menu trace which value switches the choice. For
// example, Sensor_hh gives the without_ro temperature page with no settings, but the with_ro page
// for mode 1, mode 3 or a null mode. Maintenance_hh picks the densitycalcmethod page only for Qrv
// fluid 2 or 3, not for fluid 1 or for fluid 3 without mode 1.
const MenuCase Cases[] = {
    // Root, overview and navigation
    {"root_menu", {}, u"Online", {"M Overview_hh_nonQRV", "M Configure_hh", "M Service_Tools_hh"}},
    {"root_menu", Qrv(6), u"Online", {"M Overview_hh_QRV_PVisPT", "M Configure_hh", "M Service_Tools_hh"}},
    {"root_menu", Qrv(12), u"Online", {"M Overview_hh_QRV_PVisnotPT", "M Configure_hh", "M Service_Tools_hh"}},
    {"root_menu",
     {{"transmitter_mode", 2}, {"primary_variable_code", 6}},
     u"Online",
     {"M Overview_hh_nonQRV", "M Configure_hh", "M Service_Tools_hh"}},
    {"root_menu",
     {NullValue("transmitter_mode")},
     u"Online",
     {"M Overview_hh_nonQRV", "M Configure_hh", "M Service_Tools_hh"}},
    {"Overview_hh_nonQRV",
     {},
     u"Overview",
     {"M device_status_menu", "V primary_variable_code D R", "V volFlowValue D R", "V loopCurrent D R",
      "M Device_Information_hh"}},
    {"Overview_hh_QRV_PVisPT", Qrv(6), u"Overview", OverviewQrvPt},
    {"Overview_hh_QRV_PVisnotPT",
     Qrv(5),
     u"Overview",
     {"M device_status_menu", "V primary_variable_code D R", "V massFlowValue D R", "V procTempValue D R",
      "V loopCurrent D R", "M Device_Information_hh"}},
    {"Configure_hh", {}, u"|en|Configure", {"M Guided_Setup_hh", "M Manual_Setup_hh"}},
    {"Service_Tools_hh",
     {},
     u"Service Tools",
     {"M Alerts_menu_hh", "M Variables_hh", "M Trends_hh", "M Maintenance_hh", "M Simulate_hh"}},
    {"Device_Information_hh",
     {},
     u"Device Information",
     {"M Identification_hh", "M Revision_Numbers_hh", "M Sensor_hh", "M Alarm_Type_and_Security_hh"}},
    // Device status and alerts
    {"device_status_menu",
     {{"device_specific_status_0", 1}},
     u"|en zz|Device Status: Failed",
     {"X method_refresh_alert_hh", "V device_status D R", "V device_specific_status_0 D R",
      "V device_specific_status_1 D R", "V device_specific_status_2 D R", "V device_specific_status_3 D R",
      "X method_no_active_alerts_hh"}},
    {"Alerts_menu_hh",
     {{"device_status", 0xFF}},
     u"Alerts",
     {"X method_refresh_alert_hh", "X method_no_active_alerts_hh", "V device_status D R",
      "V device_specific_status_0 D R", "V device_specific_status_1 D R", "V device_specific_status_2 D R",
      "V device_specific_status_3 D R"}},
    // Configuration status
    {"config_status_menu_hh",
     {},
     u"Configuration Status",
     {"M sensor_status_group_hh", "M variable_mapping_status_group_hh", "M outputs_status_group_hh",
      "M signal_processing_status_group_hh", "M display_status_group_hh", "M communications_status_group_hh",
      "M analog_calibration_status_group_hh"}},
    {"sensor_status_group_hh", {}, u"Sensor", {"V configurationStatus0 D R", "V configurationStatus1 D R"}},
    {"variable_mapping_status_group_hh", {}, u"Variable Mapping", {"V configurationStatus0 D R"}},
    {"outputs_status_group_hh", {}, u"Outputs", {"V configurationStatus1 D R", "V configurationStatus2 D R"}},
    {"signal_processing_status_group_hh", {}, u"Signal Processing", {"V configurationStatus0 D R"}},
    {"display_status_group_hh", {}, u"Display", {"V configurationStatus2 D R"}},
    {"communications_status_group_hh", {}, u"Communications", {"V configurationStatus2 D R"}},
    {"analog_calibration_status_group_hh", {}, u"Analog Calibration", {"V configurationStatus1 D R"}},
    // Variable pages
    {"Variables_hh",
     {},
     u"Variables",
     VariablesMenu("M VariableSummary_hh_nonQRV", "M Process_Variables_hh_nonQRV", "M flow_page_hh")},
    {"Variables_hh", Qrv(6), u"Variables",
     VariablesMenu("M VariableSummary_hh_QRV", "M Process_Variables_hh_QRV_PV_is_PT", "M flow_page_4_hh")},
    {"Variables_hh", Qrv(12), u"Variables",
     VariablesMenu("M VariableSummary_hh_QRV", "M Process_Variables_hh_QRV_PV_is_not_PT", "M flow_page_3_hh")},
    {"Variables_hh", Qrv(1), u"Variables",
     VariablesMenu("M VariableSummary_hh_QRV", "M Process_Variables_hh_QRV_PV_is_not_PT", "M flow_page_4_hh")},
    {"Variables_hh",
     {{"transmitter_mode", 2}, {"primary_variable_code", 5}},
     u"Variables",
     VariablesMenu("M VariableSummary_hh_nonQRV", "M Process_Variables_hh_nonQRV", "M flow_page_1_hh")},
    {"Variables_hh",
     {{"primary_variable_code", 4}},
     u"Variables",
     VariablesMenu("M VariableSummary_hh_nonQRV", "M Process_Variables_hh_nonQRV", "M flow_page_2_hh")},
    {"VariableSummary_hh_nonQRV", Qrv(0, 2), u"|en|Variable Summary", Summary},
    {"VariableSummary_hh_QRV", Qrv(0, 1), u"|en|Variable Summary", SummaryQrv(false)},
    {"VariableSummary_hh_QRV", Qrv(0, 2), u"|en|Variable Summary", SummaryQrv(true)},
    {"VariableSummary_hh_QRV", Qrv(0, 3), u"|en|Variable Summary", SummaryQrv(true)},
    {"Process_Variables_hh_nonQRV", {}, u"Process Variables", {"V volFlowValue D R", "V totalValue D R"}},
    {"Process_Variables_hh_nonQRV",
     {{"primary_variable_code", 5}},
     u"Process Variables",
     {"V massFlowValue D R", "V totalValue D R"}},
    {"Process_Variables_hh_QRV_PV_is_PT",
     Qrv(6, 1),
     u"Process Variables",
     {"V procTempValue D R", "V totalValue D R", "V volFlowValue D R"}},
    {"Process_Variables_hh_QRV_PV_is_PT",
     Qrv(6, 3),
     u"Process Variables",
     {"V procTempValue D R", "V totalValue D R", "V volFlowValue D R", "V measProcDensity D R"}},
    {"Process_Variables_hh_QRV_PV_is_not_PT",
     Qrv(4, 0),
     u"Process Variables",
     {"V velFlowValue D R", "V totalValue D R", "V procTempValue D R"}},
    {"Process_Variables_hh_QRV_PV_is_not_PT",
     Qrv(12, 2),
     u"Process Variables",
     {"V correctedVolumeFlow_value D R", "V totalValue D R", "V procTempValue D R", "V measProcDensity D R"}},
    // Mapped-variable pages
    {"Mapped_Variables_hh",
     Qrv(6),
     u"Mapped Variables",
     {"M pv_group_hh", "M sv_group_hh", "M tv_group_hh", "M qv_group_hh", "V loopCurrent D R"}},
    {"pv_group_hh", {}, u"Primary Variable", {"V primary_variable_code D R", "V volFlowValue D R"}},
    {"pv_group_hh",
     {{"primary_variable_code", 4}},
     u"Primary Variable",
     {"V primary_variable_code D R", "V velFlowValue D R"}},
    // Flow, frequency and diagnostics pages: one content under five names
    {"flow_page_hh", {}, u"Flow", Flow},
    {"flow_page_1_hh", Qrv(6), u"Flow", Flow},
    {"flow_page_2_hh", {}, u"Flow", Flow},
    {"flow_page_3_hh", {}, u"Flow", Flow},
    {"flow_page_4_hh", {{"primary_variable_code", 5}}, u"Flow", Flow},
    {"Frequency_hh", {}, u"Frequency", {"V sheddingRateValue D R", "V pulseRateValue D R"}},
    {"Diagnostics_hh",
     {},
     u"Diagnostics",
     {"V signalStrength D R", "V electronicTempValue D R", "V maxRecordedTemp D R", "V minRecordedTemp D R"}},
    // Trend pages
    {"Trends_hh", {}, u"Trends", {"M process_trends_hh", "M frequency_trends_hh", "M diagnostic_trends_hh"}},
    {"process_trends_hh",
     {{"processFluid", 3}},
     u"Process Trends",
     {"V volFlowValue D R", "V correctedVolumeFlow_value D R", "V velFlowValue D R", "V massFlowValue D R"}},
    {"process_trends_hh",
     Qrv(0, 1),
     u"Process Trends",
     {"V volFlowValue D R", "V correctedVolumeFlow_value D R", "V velFlowValue D R", "V massFlowValue D R",
      "V procTempValue D R"}},
    {"process_trends_hh",
     Qrv(0, 2),
     u"Process Trends",
     {"V volFlowValue D R", "V correctedVolumeFlow_value D R", "V velFlowValue D R", "V massFlowValue D R",
      "V procTempValue D R", "V measProcDensity D R"}},
    {"frequency_trends_hh", {}, u"Frequency Trends", {"V sheddingRateValue D R", "V pulseRateValue D R"}},
    {"diagnostic_trends_hh", {}, u"Diagnostic Trends", {"V signalStrength D R", "V electronicTempValue D R"}},
    // Maintenance and meter verification
    {"Maintenance_hh", {}, u"Maintenance", Maintenance("M Meter_Verification_hh")},
    {"Maintenance_hh", Qrv(0, 2), u"Maintenance", Maintenance("M Meter_Verification_hh_densitycalcmethod")},
    {"Maintenance_hh", Qrv(0, 3), u"Maintenance", Maintenance("M Meter_Verification_hh_densitycalcmethod")},
    {"Maintenance_hh", Qrv(0, 1), u"Maintenance", Maintenance("M Meter_Verification_hh")},
    {"Maintenance_hh", {{"processFluid", 3}}, u"Maintenance", Maintenance("M Meter_Verification_hh")},
    {"Maintenance_hh",
     {NullValue("processFluid"), {"transmitter_mode", 1}},
     u"Maintenance",
     Maintenance("M Meter_Verification_hh")},
    {"Meter_Verification_hh", {}, u"Meter Verification", {"M pv_config_group_hh", "M flow_sim_hh"}},
    {"Meter_Verification_hh_densitycalcmethod",
     {},
     u"Meter Verification",
     {"M pv_config_group_hh", "M flow_sim_hh", "X testCalcMethod_basic"}},
    {"pv_config_group_hh",
     {},
     u"PV Config",
     PvConfig("V volumeFlowUnits D", {"flowVolUpperSensorLimit", "flowVolLowerSensorLimit", "minimumSpanVol"})},
    {"pv_config_group_hh",
     {{"primary_variable_code", 4}},
     u"PV Config",
     PvConfig("V velocityFlowUnits D", {"flowVelUpperSensorLimit", "flowVelLowerSensorLimit", "minimumSpanVel"})},
    {"pv_config_group_hh",
     {{"primary_variable_code", 5}},
     u"PV Config",
     PvConfig("V massFlowUnits D", {"flowMassUpperSensorLimit", "flowMassLowerSensorLimit", "minimumSpanMass"})},
    {"pv_config_group_hh",
     {{"primary_variable_code", 12}},
     u"PV Config",
     PvConfig("V correctedVolumeUnit D", {"correctedVolumeFlowUpperSensorLimit", "correctedVolumeFlowLowerSensorLimit",
                                          "correctedVolumeFlowminimumSpan"})},
    {"pv_config_group_hh",
     {{"primary_variable_code", 6}},
     u"PV Config",
     PvConfig("V processTempUnits D", {"procTempUpperSensorLimit", "procTempLowerSensorLimit", "minimumSpanMeas"})},
    {"pv_config_group_hh", {{"primary_variable_code", 1}}, u"PV Config", PvConfig("V frequencyUnits D", {})},
    {"flow_sim_hh", {}, u"Flow Simulation", FlowSim("V volFlowValue D R", false)},
    {"flow_sim_hh", {{"simulation_enable", 1}}, u"Flow Simulation", FlowSim("V volFlowValue D R", true)},
    {"flow_sim_hh",
     {{"simulation_enable", 2}, {"primary_variable_code", 5}},
     u"Flow Simulation",
     FlowSim("V massFlowValue D R", true)},
    // Analog calibration, reset and tests
    {"Analog_Calibration_hh",
     {{"primary_variable_code", 12}},
     u"Analog Calibration",
     {"V loopCurrent D R", "V percentRange D R", "V primary_variable_code D R", "V correctedVolumeFlow_value D R",
      "V upperRange_value D", "V lowerRange_value D", "X transmitter_dac_trim_basic", "X scaled_dac_trim",
      "X recallFactTrimMethod"}},
    {"Reset_Restore_hh", {}, u"|en|Reset/Restore", {"M transmitter_tests_menu"}},
    {"transmitter_tests_menu", {}, u"Transmitter Tests", {"X selfTestMethod", "X master_reset"}},
    // Device information
    {"Identification_hh",
     {},
     u"Identification",
     {"V tag D R", "V device_type D R", "V final_assembly_number D R", "V date D R", "V descriptor D R",
      "V message D R"}},
    {"Revision_Numbers_hh",
     {},
     u"Revision Numbers",
     {"V universal_revision D R", "V transmitter_revision D R", "V software_revision D R", "V hardware_revision D R",
      "X METHOD_show_dd_rev"}},
    {"Sensor_hh", {}, u"Sensor", SensorMenu("M Temperature_Sensor_hh_transmodeiswithout_ro")},
    {"Sensor_hh", {{"transmitter_mode", 1}}, u"Sensor", SensorMenu("M Temperature_Sensor_hh_transmodeiswith_ro")},
    {"Sensor_hh", {{"transmitter_mode", 3}}, u"Sensor", SensorMenu("M Temperature_Sensor_hh_transmodeiswith_ro")},
    {"Sensor_hh", {NullValue("transmitter_mode")}, u"Sensor", SensorMenu("M Temperature_Sensor_hh_transmodeiswith_ro")},
    {"Alarm_Type_and_Security_hh",
     {},
     u"Alarm Type and Security",
     {"M alarm_type_hh", "M security_hh", "X method_refresh"}},
    {"alarm_type_hh",
     {},
     u"|en|Alarm Configuration",
     {"V loop_alarm_code D R", "V alarmLevelSelect D R", "V hiAlarmCurrent D R", "V hiSaturationCurrent D R",
      "V lowAlarmCurrent D R", "V lowSaturationCurrent D R"}},
    {"security_hh", {}, u"Security", {"V write_protect D R"}},
    // Sensor pages
    {"Process1_hh",
     {},
     u"|en|Process",
     {"V transmitter_mode D R", "V processFluid D R", "V fixedProcTemp D R", "V fixedProcessDensity D R",
      "V pipeId D R", "V installationEffect D R"}},
    {"Flow_Sensor_hh",
     {},
     u"Flow Sensor",
     {"V referenceKfactor D R", "V compensatedKfactor D R", "V flowVolUpperSensorLimit D R",
      "V flowVolLowerSensorLimit D R"}},
    {"Flow_Sensor_hh",
     {{"primary_variable_code", 4}},
     u"Flow Sensor",
     {"V referenceKfactor D R", "V compensatedKfactor D R", "V flowVelUpperSensorLimit D R",
      "V flowVelLowerSensorLimit D R"}},
    {"Flow_Sensor_hh",
     {{"primary_variable_code", 5}},
     u"Flow Sensor",
     {"V referenceKfactor D R", "V compensatedKfactor D R", "V flowMassUpperSensorLimit D R",
      "V flowMassLowerSensorLimit D R"}},
    {"Flow_Sensor_hh",
     {{"primary_variable_code", 12}},
     u"Flow Sensor",
     {"V referenceKfactor D R", "V compensatedKfactor D R", "V correctedVolumeFlowUpperSensorLimit D R",
      "V correctedVolumeFlowLowerSensorLimit D R"}},
    {"Flow_Sensor_hh",
     {{"primary_variable_code", 6}},
     u"Flow Sensor",
     {"V referenceKfactor D R", "V compensatedKfactor D R"}},
    {"Temperature_Sensor_hh_transmodeiswithout_ro",
     {{"primary_variable_code", 6}},
     u"|en|Temperature Sensor",
     {"V tcplFailureResponse D R"}},
    {"Temperature_Sensor_hh_transmodeiswith_ro", {}, u"|en|Temperature Sensor", {"V tcplFailureResponse D R"}},
    {"Temperature_Sensor_hh_transmodeiswith_ro",
     {{"primary_variable_code", 6}},
     u"|en|Temperature Sensor",
     {"V tcplFailureResponse D R", "V procTempUpperSensorLimit D R", "V procTempLowerSensorLimit D R"}},
    {"Meter_Body_hh",
     {},
     u"Meter Body",
     {"V wettedMaterial D R", "V flangeType D R", "V meterBodyNumber D R", "V weld_or_cast D R"}},
    // Simulation and outputs
    {"Simulate_hh", {}, u"Simulate", {"M Analog_Output_hh", "M Pulse_Output_Simulation_hh"}},
    {"Analog_Output_hh",
     {},
     u"Analog Output",
     {"V loopCurrent D R", "V percentRange D R", "V primary_variable_code D R", "V volFlowValue D R",
      "V upperRange_value D", "V lowerRange_value D", "X loop_test"}},
    {"Analog_Output_hh",
     {{"primary_variable_code", 5}},
     u"Analog Output",
     {"V loopCurrent D R", "V percentRange D R", "V primary_variable_code D R", "V massFlowValue D R",
      "V upperRange_value D", "V lowerRange_value D", "X loop_test"}},
    {"Pulse_Output_Simulation_hh",
     {},
     u"|en|Pulse Output",
     {"V pulseRateValue D R", "V pulseOutputMode D R", "V pulseOutputFactor D R", "X pulseOutTestMethod"}},
    {"Output_variables_group_hh",
     {{"primary_variable_code", 6}},
     u"Output Variables",
     {"V procTempValue D R", "V sheddingRateValue D R", "V loopCurrent D R", "V pulseRateValue D R"}},
    {"Flow_Simulation_hh",
     {},
     u"|en|Flow Simulation Methods",
     {"X flowSimulationMethodJQW", "X variable_mapping_method"}},
    {"Flow_Simulation_hh_notnormalflow",
     {},
     u"|en|Flow Simulation Methods",
     {"X flowSimulationMethodJQW", "X exitFlowSimMethodJQW", "X variable_mapping_method"}},
};

// Fixture with nothing of its own; host(), Set, Unset and the trace helpers used below all come
// from MenuHost.
class OnlineMenus : public MenuHost {};

// Walks the Cases table in one test. Unset must run after the checks and before the next row, or a
// row's values would leak. The Qrv(6) mode 1 value, for instance, would make a later row with no
// settings compute a QRV variant.
TEST_F(OnlineMenus, LabelsAndEntries) {
    for (const MenuCase& c : Cases) {
        // Inside the loop the trace names the row's menu, so a failure points at the row that
        // broke.
        SCOPED_TRACE(c.menu);
        Set(c.settings);
        // An ASSERT here stops the whole test, since the label and entries of a failed computation
        // would be meaningless; the rows after it are then not run.
        ASSERT_EQ(host().Compute(c.menu), S_OK);
        EXPECT_EQ(LabelOf(host(), c.menu), c.label);
        EXPECT_EQ(EntriesOf(host(), c.menu), c.entries);
        // A row passes only if computing it logged no reference-error text.
        EXPECT_TRUE(MenuReports(host()).empty());
        Unset(c.settings);
    }
}

// The status label: the first of Failed, Maintenance and Advisory with a
// set bit, else Good; every term of a decided condition is read.
TEST_F(OnlineMenus, StatusLabelForEveryBit) {
    // The five status variables, in the order that the rows of the assignment table below follow.
    const char* const variables[] = {"device_status", "device_specific_status_0", "device_specific_status_1",
                                     "device_specific_status_2", "device_specific_status_3"};
    // F, M, A or '-' (tested by no condition) per bit 0x01 to 0x80.
    const char* const assignment[] = {"MMMA----", "FFFFFFFF", "FFFMMMMM", "FFFMAAA-", "AMMMAAAF"};
    // Indexed by a bit's position in "FMA-": F gives Failed, M Maintenance, A Advisory, and '-'
    // gives Good because no condition tests that bit.
    const std::u16string labels[] = {u"|en zz|Device Status: Failed", u"|en zz|Device Status: Maintenance",
                                     u"|en zz|Device Status: Advisory", u"|en zz|Device Status: Good"};
    // Reads expected per category, counted from the assignment table. There are 15 F letters
    // (0+8+3+3+1), so a Failed bit is decided after 15 reads. Adding the 12 M letters gives 27 for
    // Maintenance. Adding the 8 A letters gives 35, and Advisory and Good both reach 35 since the
    // advisory condition is the last one evaluated.
    const std::size_t reads[] = {15, 27, 35, 35};
    // 5 variables times 8 bits give 40 single-bit checks.
    for (int v = 0; v < 5; ++v) {
        for (int bit = 0; bit < 8; ++bit) {
            // Each character of the assignment strings occurs in "FMA-", so find never returns
            // npos here. For example, assignment[2][4] is 'M', giving category 1.
            const int category = std::string("FMA-").find(assignment[v][bit]);
            SCOPED_TRACE(std::string(variables[v]) + " bit " + std::to_string(bit));
            // All five are zeroed first, so only the bit set next is on. Otherwise bits from
            // earlier iterations would decide the label.
            for (const char* name : variables) ASSERT_EQ(host().SetValue(name, comrt::Variant::I4(0)), S_OK);
            // 1 << bit runs from 0x01 to 0x80, matching the assignment columns left to right. For
            // example, bit 4 of device_specific_status_1 is 0x10, expecting Maintenance and 27
            // reads.
            ASSERT_EQ(host().SetValue(variables[v], comrt::Variant::I4(1 << bit)), S_OK);
            // ComputeTraced is used wherever the test then inspects the trace through
            // VariablesRead, CallsOf or Trace::Lines.
            ASSERT_EQ(ComputeTraced(host(), "device_status_menu"), S_OK);
            EXPECT_EQ(LabelOf(host(), "device_status_menu"), labels[category]);
            EXPECT_EQ(VariablesRead().size(), reads[category]);
            // The entry list keeps its seven entries whatever the label says; only the label
            // changes with the bits.
            EXPECT_EQ(EntriesOf(host(), "device_status_menu").size(), 7u);
        }
    }
}

// Several bits at once and null values, checking the order of priority among the categories and
// the order in which the label is written.
TEST_F(OnlineMenus, StatusLabelCombinations) {
    struct Case {
        std::vector<Setting> settings;
        std::u16string label;
    };
    // Traced through the assignment table: 0xF0 in device_status and 0x80 in
    // device_specific_status_2 touch only '-' bits, so Good. 0x02 (F) with 0x01 (M) gives Failed.
    // 0x08 (M) with 0x20 (A) gives Maintenance. 0x71 in status_3 sets four A bits. A null
    // device_status leaves the result to the other four variables.
    const Case cases[] = {
        {{}, u"|en zz|Device Status: Good"},
        {{{"device_status", 0xF0}, {"device_specific_status_2", 0x80}}, u"|en zz|Device Status: Good"},
        {{{"device_specific_status_0", 0x02}, {"device_status", 0x01}}, u"|en zz|Device Status: Failed"},
        {{{"device_specific_status_1", 0x08}, {"device_specific_status_2", 0x20}},
         u"|en zz|Device Status: Maintenance"},
        {{{"device_specific_status_3", 0x71}, {"device_status", 0x08}}, u"|en zz|Device Status: Advisory"},
        {{NullValue("device_status")}, u"|en zz|Device Status: Good"},
        {{NullValue("device_status"), {"device_specific_status_2", 0x10}}, u"|en zz|Device Status: Advisory"},
    };
    for (const Case& c : cases) {
        // Apply does not undo its settings, so the loop zeroes the five variables itself at its
        // end.
        Apply(host(), c.settings);
        ASSERT_EQ(ComputeTraced(host(), "device_status_menu"), S_OK);
        EXPECT_EQ(LabelOf(host(), "device_status_menu"), c.label);
        // Put empty first, before any value is read, then as chosen.
        std::vector<std::string> puts;
        // Reduces the trace to the label puts and the variable reads, in order, with every read
        // shown as "read".
        for (const auto& line : refhost::Trace::Lines())
            if (line.starts_with("IDDMenu.Label put") || line.starts_with("IDDKernel.ResolveVariable"))
                puts.push_back(line.starts_with("IDDMenu") ? line : "read");
        // At least the empty put, one read and the final put.
        ASSERT_GE(puts.size(), 3u);
        EXPECT_EQ(puts.front(), "IDDMenu.Label put(\"\")");
        EXPECT_EQ(puts.back(), "IDDMenu.Label put(\"" + comrt::ToUtf8(c.label) + "\")");
        // With reads filling everything between the first and last line, the label is put exactly
        // twice: empty before any read, then once with the chosen text. It is never put with an
        // intermediate choice.
        EXPECT_EQ(std::count(puts.begin(), puts.end(), "read"), static_cast<long>(puts.size() - 2));
        // Zero also replaces any null value, so the next case starts from all zero.
        for (const char* name : {"device_status", "device_specific_status_0", "device_specific_status_1",
                                 "device_specific_status_2", "device_specific_status_3"})
            ASSERT_EQ(host().SetValue(name, comrt::Variant::I4(0)), S_OK);
    }
}

// The decision list of the secondary, third and fourth variable pages.
TEST_F(OnlineMenus, MappedValueDecisionList) {
    // One decision-list check for a mapped-variable page.
    struct Case {
        const char* page;
        // Value given to the page's own code variable (looked up in codes below).
        std::int32_t own;
        // Value given to primary_variable_code at the same time.
        std::int32_t pv;
        const char* entry;       // the second entry
        const char* collection;  // resolved for it, "" for none
        // Expected reads of the page's own code variable.
        std::size_t ownReads;
        // Expected reads of primary_variable_code.
        std::size_t pvReads;
        // Expected reference-error texts logged by this computation, in order.
        std::vector<std::u16string> reports;
    };
    // Exact report texts, one per page, each expected twice when the own value 7 reaches nothing.
    const std::u16string n1225 = u"5F2B0301basic_menu.dd:1225, 65: reference evaluates to Nothing";
    const std::u16string n1319 = u"5F2B0301basic_menu.dd:1319, 64: reference evaluates to Nothing";
    const std::u16string n1413 = u"5F2B0301basic_menu.dd:1413, 66: reference evaluates to Nothing";
    // Read counts show how far the list is walked. Own 3 stops after one read of its code with no
    // collection, 8 after two, 10 after three. Own equal to pv (6/6, 0/0, 1/1, 12/12, 11/11) stops
    // at the fourth own read and first pv read, resolving the page's mapped collection. Unequal
    // values go on: 1/0 after five, up to 9/0 after eight. Own 0 with pv 4, 11 and 7 take ten own
    // reads and two pv reads.
    const Case cases[] = {
        {"sv_group_hh", 3, 3, "V totalValue D R", "", 1, 0, {}},
        {"sv_group_hh", 8, 8, "V measProcDensity D R", "measProcessDens", 2, 0, {}},
        {"sv_group_hh", 10, 0, "V electronicTempValue D R", "electronics_temperature", 3, 0, {}},
        {"sv_group_hh", 6, 6, "V procTempValue D R", "secondary_variable", 4, 1, {}},
        {"sv_group_hh", 0, 0, "V volFlowValue D R", "secondary_variable", 4, 1, {}},
        {"sv_group_hh", 1, 1, "V sheddingRateValue D R", "secondary_variable", 4, 1, {}},
        {"sv_group_hh", 1, 0, "V sheddingRateValue D R", "sheddingRate", 5, 1, {}},
        {"sv_group_hh", 2, 0, "V pulseRateValue D R", "pulseRate", 6, 1, {}},
        {"sv_group_hh", 6, 0, "V procTempValue D R", "measProcessTemp", 7, 1, {}},
        {"sv_group_hh", 9, 0, "V CJTempValue D R", "coldJunctionTemp", 8, 1, {}},
        {"sv_group_hh", 0, 4, "V volFlowValue D R", "secondary_variable", 10, 2, {}},
        {"sv_group_hh", 11, 0, "V signalStrength D R", "", 10, 2, {}},
        {"sv_group_hh", 7, 0, "- D R", "secondary_variable", 10, 2, {n1225, n1225}},
        {"tv_group_hh", 5, 0, "V massFlowValue D R", "tertiary_variable", 10, 2, {}},
        {"tv_group_hh", 12, 12, "V correctedVolumeFlow_value D R", "tertiary_variable", 4, 1, {}},
        {"tv_group_hh", 7, 0, "- D R", "tertiary_variable", 10, 2, {n1319, n1319}},
        {"qv_group_hh", 8, 0, "V measProcDensity D R", "measProcessDens", 2, 0, {}},
        {"qv_group_hh", 11, 0, "V signalStrength D R", "", 10, 2, {}},
        {"qv_group_hh", 11, 11, "V signalStrength D R", "quaternary_variable", 4, 1, {}},
        {"qv_group_hh", 7, 0, "- D R", "quaternary_variable", 10, 2, {n1413, n1413}},
    };
    // Page to the code variable that drives its list. at() throws for a page not listed, so every
    // Case page must be a key here.
    const std::map<std::string, std::string> codes = {{"sv_group_hh", "secondary_variable_code"},
                                                      {"tv_group_hh", "tertiary_variable_code"},
                                                      {"qv_group_hh", "quaternary_variable_code"}};
    for (const Case& c : cases) {
        const std::string code = codes.at(c.page);
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.own) + " / " + std::to_string(c.pv));
        // No Unset is needed: every case sets both values, overwriting the previous case's.
        Set({{code.c_str(), c.own}, {"primary_variable_code", c.pv}});
        // Log size before computing, so that MenuReports with this mark returns only texts added
        // by this computation.
        const std::size_t mark = host().Log().Texts().size();
        ASSERT_EQ(ComputeTraced(host(), c.page), S_OK);
        // The first entry is always the page's code variable; only the second comes from the
        // decision list.
        EXPECT_EQ(EntriesOf(host(), c.page), (Entries{"V " + code + " D R", c.entry}));
        const auto reads = VariablesRead();
        EXPECT_EQ(std::count(reads.begin(), reads.end(), code), static_cast<long>(c.ownReads));
        EXPECT_EQ(std::count(reads.begin(), reads.end(), "primary_variable_code"), static_cast<long>(c.pvReads));
        std::vector<std::string> resolved;
        for (const auto& line : refhost::Trace::Lines())
            if (line.starts_with("IDDKernel.ResolveCollection")) resolved.push_back(line);
        // The empty string marks cases where no collection may be resolved at all.
        if (*c.collection) {
            // Exactly one collection resolve, naming the expected collection.
            EXPECT_EQ(resolved, (std::vector<std::string>{"IDDKernel.ResolveCollection(<DDReference " +
                                                          std::string(c.collection) + " 9>)"}));
        } else {
            EXPECT_TRUE(resolved.empty());
        }
        EXPECT_EQ(MenuReports(host(), mark), c.reports);
    }
}

// The reference-error texts of every guarded path, when its first member
// reaches no device variable: each text twice, the entry kept.
TEST_F(OnlineMenus, GuardedPathTexts) {
    // One menu whose guarded path fails under primary_variable_code 7.
    struct Case {
        const char* menu;
        // Index checked for the '-' kind letter; it must be inside the entry list.
        std::size_t entry;  // 0-based place of the path's entry
        std::vector<const char16_t*> texts;
    };
    // One text per path. upload_variables has two guarded paths and expects four reports: the
    // first text twice, then the second twice. Its index 18 is the @units position of the
    // UploadList names.
    const Case cases[] = {
        {"Overview_hh_nonQRV", 2, {u"5F2B0301basic_menu.dd:  35, 40: reference evaluates to Nothing"}},
        {"Overview_hh_QRV_PVisPT", 2, {u"5F2B0301basic_menu.dd:  49, 40: reference evaluates to Nothing"}},
        {"Overview_hh_QRV_PVisnotPT", 2, {u"5F2B0301basic_menu.dd:  64, 40: reference evaluates to Nothing"}},
        {"Process_Variables_hh_nonQRV", 0, {u"5F2B0301basic_menu.dd:1047, 40: reference evaluates to Nothing"}},
        {"Process_Variables_hh_QRV_PV_is_PT", 0, {u"5F2B0301basic_menu.dd:1064, 40: reference evaluates to Nothing"}},
        {"Process_Variables_hh_QRV_PV_is_not_PT",
         0,
         {u"5F2B0301basic_menu.dd:1088, 40: reference evaluates to Nothing"}},
        {"pv_group_hh", 1, {u"5F2B0301basic_menu.dd:1147, 42: reference evaluates to Nothing"}},
        {"pv_config_group_hh", 1, {u"5F2B0301basic_menu.dd:1637, 51: reference evaluates to Nothing"}},
        {"flow_sim_hh", 1, {u"5F2B0301basic_menu.dd:1586, 43: reference evaluates to Nothing"}},
        {"Analog_Calibration_hh", 3, {u"5F2B0301basic_menu.dd:1606, 44: reference evaluates to Nothing"}},
        {"Analog_Output_hh", 3, {u"5F2B0301basic_menu.dd:1702, 44: reference evaluates to Nothing"}},
        {"Output_variables_group_hh", 0, {u"5F2B0301basic_menu.dd:1667, 39: reference evaluates to Nothing"}},
        {"upload_variables",
         18,
         {u"5F2B0301basic_menu.dd:2236, 41: reference evaluates to Nothing",
          u"5F2B0301basic_menu.dd:2261, 41: reference evaluates to Nothing"}},
    };
    // Set once for every case; no case changes it.
    Set({{"primary_variable_code", 7}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        const std::size_t mark = host().Log().Texts().size();
        // Plain Compute, since only the log and the entries are checked here.
        ASSERT_EQ(host().Compute(c.menu), S_OK);
        std::vector<std::u16string> expected;
        // insert(end, 2, t) adds each text twice, in place, so the expected order is A, A, B, B
        // rather than A, B, A, B.
        for (const char16_t* t : c.texts) expected.insert(expected.end(), 2, t);
        EXPECT_EQ(MenuReports(host(), mark), expected);
        const auto entries = EntriesOf(host(), c.menu);
        // Guards the index before entries[c.entry] is read.
        ASSERT_GT(entries.size(), c.entry);
        // The entry stays in the list, but with '-' in place of its kind letter.
        EXPECT_EQ(entries[c.entry][0], '-');
    }
    // The kind texts, when the value member reaches a collection.
    const std::u16string kind1637 =
        u"5F2B0301basic_menu.dd:1637, 51: reference must evaluate to variables, menus, edit displays, or methods ";
    // Leaves 7 so the value member of pv_config_group_hh reaches a collection member instead of
    // nothing.
    Set({{"primary_variable_code", 0}});
    // The pointer is used below, so a missing collection must end the test here.
    auto* volume = host().Find<refhost::DDCollection>("volFlowRate");
    ASSERT_NE(volume, nullptr);
    // Repoints the DIGITAL_UNITS member of volFlowRate to a reference named scaling. The units
    // entry, index 1 of PV Config, then reaches something that is not a variable, menu, edit
    // display or method. The change is made after every other check of this test.
    for (const auto& m : volume->MemberList()->Entries()) {
        auto* own = refhost::HostCast<refhost::DDCollectionMember>(m);
        if (own->Name()->view() == u"DIGITAL_UNITS") own->Set(u"DIGITAL_UNITS", refhost::MakeReference(u"scaling", 9));
    }
    // Only texts logged from here on are compared.
    const std::size_t mark = host().Log().Texts().size();
    ASSERT_EQ(host().Compute("pv_config_group_hh"), S_OK);
    // Unlike the Nothing texts above, this kind text is expected once, not twice.
    EXPECT_EQ(MenuReports(host(), mark), std::vector<std::u16string>{kind1637});
    // The units entry is kept as "- D", with its D qualifier.
    EXPECT_EQ(EntriesOf(host(), "pv_config_group_hh")[1], "- D");
}

// Upload list under three primary codes; only the entries at the placeholder positions differ.
TEST_F(OnlineMenus, UploadList) {
    // Names starting with @ are placeholders replaced per case; every other name is expected
    // verbatim, each entry as "V name" with no qualifier letters.
    const char* const names[] = {"installationEffect",
                                 "referenceKfactor",
                                 "processFluid",
                                 "pipeIdUnits",
                                 "pipeId",
                                 "wettedMaterial",
                                 "weld_or_cast",
                                 "flangeType",
                                 "fixedProcTempUnits",
                                 "fixedProcTemp",
                                 "fixedProcDensityUnits",
                                 "fixedProcessDensity",
                                 "velocityMeasBase",
                                 "tcplFailureResponse",
                                 "primary_variable_code",
                                 "secondary_variable_code",
                                 "tertiary_variable_code",
                                 "quaternary_variable_code",
                                 "@units",
                                 "@upper",
                                 "@lower",
                                 "volumeFlowUnits",
                                 "velocityFlowUnits",
                                 "massFlowUnits",
                                 "flowDampingValue",
                                 "otherTempUnits",
                                 "pulseOutputFactor",
                                 "pulseOutputMode",
                                 "totalizerOptionCode",
                                 "totalizerControlCode",
                                 "lowFlowCutSetting",
                                 "lfcResponse",
                                 "lpCornerSetting",
                                 "filterTriggerLevel",
                                 "baseTemp",
                                 "basePressUnits",
                                 "basePress",
                                 "baseCompr",
                                 "processPressUnits",
                                 "processPress",
                                 "displayInstallation",
                                 "alarmLevelSelect",
                                 "meterBodyNumber",
                                 "@serial",
                                 "tag",
                                 "descriptor",
                                 "date",
                                 "message",
                                 "specialBaseVolumeUnit_VF",
                                 "specialBaseVolumeUnit_MF",
                                 "specialBaseVolumeUnit_CVF",
                                 "specialUnitConvNumber_VF",
                                 "specialUnitConvNumber_MF",
                                 "specialUnitConvNumber_CVF",
                                 "specialVolumeUnit_VF",
                                 "specialVolumeUnit_MF",
                                 "specialVolumeUnit_CVF",
                                 "specialBaseTimeUnits_VF",
                                 "specialBaseTimeUnits_MF",
                                 "specialBaseTimeUnits_CVF",
                                 "specialFlowRateUnit_VF",
                                 "specialFlowRateUnit_MF",
                                 "specialFlowRateUnit_CVF",
                                 "correctedVolumeUnit",
                                 "baseDensityValue",
                                 "baseDensityUnits",
                                 "final_assembly_number"};
    // pv is put into primary_variable_code; units and serial replace @units and @serial.
    struct Case {
        std::int32_t pv;
        const char* units;
        const char* serial;
    };
    // The units entry follows the code: 0 gives volumeFlowUnits, 5 massFlowUnits, 6
    // processTempUnits. The serial entry is pvSensorSerialNumber in all three.
    for (const Case& c :
         {Case{0, "volumeFlowUnits", "pvSensorSerialNumber"}, Case{5, "massFlowUnits", "pvSensorSerialNumber"},
          Case{6, "processTempUnits", "pvSensorSerialNumber"}}) {
        SCOPED_TRACE(c.pv);
        Set({{"primary_variable_code", c.pv}});
        Entries expected;
        // n is copied, so replacing a placeholder leaves names unchanged for the next case.
        for (std::string n : names) {
            if (n == "@units") n = c.units;
            // @upper and @lower become the same names under every code.
            if (n == "@upper") n = "upperRange_value";
            if (n == "@lower") n = "lowerRange_value";
            if (n == "@serial") n = c.serial;
            expected.push_back("V " + n);
        }
        ASSERT_EQ(ComputeTraced(host(), "upload_variables"), S_OK);
        EXPECT_EQ(LabelOf(host(), "upload_variables"), std::u16string(u"write variables"));
        EXPECT_EQ(EntriesOf(host(), "upload_variables"), expected);
        // No qualifier is ever put on an upload entry, so none carry the D or R letters.
        EXPECT_EQ(CallsOf("IDDMenuItem.Qualifier put"), 0u);
        // Four collection resolves under each code.
        EXPECT_EQ(CallsOf("IDDKernel.ResolveCollection"), 4u);
        // The list is expected to be built without any entry in VariablesRead, even though the
        // units entry changes with the code.
        EXPECT_TRUE(VariablesRead().empty());
    }
}

// Standard menu ids 1 to 3 must name menus the host holds, that compute and that have at least one
// entry.
TEST_F(OnlineMenus, StandardMenusNameRealMenus) {
    auto info = host().KernelInformation();
    for (std::int32_t id : {1, 2, 3}) {
        // put() hands the BStr's storage to StdMenuEntry as its out parameter.
        comrt::BStr name;
        ASSERT_EQ(info->StdMenuEntry(id, name.put()), S_OK);
        // << id adds the failing id to the message.
        EXPECT_NE(host().Find<refhost::DDMenu>(comrt::ToUtf8(name.view())), nullptr) << id;
        EXPECT_EQ(host().Compute(comrt::ToUtf8(name.view())), S_OK);
        EXPECT_FALSE(EntriesOf(host(), comrt::ToUtf8(name.view())).empty());
    }
}

// Computing again after a value changes must replace the entries rather than add to them.
TEST_F(OnlineMenus, SecondCallFollowsChangedValues) {
    ASSERT_EQ(host().Compute("Variables_hh"), S_OK);
    // Index 3 is the flow page slot of VariablesMenu.
    EXPECT_EQ(EntriesOf(host(), "Variables_hh")[3], "M flow_page_hh");
    // primary_variable_code 5 alone, with no mode set, switches the flow page to flow_page_1_hh.
    Set({{"primary_variable_code", 5}});
    ASSERT_EQ(host().Compute("Variables_hh"), S_OK);
    const auto entries = EntriesOf(host(), "Variables_hh");
    // Still six entries, so the old list was not kept alongside the new one.
    EXPECT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[3], "M flow_page_1_hh");
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "M flow_page_hh"), 0);
}

}  // namespace
}  // namespace ddk::testing
