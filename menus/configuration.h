// The configuration menus: the guided and manual setup with the pages
// below them, the output, sensor, units, signal-processing and HART pages and
// the temperature-compensation pages with their table grids. Each procedure
// puts its label and builds a new entry list with the menu recipe.
#pragma once

#include "menus/recipe.h"

namespace ddk {

// Further live values that the conditions of these menus read.
namespace setup_values {
// A live value bound by name to burst_command_number.
inline constexpr Live BurstCommandNumber{u"burst_command_number"};
// The KEEN Fluid page ANDs this value with 64. A nonzero result lists status_gas_detect_on; zero
// lists status_gas_detect_off.
inline constexpr Live DeviceSpecificStatus2{u"device_specific_status_2"};
// The TComp Liquid pages list the process group when this is nonzero and the user-defined group
// when it is 0. Each test reads the value afresh.
inline constexpr Live MvLiquid{u"mv_liquid"};
// The user-defined pages compare this with 2, 3, 4 and 5 to list a read-only grid of that many
// points. For example, 4 lists table_grid_41_screen_hh. Any other number lists no grid.
inline constexpr Live TcompNumber{u"tcomp_number"};
}  // namespace setup_values

// Setup roots and their direct pages
ComPtr<IDDMenu> MenuAttrs_Guided_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj);
// Three basic methods: basic setup, display and signal-processing optimisation.
ComPtr<IDDMenu> MenuAttrs_Initial_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);
// Pipe id, process temperature and density methods, in that order, under "|en|Process".
ComPtr<IDDMenu> MenuAttrs_Process_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);
// Four output methods, then the burst-mode submenu.
ComPtr<IDDMenu> MenuAttrs_Output_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj);
// Six signal-processing methods, ending with the filter restore.
ComPtr<IDDMenu> MenuAttrs_Signal_Processing_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj);
// Six fixed submenus, then one temperature-compensation page chosen by TransmitterMode and
// ProcessFluid, then Display, HART and device information.
ComPtr<IDDMenu> MenuAttrs_Manual_Setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj);
// A page holding only displayInstallation, with no qualifiers.
ComPtr<IDDMenu> MenuAttrs_Display_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDMenu*& Obj);
// Gas-diagnostic control, two methods, one status chosen by a bit of DeviceSpecificStatus2, then
// alarm acknowledge, counter and reset.
ComPtr<IDDMenu> MenuAttrs_keen_fluid_manual_setup_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMenu*& Obj);

// HART, burst and device-information pages
ComPtr<IDDMenu> MenuAttrs_HART_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                  IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_variable_mapping_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_com_settings_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_broadcast_hart5_group(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);
// Its name is the one the guided Outputs page lists last.
ComPtr<IDDMenu> MenuAttrs_guided_setup_configure_burst_mode_hh_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                                    IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_configure_burst_mode_variables_hh_menu(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDMenu*& Obj);
// Its name is the one the manual setup lists last.
ComPtr<IDDMenu> MenuAttrs_Device_Information1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Identification1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Revision_Numbers1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Alarm_Saturation_Levels_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Security_n_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDMenu*& Obj);

// Output pages
ComPtr<IDDMenu> MenuAttrs_Outputs_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Analog_Output1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Pulse_Output1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Totalizer_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_OutputConfiguration_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);

// Sensor and process pages
ComPtr<IDDMenu> MenuAttrs_Sensor1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDMenu*& Obj);
// Read-only process values, the transmitter-mode method and an editable installationEffect.
ComPtr<IDDMenu> MenuAttrs_Process2_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj);
// The two K-factors, then the limit pair for primary-variable code 0, 4, 5 or 12. Any other code
// lists no limits.
ComPtr<IDDMenu> MenuAttrs_Flow_Sensor1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj);
// One editable thermocouple failure-response variable.
ComPtr<IDDMenu> MenuAttrs_Temperature_Sensor1_hh_transmodeiswithout_rw(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                                       IDDMenu*& Obj);
// Four editable meter-body values.
ComPtr<IDDMenu> MenuAttrs_Meter_Body1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj);
// The four process configuration methods.
ComPtr<IDDMenu> MenuAttrs_ProcessConfiguration_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj);
// Three condition submenus, then read-only densityRatio.
ComPtr<IDDMenu> MenuAttrs_Process_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDMenu*& Obj);
// Editable fixed process density and its units.
ComPtr<IDDMenu> MenuAttrs_Process_Conditions_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);
// Editable base density and its units.
ComPtr<IDDMenu> MenuAttrs_Base_Conditions_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj);
// Editable process pressure and its units.
ComPtr<IDDMenu> MenuAttrs_Process_Pressure_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj);

// Variable mapping and units pages
ComPtr<IDDMenu> MenuAttrs_Variable_Mapping_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_proc_var_units_manual_setup_QRV_with_PD_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_proc_var_units_manual_setup_QRV_without_PD_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                                        IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_proc_var_units_manual_setup_nonQRV_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Special_Units_hh_VF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Special_Units_hh_MF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj);
ComPtr<IDDMenu> MenuAttrs_Special_Units_hh_CVF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj);

// Signal-processing pages
ComPtr<IDDMenu> MenuAttrs_Signal_Processing1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);
// The process-data page for code 0, led by volFlowValue, then shedding rate, shedding rate at URV
// and signal strength.
ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDMenu*& Obj);
// As above, led by velFlowValue, for code 4.
ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDMenu*& Obj);
// As above, led by massFlowValue, for code 5.
ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group2_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDMenu*& Obj);
// As above, led by procTempValue, for code 6.
ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group3_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDMenu*& Obj);
// As above, led by correctedVolumeFlow_value, for code 12.
ComPtr<IDDMenu> MenuAttrs_proc_data_signal_proc_group4_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDMenu*& Obj);
// Five filter values; only lowFlowCutoff is read-only.
ComPtr<IDDMenu> MenuAttrs_filter_settings_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj);
// Signal-processing optimisation and filter restore methods.
ComPtr<IDDMenu> MenuAttrs_shortcuts_signal_proc_manual_setup_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDMenu*& Obj);
// Listed for every primary-variable code except 6.
ComPtr<IDDMenu> MenuAttrs_Damping_hh_flow(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj);
// Listed only for primary-variable code 6.
ComPtr<IDDMenu> MenuAttrs_Damping_hh_proc_temp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMenu*& Obj);

// Temperature-compensation pages and table grids
ComPtr<IDDMenu> MenuAttrs_tcomp_liquid_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj);
// The read-only twin. mv_liquid cannot be edited, and it leads to process_group_hh1 or
// user_defined_group_hh1.
ComPtr<IDDMenu> MenuAttrs_tcomp_liquid_hh1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);
// processPress is editable, under the multi-language Process Conditions title.
ComPtr<IDDMenu> MenuAttrs_process_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj);
// The same page as above, with processPress read-only.
ComPtr<IDDMenu> MenuAttrs_process_group_hh1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDMenu*& Obj);
// Worked case: lists temp_point_1, temp_point_2, density_point_1, density_point_2, each with no
// qualifiers.
ComPtr<IDDMenu> MenuAttrs_table_grid_2_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);
// Three temperatures, then three densities, all with no qualifiers.
ComPtr<IDDMenu> MenuAttrs_table_grid_3_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);
// Four temperatures, then four densities, all with no qualifiers.
ComPtr<IDDMenu> MenuAttrs_table_grid_4_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);
// All five temperatures, then all five densities, with no qualifiers.
ComPtr<IDDMenu> MenuAttrs_table_grid_5_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);
// The two-point grid with every entry read-only. The user-defined pages list it when TcompNumber
// is 2.
ComPtr<IDDMenu> MenuAttrs_table_grid_21_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj);
// Read-only three-point grid, listed when TcompNumber is 3.
ComPtr<IDDMenu> MenuAttrs_table_grid_31_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj);
// Read-only four-point grid, listed when TcompNumber is 4.
ComPtr<IDDMenu> MenuAttrs_table_grid_41_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj);
// Read-only five-point grid, listed when TcompNumber is 5.
ComPtr<IDDMenu> MenuAttrs_table_grid_51_screen_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMenu*& Obj);
// Units, point count, the grid chosen by TcompNumber, then configureTable_method_basic. For
// example, 3 lists table_grid_31_screen_hh before the method.
ComPtr<IDDMenu> MenuAttrs_user_defined_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj);
// The same page as above, without the table method.
ComPtr<IDDMenu> MenuAttrs_user_defined_group_hh1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj);

}  // namespace ddk
