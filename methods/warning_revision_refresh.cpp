// The edit-action warning of the dynamic-variable codes, the description
// revision and the refresh of the output information.
#include "methods/service_methods.h"

namespace ddk {

// The label carries each language after its |xx| tag, the English first with no tag; the method
// then shows the loop warning once.
ComPtr<IDDMethod> MethodAttrs_warning_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj) {
    return MethodAttributes(
        Obj, u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu");
}

void MethodBody_warning_message(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray disp_string1(u"disp_string1", 125);
    Int slen1(u"slen1");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&disp_string1, &slen1});
    // slen1 holds the same 125 that disp_string1 was made with.
    slen1 = 125;
    // The French part ends early; it is stored so.
    m.LocalizeInto(disp_string1,
                   u"WARN-Remove loop from automatic control before sending. You may return loop to automatic "
                   u"control after sending."
                   u"|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre. vous"
                   u"|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. "
                   u"wieder einschalten."
                   u"|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. "
                   u"sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi modositekudasai.");
    // A true result from Acknowledge ends the method. Nothing follows in either case, so the check
    // only keeps the pattern of the other methods.
    if (m.Acknowledge(disp_string1)) return;
}

ComPtr<IDDMethod> MethodAttrs_METHOD_show_dd_rev(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"DD Revision");
}

void MethodBody_METHOD_show_dd_rev(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {});
    // The status-bit, response-code and transmitter-status actions are all set before the message
    // is shown, so they are in force for the acknowledgement.
    m.SetStatusBitsAction(255, 0);
    m.SetAllResponseCodesAction(0);
    m.SetXmtrStatusBitsAction(255, 0);
    if (m.Acknowledge(u"|en|Device Driver Revision: "
                      u"1.00"))
        return;
}

ComPtr<IDDMethod> MethodAttrs_method_refresh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Refresh");
}

// Refresh rereads the output information with command 15 and keeps what came back.
void MethodBody_method_refresh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                               IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {});
    m.UsualSettings();
    // A true result from SendCommand returns before SaveValues, so an interrupted read stores
    // nothing.
    if (m.SendCommand(15)) return;
    m.SaveValues();
    // The completion text is shown only after the values are saved.
    if (m.Delay(1, u"Method Complete")) return;
}

}  // namespace ddk
