// The meter factor: entered, confirmed and written with command 192 until
// the device accepts it or the user declines.
#include "methods/parameter_frame.h"
#include "methods/parameter_methods.h"

namespace ddk {

// Returns MethodAttributes for Obj with the title shown in the host's menu, 'Set Meter Factor'.
ComPtr<IDDMethod> MethodAttrs_set_install_effect_method(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Meter Factor");
}

void MethodBody_set_install_effect_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Ids varid(u"varid", 1);
    CharArray status(u"status", 3);
    Int reenter(u"reenter");
    Int reenter1(u"reenter1");
    // The listed locals go to the run together with the host arguments; reenter1 is the only one
    // that steers the loop below.
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &varid, &reenter, &reenter1});
    // The confirmation's answer is kept in no description local.
    Int answer(u"");

    // Here and below, a true result means the run is over and the body returns at once.
    if (ParameterOpening(m)) return;
    if (m.Acknowledge(u"|en|Meter Factor"
                      u"\r\n"
                      u"\r\n"
                      u"The meter factor is designed to correct the reference K-factor for installations with less "
                      u"than the ideal amount of straight run piping. Changing the meter factor "
                      u"will affect the compensated K-factor used for flow calculations."))
        return;
    reenter = 0;
    do {
        // Cleared on each pass. It becomes 1 only when the device accepts command 192 or the user
        // answers No, and those are the only two ways out of the loop.
        reenter1 = 0;
        if (m.EditDeviceVariable(u"|en|Meter Factor"
                                 u"\r\n"
                                 u"\r\n"
                                 u"Enter the meter factor for K-factor compensation:",
                                 u"installationEffect"))
            return;
        // Slot 0 of varid points the {0} of the confirmation text at installationEffect, which is
        // shown with two decimals.
        if (m.GetVariableId(u"installationEffect", varid, 0)) return;
        // The list order gives the answer: Yes sets 0 and No sets 1.
        if (m.SelectFromList(u"|en|Meter Factor"
                             u"\r\n"
                             u"\r\n"
                             u"The meter factor is %[.2f]{0}."
                             u"\r\n"
                             u"\r\n"
                             u"Do you want to send this meter factor?",
                             u"Yes;No", answer, varid))
            return;
        if (answer == 0) {
            if (m.Send(192, status)) return;
            // A non-zero response code is shown and reenter1 stays 0, so the user goes back to the
            // edit and enters the factor again.
            if (status.ResponseCode() != 0) {
                if (m.DisplayResponseCode(192, status)) return;
            } else {
                reenter1 = 1;
            }
        } else if (answer == 1) {
            // No leaves the loop without sending anything.
            reenter1 = 1;
            reenter = 0;
        }
    } while (reenter1 != 1);
    // The closing note runs on both exits from the loop, whether the factor was sent or declined.
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
