// The methods, in description order: attribute procedure and body per name.
#include "server/catalogue.h"

namespace ddk {

const MethodEntry MethodCatalogue[] = {
    // Service, test and abort methods
    {u"return_to_normal", nullptr, nullptr},
    {u"warning_message", nullptr, nullptr},
    {u"return_to_normal1", nullptr, nullptr},
    // Temperature-compensation table method
    {u"configureTable_method_basic", nullptr, nullptr},
    // Flow simulation methods
    {u"exitFlowSimMethodJQW", nullptr, nullptr},
    {u"flowSimulationMethodJQW", nullptr, nullptr},
    // Service, test and abort methods
    {u"selfTestMethod", nullptr, nullptr},
    {u"method_canceled", nullptr, nullptr},
    {u"exitTransmitterMode", nullptr, nullptr},
    {u"return_to_auto", nullptr, nullptr},
    {u"leave_fixed_current_mode", nullptr, nullptr},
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
    {u"scaled_dac_trim", nullptr, nullptr},
    // Analog output, range and trim methods
    {u"recallFactTrimMethod", nullptr, nullptr},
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
    {u"pulseOutputModeMethod_basic", nullptr, nullptr},
    // Flow measurement configuration methods
    {u"special_units_method_basic", nullptr, nullptr},
    // Analog output, range and trim methods
    {u"set_damping_method_basic", nullptr, nullptr},
    {u"transmitter_dac_trim_basic", nullptr, nullptr},
    // Fluid diagnostic methods
    {u"configure_keen_fluid_method_basic", nullptr, nullptr},
    {u"manual_adlust_method_basic", nullptr, nullptr},
    // Analog output, range and trim methods
    {u"ao_method_basic", nullptr, nullptr},
    // HART communication service methods
    {u"configure_burst_mode_method_menu_display_basic", nullptr, nullptr},
    {u"METHOD_change_hart_rev_basic", nullptr, nullptr},
    // Guided basic-setup method
    {u"basic_setup_method_basic", nullptr, nullptr},
    // Service, test and abort methods
    {u"method_refresh_alert_hh", nullptr, nullptr},
    {u"method_no_active_alerts_hh", nullptr, nullptr},
    {u"METHOD_show_dd_rev", nullptr, nullptr},
    {u"method_refresh", nullptr, nullptr},
    {u"pulseOutTestMethod", nullptr, nullptr},
    // Mode, fluid and burst-mapping configuration methods
    {u"setTransmitterMode_method", nullptr, nullptr},
    {u"SetProcessFluid", nullptr, nullptr},
    // Service, test and abort methods
    {u"leavePulseOutTestMethod", nullptr, nullptr},
    {u"loop_test", nullptr, nullptr},
    // Mode, fluid and burst-mapping configuration methods
    {u"burst_variables_mapping", nullptr, nullptr},
};

}  // namespace ddk
