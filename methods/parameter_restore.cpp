// Filter restore, and the three methods that set a value with its units in
// passes that restore what a refused write leaves behind: pipe inside
// diameter, fixed process temperature and fixed process density.
#include "methods/parameter_frame.h"
#include "methods/parameter_methods.h"
#include "methods/value_entries.h"

namespace ddk {

namespace {

// Index 0 sends, 1 declines and 2 runs another pass; PassesWithRestore tests for 0 and 2.
constexpr Text YesNoReenter = u"|en|Yes;No;Re-enter";

// What one method's passes set: a float variable and its units, written
// together by one command.
struct ValueWithUnits {
    // Goes into varid slot 0 for {0} in the confirmation, and is saved in fscratch at the start of
    // each pass.
    Text value;
    // Goes into varid slot 1 for {1}, and is edited first in each pass.
    Text units;
    // Sent on Yes; its response code decides whether the saved values are put back.
    std::int32_t command;
    Text unitsPrompt;
    // The text of the Yes;No;Re-enter list, filled in through varid.
    Text confirmation;
    // A refused write starts another pass instead of ending the passes.
    bool refusalRepeats;
};

// The locals that the passes use.
struct PassLocals {
    CharArray& status;
    Ids& varid;
    Int& choice;
    // Cleared at the start of each pass; a value of 1 repeats the pass.
    Int& reenter;
    // The value as it stood when the pass began, put back if the write is refused.
    Float& fscratch;
    // The units as they stood when the pass began, put back as int16 if the write is refused.
    Int& savedUnits;
    // The result of the units edit, where a non-zero one ends the passes.
    Int* unitsResult;
};

// The ids of the value and its units, then passes until one ends without
// "Re-enter" (or, where refusals repeat, without a refused write): each pass
// saves both values, edits the units, lets `enterValue` take the value,
// offers to send it and restores both saved values when the device refuses
// the write. True when an abort exit ended the run.
template <class EnterValue>
bool PassesWithRestore(MethodRun& m, const ValueWithUnits& v, const PassLocals& l, EnterValue&& enterValue) {
    // Both ids are set once, before the loop, so varid needs two slots; every caller here declares
    // Ids varid with size 2.
    if (m.GetVariableId(v.value, l.varid, 0)) return true;
    if (m.GetVariableId(v.units, l.varid, 1)) return true;
    do {
        l.reenter = 0;
        // Saved afresh on every pass, so a restore returns the values the pass began with,
        // including values put back by an earlier refusal.
        l.fscratch = ToSingle(m.GetFloatValue(v.value));
        l.savedUnits = m.GetIntegerValue(v.units);
        if (l.unitsResult) {
            if (m.EditDeviceVariable(v.unitsPrompt, v.units, *l.unitsResult)) return true;
            // A non-zero units edit result leaves at once: nothing is sent or restored, and the
            // function returns false as after a normal end.
            if (*l.unitsResult != 0) break;
        } else {
            if (m.EditDeviceVariable(v.unitsPrompt, v.units)) return true;
        }
        // As with every call here, a true result from the entry step ends the run.
        if (enterValue()) return true;
        if (m.SelectFromList(v.confirmation, YesNoReenter, l.choice, l.varid)) return true;
        if (l.choice == 0) {
            if (m.Send(v.command, l.status)) return true;
            // On a refusal the reply is shown first, then the value and its units go back to their
            // saved values.
            if (l.status.ResponseCode() != 0) {
                if (m.DisplayResponseCode(v.command, l.status)) return true;
                m.AssignFloat(v.value, l.fscratch);
                m.AssignInteger(v.units, static_cast<std::int16_t>(l.savedUnits));
                // Only the temperature method sets refusalRepeats; the diameter and density
                // methods end the passes on a refusal.
                if (v.refusalRepeats) l.reenter = 1;
            }
        }
        // Re-enter repeats without sending anything. No leaves reenter at 0 and ends the passes.
        if (l.choice == 2) l.reenter = 1;
    } while (l.reenter == 1);
    return false;
}

}  // namespace

// ------------------------------------------------------------ filter restore

ComPtr<IDDMethod> MethodAttrs_filterRestoreMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Restore Default Filters");
}

void MethodBody_filterRestoreMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                    IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Ids varid(u"varid", 1);
    CharArray status(u"status", 3);
    CharArray xmtr_status(u"xmtr_status", 25);
    Int choice(u"choice");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort, {&status, &xmtr_status, &varid, &choice});
    if (ParameterOpening(m)) return;
    if (m.SelectFromList(u"|en|Default Filters"
                         u"\r\n"
                         u"\r\n"
                         u"Do you want to restore the filters to a default setting?",
                         u"Yes;No", choice))
        return;
    // Only Yes (0) writes anything; No goes straight to the closing note.
    if (choice == 0) {
        m.AssignInteger(u"digitalFilterControlCode", 2);
        if (m.Send(147, status)) return;
        if (status.ResponseCode() != 0) {
            if (m.DisplayResponseCode(147, status)) return;
        } else {
            // Reached only after the device accepted command 147: the delay shows its note, then
            // ReadFilterSettings sends commands 138, 145 and 207.
            if (m.Delay(3, u"Filters restored to default setting.")) return;
            if (ReadFilterSettings(m)) return;
        }
    }
    if (m.Acknowledge(ReturnLoopText)) return;
}

// ------------------------------------------------------------ pipe inside diameter

ComPtr<IDDMethod> MethodAttrs_set_pipe_id_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Pipe Inside Diameter");
}

void MethodBody_set_pipe_id_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                   IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    // Slot 0 holds the value and slot 1 the units, both filled by PassesWithRestore.
    Ids varid(u"varid", 2);
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Int result(u"result");
    Int bscratch(u"bscratch");
    Int reenter(u"reenter");
    Int pipeIdagain(u"pipeIdagain");
    Float fscratch(u"fscratch");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&status, &choice, &result, &bscratch, &reenter, &pipeIdagain, &fscratch, &varid});

    // Gives PassesWithRestore an entry step with no arguments; it captures m and pipeIdagain by
    // reference.
    const auto enterDiameter = [&] { return EnterPipeDiameter(m, pipeIdagain); };

    if (ParameterOpening(m)) return;
    // Command 133 goes out through SendCommand, without a status local, before the passes.
    if (m.SendCommand(133)) return;
    // bscratch takes the saved units, and result ends the passes on a non-zero units edit. A
    // refused write does not repeat the passes.
    if (PassesWithRestore(m,
                          {u"pipeId", u"pipeIdUnits", 143,
                           u"|en|Pipe Inside Diameter Units"
                           u"\r\n"
                           u""
                           u"\r\n"
                           u"Select the 'Mating Pipe Inside Diameter' units:",
                           u"|en|Set Pipe Inside Diameter"
                           u"\r\n"
                           u""
                           u"\r\n"
                           u"Do you want to send the 'Mating Pipe Inside Diameter' of %[.3f]{0} %{1}?",
                           false},
                          {status, varid, choice, reenter, fscratch, bscratch, &result}, enterDiameter))
        return;
    if (m.Acknowledge(ReturnLoopText)) return;
}

// ------------------------------------------------------------ fixed process temperature

ComPtr<IDDMethod> MethodAttrs_set_process_temp_method(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Process Temperature");
}

void MethodBody_set_process_temp_method(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                        IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Ids varid(u"varid", 2);
    CharArray status(u"status", 3);
    Int bscratch(u"bscratch");
    Float fscratch(u"fscratch");
    Int choice(u"choice");
    Int wrongtemp(u"wrongtemp");
    Int reenter(u"reenter");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&status, &varid, &bscratch, &fscratch, &choice, &wrongtemp, &reenter});

    // Any temperature goes on: only the device refuses one.
    const auto enterTemperature = [&] {
        return m.EditDeviceVariable(u"|en|Fixed Process Temperature"
                                    u"\r\n"
                                    u""
                                    u"\r\n"
                                    u"Enter the 'Process Temperature':",
                                    u"fixedProcTemp", varid);
    };

    if (ParameterOpening(m)) return;
    if (m.Acknowledge(u"|en|Warning:"
                      u"\r\n"
                      u""
                      u"\r\n"
                      u"Changing the 'Process Temperature' will affect the 'Compensated K-factor'."))
        return;
    // The reply to command 133 lands in status, which the passes reuse for command 142.
    if (m.Send(133, status)) return;
    // nullptr means the units edit has no result local. Because refusalRepeats is true, the passes
    // go on until the device accepts, the user picks No, or an abort ends the run.
    if (PassesWithRestore(m,
                          {u"fixedProcTemp", u"fixedProcTempUnits", 142,
                           u"|en|Fixed Process Temperature Units"
                           u"\r\n"
                           u""
                           u"\r\n"
                           u"Select the 'Process Temperature' units:",
                           u"|en|Set Process Temperature"
                           u"\r\n"
                           u""
                           u"\r\n"
                           u"Do you want to send the 'Fixed Process Temperature' of"
                           u" %[.1f]{0} %{1}?",
                           true},
                          {status, varid, choice, reenter, fscratch, bscratch, nullptr}, enterTemperature))
        return;
    // Sent once the passes end without an abort, whether the value was sent or declined.
    if (m.SendCommand(152)) return;
    if (m.Acknowledge(ReturnLoopText)) return;
}

// ------------------------------------------------------------ fixed process density

ComPtr<IDDMethod> MethodAttrs_processDensityMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Set Fixed Process Density");
}

void MethodBody_processDensityMethod(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, BSTR& Name,
                                     IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    Ids varid(u"varid", 2);
    CharArray status(u"status", 3);
    Int choice(u"choice");
    Int result(u"result");
    Int scratch(u"scratch");
    Int reenter(u"reenter");
    Float fscratch(u"fscratch");
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&status, &choice, &result, &scratch, &reenter, &fscratch, &varid});

    // The density is taken by EnterPositiveValue with FixedProcessDensityEntry, both declared in
    // value_entries.h.
    const auto enterDensity = [&] { return EnterPositiveValue(m, FixedProcessDensityEntry); };

    if (ParameterOpening(m)) return;
    // scratch takes the saved units, and result ends the passes on a non-zero units edit; the
    // confirmation shows {0} with six decimals.
    if (PassesWithRestore(m,
                          {u"fixedProcessDensity", u"fixedProcDensityUnits", 150,
                           u"|en|Fixed Process Density Units"
                           u"\r\n"
                           u""
                           u"\r\n"
                           u"Select the 'Process Density' units:",
                           u"|en|Set Fixed Process Density"
                           u"\r\n"
                           u""
                           u"\r\n"
                           u"Do you want to send the 'Fixed Process Density' of %[.6f]{0} %{1}?",
                           false},
                          {status, varid, choice, reenter, fscratch, scratch, &result}, enterDensity))
        return;
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
