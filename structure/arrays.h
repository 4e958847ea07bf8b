// The attribute procedures of the reference arrays.
#pragma once

#include "server/catalogue.h"

namespace ddk {

// arrays.cpp: the device-variable arrays, indexed by device-variable code
ComPtr<IDDArray> ArrayAttrs_deviceVariables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDArray*& Obj);
ComPtr<IDDArray> ArrayAttrs_burstVariables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDArray*& Obj);
ComPtr<IDDArray> ArrayAttrs_primary_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDArray*& Obj);
// arrays.cpp: the variables whose change concerns the current loop
ComPtr<IDDArray> ArrayAttrs_loop_warning_variables(ComPtr<IDDKernel> Kernel,
                                                   ComPtr<IDDComponentModel> ComponentModel, IDDArray*& Obj);

// dynamic_variables.cpp: the dynamic-variable collections by slot
ComPtr<IDDArray> ArrayAttrs_dynamic_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDArray*& Obj);

}  // namespace ddk
