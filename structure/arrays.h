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

}  // namespace ddk
