// Flow simulation: the transmitter switched between normal flow measurement,
// an internal fixed or ramped simulated flow and an external simulation with
// the sensor offline; and the exit that returns it to normal measurement.
#include "methods/flow_simulation_methods.h"
#include "methods/flow_simulation_steps.h"

namespace ddk {

using namespace flow_simulation;

namespace {

// Index of the fourth entry, Exit, in the operating mode list; choosing it ends the mode loop.
constexpr std::int32_t Exit = 3;

// The %{n} markers in these prompts refer to varid slots. Slot 0 holds the units id and slot 7 the
// upper limit id; LookUpIds fills both before each prompt.
constexpr Text ChooseUnitsText = u"|en|Choose units:";
// The order sets choice3: 0 for percent of range, 1 for flow units.
constexpr Text UnitsOptions = u"Percent of Range;Flow Units";
constexpr Text FixedPrompt = u"|en|Enter flow rate between 0.0 and %[.1f]{7} %{0}";
constexpr Text MinimumPrompt = u"|en|Enter minimum flow rate between 0.0 and %[.1f]{7} %{0}";

// The percent entries name simulation_flow_min twice. The flow unit entries pair it with
// simulation_flow_min_local, which the flow unit branches fill first.
constexpr FlowEntry FixedInPercent{FixedPrompt, u"simulation_flow_min", u"simulation_flow_min", false};
constexpr FlowEntry FixedInFlowUnits{FixedPrompt, u"simulation_flow_min", u"simulation_flow_min_local", false};
constexpr FlowEntry MinimumInPercent{MinimumPrompt, u"simulation_flow_min", u"simulation_flow_min", false};
constexpr FlowEntry MinimumInFlowUnits{MinimumPrompt, u"simulation_flow_min", u"simulation_flow_min_local", true};
// Its lower bound, %{1}, is slot 1 (simulation_flow_min), so the prompt shows the minimum just
// entered.
constexpr FlowEntry Maximum{u"|en|Enter maximum flow rate between %[.1f]{1} and %[.1f]{7} %{0}",
                            u"simulation_flow_max", u"simulation_flow_min_local", true};

// Fixed and ramped starts differ only in the message, number and flags they hand to StartInternal.
constexpr InternalStart FixedStart{u"|en|Internal 'Fixed Flow' simulation started.", 3, false, true};
constexpr InternalStart RampedStart{u"|en|Internal 'Ramped Flow' simulation started.", 12, true, false};

}  // namespace

ComPtr<IDDMethod> MethodAttrs_flowSimulationMethodJQW(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Simulate Flow");
}

// After checks on write protection, configuration and primary variable, it loops on a mode menu
// until Exit. Every branch lambda returns true when the run must end, and each caller returns at
// once.
void MethodBody_flowSimulationMethodJQW(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Int sim_state(u"sim_state");
    Int choice(u"choice");
    Int choice2(u"choice2");
    Int choice3(u"choice3");
    Int result(u"result");
    Int scratch(u"scratch");
    Float tfloat(u"tfloat");
    Float tfloat2(u"tfloat2");
    Float userval(u"userval");
    Ids varid(u"varid", 8);
    CharArray status(u"status", 3);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&sim_state, &choice, &choice2, &choice3, &result, &scratch, &tfloat, &tfloat2, &userval, &varid,
                 &status});
    // Shared by every EnterFlow call, so userval always holds the value most recently entered.
    const EntryLocals entry{varid, result, userval};

    // Sets simulation_enable to 0, clears the values and sends 189. A zero response code adds the
    // confirmation delay; ReplyCheck then judges the reply in every case.
    const auto normalFlow = [&] {
        if (DisconnectNote(m, sim_state)) return true;
        if (m.Delay(2, u"|en|Setting transmitter to normal 'Flow Measurement'...")) return true;
        m.SetIntegerValue(u"simulation_enable", 0);
        ClearSimulationValues(m);
        if (m.Send(189, status, scratch)) return true;
        if (status.ResponseCode() == 0)
            if (m.Delay(2, u"|en|Normal 'Flow Measurement' mode is active.")) return true;
        return m.ReplyCheck(189, status);
    };
    // Fixed flow is a minimum equal to the maximum with no ramp, so simulation_flow_max is copied
    // from the entered minimum and the ramp time is set to 0.
    const auto fixedFlow = [&] {
        if (m.Send(193, status)) return true;
        if (m.SelectFromList(ChooseUnitsText, UnitsOptions, choice3)) return true;
        // Percent branch: units code 57 and a preset of 100.0 come before the prompt, and the
        // limit is read from simUpperLimitPercent.
        if (choice3 == 0) {
            m.SetIntegerValue(u"simulation_units", 57);
            m.SetFloatValue(u"simulation_flow_min", 100.0f);
            if (LookUpIds(m, varid,
                          {{7, u"simUpperLimitPercent"}, {0, u"simulation_units"}, {1, u"simulation_flow_min"}}))
                return true;
            tfloat = ToSingle(m.GetFloatValue(u"simUpperLimitPercent"));
            if (EnterFlow(m, FixedInPercent, entry, 0.0f, tfloat)) return true;
        } else {
            // Flow unit branch: the units follow the primary variable, and the entry starts from
            // upperRange_value through the local copy.
            CopyPrimaryUnit(m);
            m.CopyVariable(u"simulation_flow_min", u"upperRange_value");
            m.CopyVariable(u"simulation_flow_min_local", u"simulation_flow_min");
            if (LookUpPrimaryUnit(m, varid, 0)) return true;
            if (LookUpIds(m, varid, {{1, u"simulation_flow_min"}, {7, u"simUpperLimitPV"}})) return true;
            tfloat = ToSingle(m.GetFloatValue(u"simUpperLimitPV"));
            if (EnterFlow(m, FixedInFlowUnits, entry, 0.0f, tfloat)) return true;
        }
        m.CopyVariable(u"simulation_flow_max", u"simulation_flow_min");
        m.SetFloatValue(u"simulation_ramp_time", 0.0f);
        return StartInternal(m, status, varid, scratch, FixedStart);
    };
    const auto rampedFlow = [&] {
        if (m.Send(193, status)) return true;
        // Preset before the units choice; the ramp time prompt below starts from the local
        // variable instead.
        m.SetFloatValue(u"simulation_ramp_time", 60.0f);
        if (m.SelectFromList(ChooseUnitsText, UnitsOptions, choice3)) return true;
        if (choice3 == 0) {
            m.SetIntegerValue(u"simulation_units", 57);
            m.SetFloatValue(u"simulation_flow_min", 0.0f);
            m.SetFloatValue(u"simulation_flow_max", 100.0f);
            if (LookUpIds(m, varid,
                          {{0, u"simulation_units"},
                           {1, u"simulation_flow_min"},
                           {2, u"simulation_flow_max"},
                           {7, u"simUpperLimitPercent"}}))
                return true;
            tfloat = ToSingle(m.GetFloatValue(u"simUpperLimitPercent"));
            if (EnterFlow(m, MinimumInPercent, entry, 0.0f, tfloat)) return true;
        } else {
            CopyPrimaryUnit(m);
            m.CopyVariable(u"simulation_flow_min", u"lowerRange_value");
            m.CopyVariable(u"simulation_flow_max", u"upperRange_value");
            m.CopyVariable(u"simulation_flow_min_local", u"simulation_flow_min");
            if (LookUpPrimaryUnit(m, varid, 0)) return true;
            if (LookUpIds(m, varid,
                          {{1, u"simulation_flow_min"}, {2, u"simulation_flow_max"}, {7, u"simUpperLimitPV"}}))
                return true;
            tfloat = ToSingle(m.GetFloatValue(u"simUpperLimitPV"));
            if (EnterFlow(m, MinimumInFlowUnits, entry, 0.0f, tfloat)) return true;
        }
        // The maximum's lower bound is the minimum just entered. For example, a minimum of 20.0
        // with an upper limit of 100.0 allows maxima from 20.0 to 100.0.
        tfloat2 = userval;
        if (EnterFlow(m, Maximum, entry, tfloat2, tfloat)) return true;
        // Starts from whatever the local holds, not from the 60 s above.
        if (m.EditDeviceVariable(u"|en|Enter ramp time in seconds", u"simulation_ramp_time_local", result)) return true;
        m.CopyVariable(u"simulation_ramp_time", u"simulation_ramp_time_local");
        return StartInternal(m, status, varid, scratch, RampedStart);
    };
    const auto internalFlow = [&] {
        if (DisconnectNote(m, sim_state)) return true;
        if (m.Acknowledge(u"|en|Internal flow simulation does not provide a calibration source."
                          u"\r\n"
                          u"If traceability is required, use an external source with"
                          u" selection as 'External Simulation' from menu option."))
            return true;
        if (m.SelectFromList(u"|en|Choose simulation type:", u"|en|Fixed Flow;Ramped Flow", choice2)) return true;
        // Only 0 and 1 start a simulation; any other choice2 returns false and goes back to the
        // mode menu.
        if (choice2 == 0 && fixedFlow()) return true;
        if (choice2 == 1 && rampedFlow()) return true;
        return false;
    };
    // Sets simulation_enable to 2 and sends 189. A nonzero code shows the reply and ends the
    // lambda with DisplayResponseCode's result. Otherwise it sends 152 and puts the shed_at_urv id
    // in slot 7 for the frequency message.
    const auto externalFlow = [&] {
        if (m.Delay(2, u"|en|Placing sensor offline...")) return true;
        ClearSimulationValues(m);
        m.SetIntegerValue(u"simulation_enable", 2);
        if (m.Send(189, status, scratch)) return true;
        if (status.ResponseCode() != 0) return m.DisplayResponseCode(189, status);
        if (m.Send(152, status)) return true;
        if (m.GetVariableId(u"shed_at_urv", varid, 7)) return true;
        return m.Acknowledge(u"|en|Sensor is offline. External signal source may be connected now."
                             u"\r\n"
                             u"'Upper Range Value' frequency is %[.3f]{7} Hz."
                             u"\r\n\r\n"
                             u"Press 'Next' to proceed.",
                             varid);
    };

    Settings(m);
    // Command 15 refreshes write_protect. scratch holds it only until the checks below; later it
    // is reused for send results.
    if (m.Send(15, status)) return;
    scratch = m.GetIntegerValue(u"write_protect");
    if (m.Send(190, status)) return;
    sim_state = m.GetIntegerValue(u"simulation_enable");
    // Only write_protect equal to 1 stops the method here. When simulation is active, the user may
    // force a reset first; both paths then call Abort.
    if (scratch == 1 && sim_state != 0) {
        if (m.SelectFromList(u"|en|Simulation is active and device is write protected."
                             u"\r\n"
                             u"Select Yes to force return to normal 'Flow Measurement' using 'Transmitter Reset'.",
                             u"|en|Yes - Force normal 'Flow Measurement';No - Leave flow simulation active", choice))
            return;
        if (choice != 0) {
            if (m.Acknowledge(RemainsActiveText)) return;
        } else {
            if (DisconnectNote(m, sim_state)) return;
            if (m.Acknowledge(u"|en|Warning: Resetting the transmitter will affect all outputs. Put loop in manual"))
                return;
            if (ResetTransmitter(m, status)) return;
        }
        if (m.Abort()) return;
    } else if (scratch == 1) {
        if (m.Acknowledge(u"|en|Write protection must be off to access flow simulation.")) return;
        if (m.Abort()) return;
    }
    // A set bit with mask 8 in device_specific_status_1 stops the method with the invalid
    // configuration message.
    if ((m.GetIntegerValue(u"device_specific_status_1") & 8) != 0) {
        if (m.Acknowledge(u"|en|The device has an invalid configuration. Please check the alert "
                          u"section or consult the manual for assistance. Restart method when"
                          u" device is in good condition."))
            return;
        if (m.Abort()) return;
    }
    if (m.GetIntegerValue(u"primary_variable_code") == 6) {
        if (m.Acknowledge(u"|en|'Primary Variable' must be set to 'Volume Flow', 'Velocity Flow', 'Mass Flow' or "
                          u"'Corrected Volume Flow'"
                          u" in order to run the flow simulation. Method will abort."))
            return;
        if (m.Abort()) return;
    }
    // Registered after all entry checks, so the early aborts above do not run the exit method.
    m.AddAbortMethod(u"exitFlowSimMethodJQW");
    if (m.Acknowledge(sim_state != 0 ? Text(u"|en|'Flow Simulation' is active. Loop may already be in manual.")
                                     : Text(u"|en|Warning: 'Flow Simulation' will affect all outputs."
                                            u"\r\n"
                                            u"Put loop in manual.")))
        return;

    // Slot 4 (simulation_enable) feeds the menu's %{4}. The branches later overwrite slots 0, 1, 2
    // and 7, which the menu does not read.
    if (LookUpIds(m, varid,
                  {{0, u"simulation_units"},
                   {1, u"simulation_flow_min"},
                   {2, u"simulation_flow_max"},
                   {3, u"simulation_ramp_time"},
                   {4, u"simulation_enable"}}))
        return;
    if (LookUpPrimaryUnit(m, varid, 5)) return;
    if (m.GetVariableId(u"upperRange_value", varid, 6)) return;
    // Every pass ends through ProcessAbort, so the exit method runs after it.
    choice = 0;
    while (choice != Exit) {
        // Command 190 re-reads simulation_enable on each pass, so the menu shows the mode the last
        // branch left.
        if (m.Send(190, status)) return;
        sim_state = m.GetIntegerValue(u"simulation_enable");
        if (m.SelectFromList(u"|en|Present Mode: %{4}"
                             u"\r\n\r\n"
                             u"Choose operating mode:",
                             u"|en|Normal Flow Measurement;Internal Flow Simulation;"
                             u"External Flow Simulation (Sensor offline);Exit",
                             choice, varid))
            return;
        if (choice == 0 && normalFlow()) return;
        if (choice == 1 && internalFlow()) return;
        if (choice == 2 && externalFlow()) return;
        if (m.ProcessAbort()) return;
    }
}

ComPtr<IDDMethod> MethodAttrs_exitFlowSimMethodJQW(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Flow Simulation Exit");
}

// Reads simulation_enable. When it is 0, the method only shows the return-to-loop note; otherwise
// the user chooses whether to leave simulation.
void MethodBody_exitFlowSimMethodJQW(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Int condition(u"condition");
    Int choice(u"choice");
    Int scratch(u"scratch");
    CharArray status(u"status", 3);
    Ids varid(u"varid", 1);
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&condition, &choice, &scratch, &status, &varid});

    // Every value but 0 counts as write protected, 251 ("None") included.
    const auto forcedReturn = [&] {
        if (m.SelectFromList(u"|en|Transmitter is write protected. Do you wish to force exit"
                             u" from 'Flow Simulation' by resetting transmitter?",
                             u"|en|Yes - Reset transmitter;No - Leave simulation active", scratch))
            return true;
        // Any nonzero scratch means No: simulation stays on and the remains-active note is shown.
        if (scratch != 0) return m.Acknowledge(RemainsActiveText);
        if (DisconnectNote(m, condition)) return true;
        return ResetTransmitter(m, status);
    };
    const auto returnToNormal = [&] {
        if (DisconnectNote(m, condition)) return true;
        if (m.Delay(2, u"|en|Returning to normal 'Flow Measurement'...")) return true;
        m.SetIntegerValue(u"simulation_enable", 0);
        ClearSimulationValues(m);
        if (m.Send(189, status)) return true;
        // A zero code confirms the return. Otherwise the coded reply is followed by the warning
        // that the return was not confirmed.
        if (status.ResponseCode() == 0) return m.Acknowledge(ReturnLoopText);
        if (m.DisplayResponseCode(189, status)) return true;
        return m.Acknowledge(u"|en|Warning: Return to normal 'Flow Measurement' was not confirmed."
                             u" Do not return loop to automatic control.");
    };
    const auto simulationActive = [&] {
        if (m.SelectFromList(u"|en|Exit Flow Simulation Configuration"
                             u"\r\n\r\n"
                             u"Do you want to return to normal 'Flow Measurement'?",
                             u"Yes;No - Remain in simulation", choice))
            return true;
        if (choice != 0)
            return m.Acknowledge(u"|en|Remaining in 'Flow Simulation'"
                                 u"\r\n\r\n"
                                 u"Warning: 'Flow Simulation' remaining active."
                                 u" Do not return loop to automatic control."
                                 u"\r\n\r\n"
                                 u"Note: The transmitter will reject"
                                 u" any attempt to change its configuration while 'Flow Simulation' is active. The"
                                 u" response in this case will be Access Restricted.");
        if (m.Send(15, status)) return true;
        scratch = m.GetIntegerValue(u"write_protect");
        // A nonzero write_protect sends the user to the forced reset offer instead of the plain
        // return.
        return scratch != 0 ? forcedReturn() : returnToNormal();
    };

    Settings(m);
    if (m.Send(190, status)) return;
    condition = m.GetIntegerValue(u"simulation_enable");
    if (m.GetVariableId(u"simulation_enable", varid, 0)) return;
    if (condition == 0) {
        if (m.Acknowledge(ReturnLoopText)) return;
    } else {
        if (simulationActive()) return;
    }
}

}  // namespace ddk
