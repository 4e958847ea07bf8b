// The digital filter status and the loop current value kept on the host for
// the DAC trim.
#include "variables/device_variables.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

constexpr EnumEntryDef FilterStates[] = {
    Entry(0, u"Tracking Enabled"),
    Entry(1, u"Tracking Disabled"),
};
// This is the last code of FilterStates, and it is passed below as the list's highest code. It
// must be kept in step with the table if a state is added.
constexpr std::int32_t HighestFilterState = 1;

}  // namespace

ComPtr<IDDVariable> VarAttrs_digitalFilterStatus(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Digital Filter Status");
    v.Classes({VariableClass_Input});
    v.Handling({HandlingFlag_Read});
    v.Help(u"State of the digital filter ASIC");
    v.Enumerated(1, HighestFilterState, FilterStates);
    return v.Result();
}

// The label and help are shared texts from shared_texts.h; this variable has the Local class.
ComPtr<IDDVariable> VarAttrs_loopCurrent_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(LoopCurrentLabel);
    v.Help(LoopCurrentHelp);
    v.Classes({VariableClass_Local});
    // Values are shown with three decimals, so 4 shows as 4.000. The edit field is eight
    // characters wide, also with three decimals.
    v.Float({DisplayFormat(u".3f"), EditFormat(u"8.3f")});
    return v.Result();
}

}  // namespace ddk
