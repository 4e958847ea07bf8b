// The density test calculation, the local display configuration and the
// signal-processing optimisation, whose density pick the basic setup shares.
#include <algorithm>
#include <array>

#include "methods/density_steps.h"
#include "methods/flow_configuration_methods.h"

namespace ddk {

namespace {

// Indexes of "Yes;No" and "Yes;No;Re-enter".
constexpr std::int32_t Yes = 0;
// Index of No in either list; a further-calculation answer equal to it ends the density test loop.
constexpr std::int32_t No = 1;
// Picked in the optimisation's three-choice list, it repeats the pick without sending anything.
constexpr std::int32_t ReEnter = 2;

// ------------------------------------------------------------ display

constexpr std::uint8_t InvalidFlangeType = 9;
// Reply codes of command 129 that the display method answers with its own texts; 9 and 11 end the
// method, 13 sends the user back to the selection.
constexpr std::uint8_t InvalidWettedMaterial = 11;
constexpr std::uint8_t InvalidDisplayOption = 13;

// ------------------------------------------------------------ signal processing

// A table of density steps: the step variable and its codes, which are the
// same steps in digitalFilterControlCode.
struct DensitySteps {
    // Name of the variable the user picks the step in; its id also goes into slot 3 of the id
    // array.
    Text variable;
    // Both bounds are inclusive, as Holds tests them.
    std::int16_t lowest;
    std::int16_t highest;

    // For MetricSteps both 40 and 52 hold, while 39 and 53 do not.
    bool Holds(std::int16_t code) const { return code >= lowest && code <= highest; }
};

// Both tables hold thirteen codes and do not overlap, so a code in force belongs to at most one of
// them.
constexpr DensitySteps MetricSteps{u"filtAdjDensSI", 40, 52};
constexpr DensitySteps EnglishSteps{u"filtAdjDensEngl", 20, 32};
// The density units (g/Cucm, kg/Cum, g/L) that take the metric steps.
constexpr std::array<std::int32_t, 3> MetricDensityUnits = {91, 92, 97};

// A unit in MetricDensityUnits picks the metric table; any other value picks the English one, so
// 92 gives MetricSteps and 95 gives EnglishSteps.
const DensitySteps& StepsFor(std::int32_t densityUnit) {
    const bool metric =
        std::find(MetricDensityUnits.begin(), MetricDensityUnits.end(), densityUnit) != MetricDensityUnits.end();
    return metric ? MetricSteps : EnglishSteps;
}

}  // namespace

// Fills slots 0 and 1 of varid with the fixed density and its units for the prompt, lets the user
// pick a step, copies it into digitalFilterControlCode and puts the step variable's id in slot 3;
// true from any call ends the caller at once.
bool PickDensityStep(MethodRun& m, Ids& varid, Int& scratch, ControlCodeReads reads) {
    if (m.GetVariableIds({u"fixedProcessDensity", u"fixedProcDensityUnits"}, varid)) return true;
    // The units choose the table by way of scratch, the caller's local.
    scratch = m.GetIntegerValue(u"fixedProcDensityUnits");
    const DensitySteps& steps = StepsFor(scratch);
    // Each call reads the host again.
    const auto code = [&] { return m.GetIntegerValue(u"digitalFilterControlCode"); };
    bool inForce = false;
    // Once tests a single read; OncePerBound reads the code for each bound, so the two ways agree
    // unless the host's value changes between the reads.
    if (reads == ControlCodeReads::Once) {
        inForce = steps.Holds(code());
    } else {
        const bool notBelow = code() >= steps.lowest;
        const bool notAbove = code() <= steps.highest;
        inForce = notBelow && notAbove;
    }
    // The pick starts at the step in force.
    if (inForce) m.CopyVariable(steps.variable, u"digitalFilterControlCode");
    // Where no step was in force, the pick starts from whatever the step variable already held.
    if (m.EditDeviceVariable(u"Optimize Signal Processing"
                             u"\r\n"
                             u"\r\n"
                             u"Select a value to automatically configure the 'Signal Processing'. "
                             u"Choose the value that is closest to the 'Process Density' without exceeding it. "
                             u"\r\n"
                             u"'Fixed Process Density' is %[.6f]{0} %{1}.",
                             steps.variable, varid))
        return true;
    // The picked step is written to digitalFilterControlCode before either caller sends command
    // 147.
    m.CopyVariable(u"digitalFilterControlCode", steps.variable);
    // Slot 3 lets the caller's prompts show the pick as %{3}.
    return m.GetVariableId(steps.variable, varid, 3);
}

// ------------------------------------------------------------ density test

ComPtr<IDDMethod> MethodAttrs_testCalcMethod_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Density Test Calculation");
}

// Asks for a temperature and its units, has the device calculate a density at it with commands 213
// and 216, shows the result, and repeats until the user declines a further calculation.
void MethodBody_testCalcMethod_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Int choice1(u"choice1");
    Int result(u"result");
    Int retry(u"retry");
    Int testCalcTempUnit_tem(u"testCalcTempUnit_tem");
    Ids varid(u"varid", 4);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&status, &choice, &choice1, &result, &retry, &testCalcTempUnit_tem, &varid});
    // The answer to a further-calculation question is kept in no local.
    Int further(u"further");

    // retry is the loop flag: 0 keeps asking, 1 ends.
    retry = 0;
    m.UsualSettings();
    if (m.LoopWarning()) return;
    m.SetRetryCount(3);
    // Slots 0 to 3 hold the test temperature, its units, the calculated density and the density
    // units, read by the prompts as {0} to {3}.
    if (m.GetVariableIds({u"testCalcTempValue", u"testCalcTempUnit", u"testCalcDensity", u"fixedProcDensityUnits"},
                         varid))
        return;
    // Only a result of 0 enters the calculation loop; any other goes straight to the closing
    // message.
    if (m.EditDeviceVariable(u"Temperature Units"
                             u"\r\n"
                             u"Select the 'Temperature Units':",
                             u"testCalcTempUnit", result))
        return;
    // The chosen unit is kept in a local and written back to the host at the start of each pass.
    testCalcTempUnit_tem = m.GetIntegerValue(u"testCalcTempUnit");
    if (result == 0) {
        while (retry == 0) {
            m.SetIntegerValue(u"testCalcTempUnit", static_cast<std::int16_t>(testCalcTempUnit_tem));
            if (m.GetVariableId(u"testCalcTempUnit", varid, 1)) return;
            // The temperature is edited in a local copy and only then copied to testCalcTempValue,
            // whose id the question shows through slot 0.
            if (m.EditDeviceVariable(u"|en|Test Calculation Temperature"
                                     u"\r\n"
                                     u"Enter the desired temperature for density calculation in %{1}:",
                                     u"testCalcTempValue_local", result, varid))
                return;
            m.CopyVariable(u"testCalcTempValue", u"testCalcTempValue_local");
            if (m.SelectFromList(u"|en|Density Test Calculation"
                                 u"\r\n"
                                 u"Do you want to perform the 'Density Test Calculation'"
                                 u" at %[.1f]{0} %{1}?",
                                 u"Yes;No", choice, varid))
                return;
            if (choice == Yes) {
                // A refusal is shown and ends the pass, without a question.
                if (m.Send(213, status)) return;
                if (status.ResponseCode() != 0) {
                    if (m.DisplayResponseCode(213, status)) return;
                    // retry stays 0, so the loop starts again at the temperature prompt.
                    continue;
                }
                // Command 216 is sent only after this wait following command 213.
                if (m.Delay(2, u"")) return;
                if (m.Send(216, status)) return;
                if (status.ResponseCode() != 0) {
                    if (m.DisplayResponseCode(216, status)) return;
                    continue;
                }
                if (m.Acknowledge(u"|en|Density Test Calculation"
                                  u"\r\n"
                                  u"Calculated Density = %[.6f]{2} %{3}.",
                                  varid))
                    return;
                if (m.SelectFromList(u"Density Test Calculation"
                                     u"\r\n"
                                     u"Do you want to perform the 'Density Test Calculation'"
                                     u" at different temperature?",
                                     u"Yes;No", further))
                    return;
            } else {
                if (m.SelectFromList(u"|en|Density Test Calculation"
                                     u"\r\n"
                                     u"\r\n"
                                     u"Do you want to perform the 'Density Test"
                                     u" Calculation' at different temperature?",
                                     u"Yes;No", further))
                    return;
            }
            // Only No ends the loop; further is never reset, but every pass that reaches this test
            // has just set it.
            if (further == No) retry = 1;
        }
    }
    if (m.Acknowledge(ReturnLoopText)) return;
}

// ------------------------------------------------------------ display

ComPtr<IDDMethod> MethodAttrs_configure_display_method_basic(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Configure Display");
}

// Reads with command 128, then lets the user edit displayInstallation and sends it with command
// 129 until the device takes it or one of its refusals ends the method.
void MethodBody_configure_display_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    if (m.SendCommand(128)) return;
    // refusals lives across passes and is handed to GiveUpInAbort each time the display option is
    // refused.
    for (std::int32_t refusals = 0;;) {
        if (m.EditDeviceVariable(u"|en|Select the parameters to show on the device display. Please note at least one "
                                 u"parameter must be selected to avoid an invalid configuration.",
                                 u"displayInstallation"))
            return;
        if (m.Send(129, status)) return;
        // At most one of the tests holds: the buffer keeps the code.
        if (status.ResponseCode() == InvalidFlangeType)
            if (m.Acknowledge(u"|en|The 'Flange Type' is having an invalid value."
                              u"\r\n"
                              u"Please try configuring the display after setting Flange"
                              u" Type to a valid value. Method will now end."))
                return;
        // After its text this refusal also aborts, unlike the invalid flange type, which only
        // leaves the loop.
        if (status.ResponseCode() == InvalidWettedMaterial) {
            if (m.Acknowledge(u"|en|The 'Wetted Material' is having an invalid value."
                              u"\r\n"
                              u"Please try configuring the display after setting"
                              u" 'Wetted Material' to a valid value. Method will now end."))
                return;
            if (m.Abort()) return;
        }
        // Only this refusal leads back to the selection.
        if (status.ResponseCode() == InvalidDisplayOption)
            if (m.Acknowledge(u"|en|Choose at least one parameter to be shown on the device display.")) return;
        const std::uint8_t code = status.ResponseCode();
        // Every other code, 0 included, is handed to AbortOnRefusal.
        if (code != InvalidFlangeType && code != InvalidWettedMaterial && code != InvalidDisplayOption)
            if (m.AbortOnRefusal(129, status)) return;
        // Acceptance and both other refusals leave the loop and reach the closing message, unless
        // an earlier call ended the method.
        if (status.ResponseCode() != InvalidDisplayOption) break;
        // Only the device ends this loop where no abort can.
        if (m.GiveUpInAbort(refusals, DisplayNotAcceptedText)) return;
    }
    if (m.Acknowledge(u"Display configure ended.")) return;
}

// ------------------------------------------------------------ signal processing

ComPtr<IDDMethod> MethodAttrs_optimize_signal_processing_method_basic(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Optimize Signal Processing");
}

// Lets the user pick a density step and send it with command 147, picking again after a refusal at
// the filter index limit or a Re-enter choice.
void MethodBody_optimize_signal_processing_method_basic(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                                        IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Ids varid(u"varid", 4);
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Int scratch(u"scratch");
    Int reenter(u"reenter");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&varid, &status, &choice, &scratch, &reenter});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    do {
        // Cleared on each pass so that only a limit refusal or Re-enter repeats it.
        reenter = 0;
        // Here the control code is read once for both bounds.
        if (PickDensityStep(m, varid, scratch, ControlCodeReads::Once)) return;
        // %{3} shows the step variable whose id the pick put in slot 3.
        if (m.SelectFromList(u"|en|Optimize Signal Processing"
                             u"\r\n"
                             u"\r\n"
                             u"Do you want to send the signal processing density of %{3}?",
                             u"|en|Yes;No;Re-enter", choice, varid))
            return;
        if (choice == Yes) {
            if (m.Send(147, status)) return;
            // At the limit the user is sent back to pick another step; any other code goes to
            // ReplyCheck.
            if (status.ResponseCode() == FilterIndexAtLimit) {
                if (m.Acknowledge(u"Select another value to automatically configure the signal processing")) return;
                reenter = 1;
            } else if (m.ReplyCheck(147, status)) {
                return;
            }
        } else if (choice == ReEnter) {
            reenter = 1;
        }
    } while (reenter == 1);
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
