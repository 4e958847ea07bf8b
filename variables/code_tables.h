// The HART common code tables: enumeration-only variables, the first 23
// variables of the catalogue. Other variables borrow entry descriptions from
// them by value, through the kernel, so their descriptions are binding.
#pragma once

#include "server/catalogue.h"

namespace ddk {

ComPtr<IDDVariable> VarAttrs_units_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj);
// Defined in code_tables_materials.cpp over a 1-byte table of 14 entries whose highest value is
// 253. Like every function declared here, it takes the kernel and component model by value as
// ComPtr and Obj as a reference to a pointer. The definitions in the table files pass all three
// unchanged to CodeTable, which gives Obj to VarAttrs and returns VarAttrs::Result().
ComPtr<IDDVariable> VarAttrs_transfer_function_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj);
// Defined in code_tables_materials.cpp over a 1-byte table of 47 entries, with 253 as its highest
// value.
ComPtr<IDDVariable> VarAttrs_material_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj);
// Defined in code_tables_settings.cpp. Its 7 entries are 0, 1, 239 and 250 to 253.
ComPtr<IDDVariable> VarAttrs_alarm_selection_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj);
// Defined in code_tables_settings.cpp, with 6 entries: 0, 1 and 250 to 253.
ComPtr<IDDVariable> VarAttrs_write_protect_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_company_identification_code(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDVariable*& Obj);
// Defined in code_tables_settings.cpp, with 8 entries: 0 to 3 and 250 to 253.
ComPtr<IDDVariable> VarAttrs_burst_mode_control_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj);
// Defined in code_tables_settings.cpp, with 6 entries: 0 to 4 and 6. Its MaxEnumValue is therefore
// 6, and code 5 has no entry.
ComPtr<IDDVariable> VarAttrs_physical_signaling_codes(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                      IDDVariable*& Obj);
// Defined in code_tables_settings.cpp. Its values are the single bits 1, 2, 4, 8, 64 and 128, so
// MaxEnumValue is 128 while the table holds only 6 entries.
ComPtr<IDDVariable> VarAttrs_flag_assignment(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj);
// Defined in code_tables_modes.cpp. All 5 entries, 0 and 250 to 253, carry the same Reserved text.
ComPtr<IDDVariable> VarAttrs_operating_mode_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj);
// Defined in code_tables_modes.cpp, with 5 entries at 0 to 4, so its highest value is 4, one below
// its entry count.
ComPtr<IDDVariable> VarAttrs_analog_output_numbers_code(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel,
                                                        IDDVariable*& Obj);
// Defined in code_tables_modes.cpp, with two entries, 0 and 1, so its highest value is 1.
ComPtr<IDDVariable> VarAttrs_loop_current_mode_codes(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj);
// Defined in code_tables_modes.cpp, with the same two values, 0 and 1, as the loop current mode
// table.
ComPtr<IDDVariable> VarAttrs_write_device_variable_codes(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDVariable*& Obj);
// Defined in code_tables_modes.cpp, with 12 entries: 4 to 14 and 250. The highest value, 250, is
// far above the entry count.
ComPtr<IDDVariable> VarAttrs_device_variable_family_codes(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_variable_classification_codes(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_trim_point_codes(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_capture_mode_codes(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_physical_layer_type_codes(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel,
                                                       IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lock_device_status_codes(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                      IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_analog_channel_flags(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_process_data_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_limit_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_family_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj);

}  // namespace ddk
