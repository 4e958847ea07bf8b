// The methods, in description order: attribute procedure and body per name.
#include "server/catalogue.h"

#include "methods/basic_setup.h"
#include "methods/flow_configuration_methods.h"
#include "methods/flow_simulation_methods.h"
#include "methods/mode_burst_methods.h"
#include "methods/output_methods.h"
#include "methods/parameter_methods.h"
#include "methods/service_methods.h"

namespace ddk {

// Rows follow description order rather than topic, which is why the topic headings repeat;
// regrouping rows under their headings would reorder method registration and dispatch together.
// Each row names a method once for both its attribute procedure and its body, and 48 is the bound
// declared for this table in catalogue.h. Every MethodAttrs_ and MethodBody_ named here must be
// declared by one of the method headers included above. A new method needs both procedures, or
// nullptr in whichever slot is not yet written.
const MethodEntry MethodCatalogue[] = {
    // Service, test and abort methods
    {u"return_to_normal", MethodAttrs_return_to_normal, MethodBody_return_to_normal},
    {u"warning_message", MethodAttrs_warning_message, MethodBody_warning_message},
    {u"return_to_normal1", MethodAttrs_return_to_normal1, MethodBody_return_to_normal1},
    // Temperature-compensation table method
    {u"configureTable_method_basic", MethodAttrs_configureTable_method_basic, MethodBody_configureTable_method_basic},
    // Flow simulation methods
    {u"exitFlowSimMethodJQW", MethodAttrs_exitFlowSimMethodJQW, MethodBody_exitFlowSimMethodJQW},
    {u"flowSimulationMethodJQW", MethodAttrs_flowSimulationMethodJQW, MethodBody_flowSimulationMethodJQW},
    // Service, test and abort methods
    {u"selfTestMethod", MethodAttrs_selfTestMethod, MethodBody_selfTestMethod},
    {u"method_canceled", MethodAttrs_method_canceled, MethodBody_method_canceled},
    {u"exitTransmitterMode", MethodAttrs_exitTransmitterMode, MethodBody_exitTransmitterMode},
    {u"return_to_auto", MethodAttrs_return_to_auto, MethodBody_return_to_auto},
    {u"leave_fixed_current_mode", MethodAttrs_leave_fixed_current_mode, MethodBody_leave_fixed_current_mode},
    // Process, installation and filter parameter methods
    {u"filterRestoreMethod", MethodAttrs_filterRestoreMethod, MethodBody_filterRestoreMethod},
    {u"set_pipe_id_method", MethodAttrs_set_pipe_id_method, MethodBody_set_pipe_id_method},
    {u"set_process_temp_method", MethodAttrs_set_process_temp_method, MethodBody_set_process_temp_method},
    {u"processDensityMethod", MethodAttrs_processDensityMethod, MethodBody_processDensityMethod},
    {u"variable_mapping_method", MethodAttrs_variable_mapping_method, MethodBody_variable_mapping_method},
    {u"set_install_effect_method", MethodAttrs_set_install_effect_method, MethodBody_set_install_effect_method},
    {u"lowFlowCutoffMethod", MethodAttrs_lowFlowCutoffMethod, MethodBody_lowFlowCutoffMethod},
    {u"filterAdjustMethod", MethodAttrs_filterAdjustMethod, MethodBody_filterAdjustMethod},
    {u"triggerLevelMethod", MethodAttrs_triggerLevelMethod, MethodBody_triggerLevelMethod},
    // Service, test and abort methods
    {u"scaled_dac_trim", MethodAttrs_scaled_dac_trim, MethodBody_scaled_dac_trim},
    // Analog output, range and trim methods
    {u"recallFactTrimMethod", MethodAttrs_recallFactTrimMethod, MethodBody_recallFactTrimMethod},
    // HART communication service methods
    {u"master_reset", MethodAttrs_master_reset, MethodBody_master_reset},
    // Fluid diagnostic methods
    {u"alarm_ack_method_basic", MethodAttrs_alarm_ack_method_basic, MethodBody_alarm_ack_method_basic},
    {u"keenReset_method_basic", MethodAttrs_keenReset_method_basic, MethodBody_keenReset_method_basic},
    // Flow measurement configuration methods
    {u"testCalcMethod_basic", MethodAttrs_testCalcMethod_basic, MethodBody_testCalcMethod_basic},
    {u"configure_display_method_basic", MethodAttrs_configure_display_method_basic,
     MethodBody_configure_display_method_basic},
    {u"optimize_signal_processing_method_basic", MethodAttrs_optimize_signal_processing_method_basic,
     MethodBody_optimize_signal_processing_method_basic},
    // Pulse output configuration method
    {u"pulseOutputModeMethod_basic", MethodAttrs_pulseOutputModeMethod_basic, MethodBody_pulseOutputModeMethod_basic},
    // Flow measurement configuration methods
    {u"special_units_method_basic", MethodAttrs_special_units_method_basic, MethodBody_special_units_method_basic},
    // Analog output, range and trim methods
    {u"set_damping_method_basic", MethodAttrs_set_damping_method_basic, MethodBody_set_damping_method_basic},
    {u"transmitter_dac_trim_basic", MethodAttrs_transmitter_dac_trim_basic, MethodBody_transmitter_dac_trim_basic},
    // Fluid diagnostic methods
    {u"configure_keen_fluid_method_basic", MethodAttrs_configure_keen_fluid_method_basic,
     MethodBody_configure_keen_fluid_method_basic},
    {u"manual_adlust_method_basic", MethodAttrs_manual_adlust_method_basic, MethodBody_manual_adlust_method_basic},
    // Analog output, range and trim methods
    {u"ao_method_basic", MethodAttrs_ao_method_basic, MethodBody_ao_method_basic},
    // HART communication service methods
    {u"configure_burst_mode_method_menu_display_basic", MethodAttrs_configure_burst_mode_method_menu_display_basic,
     MethodBody_configure_burst_mode_method_menu_display_basic},
    {u"METHOD_change_hart_rev_basic", MethodAttrs_METHOD_change_hart_rev_basic,
     MethodBody_METHOD_change_hart_rev_basic},
    // Guided basic-setup method
    {u"basic_setup_method_basic", MethodAttrs_basic_setup_method_basic, MethodBody_basic_setup_method_basic},
    // Service, test and abort methods
    {u"method_refresh_alert_hh", MethodAttrs_method_refresh_alert_hh, MethodBody_method_refresh_alert_hh},
    {u"method_no_active_alerts_hh", MethodAttrs_method_no_active_alerts_hh, MethodBody_method_no_active_alerts_hh},
    {u"METHOD_show_dd_rev", MethodAttrs_METHOD_show_dd_rev, MethodBody_METHOD_show_dd_rev},
    {u"method_refresh", MethodAttrs_method_refresh, MethodBody_method_refresh},
    {u"pulseOutTestMethod", MethodAttrs_pulseOutTestMethod, MethodBody_pulseOutTestMethod},
    // Mode, fluid and burst-mapping configuration methods
    {u"setTransmitterMode_method", MethodAttrs_setTransmitterMode_method, MethodBody_setTransmitterMode_method},
    {u"SetProcessFluid", MethodAttrs_SetProcessFluid, MethodBody_SetProcessFluid},
    // Service, test and abort methods
    {u"leavePulseOutTestMethod", MethodAttrs_leavePulseOutTestMethod, MethodBody_leavePulseOutTestMethod},
    {u"loop_test", MethodAttrs_loop_test, MethodBody_loop_test},
    // Mode, fluid and burst-mapping configuration methods
    {u"burst_variables_mapping", MethodAttrs_burst_variables_mapping, MethodBody_burst_variables_mapping},
};

}  // namespace ddk
