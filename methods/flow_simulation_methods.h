// The flow simulation methods and the temperature-compensation table method:
// simulation of a fixed, ramped or external flow, the return to normal flow
// measurement, and the table of a user-defined temperature-compensated liquid.
#pragma once

#include "methods/runtime.h"

namespace ddk {

ComPtr<IDDMethod> MethodAttrs_configureTable_method_basic(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_configureTable_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_exitFlowSimMethodJQW(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj);
void MethodBody_exitFlowSimMethodJQW(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort);

ComPtr<IDDMethod> MethodAttrs_flowSimulationMethodJQW(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_flowSimulationMethodJQW(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort);

}  // namespace ddk
