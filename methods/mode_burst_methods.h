// The HART communication service methods (device reset, burst mode, the
// switch between HART revisions 5 and 7) and the mode, process fluid and
// burst mapping configuration methods.
#pragma once

#include "methods/runtime.h"

namespace ddk {

// The six methods declared here each come as an attributes function and a body function with the
// same suffix. In meter_factor.cpp, for example, the attributes function returns
// MethodAttributes(Obj, title).
ComPtr<IDDMethod> MethodAttrs_master_reset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMethod*& Obj);
// A body gets the method's name, its item and the abort flag by reference. The meter factor body
// hands all of them, with both host pointers, to a MethodRun.
void MethodBody_master_reset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                             IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_configure_burst_mode_method_menu_display_basic(ComPtr<IDDKernel> Kernel,
                                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                                             IDDMethod*& Obj);
void MethodBody_configure_burst_mode_method_menu_display_basic(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                                               IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_METHOD_change_hart_rev_basic(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_METHOD_change_hart_rev_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

// Transmitter mode and process fluid are the two settings whose changes the repairs declared in
// mode_repairs.h deal with.
ComPtr<IDDMethod> MethodAttrs_setTransmitterMode_method(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_setTransmitterMode_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_SetProcessFluid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj);
void MethodBody_SetProcessFluid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort);

// BurstSlots in mode_repairs.h lists the four burst slot code variables and their edit prompts.
ComPtr<IDDMethod> MethodAttrs_burst_variables_mapping(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_burst_variables_mapping(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort);

}  // namespace ddk
