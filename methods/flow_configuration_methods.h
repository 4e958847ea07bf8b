// The flow measurement configuration methods (density test calculation,
// local display, signal processing, special units) and the fluid diagnostic
// methods (alarm acknowledgement, counter reset, configuration, manual
// adjustment).
#pragma once

#include "methods/runtime.h"

namespace ddk {

// Each method is declared as a pair. The MethodAttrs function takes the kernel, the component
// model and an IDDMethod pointer reference, and returns an IDDMethod. The MethodBody function
// takes the same two objects plus the method name, the item pointer and the InAbort flag. This
// pair covers the test calculation.
ComPtr<IDDMethod> MethodAttrs_testCalcMethod_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj);
void MethodBody_testCalcMethod_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort);

// Local display configuration pair; same signatures as every other pair in this header.
ComPtr<IDDMethod> MethodAttrs_configure_display_method_basic(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_configure_display_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

// Signal processing optimisation pair; its attributes function and body function are declared
// separately like the others.
ComPtr<IDDMethod> MethodAttrs_optimize_signal_processing_method_basic(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDMethod*& Obj);
void MethodBody_optimize_signal_processing_method_basic(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                                        IDDItem*& Obj, VARIANT_BOOL& InAbort);

// Special units pair. Name, item and InAbort are passed by reference to the body, as for every
// body here.
ComPtr<IDDMethod> MethodAttrs_special_units_method_basic(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_special_units_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

// Alarm acknowledgement pair of the fluid diagnostic group.
ComPtr<IDDMethod> MethodAttrs_alarm_ack_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMethod*& Obj);
void MethodBody_alarm_ack_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                       IDDItem*& Obj, VARIANT_BOOL& InAbort);

// Counter reset pair of the fluid diagnostic group, using the keenReset name as declared.
ComPtr<IDDMethod> MethodAttrs_keenReset_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMethod*& Obj);
void MethodBody_keenReset_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                       IDDItem*& Obj, VARIANT_BOOL& InAbort);

// Fluid configuration pair of the diagnostic group.
ComPtr<IDDMethod> MethodAttrs_configure_keen_fluid_method_basic(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDMethod*& Obj);
void MethodBody_configure_keen_fluid_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

// Manual adjustment pair, declared under the name manual_adlust, which callers must use as
// written.
ComPtr<IDDMethod> MethodAttrs_manual_adlust_method_basic(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_manual_adlust_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

}  // namespace ddk
