// The guided basic setup: one run through the device's whole basic
// configuration, a function per section in the order the body runs them.
#pragma once

#include "methods/runtime.h"

namespace ddk {

ComPtr<IDDMethod> MethodAttrs_basic_setup_method_basic(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj);
void MethodBody_basic_setup_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

// The run's sixteen locals, in the order of every locals table, and the
// frame over them.
struct BasicSetup {
    BasicSetup(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
               VARIANT_BOOL& InAbort);

    Ids varid{u"varid", 4};
    CharArray status{u"status", 3};
    Int scratch{u"scratch"};
    Int select{u"select"};
    Int sim_state{u"sim_state"};
    Int choice{u"choice"};
    Int choice1{u"choice1"};
    Int need_writing{u"need_writing"};
    Int local_display{u"local_display"};
    Int inputdensityagain{u"inputdensityagain"};
    Int doagain{u"doagain"};
    Int pipeIdagain{u"pipeIdagain"};
    Int retry{u"retry"};
    Int send_orig_values{u"send_orig_values"};
    Float ansi_lowerrangevalue{u"ansi_lowerrangevalue"};
    Float ansi_upperrangevalue{u"ansi_upperrangevalue"};
    MethodRun m;
};

// The sections. Each returns true when an abort check ran the abort exit:
// the body then returns at once.
[[nodiscard]] bool OpeningAndTag(BasicSetup& s);
[[nodiscard]] bool TransmitterModeSection(BasicSetup& s);
[[nodiscard]] bool ProcessFluidAndTemperature(BasicSetup& s);
[[nodiscard]] bool ProcessAndBaseDensity(BasicSetup& s);
[[nodiscard]] bool ReferenceKFactor(BasicSetup& s);
[[nodiscard]] bool FlangeTypeAndPipeDiameter(BasicSetup& s);
[[nodiscard]] bool PrimaryVariableAndUnits(BasicSetup& s);
[[nodiscard]] bool RangeValues(BasicSetup& s);
[[nodiscard]] bool PrimaryDamping(BasicSetup& s);
[[nodiscard]] bool SignalProcessingAndClosing(BasicSetup& s);

}  // namespace ddk
