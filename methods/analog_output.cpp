// The analog output methods: factory trim recall, damping of the primary
// variable, the 4 mA and 20 mA trim, and the analog output wizard; and the
// primary-variable steps that the basic setup shares with them.
#include <cstdint>

#include "methods/output_methods.h"

namespace ddk {

namespace {

// The damping of the primary variable: the DAMPING_VALUE member of its
// collection, chosen by the primary variable code read afresh before each
// of the two tests.
struct Damping {
    // The name of the damping variable to edit and check.
    Text variable;
    // Chooses between the temperature and flow prompts, ranges and confirmations.
    bool temperature;
};

// Code 6 selects temperature damping and code 12 corrected volume flow damping. Any other code,
// for example 5, falls to flowDampingValue with temperature false. The code is read separately for
// each test.
Damping PrimaryDamping(MethodRun& m) {
    if (m.GetIntegerValue(u"primary_variable_code") == 6) return {u"procTempDampingValue", true};
    if (m.GetIntegerValue(u"primary_variable_code") == 12) return {u"correctedVolumeFlowDampingValue", false};
    return {u"flowDampingValue", false};
}

// ------------------------------------------------------------ damping method

constexpr MemberSite DampingUnitSite{
    u"DIGITAL_UNITS",
    u"5F2B0301methods_basic.dd:2691, 47: reference must evaluate to collections",
    u"5F2B0301methods_basic.dd:2691, 83: reference evaluates to Nothing",
    u"5F2B0301methods_basic.dd:2691, 83: reference must evaluate to Variable",
};

// {0} is filled from slot 0 of the id list passed to SelectFromList, printed with one decimal.
constexpr Text TemperatureDampingConfirmation =
    u"|en|Damping\r\n\r\n"
    u"The current temperature 'Damping' is %[.1f]{0} s.\r\n\r\n"
    u"Do you want to send this 'Damping'?";
constexpr Text FlowDampingConfirmation =
    u"|en|Damping\r\n\r\n"
    u"The current flow 'Damping' is %[.1f]{0} s.\r\n\r\n"
    u"Do you want to send this 'Damping'?";

// ------------------------------------------------------------ analog trim

// One end point of the trim.
struct TrimPoint {
    // The text acknowledged before the output is fixed at this point.
    Text setting;
    // The level in mA written to loopCurrent before command 40, and again after each trim send.
    float level;
    // The trim command sent with the reference meter reading for this point.
    std::int32_t command;
    // From the first fixing of the output on, leave_fixed_current_mode
    // replaces return_to_normal.
    bool fixesTheOutputFirst;
};


// Trimmed in order: 4 mA with command 45 first, then 20 mA with command 46. Only the first point
// swaps the abort methods.
constexpr TrimPoint TrimPoints[] = {
    {u"Setting field device output to 4.00 mA...", 4.0f, 45, true},
    {u"Setting field device output to 20.00 mA...", 20.0f, 46, false},
};

// ------------------------------------------------------------ analog output wizard

// The variables of a primary variable's collection that the wizard names,
// rows in the order they are tested.
struct PrimaryVariable {
    // The value of primary_variable_code that selects this row.
    std::int16_t code;
    Text lowerSensorLimit;
    Text units;
    Text upperSensorLimit;
    Text minimumSpan;
};

// Codes 6, 0, 4, 5 and 12 have rows. For any other code, ForPrimaryVariable runs nothing and
// returns false, so no id is set and no units are edited.
constexpr PrimaryVariable PrimaryVariables[] = {
    {6, u"procTempLowerSensorLimit", u"processTempUnits", u"procTempUpperSensorLimit", u"minimumSpanMeas"},
    {0, u"flowVolLowerSensorLimit", u"volumeFlowUnits", u"flowVolUpperSensorLimit", u"minimumSpanVol"},
    {4, u"flowVelLowerSensorLimit", u"velocityFlowUnits", u"flowVelUpperSensorLimit", u"minimumSpanVel"},
    {5, u"flowMassLowerSensorLimit", u"massFlowUnits", u"flowMassUpperSensorLimit", u"minimumSpanMass"},
    {12, u"correctedVolumeFlowLowerSensorLimit", u"correctedVolumeUnit", u"correctedVolumeFlowUpperSensorLimit",
     u"correctedVolumeFlowminimumSpan"},
};

// The error codes of command 51 (its table holds no warnings).
constexpr std::uint8_t VariableAssignmentErrors[] = {2, 5, 6, 7, 16, 32};

// `each` for the row of the primary variable, every row tested with the code
// read afresh; true where the abort exit ran.
template <class Each>
bool ForPrimaryVariable(MethodRun& m, const Each& each) {
    // The codes in the table differ, so at most one row runs, unless the code changes while the
    // rows are read.
    for (const PrimaryVariable& row : PrimaryVariables)
        if (m.GetIntegerValue(u"primary_variable_code") == row.code)
            if (each(row)) return true;
    return false;
}

constexpr Text RangeValuesNotAccepted = u"|en|Warning: The field device did not accept the range values.";

constexpr Text TemperatureDampingPrompt =
    u"Primary Variable Damping\r\n\r\n"
    u"Enter the 'First-order Damping' for the temperature 'Primary Variable':";
constexpr Text FlowDampingPrompt =
    u"Primary Variable Damping\r\n\r\n"
    u"Enter the 'First-order Damping' for the flow 'Primary Variable':";

}  // namespace

// ------------------------------------------------------------ primary variable steps

PrimaryVariableList PrimaryVariableListForMode(MethodRun& m) {
    // Transmitter mode 1 offers the list that includes temperature. Every other mode offers the
    // list without it.
    if (m.GetIntegerValue(u"transmitter_mode") == 1) return {true, u"primary_variable_code_local_ex"};
    return {false, u"primary_variable_code_local_ex_no_PT"};
}

// The current code is copied into the list variable first, so the editor opens on it. The edited
// choice is then copied back into primary_variable_code.
bool ChoosePrimaryVariable(MethodRun& m, Text list) {
    m.CopyVariable(list, u"primary_variable_code");
    if (m.EditDeviceVariable(u"|en|Primary Variable\r\n\r\nSelect the 'Primary Variable' for the 'Analog Output':",
                             list))
        return true;
    // This copy is skipped when the edit ran the abort exit, so the code keeps its old value.
    m.CopyVariable(u"primary_variable_code", list);
    return false;
}

bool EditPrimaryVariableUnits(MethodRun& m) {
    // The prompt is shown only for a row whose code matches. An unknown code leaves the units
    // unedited.
    return ForPrimaryVariable(m, [&](const PrimaryVariable& pv) {
        return m.EditDeviceVariable(u"Primary Variable Units\r\n\r\nSelect the units for the 'Primary Variable':",
                                    pv.units);
    });
}

// Reply codes 9, 10, 11, 12 and 14 are the ones for which the user is asked whether to enter the
// range values again.
bool AsksToReenterRangeValues(std::uint8_t code) {
    constexpr std::uint8_t RangeErrors[] = {9, 10, 11, 12, 14};
    return Among(code, RangeErrors);
}

// ------------------------------------------------------------ factory trim recall

ComPtr<IDDMethod> MethodAttrs_recallFactTrimMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Restore");
}

void MethodBody_recallFactTrimMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    CharArray status(u"status", 3);
    Int choice(u"choice");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &choice});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    m.SetRetryCount(3);
    if (m.Acknowledge(u"Warning: Changing configuration will affect output. Put loop in manual.")) return;
    // choice becomes the index of the pick: 0 for Yes, 1 for No. No sends nothing and goes
    // straight to the closing message.
    if (m.SelectFromList(u"Recall factory Digital-to-Analog Trim?", u"Yes;No", choice)) return;
    if (choice == 0) {
        // recallType 0 is set before command 181 is sent.
        m.AssignInteger(u"recallType", 0);
        if (m.Send(181, status)) return;
        // Reply code 2 gets its own message. Any other code other than 0 is shown as a response
        // code. Code 0 reports the restore for a delay of 3.
        if (status.ResponseCode() == 2) {
            if (m.Acknowledge(u"Factory trim value not available.")) return;
        } else if (status.ResponseCode() != 0) {
            if (m.DisplayResponseCode(181, status)) return;
        } else {
            if (m.Delay(3, u"Factory calibration values restored.")) return;
        }
    }
    if (m.Acknowledge(ReturnLoopText)) return;
}

// ------------------------------------------------------------ damping

ComPtr<IDDMethod> MethodAttrs_set_damping_method_basic(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Damping");
}

void MethodBody_set_damping_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                         IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    // Slot 0 holds the upper range value, slot 1 the lower range value and slot 2 the digital
    // units, as the edit prompts use them. Slot 0 is replaced before the confirmation.
    Ids varid(u"varid", 3);
    CharArray status(u"status", 3);
    Int reenter(u"reenter");
    Int doagain(u"doagain");
    // The confirmation's answer is kept in no local of the method.
    Int answer(u"answer");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &varid, &reenter, &doagain});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    // The outer loop repeats the whole edit when the user picks Re-enter. The inner loop repeats
    // only while the entered damping is out of range.
    do {
        reenter = 0;
        do {
            doagain = 0;
            if (m.GetVariableId(u"upperRange_value", varid, 0)) return;
            if (m.GetVariableId(u"lowerRange_value", varid, 1)) return;
            // DampingUnitSite names the DIGITAL_UNITS member and carries one message for each way
            // its resolution can fail.
            if (m.GetVariableId(m.ResolveDeviceVariableMember(DampingUnitSite), varid, 2)) return;
            // PrimaryDamping is called again for the check and for the confirmation, so each step
            // follows the primary variable code as it is read at that moment.
            const Damping edited = PrimaryDamping(m);
            if (m.EditDeviceVariable(edited.temperature ? TemperatureDampingEdit : FlowDampingEdit, edited.variable,
                                     varid))
                return;
            const Damping checked = PrimaryDamping(m);
            const DampingRange& range = checked.temperature ? TemperatureDampingRange : FlowDampingRange;
            // Each bound is tested on a reading of its own; a value that is
            // not a number is out of range.
            const double notBelow = m.GetFloatValue(checked.variable);
            const double notAbove = m.GetFloatValue(checked.variable);
            // Both readings must lie within the range. For example, a reading above range.high
            // shows the out-of-range text and sets doagain, so the edit is asked for again.
            if (!(notBelow >= range.low && notAbove <= range.high)) {
                if (m.Acknowledge(range.outOfRange)) return;
                doagain = 1;
            }
        } while (doagain == 1);
        const Damping confirmed = PrimaryDamping(m);
        // Slot 0 now names the damping variable, so {0} in the confirmation prints the value just
        // entered.
        if (m.GetVariableId(confirmed.variable, varid, 0)) return;
        if (m.SelectFromList(confirmed.temperature ? TemperatureDampingConfirmation : FlowDampingConfirmation,
                             u"|en|Yes;No;Re-enter", answer, varid))
            return;
        // Answer 0 (Yes) sends command 34. Answer 1 (No) sends nothing and leaves both loops.
        // Answer 2 (Re-enter) sets reenter and starts the outer loop again.
        if (answer == 0) {
            if (m.SendAndShow(34, status)) return;
        } else if (answer == 2) {
            reenter = 1;
        }
    } while (reenter == 1);
    if (m.Acknowledge(ReturnLoopText)) return;
}

// ------------------------------------------------------------ analog trim

ComPtr<IDDMethod> MethodAttrs_transmitter_dac_trim_basic(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Analog Trim");
}

void MethodBody_transmitter_dac_trim_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Int retry(u"retry");
    CharArray status(u"status", 3);
    Ids var_ids(u"var_ids", 2);
    CharArray disp_string1(u"disp_string1", 60);
    CharArray disp_string2(u"disp_string2", 60);
    Int slen1(u"slen1");
    Int slen2(u"slen2");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&retry, &status, &var_ids, &disp_string1, &disp_string2, &slen1, &slen2});

    // The output fixed at the point's level, then reference readings trimmed
    // until the user finds the output equal to the reference meter.
    const auto pointTrim = [&](const TrimPoint& point) {
        // The lambda returns true only when a call ran the abort exit, and the caller then returns
        // at once.
        if (m.Acknowledge(point.setting)) return true;
        m.AssignFloat(u"loopCurrent", point.level);
        if (m.Send(40, status)) return true;
        // A refused fixing shows its reply code, then EndAfterLastError decides with disp_string1
        // whether the run ends here.
        if (status.ResponseCode() != 0) {
            if (m.DisplayResponseCode(40, status)) return true;
            if (m.EndAfterLastError(disp_string1)) return true;
        }
        // Only the 4 mA point does this. Once the output is fixed, the abort method must be
        // leave_fixed_current_mode, and the 20 mA point finds it already registered.
        if (point.fixesTheOutputFirst) {
            m.RemoveAbortMethod(u"return_to_normal");
            m.AddAbortMethod(u"leave_fixed_current_mode");
            // Slot 0 of var_ids names loopCurrent, so {0} in the question below prints it.
            if (m.GetVariableId(u"loopCurrent", var_ids, 0)) return true;
        }
        std::int32_t refusals = 0;
        do {
            if (m.EditDeviceVariable(u"Enter reference meter value:", u"loopCurrent")) return true;
            if (m.Send(point.command, status)) return true;
            // loopCurrent goes back to the point's level after each send. The question therefore
            // prints that level, for example "Field device output 4.00 mA", and not the entered
            // meter value.
            m.AssignFloat(u"loopCurrent", point.level);
            const std::uint8_t code = status.ResponseCode();
            // Only refusals in a row hold an abort method's run.
            if (code == 0) refusals = 0;
            // Codes 3 and 4 are shown and force another meter entry by setting retry to 1. Any
            // other non-zero code goes through EndAfterLastError.
            if (code == 3 || code == 4) {
                if (m.DisplayResponseCode(point.command, status)) return true;
                retry = 1;
            } else if (status.ResponseCode() != 0) {
                if (m.DisplayResponseCode(point.command, status)) return true;
                if (m.EndAfterLastError(disp_string1)) return true;
            } else {
                // retry takes the index of the answer: 0 for Yes ends the loop for this point, 1
                // for No asks for another reference reading.
                m.LocalizeInto(disp_string2, u"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.");
                if (m.SelectFromList(u"|en|Field device output %[.2f]{0} mA- Is this equal to the reference meter?",
                                     disp_string2, retry, var_ids))
                    return true;
            }
            // GiveUpInAbort is consulted only when a send was refused and another pass follows.
            // Answered passes with code 0 reset the count instead.
            if (retry != 0 && code != 0 && m.GiveUpInAbort(refusals, OutputMayStillBeFixedText)) return true;
        } while (retry != 0);
        return false;
    };

    slen1 = 60;
    slen2 = 60;
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    if (m.Acknowledge(u"|en|This method will change device output.\r\nWarning- Remove loop from automatic control."))
        return;
    // Registered before the first fixing, so an abort before then runs return_to_normal.
    m.AddAbortMethod(u"return_to_normal");
    if (m.Acknowledge(u"Connect reference meter.")) return;
    for (const TrimPoint& point : TrimPoints)
        if (pointTrim(point)) return;
    // leave_fixed_current_mode ends the run.
    if (m.ProcessAbort()) return;
}

// ------------------------------------------------------------ analog output wizard

ComPtr<IDDMethod> MethodAttrs_ao_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Analog Output");
}

void MethodBody_ao_method_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Ids varid(u"varid", 3);
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Int pv_local_in(u"pv_local_in");
    Int send_orig_values(u"send_orig_values");
    Int doagain(u"doagain");
    Int retry(u"retry");
    Float ansi_lowerrangevalue(u"ansi_lowerrangevalue");
    Float ansi_upperrangevalue(u"ansi_upperrangevalue");
    // The re-entry answer is kept in no local of the method.
    Int answer(u"answer");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&status, &varid, &choice, &pv_local_in, &send_orig_values, &doagain, &retry, &ansi_lowerrangevalue,
                 &ansi_upperrangevalue});

    // The density is read afresh on each call, so the message and the loop test both see the value
    // just entered.
    const auto densityIsPositive = [&] { return m.GetFloatValue(u"fixedProcessDensity") > 0.0; };

    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;

    // The primary variable.
    const PrimaryVariableList list = PrimaryVariableListForMode(m);
    if (ChoosePrimaryVariable(m, list.variable)) return;
    // With the temperature list, the code is read from primary_variable_code. Otherwise it is read
    // from the list variable. The later steps branch on this value.
    pv_local_in = m.GetIntegerValue(list.withTemperature ? u"primary_variable_code" : list.variable);
    // Command 51 is sent with the new primary variable before any units or range values are edited
    // for it.
    if (m.SendAndShow(51, status)) return;
    // Going on would write the units, ranges and damping meant for the new
    // primary variable to the old one.
    if (Among(status.ResponseCode(), VariableAssignmentErrors)) {
        // The run ends whatever ProcessAbort returns.
        static_cast<void>(m.ProcessAbort());
        return;
    }

    // Its units.
    if (EditPrimaryVariableUnits(m)) return;
    // Command 44 is sent after the units edit, which may have been skipped for a code without a
    // row.
    if (m.SendAndShow(44, status)) return;

    // The fixed process density of mass flow.
    if (pv_local_in == 5) {
        if (m.EditDeviceVariable(u"|en|Process Density Units\r\n\r\nSelect the 'Process Density' units:",
                                 u"fixedProcDensityUnits"))
            return;
        // Repeats until the density is above 0. For example, entering 0 shows the message and asks
        // again.
        do {
            if (m.EditDeviceVariable(u"|en|Fixed Process Density\r\n\r\nSelect the 'Process Density':",
                                     u"fixedProcessDensity"))
                return;
            if (!densityIsPositive())
                if (m.Acknowledge(u"Enter a value greater than 0 to be a valid 'Fixed Process Density'.")) return;
        } while (!densityIsPositive());
        if (m.SendAndShow(150, status)) return;
    }

    // The range values against the sensor limits.
    if (m.SendAndShow(14, status)) return;
    retry = 0;
    std::int32_t refusals = 0;
    do {
        // Slot 0 takes the lower sensor limit and slot 1 the units, the names the lower range
        // prompt uses.
        if (ForPrimaryVariable(m, [&](const PrimaryVariable& pv) {
                if (m.GetVariableId(pv.lowerSensorLimit, varid, 0)) return true;
                return m.GetVariableId(pv.units, varid, 1);
            }))
            return;
        if (m.EditDeviceVariable(LowerRangePrompt, u"lowerRange_value", varid)) return;
        // Slot 0 is replaced by the upper sensor limit and slot 2 takes the minimum span. Slot 1
        // keeps the units.
        if (ForPrimaryVariable(m, [&](const PrimaryVariable& pv) {
                if (m.GetVariableId(pv.upperSensorLimit, varid, 0)) return true;
                return m.GetVariableId(pv.minimumSpan, varid, 2);
            }))
            return;
        if (m.EditDeviceVariable(pv_local_in == 6 ? TemperatureUpperRangePrompt : UpperRangePrompt, u"upperRange_value",
                                 varid))
            return;
        if (m.Send(35, status)) return;
        // For a range error the user chooses: Yes (answer 0) sets retry and asks again, No ends
        // the loop with the values refused.
        if (AsksToReenterRangeValues(status.ResponseCode())) {
            if (m.DisplayResponseCode(35, status)) return;
            if (m.SelectFromList(ReenterRangeValuesQuestion, u"Yes;No", answer)) return;
            retry = answer == 0 ? 1 : 0;
            refusals = 0;
        } else if (status.ResponseCode() != 0) {
            // After a "Yes" the values are asked for again.
            if (m.DisplayResponseCode(35, status)) return;
            // On the first pass retry is 0, so any other refusal is only shown and the loop ends.
            if (retry != 0 && m.GiveUpInAbort(refusals, RangeValuesNotAccepted)) return;
        } else {
            // A reply code of 0 always ends the loop.
            retry = 0;
        }
    } while (retry != 0);

    // The damping.
    const Damping damping = PrimaryDamping(m);
    if (m.EditDeviceVariable(damping.temperature ? TemperatureDampingPrompt : FlowDampingPrompt, damping.variable))
        return;
    if (m.SendAndShow(34, status)) return;
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
