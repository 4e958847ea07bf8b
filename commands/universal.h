// The universal and common-practice commands: one definition procedure per
// command, each its own tables passed to the command recipe.
#pragma once

#include "commands/recipe.h"

namespace ddk {

// The array that every run-time reference expression of these commands starts from.
inline constexpr Text DeviceVariablesArray = u"deviceVariables";

// Every procedure declared here has the same shape: Kernel and ComponentModel by value, Obj by
// reference, and an IDDCommand result. write_polling_address, read_pv_sensor_info,
// read_pv_output_info and write_number_of_response_preambles pass all three to DefineCommand and
// return its result, which the recipe gives as Obj.
ComPtr<IDDCommand> CmdAttrs_read_unique_identifier(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_unique_identifier_with_tag(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_pv(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                    IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_pv_current_and_percent_range(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_dynamic_variables_and_pv_current(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDCommand*& Obj);
// Command 6, a write. The request is polling_address alone, echoed in the reply after the two
// openers, with seven response codes from 0 to 16.
ComPtr<IDDCommand> CmdAttrs_write_polling_address(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj);
// Command 14, a read. Every reply row after the openers is a run-time reference into
// deviceVariables[primary_variable_code], so defining it runs five evaluations through Kernel and
// ComponentModel.
ComPtr<IDDCommand> CmdAttrs_read_pv_sensor_info(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj);
// Command 15 shares its three response codes with command 14. Two of its eight own reply rows,
// units and damping, are run-time references; the other six are named variables.
ComPtr<IDDCommand> CmdAttrs_read_pv_output_info(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_tag_descriptor_date(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_tag_descriptor_date(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_final_assembly_number(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_final_assembly_number(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_device_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_pv_damping_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_pv_range_values(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_reset_configuration_change_flag(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_enter_exit_fixed_pv_current_mode(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_perform_self_test(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_perform_device_reset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_pv_units(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_trim_pv_current_dac_zero(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_trim_pv_current_dac_gain(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_additional_device_status(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_pv_sensor_serial_number(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_device_variable_assignments(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_device_variable_assignments(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_device_variable_units(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_device_variable_information(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj);
// Command 59, a write of response_preambles echoed in its reply, with eight response codes from 0
// to 32.
ComPtr<IDDCommand> CmdAttrs_write_number_of_response_preambles(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_burst_device_variables(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_write_burst_command_number(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_burst_mode_control(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj);
ComPtr<IDDCommand> CmdAttrs_read_all_dynamic_variables(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj);

}  // namespace ddk
