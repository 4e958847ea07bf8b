// Placeholders that collections use as members where the device has no
// variable of its own: no texts, read only.
#include "variables/host_local.h"
#include "variables/recipe.h"

namespace ddk {

ComPtr<IDDVariable> VarAttrs_dummy_variable(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Unsigned(1);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_dummy_variable_float(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Float();
    return v.Result();
}

}  // namespace ddk
