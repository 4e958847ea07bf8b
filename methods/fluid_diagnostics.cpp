// The fluid (gas-detection) diagnostic methods: alarm acknowledgement and
// counter reset, configuration, and manual adjustment of its filter.
#include <array>
#include <span>

#include "methods/flow_configuration_methods.h"

namespace ddk {

namespace {

// ------------------------------------------------------------ acknowledge and reset

// One of the two flag methods: the flag it sends with command 136, the flag
// of the other one, and its texts.
struct DiagnosticAction {
    // The method's name, returned by its attributes function.
    Text label;
    // Set to 1 and sent with command 136.
    Text flag;
    // Cleared to 0 before the send.
    Text otherFlag;
    // Shown only after both commands were accepted.
    Text successText;
};

// The two actions swap flag and otherFlag, so each run sends exactly one flag at 1.
constexpr DiagnosticAction AlarmAcknowledgement{u"Acknowledge Alarm", u"keenDiagACKReset", u"keenDiagCounterReset",
                                                u"Alarm is acknowledged."};
// Like AlarmAcknowledgement, but with the two flags swapped.
constexpr DiagnosticAction CounterReset{u"Reset", u"keenDiagCounterReset", u"keenDiagACKReset", u"Reset Successful"};

void RunDiagnosticAction(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
                         VARIANT_BOOL& InAbort, const DiagnosticAction& action) {
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Int result(u"result");
    Int scratch(u"scratch");
    Int reenter(u"reenter");
    Float fscratch(u"fscratch");
    Ids varid(u"varid", 2);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&status, &choice, &result, &scratch, &reenter, &fscratch, &varid});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    // Both flags are written before command 136, so the command carries this pair.
    m.SetIntegerValue(action.flag, 1);
    // Command 136 carries both flags: one left at 1 by an earlier run of the
    // other method would repeat that action.
    m.SetIntegerValue(action.otherFlag, 0);
    // Command 157 is sent only after 136 was not refused.
    if (m.Send(136, status)) return;
    if (m.AbortOnRefusal(136, status)) return;
    if (m.Send(157, status)) return;
    if (m.AbortOnRefusal(157, status)) return;
    if (m.Acknowledge(action.successText)) return;
    if (m.Acknowledge(LoopMayReturnText)) return;
    // Values are saved only after both commands and both messages, so a run that ends earlier
    // saves nothing.
    m.SaveValues();
}

// ------------------------------------------------------------ edits

struct Edit {
    Text prompt;
    Text variable;
};

// Each edit with its locals table and abort check; true when the run ended.
bool EditEach(MethodRun& m, std::span<const Edit> edits) {
    // Stops at the first edit that ends the run, leaving later variables unasked.
    for (const Edit& edit : edits)
        if (m.EditDeviceVariable(edit.prompt, edit.variable)) return true;
    return false;
}

// ------------------------------------------------------------ configuration

// A block of the configuration: its edits and the two commands that write them.
struct ConfigurationBlock {
    // Every edit of the block is made before its commands are sent.
    std::span<const Edit> edits;
    // Sent in order after the edits, as the block lambda below shows.
    std::array<std::int32_t, 2> commands;
};

// The prompts appear in this order.
constexpr std::array<Edit, 5> AlarmEdits = {{
    {u"Enter 'Control':", u"keenGasDiagnControl"},
    {u"Enter 'Analog Type':", u"keenGasDiagAlarmMode"},
    {u"Enter 'Analog Alarm':", u"keenGasDiagAlarmAo"},
    {u"Enter 'Pulse Alarm':", u"keenGasDiagAlarmFreq"},
    {u"Enter 'Alarm Latch':", u"keenGasDianLatch"},
}};
constexpr std::array<Edit, 2> DetectionEdits = {{
    {u"Enter 'Gas Density':", u"keenGasDiagDensity"},
    {u"Enter 'Gas Detection Window':", u"keenGasDetectWindow"},
}};
// Command 169 is sent by both blocks: the first sends 136 then 169, the second 169 then 159.
constexpr std::array<ConfigurationBlock, 2> ConfigurationBlocks = {{
    {AlarmEdits, {136, 169}},
    {DetectionEdits, {169, 159}},
}};

// Passed to GiveUpInAbort each time a block is refused.
constexpr Text SettingsNotAccepted = u"|en|Warning: Field device did not accept the 'KEEN Fluid' settings.";

// ------------------------------------------------------------ manual adjustment

constexpr std::array<Edit, 4> FilterEdits = {{
    {u"Enter 'Gas Detection Window':", u"keenGasDetectWindow"},
    {u"Enter 'Trigger Level':", u"keenDiagTriggerLevel"},
    {u"Enter 'Low Pass':", u"keenDiagLowPass"},
    {u"Enter 'Low Flow Cutoff':", u"keenDiagLowFlow"},
}};

// The index of "Finish" in the list "Re-enter;Finish".
constexpr std::int32_t Finish = 1;

}  // namespace

// ------------------------------------------------------------ acknowledge and reset

ComPtr<IDDMethod> MethodAttrs_alarm_ack_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMethod*& Obj) {
    return MethodAttributes(Obj, AlarmAcknowledgement.label);
}

void MethodBody_alarm_ack_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                       IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    RunDiagnosticAction(Kernel, ComponentModel, Name, Obj, InAbort, AlarmAcknowledgement);
}

ComPtr<IDDMethod> MethodAttrs_keenReset_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMethod*& Obj) {
    return MethodAttributes(Obj, CounterReset.label);
}

void MethodBody_keenReset_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                       IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    RunDiagnosticAction(Kernel, ComponentModel, Name, Obj, InAbort, CounterReset);
}

// ------------------------------------------------------------ configuration

ComPtr<IDDMethod> MethodAttrs_configure_keen_fluid_method_basic(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Configure and Optimize");
}

void MethodBody_configure_keen_fluid_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Int result(u"result");
    Int select(u"select");
    Float fscratch(u"fscratch");
    Ids varid(u"varid", 2);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &choice, &result, &select, &fscratch, &varid});

    // A block is asked again, both sends made, while the device refuses either.
    const auto block = [&](const ConfigurationBlock& b) {
        // result is reset each round. A refused command sets it to 1, yet the other command is
        // still sent. Example: 136 refused and 169 accepted gives result 1, so the block's edits
        // are asked again.
        for (std::int32_t refusals = 0;;) {
            result = 0;
            if (EditEach(m, b.edits)) return true;
            for (std::int32_t command : b.commands) {
                // A send that ends the run ends the method at once, with no further command.
                if (m.Send(command, status)) return true;
                if (status.ResponseCode() != 0) {
                    if (m.DisplayResponseCode(command, status)) return true;
                    result = 1;
                }
            }
            // Reaching here with result 0 means both commands were accepted.
            if (result != 1) return false;
            if (m.GiveUpInAbort(refusals, SettingsNotAccepted)) return true;
        }
    };

    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    // Registered before either block, so a cancel during the blocks runs both.
    m.AddAbortMethod(u"method_canceled");
    m.AddAbortMethod(u"return_to_normal");
    for (const ConfigurationBlock& b : ConfigurationBlocks)
        if (block(b)) return;
    // The method ends through its own abort, so that return_to_normal gives
    // the loop note.
    m.RemoveAbortMethod(u"method_canceled");
    if (m.ProcessAbort()) return;
}

// ------------------------------------------------------------ manual adjustment

ComPtr<IDDMethod> MethodAttrs_manual_adlust_method_basic(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Manual Adjust");
}

void MethodBody_manual_adlust_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Int select(u"select");
    Int result(u"result");
    Int scratch(u"scratch");
    Int reenter(u"reenter");
    Float fscratch(u"fscratch");
    Float keenGasDetectWindow_local(u"keenGasDetectWindow_local");
    Ids varid(u"varid", 2);
    MethodRun m(
        Kernel, ComponentModel, Name, Obj, InAbort,
        {&status, &choice, &select, &result, &scratch, &reenter, &fscratch, &keenGasDetectWindow_local, &varid});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    // Clearing the list first leaves method_canceled as the only abort method during the
    // adjustment.
    m.RemoveAllAbortMethods();
    m.AddAbortMethod(u"method_canceled");
    // 1 keeps the loop going; it drops to 0 on an accepted command 159 or on Finish.
    result = 1;
    // Taken before any edit, so Finish can put back the window the run started with.
    keenGasDetectWindow_local = ToSingle(m.GetFloatValue(u"keenGasDetectWindow"));
    do {
        if (EditEach(m, FilterEdits)) return;
        if (m.Send(159, status)) return;
        if (status.ResponseCode() == 0) {
            result = 0;
        } else {
            if (m.DisplayResponseCode(159, status)) return;
            // Choosing Re-enter (0) repeats all four edits with the values already entered.
            if (m.SelectFromList(u"Wrong Response Code. Do you want to 'Re-enter' value?", u"Re-enter;Finish", choice))
                return;
            if (choice == Finish) {
                // Only the window goes back to its value from the start.
                m.SetFloatValue(u"keenGasDetectWindow", keenGasDetectWindow_local);
                // The placeholder names the variable directly, so no id look-up is needed.
                if (m.Acknowledge(u"Gas Detection Window left at %[.7f]{keenGasDetectWindow} seconds.")) return;
                result = 0;
            }
        }
    } while (result == 1);
    // Reached after an accepted command 159 or after Finish.
    if (m.Acknowledge(LoopMayReturnText)) return;
}

}  // namespace ddk
