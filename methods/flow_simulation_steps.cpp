// The steps that the flow simulation bodies share.
#include "methods/flow_simulation_steps.h"

namespace ddk::flow_simulation {

namespace {

// The unit variable of the primary variable, by primary_variable_code.
struct UnitRow {
    // The code is compared with primary_variable_code; the unit variable is the one ForPrimaryUnit
    // hands to its callback for a matching row.
    std::int16_t code;
    Text unitVariable;
};

// The codes are distinct, so a code that stays the same across the reads matches at most one row.
// A code in no row never runs the callback, and ForPrimaryUnit then returns false.
constexpr UnitRow UnitRows[] = {
    {6, u"processTempUnits"}, {0, u"volumeFlowUnits"},      {4, u"velocityFlowUnits"},
    {5, u"massFlowUnits"},    {12, u"correctedVolumeUnit"},
};

// Runs `each` with the unit variable of every row whose code matches a fresh
// read; true when `each` ended the run.
template <class Each>
bool ForPrimaryUnit(MethodRun& m, Each&& each) {
    // The code is read once per row, so up to five reads per call. The first row whose callback
    // returns true stops the search.
    for (const UnitRow& row : UnitRows)
        if (m.GetIntegerValue(u"primary_variable_code") == row.code && each(row.unitVariable)) return true;
    return false;
}

// Passed to GiveUpInAbort by EnterFlow each time the entered flow lies outside its bounds.
constexpr Text NoFlowEnteredText =
    u"|en|Warning: No flow rate within the limits was entered. Flow simulation was not started.";

// The {7} placeholder is filled from slot 7 of the ids that StartInternal passes to Acknowledge,
// so the caller must have looked that slot up first.
constexpr Text LimitText =
    u"|en|Simulation value greater than Upper Sensor Limit or beyond"
    u" Signal Generation Limit. Maximum Value = %[.1f]{7}";

}  // namespace

void Settings(MethodRun& m) {
    m.SetStatusBitsAction(255, 0);
    m.SetXmtrStatusBitsAction(255, 0);
    m.SetRetryCount(3);
}

bool DisconnectNote(MethodRun& m, std::int32_t state) {
    // Only state 2 shows the note. Returning false for other states lets callers go on as if the
    // note had been acknowledged.
    if (state != 2) return false;
    return m.Acknowledge(u"|en|If an external signal source is connected, disconnect it now.");
}

bool ResetTransmitter(MethodRun& m, CharArray& status) {
    // Each step returns true when the run ended, and that skips every later step. A nonzero
    // response code from command 42 is shown in place of the confirmation.
    if (m.Delay(2, u"|en|Resetting transmitter...")) return true;
    if (m.Send(42, status)) return true;
    if (status.ResponseCode() != 0) return m.DisplayResponseCode(42, status);
    return m.Acknowledge(u"Transmitter has been reset. Loop may be returned to automatic control.");
}

void ClearSimulationValues(MethodRun& m) {
    m.SetIntegerValue(u"simulation_units", 0);
    m.SetFloatValue(u"simulation_flow_min", 0.0f);
    m.SetFloatValue(u"simulation_flow_max", 0.0f);
    m.SetFloatValue(u"simulation_ramp_time", 0.0f);
}

bool LookUpIds(MethodRun& m, Ids& ids, std::initializer_list<IdSlot> slots) {
    // Stops at the first look-up that ends the run. Slots filled before it keep their ids.
    for (const IdSlot& s : slots)
        if (m.GetVariableId(s.variable, ids, s.slot)) return true;
    return false;
}

void CopyPrimaryUnit(MethodRun& m) {
    // The callback always returns false, so the search never stops early and ForPrimaryUnit's
    // result is always false. The cast only discards it.
    static_cast<void>(ForPrimaryUnit(m, [&](Text unit) {
        m.CopyVariable(u"simulation_units", unit);
        return false;
    }));
}

bool LookUpPrimaryUnit(MethodRun& m, Ids& ids, std::int32_t slot) {
    // True only when a matching row's look-up ended the run.
    return ForPrimaryUnit(m, [&](Text unit) { return m.GetVariableId(unit, ids, slot); });
}

bool EnterFlow(MethodRun& m, const FlowEntry& entry, const EntryLocals& locals, float lower, float upper) {
    // When `edited` is a separate local, every attempt copies it back into `flow`, so `flow` holds
    // the value that is checked.
    const bool local = entry.edited != entry.flow;
    for (std::int32_t refused = 0;;) {
        if (entry.loadEachAttempt) m.CopyVariable(entry.edited, entry.flow);
        if (m.EditDeviceVariable(entry.prompt, entry.edited, locals.result, locals.varid)) return true;
        if (local) m.CopyVariable(entry.flow, entry.edited);
        locals.userval = ToSingle(m.GetFloatValue(entry.flow));
        // With lower 0 and upper 10, 12 is refused and 10 is kept. A NaN userval fails `>= lower`
        // and is asked for again. A NaN upper makes `userval > upper` false, so it bounds nothing.
        if (locals.userval >= lower && !(locals.userval > upper)) return false;
        // Bounds that admit no value would hold an abort method's run for ever.
        if (m.GiveUpInAbort(refused, NoFlowEnteredText)) return true;
    }
}

bool StartInternal(MethodRun& m, CharArray& status, Ids& varid, Int& scratch, const InternalStart& kind) {
    if (m.Delay(2, u"|en|Starting flow simulation, actual flow will not be measured.")) return true;
    m.SetIntegerValue(u"simulation_enable", 1);
    // Only the two send overloads differ; keepsSendResult picks the one that also stores into
    // scratch.
    if (kind.keepsSendResult ? m.Send(189, status, scratch) : m.Send(189, status)) return true;
    if (status.ResponseCode() == 0) return m.Delay(2, kind.started);
    // Only limitCode leads to the limit path. Any other nonzero code is shown and ends the
    // evaluation.
    if (status.ResponseCode() != kind.limitCode) return m.DisplayResponseCode(189, status);
    // Command 193 goes before the limit message, so the limit it shows is read again from the
    // device.
    if (m.Send(193, status)) return true;
    if (kind.readsUnits) scratch = m.GetIntegerValue(u"simulation_units");
    if (m.Acknowledge(LimitText, varid)) return true;
    // After the limit message, the result of command 190 is what the caller gets.
    return m.Send(190, status);
}

}  // namespace ddk::flow_simulation
