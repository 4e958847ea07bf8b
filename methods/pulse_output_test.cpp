// The pulse output test: the pulse output held at a test frequency with
// command 140 until the user leaves, which sends 0.0.
#include "methods/service_methods.h"

namespace ddk {

ComPtr<IDDMethod> MethodAttrs_pulseOutTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Pulse Output Test");
}

void MethodBody_pulseOutTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Ids varid(u"varid", 2);
    CharArray status(u"status", 3);
    CharArray disp_string1(u"disp_string1", 60);
    Int choice(u"choice");
    Int slen1(u"slen1");
    // The order of this list is also the order of the locals table handed to the host at each
    // prompt. varid carries the id that fills the {0} field of the confirmation.
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&varid, &status, &disp_string1, &choice, &slen1});

    // Both bounds are read, each with its own call; a value that is not a
    // number is out of range.
    const auto inRange = [&] {
        const double notAbove = m.GetFloatValue(u"outputTestFrequency");
        const double notBelow = m.GetFloatValue(u"outputTestFrequency");
        return notAbove <= 10000.0 && notBelow >= 0.1;
    };

    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    m.SetRetryCount(3);
    // The abort method is registered before the first send, so an abort from here on runs
    // leavePulseOutTestMethod; it is removed only when the outer loop ends.
    m.AddAbortMethod(u"leavePulseOutTestMethod");
    m.SetResponseCodeAction(5, 1);
    do {
        if (m.SelectFromList(u"Set 'Pulse Output Frequency'", u"Enter value;Exit", choice)) return;
        if (choice == 0) {
            do {
                if (m.EditDeviceVariable(u"Enter new 'Pulse Output Frequency' between 0.1 Hz and 10000 Hz.",
                                         u"outputTestFrequency"))
                    return;
                // An out-of-range value brings the notice and then the edit again; only an
                // in-range value ends the inner loop.
                if (!inRange())
                    if (m.Acknowledge(u"|en|Enter value between 0.1 Hz and 10000 Hz.")) return;
            } while (!inRange());
        } else {
            // The exit choice: 0.0 goes out with command 140 below, and the non-zero choice then
            // ends the outer loop.
            m.AssignFloat(u"outputTestFrequency", 0.0f);
        }
        if (m.Send(140, status)) return;
        // Element 0 of status is read anew after the send. A non-zero code is shown and explained,
        // and the loop still goes on or ends by the choice.
        if (status.ResponseCode() != 0) {
            if (m.DisplayResponseCode(140, status)) return;
            if (m.Acknowledge(u"The previous error was seen while attempting to set the 'Pulse Output Frequency' to "
                              u"a fixed value."))
                return;
        } else if (choice == 0) {
            // Only for a value the user entered and the device accepted: command 3 is sent, then
            // the variable's id goes into varid[0] for the notice.
            if (m.SendCommand(3)) return;
            if (m.GetVariableId(u"outputTestFrequency", varid, 0)) return;
            if (m.Acknowledge(u"'Pulse Output Frequency' now set to %[.6f]{0} Hz.", varid)) return;
        }
    } while (choice == 0);
    // This is reached only after the exit choice, once 0.0 has gone out.
    m.RemoveAllAbortMethods();
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
