// The user-defined special flow units: one family of five variables per flow
// kind, and the host-local choice of the family to configure.
#include "variables/measured_values.h"

namespace ddk {

namespace {

// Codes 0 to 2 pick one of the three special-unit families defined below. Code 3 is the highest
// entry and matches the 3 passed to Enumerated in VarAttrs_specUnitsVar.
constexpr EnumEntryDef SpecialUnitsChoiceEntries[] = {
    Entry(0, u"Volumetric Flow"),
    Entry(1, u"Mass Flow"),
    Entry(2, u"Corrected Volume Flow"),
    Entry(3, u"Exit"),
};

// Entries are given as Borrowed with the name units_code in place of a display text, unlike Entry
// tables that spell out their own text. The 112 passed by VarAttrs_specialBaseVolumeUnit_VF equals
// the highest code here.
constexpr EnumEntryDef BaseVolumeUnitEntries[] = {
    Borrowed(40, u"units_code"),   // gallons
    Borrowed(41, u"units_code"),   // liters
    Borrowed(42, u"units_code"),   // imperial gallons
    Borrowed(43, u"units_code"),   // cubic meters
    Borrowed(46, u"units_code"),   // barrels
    Borrowed(112, u"units_code"),  // cubic feet
};

// The highest code, 64, is the value VarAttrs_specialBaseVolumeUnit_MF passes as maxEnumValue.
constexpr EnumEntryDef BaseMassUnitEntries[] = {
    Borrowed(60, u"units_code"),  // grams
    Borrowed(61, u"units_code"),  // kilograms
    Borrowed(62, u"units_code"),  // metric tons
    Borrowed(63, u"units_code"),  // pounds
    Borrowed(64, u"units_code"),  // short tons
};

// Standard before normal cubic meters.
constexpr EnumEntryDef BaseCorrectedVolumeUnitEntries[] = {
    Borrowed(40, u"units_code"),   // gallons
    Borrowed(41, u"units_code"),   // liters
    Borrowed(42, u"units_code"),   // imperial gallons
    Borrowed(46, u"units_code"),   // barrels
    Borrowed(168, u"units_code"),  // standard cubic feet
    Borrowed(166, u"units_code"),  // normal cubic meters
};

// Shared by the base time unit of all three families, each passing 53, the highest code in this
// list.
constexpr EnumEntryDef BaseTimeUnitEntries[] = {
    Borrowed(50, u"units_code"),  // minutes
    Borrowed(51, u"units_code"),  // seconds
    Borrowed(52, u"units_code"),  // hours
    Borrowed(53, u"units_code"),  // days
};

// Each family's help is given to all five of its members. This one serves every volume-flow
// variable, as MassFlowHelp and CorrectedVolumeFlowHelp serve theirs.
constexpr Text VolumeFlowHelp =
    u"'Special Units' are available to define 'Flow Units' that are not available in 'Volume Flow'. "
    u"To use 'Special Units', 'Volume Flow Units' must be set to 'Spcl'. Then enter base volume "
    u"unit and the number of 'Special Units' that are in that base volume unit. Then enter a name "
    u"for the special unit such as 'SBBL'. Lastly, enter the base time unit.";

// Differs from VolumeFlowHelp where the flow kind is named, including "base mass unit" in the
// third sentence.
constexpr Text MassFlowHelp =
    u"'Special Units' are available to define 'Flow Units' that are not available in 'Mass Flow'. "
    u"To use 'Special Units', 'Mass Flow Units' must be set to 'Spcl'. Then enter base volume "
    u"unit and the number of 'Special Units' that are in that base mass unit. Then enter a name "
    u"for the special unit such as 'SBBL'. Lastly, enter the base time unit.";

// Speaks of a base mass unit like the mass family's, as stored.
constexpr Text CorrectedVolumeFlowHelp =
    u"'Special Units' are available to define 'Flow Units' that are not available in 'Corrected Volume Flow'. "
    u"To use 'Special Units', 'Corrected Volume Flow Units' must be set to 'Spcl'. Then enter base volume "
    u"unit and the number of 'Special Units' that are in that base mass unit. Then enter a name "
    u"for the special unit such as 'SBBL'. Lastly, enter the base time unit.";

// The family members differ in label, help and type only.
void FamilyHead(VarAttrs& v, Text label, Text help) {
    // Every family member gets VariableClass_Device here, since BaseUnit, UnitName and
    // ConversionFactor all call FamilyHead. Changing the class therefore moves all fifteen family
    // variables at once.
    v.Label(label);
    v.Classes({VariableClass_Device});
    v.Help(help);
}

// Builds an enumerated member. Callers pass the highest code in entries as maxEnumValue, not the
// count or the last entry: for BaseCorrectedVolumeUnitEntries that is 168, although the list ends
// with 166.
ComPtr<IDDVariable> BaseUnit(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                             IDDVariable*& Obj, Text label, Text help, std::int32_t maxEnumValue,
                             std::span<const EnumEntryDef> entries) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    FamilyHead(v, label, help);
    v.Enumerated(1, maxEnumValue, entries);
    return v.Result();
}

// Text members take Ascii(4). The sample name 'SBBL' in the family helps has exactly four
// characters.
ComPtr<IDDVariable> UnitName(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                             IDDVariable*& Obj, Text label, Text help) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    FamilyHead(v, label, help);
    v.Ascii(4);
    return v.Result();
}

// Apart from kernel, model and Obj, only the help varies. All three families show the same
// "Conversion Factor" label.
ComPtr<IDDVariable> ConversionFactor(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     IDDVariable*& Obj, Text help) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    FamilyHead(v, u"Conversion Factor", help);
    v.Float();
    return v.Result();
}

}  // namespace

// Class Local and Write handling set this apart from the family members, which go through
// FamilyHead with class Device. It takes codes 0 to 3 from SpecialUnitsChoiceEntries.
ComPtr<IDDVariable> VarAttrs_specUnitsVar(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Special Units Variables");
    v.Classes({VariableClass_Local});
    v.Help(u"");
    v.Handling({HandlingFlag_Write});
    v.Enumerated(1, 3, SpecialUnitsChoiceEntries);
    return v.Result();
}

// Volume flow

ComPtr<IDDVariable> VarAttrs_specialBaseVolumeUnit_VF(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return BaseUnit(Kernel, ComponentModel, Obj, u"Base Volume Unit", VolumeFlowHelp, 112, BaseVolumeUnitEntries);
}

ComPtr<IDDVariable> VarAttrs_specialFlowRateUnit_VF(ComPtr<IDDKernel> Kernel,
                                                    ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // The flow-rate and volume unit names both go through UnitName and differ only in label:
    // "Special Flow Unit" here, "Special Volume Unit" below.
    return UnitName(Kernel, ComponentModel, Obj, u"Special Flow Unit", VolumeFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialUnitConvNumber_VF(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return ConversionFactor(Kernel, ComponentModel, Obj, VolumeFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialVolumeUnit_VF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    return UnitName(Kernel, ComponentModel, Obj, u"Special Volume Unit", VolumeFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialBaseTimeUnits_VF(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return BaseUnit(Kernel, ComponentModel, Obj, u"Base Time Unit", VolumeFlowHelp, 53, BaseTimeUnitEntries);
}

// Mass flow

ComPtr<IDDVariable> VarAttrs_specialBaseVolumeUnit_MF(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // Named like the volume variants, yet built with a "Base Mass Unit" label, BaseMassUnitEntries
    // and 64 as maxEnumValue.
    return BaseUnit(Kernel, ComponentModel, Obj, u"|en|Base Mass Unit", MassFlowHelp, 64, BaseMassUnitEntries);
}

ComPtr<IDDVariable> VarAttrs_specialFlowRateUnit_MF(ComPtr<IDDKernel> Kernel,
                                                    ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return UnitName(Kernel, ComponentModel, Obj, u"Special Flow Unit", MassFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialUnitConvNumber_MF(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return ConversionFactor(Kernel, ComponentModel, Obj, MassFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialVolumeUnit_MF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    // Named specialVolumeUnit_MF but labelled "Special Mass Unit". The label follows the mass
    // family while the name follows the volume one.
    return UnitName(Kernel, ComponentModel, Obj, u"Special Mass Unit", MassFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialBaseTimeUnits_MF(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return BaseUnit(Kernel, ComponentModel, Obj, u"Base Time Unit", MassFlowHelp, 53, BaseTimeUnitEntries);
}

// Corrected volume flow

ComPtr<IDDVariable> VarAttrs_specialBaseVolumeUnit_CVF(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // 168, standard cubic feet, is the largest code in BaseCorrectedVolumeUnitEntries, even though
    // normal cubic meters (166) is listed after it.
    return BaseUnit(Kernel, ComponentModel, Obj, u"Base Volume Unit", CorrectedVolumeFlowHelp, 168,
                    BaseCorrectedVolumeUnitEntries);
}

ComPtr<IDDVariable> VarAttrs_specialFlowRateUnit_CVF(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return UnitName(Kernel, ComponentModel, Obj, u"Special Flow Unit", CorrectedVolumeFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialUnitConvNumber_CVF(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return ConversionFactor(Kernel, ComponentModel, Obj, CorrectedVolumeFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialVolumeUnit_CVF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    // The corrected-volume unit name takes the same UnitName path as the other families, differing
    // only in label and help.
    return UnitName(Kernel, ComponentModel, Obj, u"Special Corrected Volume Unit", CorrectedVolumeFlowHelp);
}

ComPtr<IDDVariable> VarAttrs_specialBaseTimeUnits_CVF(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // Like the volume and mass families, this one ends with the shared time table and its highest
    // code, 53.
    return BaseUnit(Kernel, ComponentModel, Obj, u"Base Time Unit", CorrectedVolumeFlowHelp, 53, BaseTimeUnitEntries);
}

}  // namespace ddk
