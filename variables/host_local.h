// The attribute procedures of the host-local selection, axis-range and
// placeholder variables.
#pragma once

#include "server/catalogue.h"

namespace ddk {

// burst_slot_live.cpp: burst-slot choice lists that follow the live transmitter mode and process fluid
ComPtr<IDDVariable> VarAttrs_burst_variable_code_1_local(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Declared with the same Kernel, ComponentModel and Obj parameters as
// VarAttrs_burst_variable_code_1_local above. Obj is a non-const reference to a pointer, so a
// definition can reassign the caller's pointer and not only use the object it names. The four live
// burst-slot procedures differ only by the digit in their names.
ComPtr<IDDVariable> VarAttrs_burst_variable_code_2_local(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code_3_local(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Fourth and last of the live burst-slot declarations. None of these four has an _ex, _no_PT or
// _with_PT_no_PD form in this group; those forms are declared separately below.
ComPtr<IDDVariable> VarAttrs_burst_variable_code_4_local(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// burst_slot_variants.cpp: fixed burst-slot choice lists
ComPtr<IDDVariable> VarAttrs_burst_variable_code1_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Each burst slot from 1 to 4 gets three fixed-list forms in the same order: plain _ex, then
// _no_PT, then _with_PT_no_PD. Four slots times three forms gives twelve declarations in this
// group.
ComPtr<IDDVariable> VarAttrs_burst_variable_code1_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj);
// This declaration wraps onto more lines only because its name is longer. Its parameter list
// matches the plain _ex form exactly.
ComPtr<IDDVariable> VarAttrs_burst_variable_code1_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code2_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code2_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code2_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code3_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code3_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code3_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj);
// Slot 4 closes the twelve-declaration pattern, again in the order _ex, _no_PT, _with_PT_no_PD.
ComPtr<IDDVariable> VarAttrs_burst_variable_code4_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code4_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_burst_variable_code4_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj);

// mapping_variants.cpp: dynamic-variable mapping choice lists
ComPtr<IDDVariable> VarAttrs_primary_variable_code_local_ex(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDVariable*& Obj);
// Primary has only an _ex and a _no_PT form, with no _with_PT_no_PD form declared. The other three
// mapping codes have all three forms, so this group holds eleven declarations rather than twelve.
ComPtr<IDDVariable> VarAttrs_primary_variable_code_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDVariable*& Obj);
// Secondary, tertiary and fourth each repeat the three-form pattern used for the burst slots: _ex,
// _no_PT and _with_PT_no_PD.
ComPtr<IDDVariable> VarAttrs_secondary_variable_code_local_ex(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_secondary_variable_code_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                    ComPtr<IDDComponentModel> ComponentModel,
                                                                    IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_secondary_variable_code_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                                            IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_tertiary_variable_code_local_ex(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_tertiary_variable_code_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_tertiary_variable_code_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                                           IDDVariable*& Obj);
// Here the code is spelled out as 'fourth' rather than as a digit, so these names do not follow
// the numeric style of the burst-slot group.
ComPtr<IDDVariable> VarAttrs_fourth_variable_code_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_fourth_variable_code_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_fourth_variable_code_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj);

// axis_ranges.cpp: axis ranges
ComPtr<IDDVariable> VarAttrs_axis_analog_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj);
// Every axis-range procedure takes the same three parameters as the selection procedures above.
// Only the name tells one range from another.
ComPtr<IDDVariable> VarAttrs_pulse_frequency_axis_local(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_signal_strength_axis_local(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Electronics temperature has a _c and an _f form: two separate procedures for the axis rather
// than one procedure that takes a unit argument.
ComPtr<IDDVariable> VarAttrs_electronics_temp_axis_c_local(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_electronics_temp_axis_f_local(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Four calculated-density axis procedures follow, one for each of the name suffixes lbft3, gcc, gl
// and lbin3.
ComPtr<IDDVariable> VarAttrs_calc_proc_dens_axis_lbft3_local(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_calc_proc_dens_axis_gcc_local(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// This name begins with ccalc, whereas its three density siblings begin with calc. Callers must
// use the spelling exactly as declared, because C++ matches the name as written.
ComPtr<IDDVariable> VarAttrs_ccalc_proc_dens_axis_gl_local(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_calc_proc_dens_axis_lbin3_local(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj);
// The process temperature sensor limit axis comes in _c, _r and _k forms, each declared as its own
// procedure with the shared parameter list.
ComPtr<IDDVariable> VarAttrs_axis_process_temp_sensor_limits_c_local(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_axis_process_temp_sensor_limits_r_local(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_axis_process_temp_sensor_limits_k_local(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDVariable*& Obj);

// placeholders.cpp: collection member placeholders
ComPtr<IDDVariable> VarAttrs_dummy_variable(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj);
// Declared beside VarAttrs_dummy_variable with the same parameter list. The two placeholder names
// differ only by the _float suffix.
ComPtr<IDDVariable> VarAttrs_dummy_variable_float(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj);

}  // namespace ddk
