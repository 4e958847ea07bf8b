// The abort methods that other methods register: they return the loop to
// normal, take the analog or pulse output out of its fixed mode, restore the
// transmitter mode or tell the user that the method was cancelled.
#include "methods/service_methods.h"

namespace ddk {

namespace {

constexpr Text AbortingReturnToNormal =
    u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu";

}  // namespace

ComPtr<IDDMethod> MethodAttrs_return_to_normal(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDMethod*& Obj) {
    return MethodAttributes(Obj, AbortingReturnToNormal);
}

void MethodBody_return_to_normal(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                 IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray disp_string1(u"disp_string1", 60);
    Int slen1(u"slen1");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&disp_string1, &slen1});
    slen1 = 60;
    m.LocalizeInto(disp_string1,
                   u"NOTE-Loop may be returned to automatic control"
                   u"|fr|NOTA- La boucle peut être remise en mode automatique"
                   u"|de|HINWEIS- Autom. Steuerg ev. wieder einschalten"
                   u"|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai");
    // Acknowledge shows the localized note and waits for the user. Like every call here, a true
    // result means the abort exit ran, and the body returns. As the last step, both outcomes end
    // the method.
    if (m.Acknowledge(disp_string1)) return;
}

ComPtr<IDDMethod> MethodAttrs_return_to_normal1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMethod*& Obj) {
    return MethodAttributes(Obj, AbortingReturnToNormal);
}

void MethodBody_return_to_normal1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                  IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {});
    // Shows ReturnLoopText for a delay of 3 and asks nothing of the user. The return_to_normal
    // body above waits for an acknowledgement instead.
    if (m.Delay(3, ReturnLoopText)) return;
}

ComPtr<IDDMethod> MethodAttrs_method_canceled(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj) {
    // An empty title: only the attributes object is built for this abort method.
    return MethodAttributes(Obj, u"");
}

void MethodBody_method_canceled(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {});
    // The single step: the cancellation text is shown for a delay of 1 with no answer asked.
    if (m.Delay(1, u"Method Cancelled")) return;
}

ComPtr<IDDMethod> MethodAttrs_exitTransmitterMode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"");
}

void MethodBody_exitTransmitterMode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    // Each command below writes its reply status into this 3-character array.
    CharArray status(u"status", 3);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status});
    // Mask 255 with action 0 is set on both status-bit tables before any send, so commands 16 and
    // 195 run under those actions.
    m.SetStatusBitsAction(255, 0);
    m.SetXmtrStatusBitsAction(255, 0);
    // The retry count of 3 holds for both sends below.
    m.SetRetryCount(3);
    if (m.SendAndShow(16, status)) return;
    // The copy comes after command 16 has been sent and its reply shown, and before command 195 is
    // sent.
    m.CopyVariable(u"transmitter_mode", u"transmitter_mode_local1");
    // A true result from Send ends the body before ReplyCheck looks at the reply of 195.
    if (m.Send(195, status)) return;
    // Refused: the code is shown and the host keeps the mode the run began with.
    if (m.ReplyCheck(195, status)) return;
}

ComPtr<IDDMethod> MethodAttrs_return_to_auto(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"");
}

void MethodBody_return_to_auto(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                               IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {});
    // Unlike return_to_normal, the note is the shared LoopMayReturnText and is not localized into
    // a buffer first.
    if (m.Acknowledge(LoopMayReturnText)) return;
}

ComPtr<IDDMethod> MethodAttrs_leave_fixed_current_mode(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    // The first text is the localized title. The second is the longer help text, with its own
    // language segments.
    return MethodAttributes(
        Obj,
        u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu",
        u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, "
        u"and returns the output to a mode where the output the tracks the input."
        u"|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant "
        u"constant pour la ramener dans un mode où elle suit les variations du signal d'entrée."
        u"|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest "
        u"eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert "
        u"folgt.");
}

void MethodBody_leave_fixed_current_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                         IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Ids var_id(u"var_id", 1);
    CharArray disp_string1(u"disp_string1", 60);
    Int slen1(u"slen1");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &var_id, &disp_string1, &slen1});
    // slen1 is set to 60, the length disp_string1 was declared with.
    slen1 = 60;
    // loopCurrent is zeroed before command 40 is sent. The analog trim sends the same command with
    // the level it fixes, such as 4.0.
    m.AssignFloat(u"loopCurrent", 0.0f);
    // With every response code set to action 0, the loop below reads the code from status itself
    // to decide whether to try again.
    m.SetAllResponseCodesAction(0);
    // refusals lives outside the loop, so it counts the refusals across attempts that
    // GiveUpInAbort is shown. A refusal in this loop is a send whose reply code is not 0.
    for (std::int32_t refusals = 0;;) {
        // Each attempt shows this message first, so a refused command is sent again only after
        // another delay of 3.
        if (m.Delay(3, u"|en|Returning field device to original output...")) return;
        if (m.SendAndShow(40, status)) return;
        // Only a reply code of 0 leaves the loop and reaches the acknowledgement.
        if (status.ResponseCode() == 0) break;
        // Its abort checks cannot end it as an abort method, so a device that
        // keeps refusing would hold the aborted method's run for ever.
        if (m.GiveUpInAbort(refusals, OutputMayStillBeFixedText)) return;
    }
    if (m.Acknowledge(ReturnLoopText)) return;
}

ComPtr<IDDMethod> MethodAttrs_leavePulseOutTestMethod(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj,
                            u"Leaving FO1 Fixed puls freq mode|fr|Qt mde stie frq1 cst|de|Festfrequenz FO1 beenden"
                            u"|kt|.b.FO1 .e.kotei parusumo-dowo owarimasu");
}

void MethodBody_leavePulseOutTestMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Ids var_id(u"var_id", 1);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &var_id});
    // outputTestFrequency is zeroed before command 140 is sent.
    m.AssignFloat(u"outputTestFrequency", 0.0f);
    if (m.Send(140, status)) return;
    // A refusal shows its code and then a warning for a delay of 5. A reply code of 0 skips both.
    if (status.ResponseCode() != 0) {
        if (m.DisplayResponseCode(140, status)) return;
        if (m.Delay(5, u"Warning: Device may have 'Pulse Frequency' at a fixed value.")) return;
    }
    // Every registered abort method is removed whatever command 140 replied, before the closing
    // message.
    m.RemoveAllAbortMethods();
    if (m.Delay(1, ReturnLoopText)) return;
}

}  // namespace ddk
