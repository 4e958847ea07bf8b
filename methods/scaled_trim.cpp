// The scaled analog trim: the 4 mA and 20 mA points trimmed against a
// reference meter read in a scale of the user's choosing.
#include "methods/service_methods.h"

namespace ddk {

namespace {

// high - low, the scale's span; a value that is not a number is a fault.
double Span(const Float& high, const Float& low) {
    // Subtracting in double checks the span before any narrowing. The default scale gives 20 - 4 =
    // 16, and a scale of 0 to 100 gives 100.
    return Finite(static_cast<double>(high) - static_cast<double>(low));
}

// A reading on the line through (low, 4 mA) and (high, 20 mA), in mA.
float Milliamperes(const Float& low, const Float& high, const Float& reading) {
    // q is mA per scale unit: 16 mA over the span. With low 0 and high 100, q = 0.16. The scale
    // edit loop keeps the span from being 0 before any trim pass runs.
    const double q = Divide(16.0, Span(high, low));
    const double r = Finite(static_cast<double>(reading) - static_cast<double>(low));
    // Traced: a reading of 50 on 0..100 gives r = 50, so 0.16 * 50 + 4 = 12 mA. On the default
    // 4..20 scale q = 1, so a reading of 4.1 stays 4.1 mA.
    return ToSingle(Finite(q * r + 4.0));
}

}  // namespace

ComPtr<IDDMethod> MethodAttrs_scaled_dac_trim(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Scaled Analog Trim");
}

void MethodBody_scaled_dac_trim(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Int retry(u"retry");
    CharArray status(u"status", 3);
    Float low(u"low");
    Float high(u"high");
    Float tmp_av(u"tmp_av");
    CharArray disp_string1(u"disp_string1", 60);
    CharArray disp_string2(u"disp_string2", 60);
    Int slen1(u"slen1");
    Int slen2(u"slen2");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&retry, &status, &low, &high, &tmp_av, &disp_string1, &disp_string2, &slen1, &slen2});

    // Sets the output at `level` with command 40; a refusal ends the run.
    const auto fixOutput = [&](float level) {
        // A true return from any step makes the caller return at once. A nonzero response code is
        // displayed first, and EndAfterLastError is consulted after that.
        m.AssignFloat(u"loopCurrent", level);
        if (m.Send(40, status)) return true;
        if (status.ResponseCode() != 0) {
            if (m.DisplayResponseCode(40, status)) return true;
            if (m.EndAfterLastError(disp_string1)) return true;
        }
        return false;
    };
    // One trim point, repeated until the reference meter agrees.
    const auto trimPass = [&](const Float& point, std::int32_t command, Text question) {
        do {
            // loopCurrent is preset to the scale point and copied to loopCurrent_local, so the
            // edit opens on the value the meter should read, in scale units.
            m.AssignFloat(u"loopCurrent", point);
            m.CopyVariable(u"loopCurrent_local", u"loopCurrent");
            if (m.EditDeviceVariable(u"Enter reference meter value:", u"loopCurrent_local")) return true;
            // The entry goes back to loopCurrent and, narrowed to single, into tmp_av. It is then
            // replaced by its mA equivalent before command 45 or 46 sends it.
            m.CopyVariable(u"loopCurrent", u"loopCurrent_local");
            tmp_av = ToSingle(m.GetFloatValue(u"loopCurrent"));
            m.AssignFloat(u"loopCurrent", Milliamperes(low, high, tmp_av));
            if (m.Send(command, status)) return true;
            const std::uint8_t code = status.ResponseCode();
            // Codes 3 and 4 are shown and force another pass with retry = 1. A zero code asks the
            // question: Yes (index 0) ends the loop and No (index 1) repeats it.
            if (code == 3 || code == 4) {
                if (m.DisplayResponseCode(command, status)) return true;
                retry = 1;
            } else if (status.ResponseCode() != 0) {
                if (m.DisplayResponseCode(command, status)) return true;
                if (m.EndAfterLastError(disp_string1)) return true;
            } else {
                if (m.SelectFromList(question, u"Yes;No", retry)) return true;
            }
        } while (retry != 0);
        return false;
    };

    slen1 = 60;
    slen2 = 60;
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    // The default scale equals the mA points, so an unchanged scale sends the meter readings
    // unchanged.
    low = 4.0f;
    high = 20.0f;
    // return_to_normal guards the run until command 40 fixes the output, and
    // leave_fixed_current_mode replaces it from then on.
    m.AddAbortMethod(u"return_to_normal");
    do {
        // Proceed is index 0, so retry stays 0 and the scale is kept. Change (1) edits both ends
        // and shows the scale again.
        m.LocalizeInto(disp_string2, u"Proceed;Change|fr|Exécuter;Modifier|de|Weiter;Aendern|kt|tudukeru;hennkou");
        if (m.SelectFromList(u"Trim will be scaled from %[.2f]{low} to %[.2f]{high}.", disp_string2, retry)) return;
        if (retry != 0) {
            do {
                if (m.EditLocalVariable(u"Set scale- Lo output value", low)) return;
                if (m.EditLocalVariable(u"Set scale- Hi output value", high)) return;
                // A zero span is refused and both ends are edited again, since Milliamperes
                // divides by it.
                if (Span(high, low) == 0.0)
                    if (m.Acknowledge(u"Difference between high output value and low output value is 0 which is "
                                      u"invalid"))
                        return;
            } while (Span(high, low) == 0.0);
        }
    } while (retry != 0);
    if (m.Acknowledge(u"Connect reference meter.")) return;
    if (m.Acknowledge(u"Setting field device output to 4.00 mA...")) return;
    if (fixOutput(4.0f)) return;
    m.RemoveAbortMethod(u"return_to_normal");
    m.AddAbortMethod(u"leave_fixed_current_mode");
    if (trimPass(low, 45, u"|en|Field device output is %[.2f]{low} mA. Does the reference meter indicate this output?"))
        return;
    if (m.Acknowledge(u"Setting field device output to 20.00 mA...")) return;
    if (fixOutput(20.0f)) return;
    if (trimPass(high, 46, u"|en|Field device output %[.2f]{high} mA. Does the reference meter indicate this output?"))
        return;
    // ProcessAbort is called on success too, while leave_fixed_current_mode is still registered.
    if (m.ProcessAbort()) return;
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
