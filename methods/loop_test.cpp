// The analog-output loop test: the output is fixed at a chosen level with
// command 40 until the user chooses "End".
#include "methods/service_methods.h"

namespace ddk {

namespace {

// The index of "End" in the level list. The loop runs while the choice is below it.
constexpr std::int32_t End = 4;
// Passed to EndAfterError after a response code other than 0, 3 or 4.
constexpr Text AbortingDueToLastError = u"Aborting method due to last error.";

// Codes of command 40 after which the test goes on.
bool TooHighOrTooLow(std::uint8_t code) { return code == 3 || code == 4; }

}  // namespace

ComPtr<IDDMethod> MethodAttrs_loop_test(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Loop Test");
}

void MethodBody_loop_test(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name, IDDItem*& Obj,
                          VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Ids var_id(u"var_id", 1);
    Int use_abort_method(u"use_abort_method");
    CharArray disp_string1(u"disp_string1", 60);
    CharArray disp_string2(u"disp_string2", 60);
    Int slen1(u"slen1");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&status, &choice, &var_id, &use_abort_method, &disp_string1, &disp_string2, &slen1});
    // Matches the 60-character size of disp_string1 and disp_string2.
    slen1 = 60;
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    // return_to_normal stays the abort method until the first command 40 answered 0. It is then
    // swapped for leave_fixed_current_mode.
    m.AddAbortMethod(u"return_to_normal");
    m.SetRetryCount(3);
    // 0 until the first accepted command 40; after that the swap block below is skipped.
    use_abort_method = 0;
    do {
        if (m.SelectFromList(u"|en|Choose 'Analog Output' level:", u"|en|4 mA;20 mA;Simulate Alarm;Other;End", choice))
            return;
        switch (choice) {
            case 0:
                m.AssignFloat(u"loopCurrent", 4.0f);
                break;
            case 1:
                m.AssignFloat(u"loopCurrent", 20.0f);
                break;
            case 2:
                if (m.SendCommand(15)) return;
                if (m.SendCommand(166)) return;
                // Commands 15 and 166 are sent before loop_alarm_code and the alarm currents are
                // read. Code 0 takes hiAlarmCurrent, and any other code takes lowAlarmCurrent.
                if (m.GetIntegerValue(u"loop_alarm_code") == 0)
                    m.AssignFloat(u"loopCurrent", ToSingle(m.GetFloatValue(u"hiAlarmCurrent")));
                else
                    m.AssignFloat(u"loopCurrent", ToSingle(m.GetFloatValue(u"lowAlarmCurrent")));
                break;
            case 3:
                // The prompt is localized into disp_string1 before the edit uses it.
                m.LocalizeInto(disp_string1, u"Output|fr|Sortie|de|Ausgang|kt|syuturyoku");
                do {
                    if (m.EditDeviceVariable(disp_string1, u"loopCurrent")) return;
                    // 0.0 is refused and the edit repeated; any other value, such as 12.5, ends
                    // the loop.
                    if (m.GetFloatValue(u"loopCurrent") == 0.0)
                        if (m.Acknowledge(u"Invalid value 0 entered. Try again.")) return;
                } while (m.GetFloatValue(u"loopCurrent") == 0.0);
                break;
            default:
                if (m.ProcessAbort()) return;
                break;
        }
        if (m.Send(40, status)) return;
        // Only before the first accepted command 40 does a code 0 swap the abort methods.
        if (use_abort_method == 0) {
            const std::uint8_t code = status.ResponseCode();
            if (code != 0 && !TooHighOrTooLow(code)) {
                if (m.DisplayResponseCode(40, status)) return;
                if (m.EndAfterError(AbortingDueToLastError)) return;
            }
            if (status.ResponseCode() == 0) {
                m.RemoveAbortMethod(u"return_to_normal");
                m.AddAbortMethod(u"leave_fixed_current_mode");
                use_abort_method = 1;
            }
        }
        // Codes 3 and 4 are shown and the loop goes on to the next choice without ending the run.
        if (status.ResponseCode() != 0) {
            if (m.DisplayResponseCode(40, status)) return;
            if (!TooHighOrTooLow(status.ResponseCode()))
                if (m.EndAfterError(AbortingDueToLastError)) return;
        } else {
            // The id goes into slot 0, which the {0} placeholder of the next message reads.
            if (m.GetVariableId(u"loopCurrent", var_id, 0)) return;
            if (m.Acknowledge(u"|en|Field device output is fixed at %[.2f]{0} mA.", var_id)) return;
        }
    } while (choice < End);
    // Values are saved only after End and only if nothing before ended the run.
    m.SaveValues();
}

}  // namespace ddk
