// The device's own commands, 128 to 220: one definition procedure per
// command, each its own tables passed to the command recipe. None of them
// evaluates anything: Kernel and ComponentModel are received and passed on
// unused.
#pragma once

#include "commands/recipe.h"

namespace ddk {

// Meter body and installation
ComPtr<IDDCommand> CmdAttrs_read_static_data_material(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
// Like every declaration in this header, it takes Kernel and ComponentModel as ComPtr values and
// Obj as a reference to the caller's IDDCommand pointer, so a definition can pass that same
// pointer on. The result is a ComPtr<IDDCommand>.
ComPtr<IDDCommand> CmdAttrs_write_static_data_material(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_meterBodyNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_meterBodyNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_Kfactors(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_referenceKfactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_pipeId(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_additional_data(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_model_number(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);

// Special units and setup summary
ComPtr<IDDCommand> CmdAttrs_read_static_data_special_units(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_static_data_setup(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_static_data_special_units(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);

// Output and totalizer
ComPtr<IDDCommand> CmdAttrs_write_pulseOutputFactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_fixedFrequency(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_totalizerControlCode(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_alarm_saturation_levels(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);

// Process fluid, conditions and density
ComPtr<IDDCommand> CmdAttrs_write_fixedProcessTemperature(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_processFluid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_processDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_processDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_base_conditions(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_base_conditions(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_process_conditions(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_process_conditions(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_density_ratio(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj);

// Signal-processing filter
ComPtr<IDDCommand> CmdAttrs_read_lowFlowCutoff(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_filterTriggerLevel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_lpCornerFrequency(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_digitalFilterControlCode(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_digitalFilterStatus(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj);

// Fluid diagnostic
ComPtr<IDDCommand> CmdAttrs_write_keen_gas_diagnostic_control(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_keen_gas_diagnostic_configuration(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_keen_fluid_filter_configuration(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDCommand*& Obj);

// Custom-liquid table
ComPtr<IDDCommand> CmdAttrs_read_custom_fluid_configuration(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
// Command 168 gets four transactions, numbered 0 to 3, rather than a single request and reply.
// Transaction 1, for example, sends 3 + 2 × 3 = 9 items: the three leading items and three
// temperature/density pairs. Every reply is the same 15 items. It allows standard codes 0, 2, 3,
// 4, 5, 6, 7, 16 and 32, plus data-entry codes 9 and 11.
ComPtr<IDDCommand> CmdAttrs_write_custom_fluid_configuration(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj);

// Fluid diagnostic alarm, liquid selection and base density
ComPtr<IDDCommand> CmdAttrs_write_keen_fluid_diagnostic_configuration(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDCommand*& Obj);
// The name has no read_ or write_ prefix; the operation is whatever its definition passes, not
// something read from the name.
ComPtr<IDDCommand> CmdAttrs_temperature_compensated_liquid_selection(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_base_density(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);

// Flow simulation
ComPtr<IDDCommand> CmdAttrs_flow_simulation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_simulation_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_sim_upper_limit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);

// Transmitter mode and measurement options
ComPtr<IDDCommand> CmdAttrs_read_installation_effect(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_installation_effect(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_xmtr_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_xmtr_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_lfc_response(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_lfc_response(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_vel_meas_base(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_vel_meas_base(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj);

// Output, alarm, burst and damping
ComPtr<IDDCommand> CmdAttrs_factory_trim_recall(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_burst_mode_config(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_alarm_level_select(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_tcpl_failure_response(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_stuff(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDCommand*& Obj);
// The name runs write into the rest with no separator, unlike the snake_case names around it.
// References must use this exact spelling, and the same holds for writeProcTempDamping below.
ComPtr<IDDCommand> CmdAttrs_writeFlowDamping(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_writeProcTempDamping(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);

// Filter settings
ComPtr<IDDCommand> CmdAttrs_read_filter_settings(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_triggel_level_setting(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_low_flow_cut_setting(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_low_pass_filt_setting(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);

// Configuration status and temperature test
ComPtr<IDDCommand> CmdAttrs_read_config_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);
// Command 213, a write whose request echoes the two reply items, unit then value. Its code list is
// the only one of these four with a non-standard entry, code 9.
ComPtr<IDDCommand> CmdAttrs_write_test_calc_temperature(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
// Command 215 is a read that still sends one item, the fixed 0, and gets it back ahead of the
// three reply variables.
ComPtr<IDDCommand> CmdAttrs_read_min_max_temps(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);
// Command 216 sends no request data and gets one reply variable back.
ComPtr<IDDCommand> CmdAttrs_read_test_density(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCommand*& Obj);

}  // namespace ddk
