// The menus of the online and service side of the menu tree: the root
// menu with its overview pages, status, variable, trend, maintenance,
// calibration, device-information, sensor and simulation menus, the
// configuration-status menus and the upload list. Each procedure puts its
// label and builds a new entry list with the menu recipe.
#pragma once

#include "menus/recipe.h"

namespace ddk {

// Root, overview and navigation
ComPtr<IDDMenu> MenuAttrs_root_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);
// The root adds this page when TransmitterMode == 1 does not hold, which includes a null or empty
// mode. It is labelled Overview and lists five entries: device_status_menu, primary_variable_code,
// the guarded path primary_variable.DEVICE_VARIABLE.DIGITAL_VALUE, loopCurrent and
// Device_Information_hh. The three value entries carry DisplayValue and ReadOnly. Obj must already
// hold a menu, and the same pointer comes back as the result.
ComPtr<IDDMenu> MenuAttrs_Overview_hh_nonQRV(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj);
// The root adds this page only when TransmitterMode == 1 and PrimaryVariableCode == 6 both hold.
// It has the non-QRV entries plus volFlowValue right after the path, six in all. Its path reports
// the At49_40 texts, so its errors name a different description position from the other overview
// pages.
ComPtr<IDDMenu> MenuAttrs_Overview_hh_QRV_PVisPT(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);
// Chosen for TransmitterMode == 1 with PrimaryVariableCode != 6, and its fourth entry is
// procTempValue. If PrimaryVariableCode reads null while the mode is 1, neither this page nor its
// PVisPT twin is added, because both And results come out null.
ComPtr<IDDMenu> MenuAttrs_Overview_hh_QRV_PVisnotPT(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDMenu*& Obj);
// Labelled "|en|Configure" exactly as written, with the menus Guided_Setup_hh and Manual_Setup_hh.
// The root appends it after whichever overview page it chose, whatever the conditions gave.
ComPtr<IDDMenu> MenuAttrs_Configure_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj);
// Labelled Service Tools. It lists Alerts_menu_hh, Variables_hh, Trends_hh, Maintenance_hh and
// Simulate_hh in that order, with no conditions. It follows Configure_hh in the root.
ComPtr<IDDMenu> MenuAttrs_Service_Tools_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);
// Labelled Device Information, with Identification_hh, Revision_Numbers_hh, Sensor_hh and
// Alarm_Type_and_Security_hh. It is the last entry of each of the three overview pages.
ComPtr<IDDMenu> MenuAttrs_Device_Information_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);

// Device status and alerts
ComPtr<IDDMenu> MenuAttrs_device_status_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj);
// The first entry of the Service Tools page.
ComPtr<IDDMenu> MenuAttrs_Alerts_menu_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);

// Configuration status
ComPtr<IDDMenu> MenuAttrs_config_status_menu_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_sensor_status_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_variable_mapping_status_group_hh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_outputs_status_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_signal_processing_status_group_hh(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_display_status_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_communications_status_group_hh(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_analog_calibration_status_group_hh(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);

// Variable pages
ComPtr<IDDMenu> MenuAttrs_Variables_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_VariableSummary_hh_nonQRV(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_VariableSummary_hh_QRV(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Process_Variables_hh_nonQRV(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Process_Variables_hh_QRV_PV_is_PT(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Process_Variables_hh_QRV_PV_is_not_PT(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDMenu*& Obj);

// Mapped-variable pages
ComPtr<IDDMenu> MenuAttrs_Mapped_Variables_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_pv_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_sv_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_tv_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_qv_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);

// Flow, frequency and diagnostics pages
ComPtr<IDDMenu> MenuAttrs_flow_page_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_flow_page_1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_flow_page_2_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_flow_page_3_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_flow_page_4_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Frequency_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Diagnostics_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);

// Trend pages
ComPtr<IDDMenu> MenuAttrs_Trends_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_process_trends_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_frequency_trends_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_diagnostic_trends_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj);

// Maintenance and meter verification
ComPtr<IDDMenu> MenuAttrs_Maintenance_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Meter_Verification_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Meter_Verification_hh_densitycalcmethod(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_pv_config_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_flow_sim_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);

// Analog calibration, reset and tests
ComPtr<IDDMenu> MenuAttrs_Analog_Calibration_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Reset_Restore_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_transmitter_tests_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);

// Device information
ComPtr<IDDMenu> MenuAttrs_Identification_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDMenu*& Obj);
// The second entry of Device Information, after Identification_hh.
ComPtr<IDDMenu> MenuAttrs_Revision_Numbers_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj);
// The third entry of Device Information.
ComPtr<IDDMenu> MenuAttrs_Sensor_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);
// The last of the four Device Information entries.
ComPtr<IDDMenu> MenuAttrs_Alarm_Type_and_Security_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_alarm_type_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_security_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);

// Sensor pages
ComPtr<IDDMenu> MenuAttrs_Process1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Flow_Sensor_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Temperature_Sensor_hh_transmodeiswithout_ro(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Temperature_Sensor_hh_transmodeiswith_ro(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Meter_Body_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDMenu*& Obj);

// Simulation and outputs
ComPtr<IDDMenu> MenuAttrs_Simulate_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Analog_Output_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Pulse_Output_Simulation_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Output_variables_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Flow_Simulation_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Flow_Simulation_hh_notnormalflow(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj);

// Upload list
ComPtr<IDDMenu> MenuAttrs_upload_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);

}  // namespace ddk
