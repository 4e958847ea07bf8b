// The filter step loops: low flow cutoff, low-pass corner frequency and
// trigger level, each moved one increment at a time with command 147 until
// the user chooses Exit.
#include <span>
#include <string>

#include "methods/parameter_frame.h"
#include "methods/parameter_methods.h"

namespace ddk {

namespace {

// The index of the third option, Exit, in every options list; a pass that selects it ends the loop
// at the next while check.
constexpr std::int32_t Exit = 2;
// The response code to command 147 that RunStepLoop answers with the step's limitText instead of
// the general response code display.
constexpr std::uint8_t AtLimit = 14;

// One read of each pass: the command, then the ids of what it refreshes.
struct StepRead {
    std::int32_t command;
    // Each name fills the next varid slot, so the count carries on from the previous read.
    std::span<const Text> ids;
};

// What one step loop makes of the shared shape.
struct StepLoop {
    bool retryCount;  // SetRetryCount with 3 after the loop warning
    std::span<const StepRead> reads;
    // The last id names the units of the primary variable, found anew in
    // every pass; none where null.
    const MemberSite* primaryUnits;
    Text prompt;
    Text options;
    std::int16_t codes[2];  // written for the options 0 and 1
    bool pauseFirst;        // the pause follows every send, before the reply
    Text limitText;         // the reply 14
    // Commands sent once, in order, after the user chooses Exit and before the closing
    // acknowledgement; empty for steps that send none.
    std::span<const std::int32_t> after;
};

// Pauses with the updating message. As with each MethodRun call here, a true result makes the
// caller return at once.
[[nodiscard]] bool UpdatingValues(MethodRun& m) { return m.Delay(2, u"|en|Updating values..."); }

// The opening, the loop and the closing of a step loop. A pass that sends
// nothing looks at no reply: `status` then holds the reply of an earlier
// pass, or none.
void RunStepLoop(MethodRun& m, CharArray& status, Ids& varid, Int& choice, const StepLoop& s) {
    // A true opening result ends the method before any read or send.
    if (ParameterOpening(m)) return;
    if (s.retryCount) m.SetRetryCount(3);
    // Reset so the loop runs at least once; choice then holds each pass's selection.
    choice = 0;
    while (choice != Exit) {
        // The running varid slot across all reads, so slots follow the order of the ids. For the
        // corner frequency, command 146 fills slots 0 and 1 and command 152 fills 2 and 3, which
        // are the {0} to {3} fields of its prompt.
        std::int32_t id = 0;
        for (const StepRead& read : s.reads) {
            if (m.SendCommand(read.command)) return;
            for (const Text name : read.ids)
                if (m.GetVariableId(name, varid, id++)) return;
        }
        // The units go in the slot after the last read id. For the trigger level, four ids fill
        // slots 0 to 3 and the units take slot 4, the {4} of its prompt, so varid there is made
        // with five slots.
        if (s.primaryUnits && m.GetVariableId(m.ResolveDeviceVariableMember(*s.primaryUnits), varid, id)) return;
        if (m.SelectFromList(s.prompt, s.options, choice, varid)) return;
        // Exit also lands here, and the while check then ends the loop. Any other index starts a
        // new pass with nothing sent, so status keeps an older reply.
        if (choice != 0 && choice != 1) continue;
        // Option 0 writes codes[0] and option 1 writes codes[1]: in the low flow cutoff loop,
        // Decrease writes 7 and Increase writes 6.
        m.AssignInteger(u"digitalFilterControlCode", s.codes[choice]);
        if (m.Send(147, status)) return;
        // With pauseFirst the pause runs whatever the reply; without it, only a zero reply gets
        // the pause below.
        if (s.pauseFirst && UpdatingValues(m)) return;
        // A nonzero reply is reported but does not end the loop; the next pass reads the values
        // again.
        if (status.ResponseCode() != 0) {
            if (status.ResponseCode() == AtLimit) {
                if (m.Acknowledge(s.limitText)) return;
            } else if (m.DisplayResponseCode(147, status)) {
                return;
            }
        } else if (!s.pauseFirst && UpdatingValues(m)) {
            return;
        }
    }
    // Reached only once choice is Exit; an abort inside the loop returns before these.
    for (const std::int32_t command : s.after)
        if (m.SendCommand(command)) return;
    if (m.Acknowledge(ReturnLoopText)) return;
}

// ---- low flow cutoff

constexpr Text LowFlowCutoffIds[] = {u"lowFlowCutoff", u"flowUnits", u"minimumLFC"};
// Command 138 refreshes the three ids into slots 0 to 2, the {0}, {1} and {2} of the prompt.
constexpr StepRead LowFlowCutoffReads[] = {{138, LowFlowCutoffIds}};
// Sets the retry count, reads no primary units, pauses only after a zero reply and sends nothing
// after Exit.
constexpr StepLoop LowFlowCutoff{
    true,
    LowFlowCutoffReads,
    nullptr,
    u"Low Flow Cutoff"
    u"\r\n"
    u"\r\n"
    u"The current 'Low Flow Cutoff' is %[.3f]{0} %{1}."
    u"\r\n"
    u"The minimum recommended 'Low Flow Cutoff' is %[.7f]{2} %{1}."
    u"\r\n"
    u"\r\n"
    u"Select the 'Low Flow Cutoff' adjustment:",
    u"|en|Decrease Low Flow Cutoff;Increase Low Flow Cutoff;Exit",
    {7, 6},
    false,
    u"Low Flow Cutoff at its Limit",
    {},
};

// ---- low-pass corner frequency

constexpr Text CornerFrequencyIds[] = {u"lpCornerFrequency", u"frequencyUnits"};
constexpr Text RequiredDensityIds[] = {u"requiredDensity", u"fixedProcDensityUnits"};
constexpr StepRead CornerFrequencyReads[] = {{146, CornerFrequencyIds}, {152, RequiredDensityIds}};
constexpr std::int32_t FilterSettingsReads[] = {138, 145, 207};
// Leaves the retry count unchanged, pauses after every send before the reply is checked, and sends
// 138, 145 and 207 after Exit.
constexpr StepLoop CornerFrequency{
    false,
    CornerFrequencyReads,
    nullptr,
    u"|en|Low-pass Corner Frequency"
    u"\r\n"
    u"\r\n"
    u"The current 'Low-pass Corner Frequency' is: %[.6f]{0} %{1}."
    u"\r\n"
    u"The 'Process Density' should be at least: %[.3f]{2} %{3}"
    u" according to this filter setting."
    u"\r\n"
    u"\r\n"
    u"Select the low-pass frequency adjustment:",
    u"|en|Decrease Low-pass Corner Frequency;Increase Low-pass Corner Frequency;Exit",
    {5, 4},
    true,
    u"Low Pass Filter at its Limit",
    FilterSettingsReads,
};

// ---- trigger level

constexpr Text TriggerLevelIds[] = {u"filterTriggerLevel"};
constexpr Text AdditionalDataIds[] = {u"requiredDensity", u"fixedProcDensityUnits", u"minimumLFC"};
// Command 145 fills slot 0 and command 152 fills slots 1 to 3, so the prompt shows the density at
// {1} {2} and the cutoff at {3}.
constexpr StepRead TriggerLevelReads[] = {{145, TriggerLevelIds}, {152, AdditionalDataIds}};
constexpr MemberSite PrimaryUnits{
    u"DIGITAL_UNITS",
    u"5F2B0301methods_basic.dd:1309, 42: reference must evaluate to collections",
    u"5F2B0301methods_basic.dd:1309, 78: reference evaluates to Nothing",
    u"5F2B0301methods_basic.dd:1309, 78: reference must evaluate to Variable",
};
// Its options list Increase first, so option 0 writes 8 and option 1 writes 9.
constexpr StepLoop TriggerLevel{
    true,
    TriggerLevelReads,
    &PrimaryUnits,
    u"|en|Trigger Level"
    u"\r\n"
    u"\r\n"
    u"The current 'Trigger Level' is %[1d]{0}."
    u"\r\n"
    u"Based on this filter setting the minimum recommended"
    u" 'Low Flow Cutoff' is %[.3f]{3} %{4} "
    u"and the 'Process Density' should be at least %[.3f]{1} %{2}."
    u"\r\n"
    u"\r\n"
    u"Select the 'Trigger Level' adjustment:",
    u"|en|Increase Trigger Level;Decrease Trigger Level;Exit",
    {8, 9},
    false,
    u"Trigger Level at its Limit",
    {},
};

}  // namespace

ComPtr<IDDMethod> MethodAttrs_lowFlowCutoffMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMethod*& Obj) {
    // Gives the method its displayed title.
    return MethodAttributes(Obj, u"|en|Set Low Flow Cutoff");
}

void MethodBody_lowFlowCutoffMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    // Three slots, one for each low flow cutoff id.
    Ids varid(u"varid", 3);
    CharArray status(u"status", 3);
    CharArray xmtr_status(u"xmtr_status", 25);
    Int choice(u"choice");
    // The locals are registered with the run before RunStepLoop, which fills varid, choice and
    // status.
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &xmtr_status, &varid, &choice});
    RunStepLoop(m, status, varid, choice, LowFlowCutoff);
}

ComPtr<IDDMethod> MethodAttrs_filterAdjustMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"|en|Set Low-pass Corner Frequency");
}

void MethodBody_filterAdjustMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    // Four slots for the two ids of each of the corner frequency's two reads.
    Ids varid(u"varid", 4);
    CharArray status(u"status", 3);
    CharArray xmtr_status(u"xmtr_status", 25);
    Int choice(u"choice");
    Int number_of_tries(u"number_of_tries");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &xmtr_status, &varid, &choice, &number_of_tries});
    number_of_tries = 0;
    RunStepLoop(m, status, varid, choice, CornerFrequency);
}

ComPtr<IDDMethod> MethodAttrs_triggerLevelMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Trigger Level");
}

void MethodBody_triggerLevelMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    // Five slots: four read ids and the primary units.
    Ids varid(u"varid", 5);
    CharArray status(u"status", 3);
    CharArray xmtr_status(u"xmtr_status", 25);
    Int choice(u"choice");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &xmtr_status, &varid, &choice});
    RunStepLoop(m, status, varid, choice, TriggerLevel);
}

}  // namespace ddk
