// The digital flow filter: its write-only action code, the two filter-adjust
// density lists the configuration methods offer, and the trigger level.
#include <span>

#include "variables/flow_configuration.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// The action codes, then the densities in lb/Cuft (20 to 32) and in kg/Cum
// (40 to 52); each density list offers its own stretch of this one table.
constexpr EnumEntryDef FilterControlEntries[] = {
    Entry(2, u"Restore Defaults"),
    Entry(4, u"Raise Low Pass Corner"),
    Entry(5, u"Lower Low Pass Corner"),
    Entry(6, u"Raise Low Flow Cutoff"),
    Entry(7, u"Lower Low Flow Cutoff"),
    Entry(8, u"Raise Trigger Level"),
    Entry(9, u"Lower Trigger Level"),
    Entry(20, u"0.02 lb/Cuft"),
    Entry(21, u"0.04 lb/Cuft"),
    Entry(22, u"0.08 lb/Cuft"),
    Entry(23, u"0.15 lb/Cuft"),
    Entry(24, u"0.30 lb/Cuft"),
    Entry(25, u"0.60 lb/Cuft"),
    Entry(26, u"1.2 lb/Cuft"),
    Entry(27, u"2.5 lb/Cuft"),
    Entry(28, u"5 lb/Cuft"),
    Entry(29, u"10 lb/Cuft"),
    Entry(30, u"20 lb/Cuft"),
    Entry(31, u"40 lb/Cuft"),
    Entry(32, u"80+ lb/Cuft"),
    Entry(40, u"0.30 kg/Cum"),
    Entry(41, u"0.60 kg/Cum"),
    Entry(42, u"1.2 kg/Cum"),
    Entry(43, u"2.5 kg/Cum"),
    Entry(44, u"5 kg/Cum"),
    Entry(45, u"10 kg/Cum"),
    Entry(46, u"20 kg/Cum"),
    Entry(47, u"40 kg/Cum"),
    Entry(48, u"80 kg/Cum"),
    Entry(49, u"160 kg/Cum"),
    Entry(50, u"320 kg/Cum"),
    Entry(51, u"640 kg/Cum"),
    Entry(52, u"1280+ kg/Cum"),
};
// Both spans view the one table, so no codes are copied. Entries 0 to 6 are the seven action
// codes, so offset 7 is code 20, and 13 entries run from there to code 32. Inserting or removing
// an entry before or inside this stretch shifts both spans, so the offsets and counts must be
// moved with it.
constexpr std::span<const EnumEntryDef> EnglishDensities = std::span(FilterControlEntries).subspan(7, 13);
// Offset 20 is 7 + 13, the first entry after the English stretch, which is code 40. Its 13 entries
// end at code 52, the table's last entry at index 32.
constexpr std::span<const EnumEntryDef> SiDensities = std::span(FilterControlEntries).subspan(20, 13);

// Both density variables use this help text; they differ only in their span and their highest
// code.
constexpr Text FilterAdjustDensityHelp =
    u"Filter Adjust Density - Setting Filter Adjust Density to approximate 'Process Density' will optimize 'Flow "
    u"Rate'. Use manual filter adjust for individual filter adjustments.";

}  // namespace

// This variable has write handling and the Input and Service classes. It offers the whole table,
// so the density codes 20 to 52 are valid values here as well as the action codes.
ComPtr<IDDVariable> VarAttrs_digitalFilterControlCode(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Digital Filter Control Code");
    v.Classes({VariableClass_Input, VariableClass_Service});
    v.Handling({HandlingFlag_Write});
    v.Help(u"Adjust various characteristics of the digital filter ASIC.");
    // The 52 is the highest code in the table. The two density variables below likewise pass the
    // last code of their own span: 32 for English and 52 for SI.
    v.Enumerated(1, 52, FilterControlEntries);
    return v.Result();
}

// This variable has the Local class and no handling flag, unlike the control code. The SI variant
// below differs only in its span and its highest code.
ComPtr<IDDVariable> VarAttrs_filtAdjDensEngl(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Filter Adjust Density");
    v.Classes({VariableClass_Local});
    v.Help(FilterAdjustDensityHelp);
    v.Enumerated(1, 32, EnglishDensities);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_filtAdjDensSI(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Filter Adjust Density");
    v.Classes({VariableClass_Local});
    v.Help(FilterAdjustDensityHelp);
    v.Enumerated(1, 52, SiDensities);
    return v.Result();
}

// This variable has the Device and Service classes. It is a plain unsigned value, with no list or
// range set here.
ComPtr<IDDVariable> VarAttrs_filterTriggerLevel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Trigger Level");
    v.Classes({VariableClass_Device, VariableClass_Service});
    v.Help(
        u"Sets a 'Trigger Level' for the minimum amplitude that must be seen "
        u"from the sensor for it to be recognized as a flow signal. This parameter can be "
        u"optimized for the application using the 'Auto Filter Adjust' feature. It should only "
        u"be changed by 1 or 2 increments in either direction. It is not often necessary to "
        u"change this parameter.");
    v.Unsigned(1);
    return v.Result();
}

}  // namespace ddk
