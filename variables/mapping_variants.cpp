// Choice lists for mapping measurements to the primary to fourth dynamic
// variables; methods edit them and copy the choice to the device's codes.
#include <span>

#include "variables/host_local.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Upper bound given to Enumerated for every mapping list. It equals code 12, Corrected Volume
// Flow, which all five lists below contain and which is the highest code in each.
constexpr std::int32_t MaxMappingCode = 12;

// Label and help pair for one dynamic variable slot. MappingChoices applies both, so the four
// slots differ only in text and share the code lists.
struct Position {
    Text label;
    Text help;
};

constexpr Position Primary{
    u"Primary Variable",
    u"Primary Variable - 'Primary Variable' (PV) is the variable that is assigned to the 'Analog Output'."};
// Secondary and Tertiary take their help from shared_texts.h, while Primary and Fourth spell
// theirs out here.
constexpr Position Secondary{u"Secondary Variable", SecondaryIndexHelp};
// Labelled "Third", helped as "Tertiary".
constexpr Position Tertiary{u"Third Variable", TertiaryIndexHelp};
// The help is one string with language sections after the |fr| and |de| markers. Adjacent literals
// are joined by the compiler, so each piece must keep its trailing space or words run together.
constexpr Position Fourth{
    u"Fourth Variable",
    u"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    u"variable has been mapped into the Fourth Variable dynamic variable."
    u"|fr|Index quatrième de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
    u"d'instrument correspond la variable dynamique quatrième."
    u"|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische "
    u"Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable."};

// The primary slot offers codes 0, 4, 5, 12 and 6. Codes 1, 2, 3, 8, 9, 10 and 11 are not in this
// list. Code 12 sits before 6 in every list that holds both, so entries do not follow numeric
// order.
constexpr EnumEntryDef PrimaryAll[] = {
    Entry(0, u"Volume Flow"),         Entry(4, u"Velocity Flow"),
    Entry(5, u"Mass Flow"),           Entry(12, u"Corrected Volume Flow"),
    Entry(6, u"Process Temperature"),
};

// PrimaryAll without code 6, Process Temperature; the _no_PT primary procedure picks this list.
constexpr EnumEntryDef PrimaryNoTemperature[] = {
    Entry(0, u"Volume Flow"),
    Entry(4, u"Velocity Flow"),
    Entry(5, u"Mass Flow"),
    Entry(12, u"Corrected Volume Flow"),
};

// Every code from 0 to 12 except 7 appears here, so a device value of 7 matches no entry in any
// list of this file.
constexpr EnumEntryDef MappingAll[] = {
    Entry(0, u"Volume Flow"),
    Entry(1, u"Shedding Frequency"),
    Entry(2, u"Pulse Frequency"),
    Entry(3, u"Total"),
    Entry(4, u"Velocity Flow"),
    Entry(5, u"Mass Flow"),
    Entry(12, u"Corrected Volume Flow"),
    Entry(6, u"Process Temperature"),
    Entry(8, u"Process Density"),
    Entry(10, u"Electronics Temperature"),
    Entry(9, u"Cold Junction Temperature"),
    Entry(11, u"Signal Strength"),
};

// MappingAll without codes 6, 8 and 9 (Process Temperature, Process Density, Cold Junction
// Temperature); code 10, Electronics Temperature, stays.
constexpr EnumEntryDef MappingNoTemperature[] = {
    Entry(0, u"Volume Flow"),
    Entry(1, u"Shedding Frequency"),
    Entry(2, u"Pulse Frequency"),
    Entry(3, u"Total"),
    Entry(4, u"Velocity Flow"),
    Entry(5, u"Mass Flow"),
    Entry(12, u"Corrected Volume Flow"),
    Entry(10, u"Electronics Temperature"),
    Entry(11, u"Signal Strength"),
};

// MappingAll without code 8 only, so process and cold junction temperatures stay offered while
// density does not.
constexpr EnumEntryDef MappingNoDensity[] = {
    Entry(0, u"Volume Flow"),
    Entry(1, u"Shedding Frequency"),
    Entry(2, u"Pulse Frequency"),
    Entry(3, u"Total"),
    Entry(4, u"Velocity Flow"),
    Entry(5, u"Mass Flow"),
    Entry(12, u"Corrected Volume Flow"),
    Entry(6, u"Process Temperature"),
    Entry(10, u"Electronics Temperature"),
    Entry(9, u"Cold Junction Temperature"),
    Entry(11, u"Signal Strength"),
};

// Builds one read-write, host-local enumerated variable from a slot's texts and one code list.
// Each of the eleven public procedures below is a single call to this, so a change here reaches
// all of them.
ComPtr<IDDVariable> MappingChoices(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                   IDDVariable*& Obj, const Position& position, std::span<const EnumEntryDef> codes) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Help(position.help);
    v.Label(position.label);
    v.Classes({VariableClass_Local});
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    // The bound stays MaxMappingCode whichever list is passed, which fits because every list tops
    // out at 12.
    v.Enumerated(1, MaxMappingCode, codes);
    return v.Result();
}

}  // namespace

ComPtr<IDDVariable> VarAttrs_primary_variable_code_local_ex(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Primary, PrimaryAll);
}

// The suffix picks the list: _no_PT drops Process Temperature, and _with_PT_no_PD keeps it but
// drops Process Density. The primary slot has no _with_PT_no_PD variant, and PrimaryAll holds no
// density code to drop.
ComPtr<IDDVariable> VarAttrs_primary_variable_code_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Primary, PrimaryNoTemperature);
}

ComPtr<IDDVariable> VarAttrs_secondary_variable_code_local_ex(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Secondary, MappingAll);
}

ComPtr<IDDVariable> VarAttrs_secondary_variable_code_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                    ComPtr<IDDComponentModel> ComponentModel,
                                                                    IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Secondary, MappingNoTemperature);
}

// Secondary, tertiary and fourth each come in the same three variants over the same three lists,
// differing only in the Position passed.
ComPtr<IDDVariable> VarAttrs_secondary_variable_code_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                                            IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Secondary, MappingNoDensity);
}

ComPtr<IDDVariable> VarAttrs_tertiary_variable_code_local_ex(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Tertiary, MappingAll);
}

ComPtr<IDDVariable> VarAttrs_tertiary_variable_code_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Tertiary, MappingNoTemperature);
}

ComPtr<IDDVariable> VarAttrs_tertiary_variable_code_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                                           IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Tertiary, MappingNoDensity);
}

ComPtr<IDDVariable> VarAttrs_fourth_variable_code_local_ex(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Fourth, MappingAll);
}

ComPtr<IDDVariable> VarAttrs_fourth_variable_code_local_ex_no_PT(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Fourth, MappingNoTemperature);
}

ComPtr<IDDVariable> VarAttrs_fourth_variable_code_local_ex_with_PT_no_PD(ComPtr<IDDKernel> Kernel,
                                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                                         IDDVariable*& Obj) {
    return MappingChoices(Kernel, ComponentModel, Obj, Fourth, MappingNoDensity);
}

}  // namespace ddk
