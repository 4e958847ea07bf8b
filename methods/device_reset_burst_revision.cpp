// The HART communication service methods: device reset, burst mode setup
// and the switch between HART universal revisions 5 and 7.
#include "methods/mode_burst_methods.h"
#include "methods/mode_repairs.h"

namespace ddk {

namespace {

constexpr Text LoopNote = u"Note - Loop may be returned to automatic control.";

// What the revision switch tells the user, by the revision it leaves.
struct RevisionSwitch {
    std::int16_t revision;
    // Shown first; it names the revision the device has now and the revision it will move to.
    Text firstNotice;
    Text secondNotice;
    // Used as the prompt when the user edits the device variable "message"; the typed text goes to
    // the device with command 17.
    Text keywordPrompt;
    // Shown last, after command 17 and its reply check have not ended the run.
    Text closingNotice;
};

// Two rows, for revisions 5 and 7, each moving the device to the other one. A device on any other
// revision matches no row and gets the unsupported notice instead.
constexpr RevisionSwitch RevisionSwitches[] = {
    {5,
     u"This device is currently configured to communicate in HART Universal"
     u"\r\n"
     u"Revision 5."
     u"\r\n"
     u"\r\n"
     u"Continuing will change the configuration of this device to communicate in"
     u"\r\n"
     u"HART Universal Revision 7.",
     u"Warning - Verify that your systems are prepared to support HART Universal Revision 7 devices."
     u"\r\n"
     u"1. Refer to system documentation to determine compatibility with  HART 7 communication."
     u"\r\n"
     u"2. Verify that the HART 7 Device Driver is installed."
     u"\r\n"
     u"\r\n"
     u"Reference product and system documentation for more information."
     u"\r\n"
     u"\r\n"
     u"Continuing will change the configuration of this device to communicate in"
     u"\r\n"
     u"HART Universal Revision 7. During this process, intermittent communication may occur.",
     u"Enter 'HART7' to switch HART mode:",
     u"This device is now configured to communicate in HART Universal Revision 7."
     u"\r\n"
     u"\r\n"
     u"Warning - You may experience communication issues between the system and transmitter due to the "
     u"transmitter HART revision change. Restart the asset management system to access HART 7 functionality and "
     u"proper HART communications."},
    {7,
     u"This device is currently configured to communicate in HART Universal"
     u"\r\n"
     u"Revision 7."
     u"\r\n"
     u"\r\n"
     u"Continuing will change the configuration of this device to communicate in"
     u"\r\n"
     u"HART Universal Revision 5.",
     u"Warning - Verify that your systems are prepared to support HART Universal Revision 5 devices."
     u"\r\n"
     u"1. Refer to system documentation to determine compatibility with HART 5 communication."
     u"\r\n"
     u"2. Verify that the HART 5 Device Driver is installed."
     u"\r\n"
     u"\r\n"
     u"Reference product and system documentation for more information."
     u"\r\n"
     u"\r\n"
     u"Continuing will change the configuration of this device to communicate in"
     u"\r\n"
     u"HART Universal Revision 5. During this process, intermittent communication may occur.",
     u"Enter 'HART5' to switch HART mode:",
     u"This device is now configured to communicate in HART Universal Revision 5."
     u"\r\n"
     u"\r\n"
     u"Warning - You may experience communication issues between the system and transmitter due to the "
     u"transmitter HART revision change. Restart the asset management system to access HART 5 functionality and "
     u"proper HART communications."},
};

}  // namespace

// Gives the reset method its display title; the steps are in MethodBody_master_reset.
ComPtr<IDDMethod> MethodAttrs_master_reset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Reset Transmitter");
}

// Warns about the loop, confirms, then sends command 42. The response code in status decides
// between showing the coded reply and the success note.
void MethodBody_master_reset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                             IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status});
    m.UsualSettings();
    m.SetNoDeviceAction(0);
    m.SetXmtrNoDeviceAction(0);
    // Response codes 33, 34 and 6 get action 2 before the first exchange, so the loop warning and
    // the reset both use it.
    m.SetResponseCodeAction(33, 2);
    m.SetResponseCodeAction(34, 2);
    m.SetResponseCodeAction(6, 2);
    // The retry count of 1200 holds only for the loop warning step. It drops to 3 right after, so
    // the reset command retries at most 3 times.
    m.SetRetryCount(1200);
    if (m.LoopWarning()) return;
    m.SetRetryCount(3);
    if (m.Acknowledge(u"|en|Warning: Resetting the transmitter will affect all outputs.")) return;
    if (m.Delay(5, u"|en|Resetting transmitter...")) return;
    if (m.Send(42, status)) return;
    // A nonzero code goes to DisplayResponseCode in place of the success note; the run then ends
    // either way.
    if (status.ResponseCode() != 0) {
        if (m.DisplayResponseCode(42, status)) return;
    } else {
        if (m.Acknowledge(u"Transmitter has been reset. Loop may be returned to automatic control.")) return;
    }
}

ComPtr<IDDMethod> MethodAttrs_configure_burst_mode_method_menu_display_basic(ComPtr<IDDKernel> Kernel,
                                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                                             IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Burst Mode");
}

// Has the user edit burst mode and burst option, then writes them to the device. The cancel and
// return-to-auto abort methods stay registered until the final note.
void MethodBody_configure_burst_mode_method_menu_display_basic(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                                               IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Int i(u"i");
    Int select(u"select");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &i, &select});

    // A refused write ends the run.
    const auto write = [&](std::int32_t command) {
        return m.Send(command, status) || m.AbortOnRefusal(command, status);
    };

    m.UsualSettings();
    // The write protect check and the loop warning come before the abort methods are added, so
    // ending the run at either step runs neither of them.
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    m.AddAbortMethod(u"method_canceled");
    m.AddAbortMethod(u"return_to_auto");
    if (m.SendCommand(202)) return;
    if (m.Acknowledge(u"For communication with the Brennick 646 HART Quadrelay or other HART-to-Analog converters:"
                      u"\r\n"
                      u"Set 'Burst mode' to 'On'"
                      u"\r\n"
                      u"Set 'Burst option' to 'Cmd 3: Dyn vars/current'"))
        return;
    if (m.EditDeviceVariable(u"Enter 'Burst mode':", u"burst_mode_select")) return;
    if (m.EditDeviceVariable(u"Enter 'Burst option':", u"burst_command_number")) return;
    // Burst off: 109 is written before 108, the reverse of the order on the burst-on path below.
    if (m.GetIntegerValue(u"burst_mode_select") == 0) {
        if (write(109)) return;
        if (write(108)) return;
        // Switched off: only the loop note is left to show.
        m.RemoveAbortMethod(u"method_canceled");
        if (m.ProcessAbort()) return;
    }
    // Option 33 prompts for every slot in BurstSlots in turn. An abort on any slot ends the run
    // before any write.
    if (m.GetIntegerValue(u"burst_command_number") == 33)
        for (const BurstSlot& slot : BurstSlots)
            if (m.EditDeviceVariable(slot.prompt, slot.variable)) return;
    // Burst on: 108 is written first, then 107 for option 33 only, and 109 last.
    if (write(108)) return;
    if (m.GetIntegerValue(u"burst_command_number") == 33)
        if (write(107)) return;
    if (write(109)) return;
    // Dropping every abort method first means a normal finish shows only LoopNote.
    m.RemoveAllAbortMethods();
    if (m.Acknowledge(LoopNote)) return;
}

ComPtr<IDDMethod> MethodAttrs_METHOD_change_hart_rev_basic(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Change HART Rev");
}

// Reads universal_revision, picks the matching notices, takes the keyword and sends command 17.
// The return_to_normal abort method covers every step after the loop warning.
void MethodBody_METHOD_change_hart_rev_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    CharArray disp_string1(u"disp_string1", 60);
    Int slen1(u"slen1");
    Ids ids(u"ids", 2);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &disp_string1, &slen1, &ids});
    // Matches the 60-character size of disp_string1, which EndAfterLastError is given after a
    // failed switch.
    slen1 = 60;
    // Response codes and status bits for both the device and the transmitter are set to action 0
    // before the first exchange.
    m.SetAllResponseCodesAction(0);
    m.SetStatusBitsAction(255, 0);
    m.SetXmtrStatusBitsAction(255, 0);
    m.SetXmtrAllResponseCodesAction(0);
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning(u"Warning - Loop should be removed from automatic control."
                      u"\r\n"
                      u"This may affect device output."))
        return;
    // Registered only after the loop warning, so it runs for aborts from the revision lookup
    // onward.
    m.AddAbortMethod(u"return_to_normal");
    const RevisionSwitch* change = nullptr;
    // The first row whose revision equals universal_revision wins; change stays null when none
    // matches.
    for (const RevisionSwitch& s : RevisionSwitches)
        if (m.GetIntegerValue(u"universal_revision") == s.revision) {
            change = &s;
            break;
        }
    // Unsupported revision: the notice, then ProcessAbort, and the method returns whatever
    // ProcessAbort reports.
    if (!change) {
        if (m.Acknowledge(u"Unsupported HART Revision. Method aborted.")) return;
        if (m.ProcessAbort()) return;
        return;
    }
    if (m.Acknowledge(change->firstNotice)) return;
    if (m.Acknowledge(change->secondNotice)) return;
    // Whatever is typed goes to the device: the keyword is the device's to judge.
    if (m.EditDeviceVariable(change->keywordPrompt, u"message")) return;
    if (m.Send(17, status)) return;
    // On a nonzero code, the coded reply is shown and then EndAfterLastError. The closing notice
    // follows only if neither ends the run.
    if (status.ResponseCode() != 0) {
        if (m.DisplayResponseCode(17, status)) return;
        if (m.EndAfterLastError(disp_string1)) return;
    }
    if (m.Acknowledge(change->closingNotice)) return;
}

}  // namespace ddk
