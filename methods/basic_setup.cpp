// The guided basic setup: its frame, and its first section (guards,
// introduction and tag).
#include "methods/basic_setup.h"

namespace ddk {

// The struct declares m after the sixteen locals. Members are built in declaration order, so every
// local exists before MethodRun receives its address.
BasicSetup::BasicSetup(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
                       VARIANT_BOOL& InAbort)
    : m(std::move(Kernel), std::move(ComponentModel), Name, Obj, InAbort,
        {&varid, &status, &scratch, &select, &sim_state, &choice, &choice1, &need_writing, &local_display,
         &inputdensityagain, &doagain, &pipeIdagain, &retry, &send_orig_values, &ansi_lowerrangevalue,
         &ansi_upperrangevalue}) {}

ComPtr<IDDMethod> MethodAttrs_basic_setup_method_basic(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Basic Setup");
}

void MethodBody_basic_setup_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    BasicSetup s(std::move(Kernel), std::move(ComponentModel), Name, Obj, InAbort);
    // The sections run in this order on one shared frame, so a value one section stores in s is
    // seen by the sections after it. The first section that returns true ends the body.
    for (const auto section :
         {OpeningAndTag, TransmitterModeSection, ProcessFluidAndTemperature, ProcessAndBaseDensity, ReferenceKFactor,
          FlangeTypeAndPipeDiameter, PrimaryVariableAndUnits, RangeValues, PrimaryDamping, SignalProcessingAndClosing})
        if (section(s)) return;
}

bool OpeningAndTag(BasicSetup& s) {
    MethodRun& m = s.m;
    m.UsualSettings();
    if (m.WriteProtectOpening()) return true;
    if (m.LoopWarning()) return true;
    // Its reply is not examined: the guard tests what the host holds.
    if (m.Send(190, s.status)) return true;
    s.sim_state = m.GetIntegerValue(u"simulation_enable");
    // With simulation active, the user is told to deactivate it and the abort exit is asked for.
    // Only a true result from ProcessAbort ends the section. Otherwise the setup goes on to the
    // introduction.
    if (s.sim_state != 0) {
        if (m.Acknowledge(u"Flow Simulation must be deactivated.")) return true;
        if (m.ProcessAbort()) return true;
    }
    if (m.Acknowledge(u"Basic Setup"
                      u"\r\n"
                      u"\r\n"
                      u"This guided procedure will walk through all the steps required to set up"
                      u" this Brennick vortex meter for basic operation."))
        return true;
    if (m.EditDeviceVariable(u"|en|Device Tag"
                             u"\r\n"
                             u"\r\n"
                             u"Enter the device 'Tag':",
                             u"tag"))
        return true;
    // The section's result is the result of sending command 18 with the edited tag.
    return m.SendAndShow(18, s.status);
}

}  // namespace ddk
