// The analog output, range and trim methods and the pulse output method:
// factory trim recall, damping, analog trim, the analog output wizard and the
// pulse output wizard.
#pragma once

#include "methods/runtime.h"

namespace ddk {

ComPtr<IDDMethod> MethodAttrs_recallFactTrimMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj);
void MethodBody_recallFactTrimMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_set_damping_method_basic(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_set_damping_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                         IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_transmitter_dac_trim_basic(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_transmitter_dac_trim_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_ao_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj);
void MethodBody_ao_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_pulseOutputModeMethod_basic(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_pulseOutputModeMethod_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

}  // namespace ddk
