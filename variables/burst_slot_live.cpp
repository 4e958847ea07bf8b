// Burst-slot choice lists that follow the device's live configuration: the
// temperature codes only with a temperature sensor, the density code only
// when the fluid is also temperature compensated. Every request reads the
// live values again.
#include <span>

#include "variables/host_local.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {


// Above the highest entry (250), as the device description has it.
constexpr std::int32_t MaxBurstCode = 267;

constexpr EnumEntryDef Leading[] = {
    Entry(0, u"Volume Flow"), Entry(1, u"Shedding Frequency"), Entry(2, u"Pulse Frequency"),
    Entry(3, u"Total"),       Entry(4, u"Velocity Flow"),      Entry(5, u"Mass Flow"),
};
constexpr EnumEntryDef Density[] = {Entry(8, u"Process Density")};
constexpr EnumEntryDef Temperatures[] = {Entry(6, u"Process Temperature"), Entry(9, u"Cold Junction Temperature")};
constexpr EnumEntryDef Trailing[] = {
    Entry(10, u"Electronics Temperature"),
    Entry(11, u"Signal Strength"),
    Entry(12, u"Corrected Volume Flow"),
    Entry(250, u"Not Used"),
};

ComPtr<IDDVariable> BurstSlotChoices(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     IDDVariable*& Obj, Text label, Text help) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(label);
    v.Help(help);
    v.Classes({VariableClass_Local});
    v.Enumerated(1, MaxBurstCode, {});
    v.Entries(Leading);
    if (Holds(NotEquals(v.LiveValue(u"transmitter_mode"), 0))) {
        // Two reads, in this order, whatever the first one gives.
        const Truth compensatedSteam = Equals(v.LiveValue(u"processFluid"), 2);
        const Truth compensatedLiquid = Equals(v.LiveValue(u"processFluid"), 3);
        if (Holds(Or(compensatedSteam, compensatedLiquid))) v.Entries(Density);
        v.Entries(Temperatures);
    }
    v.Entries(Trailing);
    return v.Result();
}

}  // namespace

ComPtr<IDDVariable> VarAttrs_burst_variable_code_1_local(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return BurstSlotChoices(Kernel, ComponentModel, Obj, u"Burst Slot 0", BurstSlot1Help);
}

ComPtr<IDDVariable> VarAttrs_burst_variable_code_2_local(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return BurstSlotChoices(Kernel, ComponentModel, Obj, u"Burst Slot 1", BurstSlot2Help);
}

ComPtr<IDDVariable> VarAttrs_burst_variable_code_3_local(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return BurstSlotChoices(Kernel, ComponentModel, Obj, u"Burst Slot 2", BurstSlot3Help);
}

ComPtr<IDDVariable> VarAttrs_burst_variable_code_4_local(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return BurstSlotChoices(Kernel, ComponentModel, Obj, u"Burst Slot 3", BurstSlot4Help);
}

}  // namespace ddk
