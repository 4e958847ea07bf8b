// The process, installation and filter parameter methods: filter restore,
// pipe inside diameter, fixed process temperature and density, variable
// mapping, meter factor and the three filter step loops.
#pragma once

#include "methods/runtime.h"

namespace ddk {

// The attributes and bodies of the filter restore, pipe inside diameter, fixed process temperature
// and fixed process density methods are defined in parameter_restore.cpp.
ComPtr<IDDMethod> MethodAttrs_filterRestoreMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMethod*& Obj);
// Only on Yes does the body set digitalFilterControlCode to 2 and send command 147. If the device
// accepts, it shows a delay of 3 with a note, then sends commands 138, 145 and 207.
void MethodBody_filterRestoreMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_set_pipe_id_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj);
// Sends command 133 first, then writes pipeId and pipeIdUnits together with command 143. A refused
// write restores both values and ends the passes.
void MethodBody_set_pipe_id_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_set_process_temp_method(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
// Writes with command 142. A refused write restores the values and starts another pass, and
// command 152 is sent after the passes end.
void MethodBody_set_process_temp_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_processDensityMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj);
// Writes with command 150. No command 133 goes before the passes.
void MethodBody_processDensityMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_variable_mapping_method(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_variable_mapping_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_set_install_effect_method(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
// Defined in meter_factor.cpp; loops until command 192 is accepted or the user answers No.
void MethodBody_set_install_effect_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

// ReadFilterSettings in parameter_frame.h reads back the low flow cutoff, trigger level and filter
// settings together, with commands 138, 145 and 207.
ComPtr<IDDMethod> MethodAttrs_lowFlowCutoffMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMethod*& Obj);
void MethodBody_lowFlowCutoffMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_filterAdjustMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj);
void MethodBody_filterAdjustMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_triggerLevelMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj);
void MethodBody_triggerLevelMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort);

}  // namespace ddk
