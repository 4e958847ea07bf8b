// Axis ranges the host keeps locally: a number each, without texts, unit or
// limits. Only the kind and the size tell them apart.
#include "variables/host_local.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// Float axes take no size.
ComPtr<IDDVariable> FloatAxis(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                              IDDVariable*& Obj) {
    // Gives every float axis the same fixed attribute set. Callers cannot vary it, so an axis that
    // needs a label, unit or limit needs its own function rather than this helper.
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Local});
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    v.Float();
    return v.Result();
}

// Same as FloatAxis except for the integer kind, whose size the caller supplies. Every call below
// passes 1, 2 or 3.
ComPtr<IDDVariable> IntegerAxis(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                IDDVariable*& Obj, std::int16_t size) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Local});
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    v.Integer(size);
    return v.Result();
}

}  // namespace

// Uses the float form, like the gcc and lbin3 density axes. Every other axis here is an integer.
ComPtr<IDDVariable> VarAttrs_axis_analog_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    return FloatAxis(Kernel, ComponentModel, Obj);
}

// Size 3, the largest integer size among these axes.
ComPtr<IDDVariable> VarAttrs_pulse_frequency_axis_local(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return IntegerAxis(Kernel, ComponentModel, Obj, 3);
}

// Size 1, the same as the lbft3 density axis.
ComPtr<IDDVariable> VarAttrs_signal_strength_axis_local(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return IntegerAxis(Kernel, ComponentModel, Obj, 1);
}

// The c and f electronics temperature axes both use integer size 2. Only the function name tells
// them apart, so changing the size of one does not change the other.
ComPtr<IDDVariable> VarAttrs_electronics_temp_axis_c_local(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    return IntegerAxis(Kernel, ComponentModel, Obj, 2);
}

// Identical to the c axis above: integer, size 2.
ComPtr<IDDVariable> VarAttrs_electronics_temp_axis_f_local(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    return IntegerAxis(Kernel, ComponentModel, Obj, 2);
}

// The four density axes use three different kinds: lbft3 is integer size 1, gcc is float, gl is
// integer size 2 and lbin3 is float. Each choice lives in its own function.
ComPtr<IDDVariable> VarAttrs_calc_proc_dens_axis_lbft3_local(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj) {
    return IntegerAxis(Kernel, ComponentModel, Obj, 1);
}

ComPtr<IDDVariable> VarAttrs_calc_proc_dens_axis_gcc_local(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    return FloatAxis(Kernel, ComponentModel, Obj);
}

// The item's name starts with a doubled c.
ComPtr<IDDVariable> VarAttrs_ccalc_proc_dens_axis_gl_local(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    // Integer size 2, unlike its float neighbours gcc and lbin3.
    return IntegerAxis(Kernel, ComponentModel, Obj, 2);
}

// Float, like the gcc density axis.
ComPtr<IDDVariable> VarAttrs_calc_proc_dens_axis_lbin3_local(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj) {
    return FloatAxis(Kernel, ComponentModel, Obj);
}

// The c, r and k sensor-limit axes are identical integer axes of size 2. Only their names differ.
ComPtr<IDDVariable> VarAttrs_axis_process_temp_sensor_limits_c_local(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDVariable*& Obj) {
    return IntegerAxis(Kernel, ComponentModel, Obj, 2);
}

ComPtr<IDDVariable> VarAttrs_axis_process_temp_sensor_limits_r_local(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDVariable*& Obj) {
    return IntegerAxis(Kernel, ComponentModel, Obj, 2);
}

ComPtr<IDDVariable> VarAttrs_axis_process_temp_sensor_limits_k_local(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDVariable*& Obj) {
    return IntegerAxis(Kernel, ComponentModel, Obj, 2);
}

}  // namespace ddk
