// The attribute procedures of the universal device variables.
#pragma once

#include "server/catalogue.h"

namespace ddk {

// identity.cpp: identity, revisions and communication settings
ComPtr<IDDVariable> VarAttrs_manufacturer_id(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj);
// Every procedure declared here takes the kernel and component model as ComPtr values and the
// variable as a reference to a pointer, and returns ComPtr<IDDVariable>. Because the signatures
// are the same, one function type with this signature can hold any of them.
ComPtr<IDDVariable> VarAttrs_private_label_distributor(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_type(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_write_protect(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj);
// Declared with the same three parameters as its neighbours; a definition with other parameter
// types would be a separate overload, leaving calls through this declaration without a definition
// at link time.
ComPtr<IDDVariable> VarAttrs_physical_signaling_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_loop_current_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_request_preambles(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj);
// The universal, transmitter, software and hardware revisions are declared one after another
// within the identity group.
ComPtr<IDDVariable> VarAttrs_universal_revision(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_transmitter_revision(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_software_revision(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_hardware_revision(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_id(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_response_preambles(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj);

// hart_status.cpp: response code, status bytes and burst mode
ComPtr<IDDVariable> VarAttrs_response_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj);
// The hart_status.cpp group repeats the shared signature, and its definitions must match it
// exactly.
ComPtr<IDDVariable> VarAttrs_device_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_comm_status(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_flags(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj);
// The last of the five declarations under the hart_status.cpp heading.
ComPtr<IDDVariable> VarAttrs_burst_mode_select(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj);

// device_status.cpp: the device-specific status bytes
ComPtr<IDDVariable> VarAttrs_device_specific_status_0(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The device-specific status procedures are numbered 0 to 5, six in all, and declared in that
// order.
ComPtr<IDDVariable> VarAttrs_device_specific_status_1(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_specific_status_2(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_specific_status_3(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_specific_status_4(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The highest of the six, numbered 5.
ComPtr<IDDVariable> VarAttrs_device_specific_status_5(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// text_date_address.cpp: texts, date and addressing
ComPtr<IDDVariable> VarAttrs_tag(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Message: PackedAscii size 32, VariableClass_Device, label and help in four language segments.
ComPtr<IDDVariable> VarAttrs_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDVariable*& Obj);
// Descriptor: PackedAscii size 16 with VariableClass_Device; its help differs only slightly from
// the message's.
ComPtr<IDDVariable> VarAttrs_descriptor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj);
// Date: built with Date(3) and VariableClass_Device, the only date-typed variable in its group.
ComPtr<IDDVariable> VarAttrs_date(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                  IDDVariable*& Obj);
// Final assembly number: Unsigned of size 3 capped at 16777215, shown with edit format "8u",
// VariableClass_Device.
ComPtr<IDDVariable> VarAttrs_final_assembly_number(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj);
// Polling address: Unsigned of size 1 capped at 15, VariableClass_Hart, and the only one of its
// group that passes a handling flag, HandlingFlag_Write.
ComPtr<IDDVariable> VarAttrs_polling_address(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj);

// dynamic_codes.cpp: device-variable and dynamic-variable codes
ComPtr<IDDVariable> VarAttrs_device_variable_code_1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj);
// The device variable codes 1 to 4 come first, then primary, secondary, tertiary and quaternary,
// then one without a number suffix: nine declarations in all.
ComPtr<IDDVariable> VarAttrs_device_variable_code_2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_variable_code_3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_device_variable_code_4(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_primary_variable_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_secondary_variable_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_tertiary_variable_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_quaternary_variable_code(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The one dynamic-code declaration without a number or rank in its name.
ComPtr<IDDVariable> VarAttrs_device_variable_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj);

// burst_codes.cpp: burst command and burst variable codes
ComPtr<IDDVariable> VarAttrs_burst_command_number(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj);
// Four burst variable codes, numbered 1 to 4, follow burst_command_number in the burst group.
ComPtr<IDDVariable> VarAttrs_burst_variable_code_1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code_2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code_3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj);
// The last declaration in the header, closing the burst group.
ComPtr<IDDVariable> VarAttrs_burst_variable_code_4(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj);

}  // namespace ddk
