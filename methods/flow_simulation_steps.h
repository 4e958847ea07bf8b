// The steps that the flow simulation bodies share: their settings, the end
// of a simulation by values or by a reset, the prompt-id look-ups, the unit
// variable of the primary variable, the flow entries and the start of an
// internal simulation with the evaluation of its reply.
#pragma once

#include <initializer_list>

#include "methods/runtime.h"

namespace ddk::flow_simulation {

inline constexpr Text RemainsActiveText = u"|en|Flow simulation remains active. Do not return loop to automatic control.";

// Status bits of both families to action 0, then the retry count 3.
void Settings(MethodRun& m);

// Before an external simulation (state 2) ends: the note to disconnect the
// signal source. Any other state shows nothing.
[[nodiscard]] bool DisconnectNote(MethodRun& m, std::int32_t state);

// The forced end of a simulation: the reset delay, command 42, then its
// response code shown or the confirmation.
[[nodiscard]] bool ResetTransmitter(MethodRun& m, CharArray& status);

// The values that leave no simulation behind: simulation_units 0, then 0.0
// for the minimum and maximum flow and the ramp time.
void ClearSimulationValues(MethodRun& m);

// One variable-id look-up into a slot of the prompt-id array.
struct IdSlot {
    std::int32_t slot;
    Text variable;
};

// The look-ups in the order given, each with its check.
[[nodiscard]] bool LookUpIds(MethodRun& m, Ids& ids, std::initializer_list<IdSlot> slots);

// The unit variable of the primary variable, copied into simulation_units.
// Every row of the unit table reads primary_variable_code anew.
void CopyPrimaryUnit(MethodRun& m);
// The id of the primary variable's unit variable into `slot`; a code in no
// row leaves the slot as it is.
[[nodiscard]] bool LookUpPrimaryUnit(MethodRun& m, Ids& ids, std::int32_t slot);

// A simulated flow entered until it lies within its bounds.
struct FlowEntry {
    Text prompt;
    // The flow that command 189 sends, read back after every attempt.
    Text flow;
    // The variable the user edits: `flow` itself or its local copy.
    Text edited;
    // The local copy is loaded from `flow` before every attempt.
    bool loadEachAttempt;
};

// The locals an entry works on.
struct EntryLocals {
    Ids& varid;
    Int& result;
    Float& userval;
};

// Repeats the entry until `userval` is at least `lower` and not above
// `upper`; no message between attempts. A value that is no number is asked
// for again, an `upper` that is none bounds nothing.
[[nodiscard]] bool EnterFlow(MethodRun& m, const FlowEntry& entry, const EntryLocals& locals, float lower, float upper);

// Where the fixed and the ramped simulation differ once they start.
struct InternalStart {
    // Shown when command 189 answers 0.
    Text started;
    // The code answered with the limit message.
    std::uint8_t limitCode;
    // The send's result is kept in scratch.
    bool keepsSendResult;
    // simulation_units is read into scratch before the limit message.
    bool readsUnits;
};

// The start of an internal simulation (the delay, simulation_enable 1 and
// command 189) and the evaluation of its reply: the confirmation, the limit
// read again and shown, or the response code.
[[nodiscard]] bool StartInternal(MethodRun& m, CharArray& status, Ids& varid, Int& scratch, const InternalStart& kind);

}  // namespace ddk::flow_simulation
