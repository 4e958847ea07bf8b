// The methods, in description order: attribute procedure and body per name.
#include "server/catalogue.h"

#include "methods/output_methods.h"
#include "methods/service_methods.h"

namespace ddk {

const MethodEntry MethodCatalogue[] = {
    // Service, test and abort methods
    {u"return_to_normal", MethodAttrs_return_to_normal, MethodBody_return_to_normal},
    {u"warning_message", MethodAttrs_warning_message, MethodBody_warning_message},
    {u"return_to_normal1", MethodAttrs_return_to_normal1, MethodBody_return_to_normal1},
    // Temperature-compensation table method
    {u"configureTable_method_basic", nullptr, nullptr},
    // Flow simulation methods
    {u"exitFlowSimMethodJQW", nullptr, nullptr},
    {u"flowSimulationMethodJQW", nullptr, nullptr},
    // Service, test and abort methods
    {u"selfTestMethod", MethodAttrs_selfTestMethod, MethodBody_selfTestMethod},
    {u"method_canceled", MethodAttrs_method_canceled, MethodBody_method_canceled},
    {u"exitTransmitterMode", MethodAttrs_exitTransmitterMode, MethodBody_exitTransmitterMode},
    {u"return_to_auto", MethodAttrs_return_to_auto, MethodBody_return_to_auto},
    {u"leave_fixed_current_mode", MethodAttrs_leave_fixed_current_mode, MethodBody_leave_fixed_current_mode},
    // Process, installation and filter parameter methods
    {u"filterRestoreMethod", nullptr, nullptr},
    {u"set_pipe_id_method", nullptr, nullptr},
    {u"set_process_temp_method", nullptr, nullptr},
    {u"processDensityMethod", nullptr, nullptr},
    {u"variable_mapping_method", nullptr, nullptr},
    {u"set_install_effect_method", nullptr, nullptr},
    {u"lowFlowCutoffMethod", nullptr, nullptr},
    {u"filterAdjustMethod", nullptr, nullptr},
    {u"triggerLevelMethod", nullptr, nullptr},
    // Service, test and abort methods
    {u"scaled_dac_trim", MethodAttrs_scaled_dac_trim, MethodBody_scaled_dac_trim},
    // Analog output, range and trim methods
    {u"recallFactTrimMethod", MethodAttrs_recallFactTrimMethod, MethodBody_recallFactTrimMethod},
    // HART communication service methods
    {u"master_reset", nullptr, nullptr},
    // Fluid diagnostic methods
    {u"alarm_ack_method_basic", nullptr, nullptr},
    {u"keenReset_method_basic", nullptr, nullptr},
    // Flow measurement configuration methods
    {u"testCalcMethod_basic", nullptr, nullptr},
    {u"configure_display_method_basic", nullptr, nullptr},
    {u"optimize_signal_processing_method_basic", nullptr, nullptr},
    // Pulse output configuration method
    {u"pulseOutputModeMethod_basic", MethodAttrs_pulseOutputModeMethod_basic, MethodBody_pulseOutputModeMethod_basic},
    // Flow measurement configuration methods
    {u"special_units_method_basic", nullptr, nullptr},
    // Analog output, range and trim methods
    {u"set_damping_method_basic", MethodAttrs_set_damping_method_basic, MethodBody_set_damping_method_basic},
    {u"transmitter_dac_trim_basic", MethodAttrs_transmitter_dac_trim_basic, MethodBody_transmitter_dac_trim_basic},
    // Fluid diagnostic methods
    {u"configure_keen_fluid_method_basic", nullptr, nullptr},
    {u"manual_adlust_method_basic", nullptr, nullptr},
    // Analog output, range and trim methods
    {u"ao_method_basic", MethodAttrs_ao_method_basic, MethodBody_ao_method_basic},
    // HART communication service methods
    {u"configure_burst_mode_method_menu_display_basic", nullptr, nullptr},
    {u"METHOD_change_hart_rev_basic", nullptr, nullptr},
    // Guided basic-setup method
    {u"basic_setup_method_basic", nullptr, nullptr},
    // Service, test and abort methods
    {u"method_refresh_alert_hh", MethodAttrs_method_refresh_alert_hh, MethodBody_method_refresh_alert_hh},
    {u"method_no_active_alerts_hh", MethodAttrs_method_no_active_alerts_hh, MethodBody_method_no_active_alerts_hh},
    {u"METHOD_show_dd_rev", MethodAttrs_METHOD_show_dd_rev, MethodBody_METHOD_show_dd_rev},
    {u"method_refresh", MethodAttrs_method_refresh, MethodBody_method_refresh},
    {u"pulseOutTestMethod", MethodAttrs_pulseOutTestMethod, MethodBody_pulseOutTestMethod},
    // Mode, fluid and burst-mapping configuration methods
    {u"setTransmitterMode_method", nullptr, nullptr},
    {u"SetProcessFluid", nullptr, nullptr},
    // Service, test and abort methods
    {u"leavePulseOutTestMethod", MethodAttrs_leavePulseOutTestMethod, MethodBody_leavePulseOutTestMethod},
    {u"loop_test", MethodAttrs_loop_test, MethodBody_loop_test},
    // Mode, fluid and burst-mapping configuration methods
    {u"burst_variables_mapping", nullptr, nullptr},
};

}  // namespace ddk
