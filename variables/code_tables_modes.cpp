// The code tables of operating modes, analog output numbering, loop current
// modes, write device variable codes and device variable families.
// loop_current_mode borrows from loop_current_mode_codes.
#include "variables/code_table_recipe.h"
#include "variables/code_tables.h"

namespace ddk {

namespace {

// Only five codes, 0 and 250 to 253, all with the same Reserved text in three languages.
// MatchesCatalogue lets descriptions repeat; only values must be unique.
constexpr EnumEntryDef OperatingModeCode[] = {
    Entry(0, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
    Entry(250, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
    Entry(251, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
    Entry(252, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
    Entry(253, u"Reserved" u"|fr|Réservé" u"|de|reserviert"),
};

// Five channels at values 0 to 4, so the table's MaxEnumValue is 4, one below its entry count of
// 5.
constexpr EnumEntryDef AnalogOutputNumbersCode[] = {
    Entry(0, u"Primary", u"Primary Analog Channel"),
    Entry(1, u"Secondary", u"Secondary Analog Channel"),
    Entry(2, u"Tertiary", u"Tertiary Analog Channel"),
    Entry(3, u"Quaternary", u"Quaternary Analog Channel"),
    Entry(4, u"Quinary", u"Quinary Analog Channel"),
};

// Two values, 0 and 1, with one text each and no second text.
constexpr EnumEntryDef LoopCurrentModeCodes[] = {
    Entry(0, u"Disabled"),
    Entry(1, u"Enabled"),
};

constexpr EnumEntryDef WriteDeviceVariableCodes[] = {
    Entry(0, u"Normal"),
    Entry(1, u"Fixed value"),
};

// Family codes start at 4; no entry covers 0 to 3 or 15 to 249. With 250 as the last entry, 12
// entries reach up to a highest value of 250.
constexpr EnumEntryDef DeviceVariableFamilyCodes[] = {
    Entry(4, u"Temperature"),
    Entry(5, u"Pressure"),
    Entry(6, u"Valve Actuator"),
    Entry(7, u"Simple PID"),
    Entry(8, u"pH"),
    Entry(9, u"Conductivity"),
    Entry(10, u"Totalizer"),
    Entry(11, u"Level"),
    Entry(12, u"Ruzadi flow"),
    Entry(13, u"Mag flow"),
    Entry(14, u"Coriolis flow"),
    Entry(250, u"Not used" u"|fr|Non utilisé" u"|de|Nicht verwendet" u"|kt|siyousinai"),
};

// Size 1 limits values to 0..255 in every table here. The second field is each table's highest
// value: 253, 4, 1, 1 and 250.
constexpr CodeTableDef OperatingModeCodeTable{1, 253, OperatingModeCode};
constexpr CodeTableDef AnalogOutputNumbersCodeTable{1, 4, AnalogOutputNumbersCode};
// The loop current mode and write device variable tables both hold only 0 and 1, so each has 2
// entries and a highest value of 1.
constexpr CodeTableDef LoopCurrentModeCodesTable{1, 1, LoopCurrentModeCodes};
constexpr CodeTableDef WriteDeviceVariableCodesTable{1, 1, WriteDeviceVariableCodes};
constexpr CodeTableDef DeviceVariableFamilyCodesTable{1, 250, DeviceVariableFamilyCodes};
// The counts are 5, 5, 2, 2 and 12, as the arrays stand. Changing an array without changing its
// count here stops the build.
static_assert(MatchesCatalogue(OperatingModeCodeTable, 5));
static_assert(MatchesCatalogue(AnalogOutputNumbersCodeTable, 5));
static_assert(MatchesCatalogue(LoopCurrentModeCodesTable, 2));
static_assert(MatchesCatalogue(WriteDeviceVariableCodesTable, 2));
static_assert(MatchesCatalogue(DeviceVariableFamilyCodesTable, 12));

}  // namespace

// Each function below forwards its table to CodeTable, which marks the variable Local and declares
// it enumerated with the table's Size, highest value and entries.
ComPtr<IDDVariable> VarAttrs_operating_mode_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, OperatingModeCodeTable);
}

ComPtr<IDDVariable> VarAttrs_analog_output_numbers_code(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel,
                                                        IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, AnalogOutputNumbersCodeTable);
}

ComPtr<IDDVariable> VarAttrs_loop_current_mode_codes(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, LoopCurrentModeCodesTable);
}

ComPtr<IDDVariable> VarAttrs_write_device_variable_codes(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, WriteDeviceVariableCodesTable);
}

ComPtr<IDDVariable> VarAttrs_device_variable_family_codes(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDVariable*& Obj) {
    return CodeTable(Kernel, ComponentModel, Obj, DeviceVariableFamilyCodesTable);
}

}  // namespace ddk
